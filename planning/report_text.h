#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/decimal_text.h"
#include "core/disk_array.h"
#include "core/storage_estimate.h"

// Texts the reports for people share.
namespace morvane {

// A table shows a name in at most this many columns: a wider one is cut to three fewer and "...",
// so that a long name cannot widen every row. CSV and JSON keep names whole.
inline constexpr std::size_t kTableNameColumns = 40;

// "3 disks", "1 disk".
std::string Counted(std::uint64_t count, const std::string& unit);
// "9.89 TB" into text, whose room is kept: a table sets its cells row after row.
void SetStorageText(std::string& text, const StorageEstimate& storage);
void SetStorageText(std::string& text, const StorageFigure& storage);
// The same for a figure that may be missing: empty for none.
template <typename Storage>
void SetStorageText(std::string& text, const std::optional<Storage>& storage) {
    if (storage) {
        SetStorageText(text, *storage);
    } else {
        text.clear();
    }
}
// "9.89 TB" for a StorageEstimate or a StorageFigure, or either of them optional.
template <typename Storage>
std::string StorageText(const Storage& storage) {
    std::string text;
    SetStorageText(text, storage);
    return text;
}
// The columns SetStorageText's text of storage takes.
std::size_t StorageTextWidth(const StorageFigure& storage);
// "41 days 7 hours (3566245 seconds)", or "more than 100000 years" for none.
std::string RetentionText(const std::optional<std::uint64_t>& seconds);
// "29.10 TB usable: RAID 6 of 6 disks of 8TB": an array, its usable capacity as shown and the
// size of its disks as written.
std::string ArrayText(const DiskArray& array, std::string_view sizeText,
                      const StorageEstimate& usable);
// Sets shown to name as a table shows it: escaped, and cut when it is wider than
// kTableNameColumns. shown keeps its room: a table sets its cells row after row.
void SetTableName(std::string& shown, const std::string& name);
// The columns SetTableName's text of name takes, found without making it for most names.
std::size_t TableNameWidth(const std::string& name);
// The text write puts in place (as WriteQuotient does) into text, whose room is kept.
template <typename Write>
void SetWrittenText(std::string& text, Write write) {
    char written[kDecimalTextCapacity];
    text.assign(written, write(written));
}

}  // namespace morvane
