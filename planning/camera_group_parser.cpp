#include "planning/camera_group_parser.h"

#include <array>
#include <vector>

#include "planning/field_values.h"
#include "planning/site_limits.h"

namespace morvane {
namespace {

// Every field but the name, in the order refusals are looked for: the selection first, as the
// calculator reads it, its standard before the fields whose lists depend on it.
const std::vector<const GroupFieldDefinition*>& ReadOrder() {
    static const std::vector<const GroupFieldDefinition*> order = [] {
        std::vector<const GroupFieldDefinition*> fields;
        for (const bool selection : {true, false}) {
            for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
                if (definition.selection == selection && definition.field != GroupField::Name) {
                    fields.push_back(&definition);
                }
            }
        }
        return fields;
    }();
    return order;
}

// Sets the field from text, blaming a refusal on the field.
void ReadField(const GroupFieldDefinition& definition, CameraGroup& group, const FieldText& given) {
    try {
        definition.read(group, given.blame, given.text);
    } catch (const ValueRefusal& refusal) {
        throw GroupValueRefusal(definition.field, refusal);
    }
}

// The text given, or else the field's default blamed on its column; none for a field without
// either, which keeps the group's own (no bitrate, no recorder).
std::optional<FieldText> TextOrDefault(const GroupTexts& texts,
                                       const GroupFieldDefinition& definition) {
    if (const std::optional<FieldText>& given = texts[IndexOf(definition.field)]) {
        return given;
    }
    if (definition.defaultValue.empty()) {
        return std::nullopt;
    }
    return FieldText{definition.defaultValue, definition.column};
}

// The night hours are held to the group's hours as they are read; a row that lowers the hours
// below the night hours its plan gives every row is refused at those, blamed on where they came
// from.
void CheckNightHours(const CameraGroup& group, std::string_view blame) {
    if (group.nightHours > group.schedule.hoursPerDay) {
        const GroupFieldDefinition& nightHours = DefinitionOf(GroupField::NightHours);
        const std::string given = nightHours.text(group);
        CameraGroup reread = group;
        ReadField(nightHours, reread, FieldText{given, blame});
    }
}

// The group the rows' defaults make for a standard, read once: every group read starts from it
// and reads only the fields it gives.
const CameraGroup& DefaultGroup(int standard) {
    static const std::array<CameraGroup, kStandardCount> groups = [] {
        std::array<CameraGroup, kStandardCount> made{};
        for (int each = 0; each < kStandardCount; ++each) {
            CameraGroup& group = made[static_cast<std::size_t>(each)];
            group.selection.standard = each;
            for (const GroupFieldDefinition* definition : ReadOrder()) {
                if (definition->field != GroupField::Standard &&
                    !definition->defaultValue.empty()) {
                    ReadField(*definition, group, {definition->defaultValue, definition->column});
                }
            }
        }
        return made;
    }();
    return groups[static_cast<std::size_t>(standard)];
}

}  // namespace

GroupValueRefusal::GroupValueRefusal(GroupField field, const ValueRefusal& refusal)
    : ValueRefusal(refusal), field_(field) {}

void CheckGroupName(std::string_view blame, std::string_view name) {
    try {
        CheckNameLength(blame, name);
    } catch (const ValueRefusal& refusal) {
        throw GroupValueRefusal(GroupField::Name, refusal);
    }
}

CameraGroup ParseCameraGroup(const GroupTexts& texts) {
    const std::optional<FieldText>& name = texts[IndexOf(GroupField::Name)];
    if (name) {
        CheckGroupName(name->blame, name->text);
    }
    // The standard first: the lists of the fields after it depend on it.
    const GroupFieldDefinition& standardField = DefinitionOf(GroupField::Standard);
    CameraGroup standard;
    ReadField(standardField, standard, *TextOrDefault(texts, standardField));
    CameraGroup group = DefaultGroup(standard.selection.standard);
    if (name) {
        group.name = name->text;
    }
    for (const GroupFieldDefinition* definition : ReadOrder()) {
        const std::optional<FieldText>& text = texts[IndexOf(definition->field)];
        if (text && definition->field != GroupField::Standard) {
            ReadField(*definition, group, *text);
        }
    }
    return group;
}

PlanGroupParser::PlanGroupParser(const GroupTexts& defaults) : texts_(defaults) {}

const PlanGroupParser::Defaults& PlanGroupParser::DefaultsFor(int standard) {
    std::optional<Defaults>& defaults = defaults_[static_cast<std::size_t>(standard)];
    if (!defaults) {
        defaults.emplace();
        defaults->group.selection.standard = standard;
        for (const GroupFieldDefinition* definition : ReadOrder()) {
            const std::optional<FieldText> text = TextOrDefault(texts_, *definition);
            if (!text || definition->field == GroupField::Standard) {
                continue;
            }
            try {
                ReadField(*definition, defaults->group, *text);
            } catch (const GroupValueRefusal& refusal) {
                defaults->refusals[IndexOf(definition->field)] = refusal;
            }
        }
    }
    return *defaults;
}

CameraGroup PlanGroupParser::Parse(const PerGroupField<std::optional<PlanCell>>& cells) {
    const auto textOf =
        [&cells](const GroupFieldDefinition& definition) -> std::optional<FieldText> {
        if (const std::optional<PlanCell>& cell = cells[IndexOf(definition.field)]) {
            return FieldText{cell->text, definition.column};
        }
        return std::nullopt;
    };
    // The standard first: the defaults of the fields whose lists depend on it are kept for each.
    const GroupFieldDefinition& standardField = DefinitionOf(GroupField::Standard);
    CameraGroup standard;
    if (const std::optional<FieldText> text = textOf(standardField)) {
        ReadField(standardField, standard, *text);
    } else {
        ReadField(standardField, standard, *TextOrDefault(texts_, standardField));
    }
    const Defaults& defaults = DefaultsFor(standard.selection.standard);
    CameraGroup group = defaults.group;
    for (const GroupFieldDefinition* definition : ReadOrder()) {
        if (definition->field == GroupField::Standard) {
            continue;
        }
        if (const std::optional<FieldText> text = textOf(*definition)) {
            ReadField(*definition, group, *text);
        } else if (const auto& refusal = defaults.refusals[IndexOf(definition->field)]) {
            throw *refusal;
        }
    }
    if (const std::optional<FieldText>& nightHours = texts_[IndexOf(GroupField::NightHours)]) {
        CheckNightHours(group, nightHours->blame);
    }
    return group;
}

}  // namespace morvane
