#pragma once

#include <string>

// The planner's own options. The toolkit takes its options (-platform, -style, ...) out of the
// arguments when it starts, but help, version and whether a display is needed are answered
// before that, so they work on a machine without one.
namespace morvane {

enum class EarlyAnswer { StartToolkit, PrintHelp, PrintVersion, ExportWithoutDisplay };

// Looks for --help, --version and --export-pdf among all the arguments before "--".
EarlyAnswer EarlyAnswerOf(int argc, const char* const* argv);

enum class PlannerTask { OpenWindow, ExportPdf, Refuse };

struct PlannerCommand {
    PlannerTask task = PlannerTask::OpenWindow;
    std::string site;     // the file to open or report on; empty for a new site
    std::string pdf;      // where --export-pdf writes the report
    std::string refusal;  // the line refusing the arguments, ending in a line break
};

// What the arguments the toolkit left ask for: [SITE], or --export-pdf OUT.pdf SITE.
PlannerCommand ParsePlannerCommand(int argc, const char* const* argv);

std::string PlannerHelpText();
std::string PlannerVersionText();

}  // namespace morvane
