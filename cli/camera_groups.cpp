/*
 * Turns the option texts of one camera group into checked values. The caller's GroupValues
 * supplies each text together with the field to blame, so the parsing does not depend on where the
 * texts come from. Fields are read one after another and the first refusal ends the work, so the
 * order here decides which of several wrong values is reported.
 */
#include "cli/camera_groups.h"

#include "cli/option_values.h"

namespace morvane {
namespace {

// Parses one value, blaming a refusal on the field it came from.
template <typename Parse>
auto Checked(const FieldValue& value, Parse parse) {
    // Only a UsageError is turned into a FieldError, with its message kept; other exceptions pass
    // through unchanged.
    try {
        return parse(value.field, value.text);
    } catch (const UsageError& error) {
        throw FieldError(value.field, error.what());
    }
}

EstimateSelection ParseSelection(const GroupValues& valueOf) {
    EstimateSelection selection;
    selection.standard = Checked(valueOf("--standard"), ParseStandard);
    selection.codec = Checked(valueOf("--codec"), ParseCodec);
    // The standard has to be parsed before the resolution and the frame rate, since both are
    // checked against it.
    const int standard = selection.standard;
    selection.resolution = Checked(valueOf("--resolution"),
                                   [standard](std::string_view field, const std::string& text) {
                                       return ParseResolution(field, text, standard);
                                   });
    selection.quality = Checked(valueOf("--quality"), ParseQuality);
    const std::string forStandard = " for " + std::string(VideoStandardLabels()[standard]);
    selection.fps = Checked(valueOf("--fps"), [&](std::string_view field, const std::string& text) {
        return ParseListValue(field, text, FrameRateRange(standard), forStandard);
    });
    selection.gap = Checked(valueOf("--gap"), [](std::string_view field, const std::string& text) {
        return ParseListValue(field, text, kIntervalRange);
    });
    return selection;
}

// A whole number of a range, or a percentage, as the parse says.
auto InRange(int (*parse)(std::string_view, const std::string&, NumericRange), NumericRange range) {
    // Both parameters are captured by copy because the returned parser outlives this call.
    return [parse, range](std::string_view field, const std::string& text) {
        return parse(field, text, range);
    };
}

}  // namespace

FieldError::FieldError(std::string field, const std::string& message)
    : UsageError(message), field_(std::move(field)) {}

GroupValues OptionValues(const GivenOptions& given) {
    // Only a reference is held, so the given options must outlive the returned function. Options
    // that were not given yield their defaults through Value.
    return [&given](std::string_view option) {
        return FieldValue{std::string(option), given.Value(option)};
    };
}

CameraGroup ParseCameraGroup(const GroupValues& valueOf) {
    CameraGroup group;
    group.selection = ParseSelection(valueOf);
    group.cameras = Checked(valueOf("--cameras"), InRange(ParseWholeNumber, kCameraRange));
    group.schedule.hoursPerDay =
        Checked(valueOf("--hours-per-day"), InRange(ParseWholeNumber, kHoursPerDayRange));
    group.schedule.motionPercent =
        Checked(valueOf("--motion"), InRange(ParsePercent, kMotionRange));
    return group;
}

}  // namespace morvane
