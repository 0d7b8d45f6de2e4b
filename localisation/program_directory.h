#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The folder of the running program, ending in "/", as the language files are looked for there.
// Taken from the program's own path as the system gives it in bytes, with links resolved, so
// folder names that are not UTF-8 and paths past the system's limit work.
std::string ProgramDirectory();

// The folder part of a program's path, ending in "/".
std::string FolderOfProgram(std::string_view programPath);

}  // namespace morvane
