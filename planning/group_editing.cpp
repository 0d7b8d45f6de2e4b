#include "planning/group_editing.h"

#include <algorithm>
#include <optional>

#include "core/catalogues.h"
#include "planning/camera_group_parser.h"
#include "planning/field_values.h"
#include "planning/plan_formats.h"
#include "planning/report_field.h"
#include "text/terminal_controls.h"

namespace morvane {
namespace {

std::string SelectionText(const EstimateSelection& selection, GroupField field) {
    using enum GroupField;
    switch (field) {
        case Standard:
            return std::string(VideoStandardLabels()[selection.standard]);
        case Codec:
            return std::string(CodecLabels()[selection.codec]);
        case Resolution:
            return std::string(ResolutionLabels(selection.standard)[selection.resolution]);
        case Quality:
            return std::string(QualityNames()[selection.quality]);
        case Fps:
            return std::to_string(FramesPerSecond(selection));
        default:
            return std::to_string(kIntervalRange.ValueAt(selection.gap));
    }
}

// What the group gives for each field, as a document would hold it.
PerGroupField<std::string> FieldTexts(const CameraGroup& group) {
    PerGroupField<std::string> texts;
    for (std::size_t i = 0; i < kGroupFieldCount; ++i) {
        texts[i] = GroupFieldText(group, static_cast<GroupField>(i));
    }
    return texts;
}

void CheckName(std::string_view text) {
    if (const std::optional<std::size_t> found = FindTerminalControl(text)) {
        throw GroupValueRefusal(GroupField::Name,
                                ValueRefusal("name", std::string(text), std::string(kNameRule)));
    }
}

// A new standard keeps the resolution's row, and the frame rate where the new list has it.
void FollowStandard(PerGroupField<std::string>& texts, const CameraGroup& group,
                    std::string_view standardText) {
    const int standard = ParseStandard("standard", standardText);
    const int fps = FramesPerSecond(group.selection);
    texts[IndexOf(GroupField::Resolution)] = std::to_string(group.selection.resolution);
    texts[IndexOf(GroupField::Fps)] = std::to_string(std::min(fps, FrameRateRange(standard).last));
}

}  // namespace

std::string GroupFieldText(const CameraGroup& group, GroupField field) {
    using enum GroupField;
    switch (field) {
        case Name:
            return group.name;
        case Cameras:
            return std::to_string(group.cameras);
        case HoursPerDay:
            return std::to_string(group.schedule.hoursPerDay);
        case Motion:
            return std::to_string(group.schedule.motionPercent);
        case Bitrate:
            return group.customKbps ? ExactMegabitsText(*group.customKbps) : std::string();
        case Audio:
            return std::to_string(group.audioKbps);
        case Recorder:
            return group.recorder;
        default:
            return SelectionText(group.selection, field);
    }
}

CameraGroup WithGroupField(const CameraGroup& group, GroupField field, std::string_view text) {
    PerGroupField<std::string> texts = FieldTexts(group);
    if (field == GroupField::Name) {
        CheckName(text);
    }
    if (field == GroupField::Standard) {
        try {
            FollowStandard(texts, group, text);
        } catch (const ValueRefusal& refusal) {
            throw GroupValueRefusal(field, refusal);
        }
    }
    texts[IndexOf(field)] = std::string(text);
    GroupTexts given;
    for (std::size_t i = 0; i < kGroupFieldCount; ++i) {
        // A field left blank is one the group does not give.
        if (texts[i].find_first_not_of(" \t") != std::string::npos) {
            given[i] = FieldText{texts[i], GroupFieldDefinitions()[i].column};
        }
    }
    CameraGroup edited = ParseCameraGroup(given);
    edited.name = texts[IndexOf(GroupField::Name)];
    return edited;
}

bool CountsForGroup(const CameraGroup& group, GroupField field) {
    using enum GroupField;
    const bool tableRate = field == Codec || field == Resolution || field == Quality || field == Fps;
    return !(tableRate && group.customKbps);
}

}  // namespace morvane
