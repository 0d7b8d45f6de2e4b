/*
 * Holds the table by which a recorder's fields are read from text, turned back into text and
 * judged worth writing. Each row ties a key to small functions, and the helpers before the table
 * do the parsing and refuse bad text under the name they are given to blame. SetRecorderField
 * finds a row by its field and runs its read on the recorder itself; WithRecorderField does so on
 * a copy and then also holds the disk count to the RAID level. Finding a row relies on the table
 * standing in the order of RecorderField.
 */
#include "planning/recorder_fields.h"

#include <vector>

#include "planning/disk_size.h"
#include "planning/field_values.h"
#include "planning/money.h"
#include "planning/plan_formats.h"
#include "planning/report_field.h"
#include "planning/site_document.h"
#include "planning/site_limits.h"
#include "text/ascii.h"
#include "text/terminal_controls.h"

namespace morvane {
namespace {

// Empty text is blank too, as nothing is found in it. Only spaces and tabs count, so a line break
// makes text not blank.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The name is kept exactly as given, so spaces around it stay part of it. The blank check comes
// first, so that a missing name gets the hint about names rather than a rule on characters or
// length.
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

// Blank text gives no limit at all, which is distinct from a limit of 0. The result is in
// kilobits, though the text is in megabits.
std::optional<std::uint64_t> LimitOf(std::string_view key, std::string_view text) {
    if (IsBlank(text)) {
        return std::nullopt;
    }
    return ParseMegabits(key, text, kMaxRecorderKbps);
}

std::optional<int> BaysOf(std::string_view key, std::string_view text) {
    if (IsBlank(text)) {
        return std::nullopt;
    }
    return ParseWholeNumber(key, text, kBayRange);
}

// Serves both the recorder's price and its disks' price. Blank means that no price is known, which
// is kept apart from a price of 0.
std::optional<std::uint64_t> PriceOf(std::string_view key, std::string_view text) {
    if (IsBlank(text)) {
        return std::nullopt;
    }
    return ParseMoney(key, text);
}

// No price becomes empty text, which PriceOf reads back as no price, so the two undo each other.
std::string PriceText(const std::optional<std::uint64_t>& cents) {
    return cents ? MoneyText(*cents) : std::string();
}

// The same two spellings serve reading, writing and the list of choices, so what is saved can be
// read again.
constexpr std::string_view kNo = "false";
constexpr std::string_view kYes = "true";
constexpr std::string_view kYesOrNo[] = {kNo, kYes};

// Case is ignored on reading, so "TRUE" is taken and later saved as "true". Blank text matches
// neither word and is refused, unlike a blank limit, bay count or price.
bool FailoverOf(std::string_view key, std::string_view text) {
    if (EqualsIgnoringCase(text, kYes)) {
        return true;
    }
    if (!EqualsIgnoringCase(text, kNo)) {
        RefuseValue(key, text,
                    "expected true (it records nobody's groups until another recorder fails) "
                    "or false");
    }
    return false;
}

// For fields that are written even at their default, such as hot_spares and reserve.
bool NeverLeftOut(const Recorder&) {
    return false;
}

// Blank is settled here as no RAID, so ParseRaidLevel sees only text with something in it.
RaidLevel RaidOf(std::string_view key, std::string_view text) {
    return IsBlank(text) ? RaidLevel::None : ParseRaidLevel(key, text);
}

// Stands in for fields with neither a range nor choices, so that every row has a domain function
// to call.
FieldDomain NoDomain() {
    return {};
}

std::string Number(int value) {
    return std::to_string(value);
}

// The names of the levels.
std::span<const std::string_view> RaidNames() {
    // Static because the returned span points into this vector; a plain local would be gone when
    // the function returns. It is filled once, on the first call.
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

// Rows must stand in the order of RecorderField, as DefinitionOf uses the field's value as an
// index. requiredHint and leftOut answer separate questions: disks has no hint, so a document may
// omit it, yet its leftOut is never true, so it is written each time.
constexpr RecorderFieldDefinition kRecorderFields[] = {
    {.field = Name,
     .key = "name",
     .kind = Text,
     .requiredHint = "every recorder has a name, which its groups give as their recorder",
     .readFirst = true,
     .domain = NoDomain,
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.name = NameOf(blame, text); },
     .text = [](const Recorder& recorder) { return recorder.name; },
     .leftOut = NeverLeftOut},
    {.field = Disk,
     .key = "disk",
     .kind = Text,
     .requiredHint = "give the size of each of its disks, such as \"8TB\"",
     .readFirst = true,
     .domain = NoDomain,
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             // The size is parsed before either member changes, so refused text leaves both as
             // they were. The text is kept next to the bytes so that "8TB" is saved as "8TB"
             // again; the two must be set together.
             recorder.array.diskBytes = ParseWrittenDiskSize(blame, text);
             recorder.diskText = std::string(text);
         },
     .text = [](const Recorder& recorder) { return recorder.diskText; },
     .leftOut = NeverLeftOut},
    {.field = Disks,
     .key = "disks",
     .kind = WholeNumber,
     .readFirst = true,
     .domain = [] { return FieldDomain{.range = kDiskCountRange}; },
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             // Checks the range only. Whether the count suits the RAID level is for a later check,
             // since the level may not have been read yet.
             recorder.array.disks = ParseWholeNumber(blame, text, kDiskCountRange);
         },
     .text = [](const Recorder& recorder) { return Number(recorder.array.disks); },
     .leftOut = NeverLeftOut},
    {.field = Raid,
     .key = "raid",
     .kind = Choice,
     .readFirst = true,
     .domain = [] { return FieldDomain{.choices = RaidNames()}; },
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.array.raid = RaidOf(blame, text); },
     .text = [](const Recorder& recorder) { return std::string(RuleOf(recorder.array.raid).name); },
     .leftOut = [](const Recorder& recorder) { return recorder.array.raid == RaidLevel::None; }},
    {.field = HotSpares,
     .key = "hot_spares",
     .kind = WholeNumber,
     .domain = [] { return FieldDomain{.range = kHotSpareRange}; },
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             recorder.hotSpares = ParseWholeNumber(blame, text, kHotSpareRange);
         },
     .text = [](const Recorder& recorder) { return Number(recorder.hotSpares); },
     .leftOut = NeverLeftOut},
    {.field = Reserve,
     .key = "reserve",
     .kind = Percent,
     .domain = [] { return FieldDomain{.range = kReserveRange}; },
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             recorder.reservePercent = ParsePercent(blame, text, kReserveRange);
         },
     .text = [](const Recorder& recorder) { return Number(recorder.reservePercent); },
     .leftOut = NeverLeftOut},
    {.field = MaxMbps,
     .key = "max_mbps",
     .kind = Decimal,
     .domain =
         [] {
             // The bounds are in kilobits, the unit the limit is held in, while the key and the
             // text are in megabits.
             return FieldDomain{.range = {1, static_cast<int>(kMaxRecorderKbps)}};
         },
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.maxKbps = LimitOf(blame, text); },
     .text =
         [](const Recorder& recorder) {
             return recorder.maxKbps ? ExactMegabitsText(*recorder.maxKbps) : std::string();
         },
     .leftOut = [](const Recorder& recorder) { return !recorder.maxKbps; }},
    {.field = Bays,
     .key = "bays",
     .kind = WholeNumber,
     .domain = [] { return FieldDomain{.range = kBayRange}; },
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.bays = BaysOf(blame, text); },
     .text =
         [](const Recorder& recorder) {
             // Empty text stands for no bay count, and BaysOf reads it back as such.
             return recorder.bays ? Number(*recorder.bays) : std::string();
         },
     .leftOut = [](const Recorder& recorder) { return !recorder.bays; }},
    {.field = Failover,
     .key = "failover",
     .kind = Choice,
     .domain = [] { return FieldDomain{.choices = kYesOrNo}; },
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.failover = FailoverOf(blame, text); },
     .text = [](const Recorder& recorder) { return std::string(recorder.failover ? kYes : kNo); },
     .leftOut = [](const Recorder& recorder) { return !recorder.failover; }},
    {.field = RebuildRate,
     .key = "rebuild_mb_per_s",
     .kind = WholeNumber,
     .domain = [] { return FieldDomain{.range = kRebuildRateRange}; },
     .read =
         [](Recorder& recorder, std::string_view blame, std::string_view text) {
             recorder.rebuildMbPerSecond = ParseWholeNumber(blame, text, kRebuildRateRange);
         },
     .text = [](const Recorder& recorder) { return Number(recorder.rebuildMbPerSecond); },
     .leftOut =
         [](const Recorder& recorder) {
             // This field always has a value, so it is left out by comparison with the default. A
             // document that gives the default explicitly therefore loses the key when saved.
             return recorder.rebuildMbPerSecond == kDefaultRebuildMbPerSecond;
         }},
    {.field = Price,
     .key = "price",
     .kind = Decimal,
     .domain = NoDomain,
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.priceCents = PriceOf(blame, text); },
     .text = [](const Recorder& recorder) { return PriceText(recorder.priceCents); },
     .leftOut = [](const Recorder& recorder) { return !recorder.priceCents; }},
    {.field = DiskPrice,
     .key = "disk_price",
     .kind = Decimal,
     .domain = NoDomain,
     .read = [](Recorder& recorder, std::string_view blame,
                std::string_view text) { recorder.diskPriceCents = PriceOf(blame, text); },
     .text = [](const Recorder& recorder) { return PriceText(recorder.diskPriceCents); },
     .leftOut = [](const Recorder& recorder) { return !recorder.diskPriceCents; }},
};

