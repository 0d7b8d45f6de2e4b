#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "planning/site.h"

// The fields of a recorder, defined once: a site document's keys and the planner's columns.
namespace morvane {

enum class RecorderField { Name, Disk, Disks, Raid, HotSpares, Reserve, MaxMbps };
inline constexpr std::size_t kRecorderFieldCount = 7;
// The document keys, in column order.
inline constexpr std::array<std::string_view, kRecorderFieldCount> kRecorderFieldKeys = {
    "name", "disk", "disks", "raid", "hot_spares", "reserve", "max_mbps"};

constexpr std::string_view RecorderFieldKey(RecorderField field) {
    return kRecorderFieldKeys[static_cast<std::size_t>(field)];
}

// The text a field of the recorder is saved as: "8TB", "6", "5"; empty for no RAID level or no
// bandwidth limit.
std::string RecorderFieldText(const Recorder& recorder, RecorderField field);

// Sets field from text as a document gives it, blaming a refusal on blame (a key or a path). The
// disk count and the level are not held to each other here: a document gives them one by one.
// Throws ValueRefusal.
void SetRecorderField(Recorder& recorder, RecorderField field, std::string_view blame,
                      std::string_view text);

// The recorder with field set from text and every other field kept; an empty RAID level or limit
// removes it. The disk count and the level must suit each other. Throws ValueRefusal blaming the
// field's key.
Recorder WithRecorderField(const Recorder& recorder, RecorderField field, std::string_view text);

}  // namespace morvane
