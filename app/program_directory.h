#pragma once

#include <string>

namespace morvane {

// The folder of the running program, ending in "/", as the language files are looked for there.
// Needs the application object to exist.
std::string ProgramDirectory();

}  // namespace morvane
