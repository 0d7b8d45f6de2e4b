#pragma once

#include <string>

namespace morvane {

// What the program's own options ask for; everything else is the toolkit's or refused.
enum class CommandLineAnswer { RunCalculator, PrintHelp, PrintVersion };

// Looks for the program's own options; needs no display, so it runs before the toolkit starts.
CommandLineAnswer AnswerOf(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText();

}  // namespace morvane
