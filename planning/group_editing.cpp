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
    return DefinitionOf(field).text(group);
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
            // The refusal of the standard's text names its field only as a string; wrapping it
            // adds the GroupField, so the caller gets a GroupValueRefusal here as it does for a
            // name.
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
    // A blank name was left out of given, so the name is set from its own text, spaces included.
    edited.name = texts[IndexOf(GroupField::Name)];
    return edited;
}

}  // namespace morvane
