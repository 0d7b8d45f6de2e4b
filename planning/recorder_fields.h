#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "planning/site.h"

// The fields of a recorder, defined once: a site document's keys and the planner's columns.
namespace morvane {

enum class RecorderField { Name, Disk, Disks, Raid, HotSpares, Reserve, MaxMbps };
inline constexpr std::size_t kRecorderFieldCount = 7;

// "hot_spares": the document key, in column order.
std::string_view RecorderFieldKey(RecorderField field);
std::optional<RecorderField> FindRecorderField(std::string_view key);

// The text a field of the recorder is saved as: "8TB", "6", "5"; empty for no RAID level or no
// bandwidth limit.
std::string RecorderFieldText(const Recorder& recorder, RecorderField field);

// The recorder with field set from text and every other field kept; an empty RAID level or limit
// removes it. The disk count and the level must suit each other. Throws ValueRefusal blaming the
// field's key.
Recorder WithRecorderField(const Recorder& recorder, RecorderField field, std::string_view text);

}  // namespace morvane
