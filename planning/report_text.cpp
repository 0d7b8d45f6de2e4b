/*
 * Makes the texts that reports for people share: counts, storage, retention, arrays and table
 * names. Two of them have a width function beside them, StorageTextWidth and TableNameWidth, which
 * must change together with the text they measure.
 */
#include "planning/report_text.h"

#include <string_view>

#include "core/recording_plan.h"
#include "text/display_width.h"
#include "text/quoted_argument.h"
#include "text/utf8.h"

namespace morvane {
namespace {

void SetStorageText(std::string& text, std::string_view value, std::string_view unit) {
    text.assign(value).append(1, ' ').append(unit);
}

// Most names are short printable ASCII, which shows as it is, a column a character; only a
// backslash among those characters is escaped.
bool ShownAsItIs(const std::string& name) {
    // The length is compared first, so a long name is turned down without being scanned.
    return name.size() <= kTableNameColumns && PrintableAsciiRun(name) == name.size() &&
           name.find('\\') == std::string::npos;
}

}  // namespace

std::string Counted(std::uint64_t count, const std::string& unit) {
    // Only 1 is singular: 0 gives "0 disks".
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

void SetStorageText(std::string& text, const StorageEstimate& storage) {
    SetStorageText(text, storage.value, storage.unit);
}

void SetStorageText(std::string& text, const StorageFigure& storage) {
    SetStorageText(text, storage.Value(), storage.unit);
}

std::size_t StorageTextWidth(const StorageFigure& storage) {
    // The 1 is the space SetStorageText puts between value and unit.
    return storage.length + 1 + storage.unit.size();
}

std::string RetentionText(const std::optional<std::uint64_t>& seconds) {
    if (!seconds) {
        return "more than " + std::to_string(kRetentionLimitSeconds / (365 * kSecondsPerDay)) +
               " years";
    }
    // Days and hours are cut, not rounded: 3566245 seconds are 41 days with 23845 seconds left,
    // shown as 6 hours. The exact seconds follow in brackets.
    return Counted(*seconds / kSecondsPerDay, "day") + " " +
           Counted(*seconds % kSecondsPerDay / kSecondsPerHour, "hour") + " (" +
           Counted(*seconds, "second") + ")";
}

std::string ArrayText(const DiskArray& array, std::string_view sizeText,
                      const StorageEstimate& usable) {
    const RaidRule& rule = RuleOf(array.raid);
    const std::string raid = rule.name.empty() ? "" : "RAID " + std::string(rule.name) + " of ";
    return StorageText(usable) + " usable: " + raid +
           Counted(static_cast<std::uint64_t>(array.disks), "disk") + " of " +
           PrintableText(sizeText);
}

void SetTableName(std::string& shown, const std::string& name) {
    if (ShownAsItIs(name)) {
        shown.assign(name);
        return;
    }
    constexpr std::string_view kCut = "...";
    // Escaping comes before measuring, since escapes widen the name. A text of exactly
    // kTableNameColumns stays whole; a wider one keeps at most 40 - 3 = 37 columns ahead of the
    // dots.
    shown = PrintableText(name);
    if (DisplayPrefixLength(shown, kTableNameColumns) < shown.size()) {
        shown.resize(DisplayPrefixLength(shown, kTableNameColumns - kCut.size()));
        shown += kCut;
    }
}

// A name shown as it is has one column a byte, so its size will do; any other is built as
// SetTableName shows it and then measured.
std::size_t TableNameWidth(const std::string& name) {
    if (ShownAsItIs(name)) {
        return name.size();
    }
    std::string shown;
    SetTableName(shown, name);
    return DisplayWidth(shown);
}

}  // namespace morvane
