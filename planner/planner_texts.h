#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "localisation/planner_text_table.h"
#include "planning/shown_figures.h"

// The planner's texts come from the same language files as the calculator's, under keys of their
// own ("Planner.Save"), each with the English a file made before the planner existed falls back to.
namespace morvane {

// The text of key in the user's language. key is one of the table's; "&" marks a shortcut letter
// and "%1", "%2" stand for figures filled in with QString::arg.
QString PlannerText(std::string_view key);
// The words in the user's language, their figures in place.
QString PlannerText(const Words& words);

}  // namespace morvane
