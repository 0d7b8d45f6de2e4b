/*
 * Reads the planner's arguments in two steps. EarlyAnswerOf looks through them before the toolkit
 * starts and refuses nothing; ParsePlannerCommand then judges strictly what the toolkit has left.
 * Errors come back as a command whose task is Refuse, with the line to print, so neither step
 * prints or ends the program itself.
 */
#include "planner/planner_command_line.h"

#include <string_view>

#include "text/quoted_argument.h"

namespace morvane {
namespace {

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kExportPdf = "--export-pdf";

std::string Refusal(const std::string& reason) {
    return "morvane-planner: " + reason + "; see morvane-planner --help\n";
}

PlannerCommand Refused(const std::string& reason) {
    PlannerCommand command;
    command.task = PlannerTask::Refuse;
    command.refusal = Refusal(reason);
    return command;
}

// A lone "-" is no option, so it can stand as an argument.
bool IsOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

EarlyAnswer EarlyAnswerOf(int argc, const char* const* argv) {
    EarlyAnswer answer = EarlyAnswer::StartToolkit;
    for (int index = 1; index < argc && argv[index] != kEndOfOptions; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            return EarlyAnswer::PrintHelp;
        }
        if (argument == "--version") {
            return EarlyAnswer::PrintVersion;
        }
        // Only noted, while help and version return at once. So "--export-pdf out.pdf --help"
        // still prints the help.
        if (argument == kExportPdf) {
            answer = EarlyAnswer::ExportWithoutDisplay;
        }
    }
    return answer;
}

// The toolkit's own options must be gone by now, or they are refused as unknown.
PlannerCommand ParsePlannerCommand(int argc, const char* const* argv) {
    PlannerCommand command;
    bool optionsEnded = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (!optionsEnded && argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && argument == kExportPdf) {
            if (command.task == PlannerTask::ExportPdf) {
                return Refused("--export-pdf is given twice");
            }
            // Takes the next argument whatever it looks like, so "-" or a name starting with a
            // dash is accepted as the PDF.
            if (++index == argc) {
                return Refused("--export-pdf needs the PDF to write: --export-pdf OUT.pdf SITE");
            }
            command.task = PlannerTask::ExportPdf;
            command.pdf = argv[index];
        } else if (!optionsEnded && IsOption(argument)) {
            return Refused("unknown option " + QuotedArgument(argument));
        } else if (!command.site.empty()) {
            return Refused("one site at a time; " + QuotedArgument(argument) + " is one too many");
        } else {
            command.site = argument;
        }
    }
    // Checked after the loop because the site may stand before or after the option.
    if (command.task == PlannerTask::ExportPdf && command.site.empty()) {
        return Refused("--export-pdf needs the site to report: --export-pdf OUT.pdf SITE");
    }
    return command;
}

std::string PlannerHelpText() {
    return "Usage: morvane-planner [SITE]\n"
           "       morvane-planner --export-pdf OUT.pdf SITE\n"
           "       morvane-planner --help | --version\n"
           "Opens the site planner in a window, with SITE when given: a site document\n"
           "(*.morvane) or a plan of camera groups, as CSV or a JSON array.\n"
           "  --export-pdf OUT.pdf  write the site's report to OUT.pdf (- for standard\n"
           "                        output), without a window or a display, and end\n"
           "  --help                show this help and end\n"
           "  --version             show the version and end\n"
           "Qt options such as -platform or -style are taken too. The texts come from\n"
           "Config.ini and the language file it names, in the folder the program lies in.\n";
}

std::string PlannerVersionText() {
    // The macro must be a string literal, since the compiler joins the three pieces.
    return "morvane-planner " MORVANE_VERSION "\n";
}

}  // namespace morvane
