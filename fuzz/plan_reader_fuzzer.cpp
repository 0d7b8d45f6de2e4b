// Fuzzes the estimator's plan reader with arbitrary bytes, and turns every group it hands over
// into a camera group as the estimator does.
//
// Invariants: a refusal is a PlanSyntaxError with a one-line message and a position inside the
// text; a group always has its cameras, its cells are UTF-8 and stand inside the text, and its name
// holds no terminal control; read as the estimator reads it, the plan is refused in one line or its
// camera groups lie in every range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/invariants.h"
#include "planning/plan_file.h"
#include "planning/plan_groups.h"

namespace {

using namespace morvane;
using morvane::fuzz::CheckNoLineBreak;
using morvane::fuzz::Fail;

struct TextShape {
    std::size_t lines;
};

void CheckPosition(TextPosition position, const TextShape& shape, std::string_view what) {
    if (position.line < 1 || position.column < 1 || position.line > shape.lines) {
        Fail(what, "line " + std::to_string(position.line) + ", column " +
                       std::to_string(position.column) + " of " + std::to_string(shape.lines) +
                       " lines");
    }
}

void CheckGroup(const CameraGroup& group) {
    const EstimateSelection& s = group.selection;
    const bool inRange = kCameraRange.Contains(group.cameras) &&
                         kHoursPerDayRange.Contains(group.schedule.hoursPerDay) &&
                         kMotionRange.Contains(group.schedule.motionPercent) && s.standard >= 0 &&
                         s.standard < kStandardCount && s.codec >= 0 && s.codec < kCodecCount &&
                         s.resolution >= 0 && s.resolution < kResolutionRows && s.quality >= 0 &&
                         s.quality < kQualityLevels && s.fps >= 0 &&
                         s.fps < FrameRateRange(s.standard).Count() && s.gap >= 0 &&
                         s.gap < kIntervalRange.Count();
    if (!inRange) {
        Fail("accepted group out of range", "cameras " + std::to_string(group.cameras));
    }
}

void CheckRecord(const PlanRecord& record, const TextShape& shape) {
    CheckPosition(PositionIn(record, record.offset), shape, "group position");
    if (!record.cells[IndexOf(GroupField::Cameras)]) {
        Fail("a group without cameras", "");
    }
    const std::optional<PlanCell>& name = record.cells[IndexOf(GroupField::Name)];
    if (name && morvane::fuzz::HoldsTerminalControl(name->text)) {
        Fail("a name that could steer a terminal", morvane::fuzz::Shown(name->text));
    }
    for (const std::optional<PlanCell>& cell : record.cells) {
        if (cell) {
            CheckPosition(PositionIn(record, cell->offset), shape, "cell position");
            if (!morvane::fuzz::IsValidUtf8(cell->text)) {
                Fail("cell text is not UTF-8", morvane::fuzz::Shown(cell->text));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TextShape shape{static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1};
    try {
        ParsePlanText(text, [&shape](const PlanRecord& record) { CheckRecord(record, shape); });
    } catch (const PlanSyntaxError& error) {
        CheckPosition(error.Position(), shape, "syntax error position");
        CheckNoLineBreak(error.what(), "syntax error message");
        if (std::string_view(error.what()).empty()) {
            Fail("syntax error without a message", "");
        }
        return 0;
    }
    // Read with the fields' defaults, every group is in range or the plan is refused.
    try {
        for (const CameraGroup& group : ParsePlanGroups(text, "plan.csv", GroupTexts{})) {
            CheckGroup(group);
        }
    } catch (const InputError& error) {
        CheckNoLineBreak(error.what(), "refused plan message");
    }
    return 0;
}
