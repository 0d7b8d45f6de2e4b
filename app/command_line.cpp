/*
 * Looks through the raw arguments for the program's own options and builds the texts that go with
 * them; printing and exit statuses are left to the caller.
 */
#include "app/command_line.h"

#include <string_view>

#include "text/quoted_argument.h"

namespace morvane {

CommandLineAnswer AnswerOf(int argc, const char* const* argv) {
    // Index 0 is the program's name. The first match wins, so "--version --help" gives
    // PrintVersion.
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            return CommandLineAnswer::PrintHelp;
        }
        if (argument == "--version") {
            return CommandLineAnswer::PrintVersion;
        }
    }
    return CommandLineAnswer::RunCalculator;
}

std::string HelpText() {
    return "Usage: morvane [--help | --version | Qt options such as -platform or -style]\n"
           "Opens the video storage calculator in a window.\n"
           "Reads Config.ini and the language file it names (English.lang by default)\n"
           "from the folder the program lies in.\n"
           "Without a graphical display, morvane-estimate gives the same figures.\n";
}

std::string VersionText() {
    // Adjacent literals are joined here, so MORVANE_VERSION must expand to a string literal.
    return "morvane " MORVANE_VERSION "\n";
}

std::string UnknownArgumentText(std::string_view argument) {
    return "morvane: unknown argument " + QuotedArgument(argument) + "; see morvane --help\n";
}

}  // namespace morvane
