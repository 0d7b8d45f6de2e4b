#pragma once

#include <string>
#include <string_view>

namespace morvane {

// What the program's own options ask for; everything else is the toolkit's or refused.
enum class CommandLineAnswer { RunCalculator, PrintHelp, PrintVersion };

// Looks for the program's own options; needs no display, so it runs before the toolkit starts.
CommandLineAnswer AnswerOf(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText();

// The line refusing an argument that is neither ours nor the toolkit's. The argument is quoted
// and escaped as the estimator echoes arguments, so no control byte reaches the terminal.
std::string UnknownArgumentText(std::string_view argument);

}  // namespace morvane
