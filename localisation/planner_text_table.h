#pragma once

#include <span>
#include <string_view>

// The planner's texts come from the same language files as the calculator's, under keys of their
// own ("Planner.Save"), each with the English a file made before the planner existed falls back
// to. The desktop planner and the web planner show the same texts.
namespace morvane {

struct PlannerTextDefinition {
    std::string_view key;
    std::string_view english;
};

// Every text the planner shows, in one table: the language files are checked against it.
std::span<const PlannerTextDefinition> PlannerTextDefinitions();

}  // namespace morvane
