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
    {"Planner.Column.name", "Name"},
    {"Planner.Column.cameras", "Cameras"},
    {"Planner.Column.standard", "Format"},
    {"Planner.Column.codec", "Codec"},
    {"Planner.Column.resolution", "Resolution"},
    {"Planner.Column.quality", "Quality"},
    {"Planner.Column.fps", "FPS"},
    {"Planner.Column.gap", "I-frame gap"},
    {"Planner.Column.hours_per_day", "Hours a day"},
    {"Planner.Column.motion", "Motion %"},
    {"Planner.Column.bitrate", "Bit rate (Mbit/s)"},
    {"Planner.Column.audio", "Audio (kbit/s)"},
    {"Planner.Column.recorder", "Recorder"},
    {"Planner.Column.cameraMbps", "Mbit/s per camera"},
    {"Planner.Column.groupMbps", "Mbit/s in all"},
    {"Planner.Column.targetStorage", "Storage for target"},
    {"Planner.NoTarget", "No target retention"},
    {"Planner.NoRecorder", "(none)"},
    {"Planner.Recorder.name", "Name"},
    {"Planner.Recorder.disk", "Disk size"},
    {"Planner.Recorder.disks", "Disks"},
    {"Planner.Recorder.raid", "RAID level"},
    {"Planner.Recorder.hot_spares", "Hot spares"},
    {"Planner.Recorder.reserve", "Reserve %"},
    {"Planner.Recorder.max_mbps", "Limit (Mbit/s)"},
    {"Planner.Raid.None", "None"},
    {"Planner.Raid.Level", "RAID %1"},
    {"Planner.NoLimit", "No limit"},
    {"Planner.NewGroup", "Group %1"},
    {"Planner.NewRecorder", "Recorder %1"},
    {"Planner.Undo.SiteName", "Rename the site"},
    {"Planner.Undo.Retention", "Change the target retention"},
    {"Planner.Undo.AddGroups", "Add groups"},
    {"Planner.Undo.PasteGroups", "Paste groups"},
    {"Planner.Undo.DuplicateGroups", "Duplicate groups"},
    {"Planner.Undo.RemoveGroups", "Delete groups"},
    {"Planner.Undo.MoveGroups", "Move groups"},
    {"Planner.Undo.EditField", "Change %1"},
    {"Planner.Undo.AddRecorder", "Add a recorder"},
    {"Planner.Undo.RemoveRecorder", "Delete a recorder"},
    {"Planner.SiteName", "Site &name:"},
    {"Planner.RetentionDays", "&Target retention (days):"},
    {"Planner.Groups", "Camera &groups"},
    {"Planner.Recorders", "Rec&orders"},
    {"Planner.EditMessage", "Why a value was refused"},
    {"Planner.Action.AddGroup", "&Add group"},
    {"Planner.Action.Duplicate", "&Duplicate rows"},
    {"Planner.Action.DeleteRows", "De&lete rows"},
    {"Planner.Action.MoveUp", "Mo&ve up"},
    {"Planner.Action.MoveDown", "Move dow&n"},
    {"Planner.Action.Copy", "&Copy rows"},
    {"Planner.Action.Paste", "&Paste rows"},
    {"Planner.Action.AddRecorder", "Add r&ecorder"},
    {"Planner.Action.DeleteRecorder", "Delete rec&order"},
    {"Planner.PasteTitle", "Paste rows"},
    {"Planner.PasteRefused", "The rows were not pasted. Line %1, column %2: %3"},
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
