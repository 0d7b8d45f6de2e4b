#include "planning/camera_group_parser.h"

#include "planning/field_values.h"

namespace morvane {
namespace {

// Reads one field with parse, blaming a refusal on it.
class GroupReader {
public:
    explicit GroupReader(const GroupTexts& texts) : texts_(texts) {}

    template <typename Parse>
    auto Read(GroupField field, Parse parse) const {
        const std::optional<FieldText>& given = texts_[IndexOf(field)];
        const GroupFieldDefinition& definition = DefinitionOf(field);
        const std::string_view blame = given ? given->blame : definition.column;
        const std::string_view text = given ? given->text : definition.defaultValue;
        try {
            return parse(blame, text);
        } catch (const ValueRefusal& refusal) {
            throw GroupValueRefusal(field, refusal);
        }
    }

    bool Has(GroupField field) const { return texts_[IndexOf(field)].has_value(); }
    std::string Text(GroupField field) const {
        return Has(field) ? std::string(texts_[IndexOf(field)]->text) : std::string();
    }

private:
    const GroupTexts& texts_;
};

EstimateSelection ParseSelection(const GroupReader& reader) {
    using enum GroupField;
    EstimateSelection selection;
    selection.standard = reader.Read(Standard, ParseStandard);
    selection.codec = reader.Read(Codec, ParseCodec);
    const int standard = selection.standard;
    selection.resolution =
        reader.Read(Resolution, [standard](std::string_view field, std::string_view text) {
            return ParseResolution(field, text, standard);
        });
    selection.quality = reader.Read(Quality, ParseQuality);
    // Frame rates are refused with the standard that limits them.
    constexpr std::string_view kForStandard[kStandardCount] = {" for PAL", " for NTSC"};
    selection.fps =
        reader.Read(Fps, [standard, &kForStandard](std::string_view field, std::string_view text) {
            return ParseListValue(field, text, FrameRateRange(standard), kForStandard[standard]);
        });
    selection.gap = reader.Read(Gap, [](std::string_view field, std::string_view text) {
        return ParseListValue(field, text, kIntervalRange);
    });
    return selection;
}

}  // namespace

GroupValueRefusal::GroupValueRefusal(GroupField field, const ValueRefusal& refusal)
    : ValueRefusal(refusal), field_(field) {}

CameraGroup ParseCameraGroup(const GroupTexts& texts) {
    using enum GroupField;
    const GroupReader reader(texts);
    CameraGroup group;
    group.name = reader.Text(Name);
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
    return group;
}

}  // namespace morvane
