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
    {"Planner.FileMenu", "&File"},
    {"Planner.New", "&New"},
    {"Planner.Open", "&Open..."},
    {"Planner.OpenRecent", "Open &Recent"},
    {"Planner.NoRecentFiles", "No recent files"},
    {"Planner.Save", "&Save"},
    {"Planner.SaveAs", "Save &As..."},
    {"Planner.ExportPdf", "&Export PDF..."},
    {"Planner.Print", "&Print..."},
    {"Planner.Quit", "&Quit"},
    {"Planner.EditMenu", "&Edit"},
    {"Planner.Undo", "&Undo"},
    {"Planner.Redo", "&Redo"},
    {"Planner.ViewMenu", "&View"},
    {"Planner.DecimalUnits", "&Decimal units (kB, MB, GB, TB)"},
    {"Planner.BinaryUnits", "&Binary units (KiB, MiB, GiB, TiB)"},
    {"Planner.HelpMenu", "&Help"},
    {"Planner.About", "&About"},
    {"Planner.AboutTitle", "About Morvane Site Planner"},
    {"Planner.AboutText",
     "Morvane Site Planner %1\n\nPlans the video storage of camera sites: groups of cameras, "
     "their recorders and disks, and the retention they keep.\n\nFree software under the GNU "
     "General Public License, version 3 or later."},
    {"Planner.ToolBar", "Main tool bar"},
    {"Planner.OpenTitle", "Open a site or a plan"},
    {"Planner.OpenFilter", "Sites and plans (*.morvane *.csv *.json);;All files (*)"},
    {"Planner.SaveAsTitle", "Save the site as"},
    {"Planner.SaveFilter", "Site documents (*.morvane)"},
    {"Planner.ExportPdfTitle", "Export the report as PDF"},
    {"Planner.PdfFilter", "PDF documents (*.pdf)"},
    {"Planner.UnsavedTitle", "Unsaved changes"},
    {"Planner.UnsavedText", "The site has changes that are not saved. Save them first?"},
    {"Planner.SaveButton", "&Save"},
    {"Planner.DiscardButton", "&Discard changes"},
    {"Planner.CancelButton", "Cancel"},
    {"Planner.OpenRefusedTitle", "Cannot open the file"},
    {"Planner.OpenRefused",
     "%1\n\nThe planner opens site documents (*.morvane) and the estimator's plans: CSV, or a "
     "JSON array of camera groups."},
    {"Planner.RecentMissing", "%1 no longer exists; it is taken off the recent files."},
    {"Planner.SaveRefusedTitle", "Cannot save the site"},
    {"Planner.ExportRefusedTitle", "Cannot export the report"},
    {"Planner.Opened", "Opened %1"},
    {"Planner.Saved", "Saved %1"},
    {"Planner.Exported", "Report written to %1"},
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
