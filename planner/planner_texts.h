#pragma once

#include <QString>
#include <span>
#include <string_view>

// The planner's texts come from the same language files as the calculator's, under keys of their
// own ("Planner.Save"), each with the English a file made before the planner existed falls back to.
namespace morvane {

struct PlannerTextDefinition {
    std::string_view key;
    std::string_view english;
};

// Every text the planner shows, in one table: the language files are checked against it.
std::span<const PlannerTextDefinition> PlannerTextDefinitions();

// The text of key in the user's language. key is one of the table's; "&" marks a shortcut letter
// and "%1", "%2" stand for figures filled in with QString::arg.
QString PlannerText(std::string_view key);

}  // namespace morvane
