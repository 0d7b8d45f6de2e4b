#include "planning/recorder_fields.h"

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

}  // namespace

std::string RecorderFieldText(const Recorder& recorder, RecorderField field) {
    using enum RecorderField;
    switch (field) {
        case Name:
            return recorder.name;
        case Disk:
            return recorder.diskText;
        case Disks:
            return std::to_string(recorder.array.disks);
        case Raid:
            return std::string(RuleOf(recorder.array.raid).name);
        case HotSpares:
            return std::to_string(recorder.hotSpares);
        case Reserve:
            return std::to_string(recorder.reservePercent);
        case MaxMbps:
            return recorder.maxKbps ? ExactMegabitsText(*recorder.maxKbps) : std::string();
    }
    return {};
}

void SetRecorderField(Recorder& recorder, RecorderField field, std::string_view blame,
                      std::string_view text) {
    using enum RecorderField;
    switch (field) {
        case Name:
            recorder.name = NameOf(blame, text);
            break;
        case Disk:
            recorder.array.diskBytes = DiskBytesOf(blame, text);
            recorder.diskText = std::string(text);
            break;
        case Disks:
            recorder.array.disks = ParseWholeNumber(blame, text, kDiskCountRange);
            break;
        case Raid:
            recorder.array.raid = RaidOf(blame, text);
            break;
        case HotSpares:
            recorder.hotSpares = ParseWholeNumber(blame, text, kHotSpareRange);
            break;
        case Reserve:
            recorder.reservePercent = ParsePercent(blame, text, kReserveRange);
            break;
        case MaxMbps:
            recorder.maxKbps = LimitOf(blame, text);
            break;
    }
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
