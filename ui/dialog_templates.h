#pragma once

#include <string>
#include <string_view>

#include "ui/dialog_template.h"

namespace morvane {

// Control ids of the calculator dialog.
namespace ids {
inline constexpr int kResolutionList = 1001;
inline constexpr int kQualityList = 1003;
inline constexpr int kFrameRateList = 1005;
inline constexpr int kVideoFormatList = 1006;
inline constexpr int kResultBox = 1012;
inline constexpr int kUnitLabel = 1013;
inline constexpr int kYearsList = 1014;
inline constexpr int kMonthsList = 1015;
inline constexpr int kDaysList = 1016;
inline constexpr int kHoursList = 1017;
inline constexpr int kMinutesList = 1018;
inline constexpr int kIntervalList = 1019;
inline constexpr int kCalculateButton = 1020;
inline constexpr int kCompressionList = 1021;
}  // namespace ids

extern const DialogTemplate kCalculatorTemplate;
extern const DialogTemplate kAboutTemplate;

// The language key of a quality grade the core names: "Velnor.Good" for "Good".
std::string QualityKey(std::string_view name);

}  // namespace morvane
