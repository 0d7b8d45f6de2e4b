#include "planning/recorder_fields.h"

#include <vector>

#include "planning/disk_size.h"
#include "planning/field_values.h"
#include "planning/plan_formats.h"
#include "planning/report_field.h"
#include "planning/site_document.h"
#include "planning/site_limits.h"
#include "text/terminal_controls.h"

namespace morvane {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string NameOf(std::string_view key, std::string_view text) {
    if (IsBlank(text)) {
        RefuseValue(key, text,
                    "every recorder has a name, which its groups give as their recorder");
    }
    if (FindTerminalControl(text)) {
        RefuseValue(key, text, kNameRule);
    }
    CheckNameLength(key, text);
    return std::string(text);
}

UInt128 DiskBytesOf(std::string_view key, std::string_view text) {
    const UInt128 bytes = ParseDiskSize(key, text);
    if (text.size() > kMaxDiskTextCharacters) {
        RefuseValue(key, text,
                    "a disk's size is written in at most " +
                        std::to_string(kMaxDiskTextCharacters) + " characters, such as 7.3TiB");
    }
    return bytes;
}

std::optional<std::uint64_t> LimitOf(std::string_view key, std::string_view text) {
    if (IsBlank(text)) {
        return std::nullopt;
    }
    return ParseMegabits(key, text, kMaxRecorderKbps);
}

RaidLevel RaidOf(std::string_view key, std::string_view text) {
    return IsBlank(text) ? RaidLevel::None : ParseRaidLevel(key, text);
}

FieldDomain NoDomain() {
    return {};
}

std::string Number(int value) {
    return std::to_string(value);
}

// The names of the levels.
std::span<const std::string_view> RaidNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const RaidRule& rule : RaidRules()) {
            list.push_back(rule.name);
        }
        return list;
    }();
    return names;
}

using enum RecorderField;
using enum FieldKind;

constexpr RecorderFieldDefinition kRecorderFields[] = {
    {.field = Name,
     .key = "name",
     .kind = Text,
     .requiredHint = "every recorder has a name, which its groups give as their recorder",
     .readFirst = true,
     .domain = NoDomain,
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.name = NameOf(blame, text); },
     .text = [](const Recorder& recorder) { return recorder.name; }},
    {.field = Disk,
     .key = "disk",
     .kind = Text,
     .requiredHint = "give the size of each of its disks, such as \"8TB\"",
     .readFirst = true,
     .domain = NoDomain,
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             recorder.array.diskBytes = DiskBytesOf(blame, text);
             recorder.diskText = std::string(text);
         },
     .text = [](const Recorder& recorder) { return recorder.diskText; }},
    {.field = Disks,
     .key = "disks",
     .kind = WholeNumber,
     .readFirst = true,
     .domain = [] { return FieldDomain{.range = kDiskCountRange}; },
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             recorder.array.disks = ParseWholeNumber(blame, text, kDiskCountRange);
         },
     .text = [](const Recorder& recorder) { return Number(recorder.array.disks); }},
    {.field = Raid,
     .key = "raid",
     .kind = Choice,
     .readFirst = true,
     .domain = [] { return FieldDomain{.choices = RaidNames()}; },
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.array.raid = RaidOf(blame, text); },
     .text =
         [](const Recorder& recorder) { return std::string(RuleOf(recorder.array.raid).name); }},
    {.field = HotSpares,
     .key = "hot_spares",
     .kind = WholeNumber,
     .domain = [] { return FieldDomain{.range = kHotSpareRange}; },
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             recorder.hotSpares = ParseWholeNumber(blame, text, kHotSpareRange);
         },
     .text = [](const Recorder& recorder) { return Number(recorder.hotSpares); }},
    {.field = Reserve,
     .key = "reserve",
     .kind = Percent,
     .domain = [] { return FieldDomain{.range = kReserveRange}; },
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             recorder.reservePercent = ParsePercent(blame, text, kReserveRange);
         },
     .text = [](const Recorder& recorder) { return Number(recorder.reservePercent); }},
    {.field = MaxMbps,
     .key = "max_mbps",
     .kind = Decimal,
     .domain =
         [] {
             return FieldDomain{.range = {1, static_cast<int>(kMaxRecorderKbps)}};
         },
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.maxKbps = LimitOf(blame, text); },
     .text =
         [](const Recorder& recorder) {
             return recorder.maxKbps ? ExactMegabitsText(*recorder.maxKbps) : std::string();
         }},
};

static_assert(std::size(kRecorderFields) == kRecorderFieldCount);

}  // namespace

std::span<const RecorderFieldDefinition> RecorderFieldDefinitions() {
    return kRecorderFields;
}

const RecorderFieldDefinition& DefinitionOf(RecorderField field) {
    return kRecorderFields[static_cast<std::size_t>(field)];
}

const std::array<std::string_view, kRecorderFieldCount>& RecorderFieldKeys() {
    static const std::array<std::string_view, kRecorderFieldCount> keys = [] {
        std::array<std::string_view, kRecorderFieldCount> list;
        for (std::size_t i = 0; i < kRecorderFieldCount; ++i) {
            list[i] = kRecorderFields[i].key;
        }
        return list;
    }();
    return keys;
}

void SetRecorderField(Recorder& recorder, RecorderField field, std::string_view blame,
                      std::string_view text) {
    DefinitionOf(field).read(recorder, blame, text);
}

Recorder WithRecorderField(const Recorder& recorder, RecorderField field, std::string_view text) {
    Recorder edited = recorder;
    const std::string_view key = RecorderFieldKey(field);
    SetRecorderField(edited, field, key, text);
    if (const auto problem = DiskCountProblem(edited.array.raid, edited.array.disks)) {
        RefuseValue(key, text, *problem);
    }
    return edited;
}

}  // namespace morvane
