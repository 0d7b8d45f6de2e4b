#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "core/recording_plan.h"

namespace morvane {

// A value for one option of a camera group, and whom to blame when it is refused: the option
// ("--fps") or a plan's column ("fps").
struct FieldValue {
    std::string field;
    std::string text;
};

// A refused value, with the field it came from so that a plan can tell where it stands.
class FieldError : public UsageError {
public:
    FieldError(std::string field, const std::string& message);
    const std::string& Field() const { return field_; }

private:
    std::string field_;
};

// The value of an option such as "--fps" for the group being read.
using GroupValues = std::function<FieldValue(std::string_view option)>;

// The options' own values (given, or their defaults), blamed on the options.
GroupValues OptionValues(const GivenOptions& given);

// The group's cameras, selection and schedule, each checked against its list; the name and the
// duration are left to the caller. Throws FieldError.
CameraGroup ParseCameraGroup(const GroupValues& valueOf);

}  // namespace morvane
