/*
 * Checks the two readings of the planner's command line. EarlyAnswerOf decides, before the toolkit
 * starts, whether help, the version or an export can be handled without it; ParsePlannerCommand
 * then yields the task with its site and PDF, or a refusal. Both are called through helpers that
 * build an argument list like the one main receives.
 */
#include "planner/planner_command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

struct Arguments {
    explicit Arguments(std::vector<const char*> given) : values(std::move(given)) {
        // The program's own name goes first, as in argv, so the tests list only what a user types
        // and an empty list still gives a count of 1.
        values.insert(values.begin(), "morvane-planner");
    }
    int count() const { return static_cast<int>(values.size()); }
    std::vector<const char*> values;
};

EarlyAnswer EarlyAnswerFor(std::vector<const char*> given) {
    const Arguments arguments(std::move(given));
    return EarlyAnswerOf(arguments.count(), arguments.values.data());
}

PlannerCommand CommandFor(std::vector<const char*> given) {
    const Arguments arguments(std::move(given));
    return ParsePlannerCommand(arguments.count(), arguments.values.data());
}

// Still among the toolkit's options, and before any display is opened.
TEST(PlannerCommandLine, HelpVersionAndExportAreSeenBeforeTheToolkitStarts) {
    EXPECT_EQ(EarlyAnswerFor({}), EarlyAnswer::StartToolkit);
    // The early look has to pass over options it does not know, here -style and its value, to find
    // the help request behind them.
    EXPECT_EQ(EarlyAnswerFor({"-style", "fusion", "--help"}), EarlyAnswer::PrintHelp);
    EXPECT_EQ(EarlyAnswerFor({"site.morvane", "-h"}), EarlyAnswer::PrintHelp);
    // The unknown option does not get in the way: the version is still the answer.
    EXPECT_EQ(EarlyAnswerFor({"--version", "--bogus"}), EarlyAnswer::PrintVersion);
    EXPECT_EQ(EarlyAnswerFor({"--export-pdf", "out.pdf", "site.morvane"}),
              EarlyAnswer::ExportWithoutDisplay);
    // Help wins over an export, even when it comes after it.
    EXPECT_EQ(EarlyAnswerFor({"--export-pdf", "out.pdf", "--help"}), EarlyAnswer::PrintHelp);
    // After "--" every argument is a file.
    EXPECT_EQ(EarlyAnswerFor({"--", "--help"}), EarlyAnswer::StartToolkit);
}

TEST(PlannerCommandLine, OpensTheSiteGiven) {
    EXPECT_EQ(CommandFor({}).task, PlannerTask::OpenWindow);
    EXPECT_EQ(CommandFor({}).site, "");
    EXPECT_EQ(CommandFor({"north.morvane"}).site, "north.morvane");
    // A lone dash is taken as a site's name, not as an option.
    EXPECT_EQ(CommandFor({"-"}).site, "-");
    EXPECT_EQ(CommandFor({"--", "--odd name"}).site, "--odd name");
}

TEST(PlannerCommandLine, ExportsTheReportOfTheSiteGiven) {
    // The option and its PDF may stand before or after the site, with the same result.
    for (const auto& given :
         {std::vector<const char*>{"--export-pdf", "out.pdf", "north.morvane"},
          std::vector<const char*>{"north.morvane", "--export-pdf", "out.pdf"}}) {
        const PlannerCommand command = CommandFor(given);
        EXPECT_EQ(command.task, PlannerTask::ExportPdf);
        EXPECT_EQ(command.pdf, "out.pdf");
        EXPECT_EQ(command.site, "north.morvane");
    }
}

struct RefusedCase {
    std::vector<const char*> arguments;
    const char* refusal;
};

TEST(PlannerCommandLine, RefusesInOneLine) {
    // Each refusal is compared whole, including the program's name in front and the single line
    // break at the end. With only out.pdf after --export-pdf, that argument is taken as the PDF,
    // so the site is what is reported as lacking.
    const RefusedCase cases[] = {
        {{"--bogus"}, "morvane-planner: unknown option '--bogus'; see morvane-planner --help\n"},
        {{"-x", "a.morvane"}, "morvane-planner: unknown option '-x'; see morvane-planner --help\n"},
        {{"a.morvane", "b.morvane"},
         "morvane-planner: one site at a time; 'b.morvane' is one too many; see morvane-planner "
         "--help\n"},
        {{"--export-pdf"},
         "morvane-planner: --export-pdf needs the PDF to write: --export-pdf OUT.pdf SITE; see "
         "morvane-planner --help\n"},
        {{"--export-pdf", "out.pdf"},
         "morvane-planner: --export-pdf needs the site to report: --export-pdf OUT.pdf SITE; see "
         "morvane-planner --help\n"},
        {{"--export-pdf", "a.pdf", "--export-pdf", "b.pdf", "s"},
         "morvane-planner: --export-pdf is given twice; see morvane-planner --help\n"},
        // A control byte in an argument reaches the terminal escaped.
        {{"--\x1b[2J"},
         "morvane-planner: unknown option '--\\x1b[2J'; see morvane-planner --help\n"},
    };
    for (const RefusedCase& refused : cases) {
        const PlannerCommand command = CommandFor(refused.arguments);
        EXPECT_EQ(command.task, PlannerTask::Refuse);
        EXPECT_EQ(command.refusal, refused.refusal);
    }
}

}  // namespace
}  // namespace morvane
