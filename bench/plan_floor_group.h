// A camera group as the plan floor reads it from either form of plan: its cells checked against
// their ranges and lists, its storage and stream rate worked out and its line printed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace morvane::plan_floor {

enum Column {
    kName,
    kCameras,
    kStandard,
    kCodec,
    kResolution,
    kQuality,
    kFps,
    kGap,
    kHoursPerDay,
    kMotion,
    kBitrate,
    kAudio,
    kRecorder,
    kColumnCount
};
inline constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "name", "cameras",       "standard", "codec",   "resolution", "quality", "fps",
    "gap",  "hours_per_day", "motion",   "bitrate", "audio",      "recorder"};

// Ten years: a camera's kilobytes over it, times 100,000 cameras, still fit 64 bits.
inline constexpr std::uint64_t kMaxSeconds = 3650ull * 86'400;

// A group's cells by column; an empty one keeps the field's default.
using Cells = std::array<std::string_view, kColumnCount>;

// The line of the plan being read, for messages.
extern std::size_t lineNumber;

// Says which value of a column is refused, on lineNumber, and ends with status 2.
[[noreturn]] void Refuse(std::string_view column, std::string_view value);

std::optional<int> WholeNumber(std::string_view text);

// The index of the label that text names, in any case.
std::optional<int> Find(std::span<const std::string_view> labels, std::string_view text);

// Where a plan's groups come from, one group's cells at a time.
class GroupReader {
public:
    virtual ~GroupReader() = default;
    // The next group's cells, with lineNumber at the group; false after the last group.
    virtual bool Next(Cells& cells) = 0;
};

// Checks each group the reader gives and prints its line over the seconds, then the total line.
void ReportGroups(GroupReader& reader, std::uint64_t seconds);

}  // namespace morvane::plan_floor
