#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The fixed option lists of the calculator. A list position is also the index into these
// catalogues and into the rate tables, so the order of every list here is part of the contract.
namespace morvane {

inline constexpr int kStandardCount = 2;
inline constexpr int kCodecCount = 4;
inline constexpr int kResolutionRows = 32;
inline constexpr int kQualityLevels = 6;

// The video standards and codecs by name; a selection holds them as their list positions.
enum class VideoStandard { Pal, Ntsc };
enum class Codec { H264, H265, H264Plus, H265Plus };

constexpr int PositionOf(VideoStandard standard) {
    return static_cast<int>(standard);
}

// "PAL", "NTSC".
std::span<const std::string_view> VideoStandardLabels();
// 25 for PAL (index 0), 30 for any other index.
constexpr int MaxFrameRate(int standard) {
    return standard == PositionOf(VideoStandard::Pal) ? 25 : 30;
}

enum class RateTable { None, H264, H265 };

// "H264", "H265", "H264+", "H265+".
std::span<const std::string_view> CodecLabels();
RateTable CodecRateTable(int codec);
bool CodecReducesToTwoThirds(int codec);

// The 32 resolution labels of a standard: index 0 gives the PAL column, any other the NTSC one.
std::span<const std::string_view> ResolutionLabels(int standard);

// The quality grades, worst first: "Worst", "Worse", "General", "Good", "Better", "Excellent".
std::span<const std::string_view> QualityNames();

// Reference bit rate in kilobits per second at the standard's maximum frame rate.
// Precondition: row 0-31, quality 0-5, table not None.
std::int32_t ReferenceRate(RateTable table, int row, int quality);

// A list of consecutive whole numbers; entry i holds the value first + i.
struct NumericRange {
    int first;
    int last;

    constexpr int Count() const { return last - first + 1; }
    constexpr int ValueAt(int index) const { return first + index; }
    constexpr bool Contains(int value) const { return value >= first && value <= last; }
    // The entry texts in list order, plain decimal.
    std::vector<std::string> Texts() const;
};

// Frame rates 1 to the standard's maximum.
constexpr NumericRange FrameRateRange(int standard) {
    return {1, MaxFrameRate(standard)};
}
inline constexpr NumericRange kIntervalRange{2, 12};

// A duration list: how many units may be chosen, and how long one unit is.
struct DurationList {
    NumericRange range;
    std::int32_t secondsPerUnit;
};

inline constexpr DurationList kYears{{0, 5}, 31'536'000};
inline constexpr DurationList kMonths{{0, 12}, 2'592'000};
inline constexpr DurationList kDays{{0, 31}, 86'400};
inline constexpr DurationList kHours{{0, 24}, 3'600};
inline constexpr DurationList kMinutes{{0, 60}, 60};

}  // namespace morvane
