#include "planning/group_fields.h"

#include <algorithm>

#include "text/ascii.h"

namespace morvane {
namespace {

using enum GroupField;
using enum FieldKind;

constexpr GroupFieldDefinition kGroupFields[] = {
    {Name, "name", "", "", "the group's name", "", Text},
    {Cameras, "cameras", "--cameras", "N", "identical cameras recording: 1-100000", "1",
     WholeNumber},
    {Standard, "standard", "--standard", "PAL|NTSC", "video format", "PAL", Choice},
    {Codec, "codec", "--codec", "H264|H265|H264+|H265+", "compression", "H264", Choice},
    {Resolution, "resolution", "--resolution", "ROW|LABEL|NAME",
     "row 0-31, a label as --list shows it, or the name before its parenthesis such as 1080P", "0",
     Choice},
    {Quality, "quality", "--quality", "NAME|INDEX",
     "Worst, Worse, General, Good, Better, Excellent, or 0-5", "Worst", Choice},
    {Fps, "fps", "--fps", "N", "frames per second: 1-25 (PAL) or 1-30 (NTSC)", "1", WholeNumber},
    {Gap, "gap", "--gap", "N", "I-frame interval: 2-12", "2", WholeNumber},
    {HoursPerDay, "hours_per_day", "--hours-per-day", "H", "hours a day the cameras record: 1-24",
     "24", WholeNumber},
    {Motion, "motion", "--motion", "P",
     "percent of that time written, as when recording on motion: 1-100", "100", Percent},
    {Bitrate, "bitrate", "--bitrate", "MBPS",
     "each camera's measured stream in Mbit/s of 10^6 bits, up to three decimals, such as 4.5, "
     "in place of the table's rate: 0.001-1000 (default the table's)",
     "", Decimal},
    {Audio, "audio", "--audio", "KBPS", "each camera's audio in kbit/s of 1000 bits: 0-1024", "0",
     WholeNumber},
    {Recorder, "recorder", "", "", "the name of the recorder the group records on", "", Text},
};

static_assert(std::size(kGroupFields) == kGroupFieldCount);

}  // namespace

std::span<const GroupFieldDefinition> GroupFieldDefinitions() {
    return kGroupFields;
}

const GroupFieldDefinition& DefinitionOf(GroupField field) {
    return kGroupFields[IndexOf(field)];
}

std::optional<GroupField> FindGroupField(std::string_view column) {
    const auto found = std::find_if(
        std::begin(kGroupFields), std::end(kGroupFields),
        [column](const auto& definition) { return EqualsIgnoringCase(definition.column, column); });
    if (found == std::end(kGroupFields)) {
        return std::nullopt;
    }
    return found->field;
}

std::string GroupColumnList() {
    std::string list;
    for (const GroupFieldDefinition& definition : kGroupFields) {
        list += (list.empty() ? "" : ", ") + std::string(definition.column);
    }
    return list;
}

}  // namespace morvane
