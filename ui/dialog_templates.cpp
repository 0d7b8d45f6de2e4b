/*
 * Holds the calculator and about dialogs as constant tables, which BuildDialog turns into widgets
 * one entry at a time. Each template pairs a dialog's size, caption, font and window flags with a
 * span over its control array. Code that needs a control later finds it by its id, so entries that
 * nothing looks up carry kNoId.
 */
#include "ui/dialog_templates.h"

#include <array>

namespace morvane {
namespace {

using enum ControlKind;

// Captions are matched by position, not by order here, so moving an entry can change which label
// names a list. The frame rate list at x 194 has labels at 11 and 151 on its row and takes the
// nearer; the years list has none on its row and takes the one above it, at y 3. Reordering
// entries changes the tab order.
constexpr std::array kCalculatorControls = std::to_array<ControlTemplate>({
    {kNoId, Label, "Velnor.Resolution", 11, 72, 53, 8},
    {ids::kResolutionList, DropDownList, "", 66, 68, 80, 266},
    {kNoId, Label, "Velnor.Quality", 11, 99, 50, 8},
    {ids::kQualityList, DropDownList, "", 66, 96, 80, 250},
    {kNoId, Label, "Velnor.FPS", 151, 71, 42, 8},
    {ids::kFrameRateList, DropDownList, "", 194, 68, 75, 270},
    {kNoId, Label, "Velnor.VideoFormat", 10, 47, 54, 9},
    {ids::kVideoFormatList, DropDownList, "", 66, 43, 80, 316},
    {ids::kResultBox, EditBox, "", 194, 124, 34, 14},
    {ids::kUnitLabel, Label, "Velnore.Space2", 230, 127, 39, 8},
    {ids::kYearsList, DropDownList, "", 14, 15, 31, 305},
    {kNoId, Label, "Velnor.Year", 14, 3, 18, 8},
    {ids::kMonthsList, DropDownList, "", 74, 15, 31, 312},
    {kNoId, Label, "Velnor.Month", 74, 3, 28, 8},
    {ids::kDaysList, DropDownList, "", 129, 15, 31, 313},
    {kNoId, Label, "Velnor.Day", 129, 3, 20, 8},
    {ids::kHoursList, DropDownList, "", 183, 15, 31, 316},
    {kNoId, Label, "Velnor.Hour", 183, 2, 23, 8},
    {ids::kMinutesList, DropDownList, "", 238, 15, 31, 317},
    {kNoId, Label, "Velnor.Min", 238, 2, 25, 8},
    // Wider than the dialog on purpose: it is clipped at the right edge.
    {kNoId, Separator,
     "---------------------------------------------------------------------------------------------"
     "------------------------",
     7, 31, 307, 8},
    {kNoId, Label, "Velnore.Space1", 162, 127, 30, 8},
    {kNoId, Label, "Velnor.IGap", 151, 99, 40, 8},
    {ids::kIntervalList, DropDownList, "", 194, 96, 75, 240},
    {ids::kCalculateButton, PushButton, "Velnore.Calculate", 11, 120, 107, 22},
    {ids::kCompressionList, DropDownList, "", 194, 42, 75, 92},
    {kNoId, Label, "Velnor.Video", 151, 45, 40, 8},
});

// The two labels are wider than the box and are cut at its edge: their texts end before it.
constexpr std::array kAboutControls = std::to_array<ControlTemplate>({
    {kNoId, Icon, ":/icons/about-32.png", 11, 17, 20, 20},
    {kNoId, VerbatimLabel, "Morvane 1.0", 40, 10, 119, 8},
    {kNoId, Label, "\u00a9 2026, GPL-3.0+", 40, 25, 119, 8},
    {kIdOk, DefaultPushButton, "OK", 62, 46, 37, 14},
});

}  // namespace

// The span only points at the array, which must therefore have static storage. After the point
// size come minimizeBox and applicationWindow.
const DialogTemplate kCalculatorTemplate{282, 148,  "Velnor.Title", "Tahoma",
                                         9,   true, true,           kCalculatorControls};
// With both flags false there is no minimise button and the window is a plain dialog.
const DialogTemplate kAboutTemplate{106, 66, "Morvane", "Tahoma", 9, false, false, kAboutControls};

// The name is copied into a string first because a string_view cannot be appended to a literal
// with +. It is not checked: an empty name gives "Velnor.".
std::string QualityKey(std::string_view name) {
    return "Velnor." + std::string(name);
}

}  // namespace morvane
