#include "planning/camera_group_parser.h"

#include "planning/field_values.h"
#include "planning/site_limits.h"

namespace morvane {
namespace {

// A field's value given, or else its default, blamed on the field's name.
FieldText TextOrDefault(const GroupTexts& texts, GroupField field) {
    if (const std::optional<FieldText>& given = texts[IndexOf(field)]) {
        return *given;
    }
    const GroupFieldDefinition& definition = DefinitionOf(field);
    return {definition.defaultValue, definition.column};
}

// Parses one value, blaming a refusal on its field.
template <typename Parse>
auto ParseField(GroupField field, const FieldText& given, Parse parse) {
    try {
        return parse(given.blame, given.text);
    } catch (const ValueRefusal& refusal) {
        throw GroupValueRefusal(field, refusal);
    }
}

// Reads each field from the texts given. A value's standard, which the plan reader's defaults are
// kept by, is not needed here.
class TextsReader {
public:
    explicit TextsReader(const GroupTexts& texts) : texts_(texts) {}

    template <typename Parse>
    auto Read(GroupField field, Parse parse, int /*standard*/ = 0) const {
        return ParseField(field, TextOrDefault(texts_, field), parse);
    }
    bool Has(GroupField field) const { return texts_[IndexOf(field)].has_value(); }
    std::string_view Text(GroupField field) const {
        return Has(field) ? texts_[IndexOf(field)]->text : std::string_view();
    }

private:
    const GroupTexts& texts_;
};

template <typename Reader>
EstimateSelection ParseSelection(Reader& reader) {
    using enum GroupField;
    EstimateSelection selection;
    selection.standard = reader.Read(Standard, ParseStandard);
    selection.codec = reader.Read(Codec, ParseCodec);
    const int standard = selection.standard;
    selection.resolution = reader.Read(
        Resolution,
        [standard](std::string_view field, std::string_view text) {
            return ParseResolution(field, text, standard);
        },
        standard);
    selection.quality = reader.Read(Quality, ParseQuality);
    // Frame rates are refused with the standard that limits them.
    constexpr std::string_view kForStandard[kStandardCount] = {" for PAL", " for NTSC"};
    const NumericRange frameRates = FrameRateRange(standard);
    selection.fps = reader.Read(
        Fps,
        [frameRates, standard, &kForStandard](std::string_view field, std::string_view text) {
            return ParseListValue(field, text, frameRates, kForStandard[standard]);
        },
        standard);
    selection.gap = reader.Read(Gap, [](std::string_view field, std::string_view text) {
        return ParseListValue(field, text, kIntervalRange);
    });
    return selection;
}

// Every field but the name, in the order refusals are looked for.
template <typename Reader>
void ParseGroupFields(Reader& reader, CameraGroup& group) {
    using enum GroupField;
    group.selection = ParseSelection(reader);
    group.cameras = reader.Read(Cameras, InRange(ParseWholeNumber, kCameraRange));
    group.schedule.hoursPerDay =
        reader.Read(HoursPerDay, InRange(ParseWholeNumber, kHoursPerDayRange));
    group.schedule.motionPercent = reader.Read(Motion, InRange(ParsePercent, kMotionRange));
    if (reader.Has(Bitrate)) {
        group.customKbps = reader.Read(Bitrate, [](std::string_view field, std::string_view text) {
            return ParseMegabits(field, text, kMaxCustomKbps);
        });
    }
    group.audioKbps = reader.Read(Audio, InRange(ParseWholeNumber, kAudioRange));
    group.recorder = reader.Text(Recorder);
}

}  // namespace

// Reads each field from a plan's cell, or from the default kept for it.
class PlanGroupParser::Reader {
public:
    Reader(PlanGroupParser& parser, const PerGroupField<std::optional<PlanCell>>& cells)
        : parser_(parser), cells_(cells) {}

    template <typename Parse>
    auto Read(GroupField field, const Parse& parse, int standard = 0) {
        if (const std::optional<PlanCell>& cell = cells_[IndexOf(field)]) {
            return ParseField(field, {cell->text, parser_.columns_[IndexOf(field)]}, parse);
        }
        return Default(field, parse, standard);
    }
    bool Has(GroupField field) const {
        return cells_[IndexOf(field)] || parser_.defaults_[IndexOf(field)];
    }
    std::string_view Text(GroupField field) const {
        if (const std::optional<PlanCell>& cell = cells_[IndexOf(field)]) {
            return cell->text;
        }
        return TextsReader(parser_.defaults_).Text(field);
    }

private:
    // The field's default, parsed when a group first takes it.
    template <typename Parse>
    auto Default(GroupField field, const Parse& parse, int standard) {
        using Value = decltype(parse(std::string_view(), std::string_view()));
        ParsedDefault& parsed = parser_.parsedDefaults_[IndexOf(field)][standard];
        if (std::holds_alternative<std::monostate>(parsed)) {
            parsed = Parsed(field, parse);
        }
        if (const auto* refusal = std::get_if<GroupValueRefusal>(&parsed)) {
            throw *refusal;
        }
        return static_cast<Value>(std::get<std::uint64_t>(parsed));
    }

    template <typename Parse>
    ParsedDefault Parsed(GroupField field, const Parse& parse) const {
        try {
            return static_cast<std::uint64_t>(
                ParseField(field, TextOrDefault(parser_.defaults_, field), parse));
        } catch (const GroupValueRefusal& refusal) {
            return refusal;
        }
    }

    PlanGroupParser& parser_;
    const PerGroupField<std::optional<PlanCell>>& cells_;
};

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
    if (const std::optional<FieldText>& name = texts[IndexOf(GroupField::Name)]) {
        CheckGroupName(name->blame, name->text);
    }
    TextsReader reader(texts);
    CameraGroup group;
    group.name = reader.Text(GroupField::Name);
    ParseGroupFields(reader, group);
    return group;
}

PlanGroupParser::PlanGroupParser(const GroupTexts& defaults) : defaults_(defaults) {
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        columns_[IndexOf(definition.field)] = definition.column;
    }
}

CameraGroup PlanGroupParser::Parse(const PerGroupField<std::optional<PlanCell>>& cells) {
    Reader reader(*this, cells);
    CameraGroup group;
    ParseGroupFields(reader, group);
    return group;
}

}  // namespace morvane
