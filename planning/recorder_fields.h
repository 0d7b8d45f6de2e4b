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

enum class RecorderField { Name, Disk, Disks, Raid, HotSpares, Reserve, MaxMbps };
inline constexpr std::size_t kRecorderFieldCount = 7;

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
    // The text the field is saved as: "8TB", "6", "5"; empty for no RAID level or no bandwidth
    // limit.
    std::string (*text)(const Recorder& recorder) = nullptr;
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

// The recorder with field set from text and every other field kept; an empty RAID level or limit
// removes it. The disk count and the level must suit each other. Throws ValueRefusal blaming the
// field's key.
Recorder WithRecorderField(const Recorder& recorder, RecorderField field, std::string_view text);

}  // namespace morvane
