#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "planning/group_fields.h"
#include "planning/site.h"

// The fields of a recorder, defined once: each row of the table names a site document's key and
// the planner's column, and says what values the field takes and how it is read and written.
namespace morvane {

enum class RecorderField {
    Name,
    Disk,
    Disks,
    Raid,
    HotSpares,
    Reserve,
    MaxMbps,
    Bays,
    Failover,
    RebuildRate,
    Price,
    DiskPrice
};
inline constexpr std::size_t kRecorderFieldCount = 12;

struct RecorderFieldDefinition {
    RecorderField field;
    std::string_view key = {};  // "hot_spares"
    // A text is written in quotes, any other value as a number.
    FieldKind kind = FieldKind::Text;
    // What a document must give, with the hint of the refusal when it does not; empty for a
    // field that may be left out.
    std::string_view requiredHint = {};
    // Read first: the name, and the disk array, whose disks and level are held to each other
    // before the other fields are read.
    bool readFirst = false;
    FieldDomain (*domain)() = nullptr;
    // Sets the field from text, a refusal blamed on blame. Throws ValueRefusal.
    void (*read)(Recorder& recorder, std::string_view blame, std::string_view text) = nullptr;
    // The text the field is saved as: "8TB", "6", "5"; empty for a value the recorder does not
    // have (no RAID level, no bandwidth limit, no bays, no price).
    std::string (*text)(const Recorder& recorder) = nullptr;
    // Whether a document leaves the field out: it has no value, or its default, so that
    // documents written before the field existed stay as they were.
    bool (*leftOut)(const Recorder& recorder) = nullptr;
};

// Every field, in column order.
std::span<const RecorderFieldDefinition> RecorderFieldDefinitions();
const RecorderFieldDefinition& DefinitionOf(RecorderField field);
// The document keys, in column order.
const std::array<std::string_view, kRecorderFieldCount>& RecorderFieldKeys();

inline std::string_view RecorderFieldKey(RecorderField field) {
    return DefinitionOf(field).key;
}

inline std::string RecorderFieldText(const Recorder& recorder, RecorderField field) {
    return DefinitionOf(field).text(recorder);
}

// Sets field from text as a document gives it, blaming a refusal on blame (a key or a path). The
// disk count and the level are not held to each other here: a document gives them one by one.
// Throws ValueRefusal.
void SetRecorderField(Recorder& recorder, RecorderField field, std::string_view blame,
                      std::string_view text);

// The recorder with field set from text and every other field kept; an empty RAID level, limit,
// bay count or price removes it. The disk count and the level must suit each other. Throws
// ValueRefusal blaming the field's key.
Recorder WithRecorderField(const Recorder& recorder, RecorderField field, std::string_view text);

}  // namespace morvane
