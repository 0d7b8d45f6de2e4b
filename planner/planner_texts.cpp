#include "planner/planner_texts.h"

#include <algorithm>
#include <array>
#include <string>

#include "localisation/display_text.h"
#include "localisation/multi_language.h"

namespace morvane {
namespace {

// Keys in the order the window shows them; every shipped language file gives each of them.
constexpr std::array kPlannerTexts = std::to_array<PlannerTextDefinition>({
    // The window, its menus and files.
    {"Planner.Title", "Morvane Site Planner"},
    {"Planner.Untitled", "Untitled site"},
    // The site, the groups and the recorders as edited.
    // The results and the chart.
    // The report.
});

}  // namespace

std::span<const PlannerTextDefinition> PlannerTextDefinitions() {
    return kPlannerTexts;
}

QString PlannerText(std::string_view key) {
    const auto found = std::ranges::find(kPlannerTexts, key, &PlannerTextDefinition::key);
    // An unknown key is the program's fault; showing the key makes it plain on screen.
    const std::string_view english = found == kPlannerTexts.end() ? key : found->english;
    return ToDisplayText(CMultiLanguage::TranslateText(std::string(key), english));
}

}  // namespace morvane
