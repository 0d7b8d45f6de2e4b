#pragma once

#include <string>
#include <string_view>

// The planner's texts in a language, read from the bytes of a shipped language file by the same
// reader and with the same fallbacks as the desktop planner.
namespace morvane {

// JSON {"Planner.Save": "&Save", ...}, with the calculator's quality grades ("Velnor.Good") too;
// empty bytes give the English.
std::string PlannerTextsJson(const std::string& languageFile);

// One planner text in that language, as the table's English where the file lacks it.
std::string PlannerTextIn(const std::string& languageFile, std::string_view key);

}  // namespace morvane