// Catches a row added or dropped without the count being changed. It does not see two rows
// swapped, which would make DefinitionOf return the wrong one.
static_assert(std::size(kRecorderFields) == kRecorderFieldCount);

}  // namespace

std::span<const RecorderFieldDefinition> RecorderFieldDefinitions() {
    return kRecorderFields;
}

// An index rather than a search: HotSpares has the value 4 and so finds the fifth row. The value
// is not checked, so field must be one of the enumerators.
const RecorderFieldDefinition& DefinitionOf(RecorderField field) {
    return kRecorderFields[static_cast<std::size_t>(field)];
}

const std::array<std::string_view, kRecorderFieldCount>& RecorderFieldKeys() {
    // Taken from the table on the first call, so the keys and their order cannot drift from the
    // rows. Being static, the array stays valid for callers that keep the reference.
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
    // Each row's read parses before it assigns, so a refused text leaves the recorder unchanged.
    DefinitionOf(field).read(recorder, blame, text);
}

Recorder WithRecorderField(const Recorder& recorder, RecorderField field, std::string_view text) {
    // Working on a copy means that a refusal, even the one after the field is set, leaves the
    // caller's recorder untouched.
    Recorder edited = recorder;
    const std::string_view key = RecorderFieldKey(field);
    SetRecorderField(edited, field, key, text);
    // Runs whichever field was set, so the recorder passed in should already have a count that
    // suits its level, or even a new name is refused. To change both level and count, take them in
    // an order where the recorder between the two steps suits as well.
    if (const auto problem = DiskCountProblem(edited.array.raid, edited.array.disks)) {
        RefuseValue(key, text, *problem);
    }
    return edited;
}

}  // namespace morvane
