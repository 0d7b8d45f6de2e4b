#include "planning/group_fields.h"

#include <algorithm>
#include <vector>

#include "planning/field_values.h"
#include "planning/report_field.h"
#include "text/ascii.h"

namespace morvane {
namespace {

using enum GroupField;
using enum FieldKind;

std::string Label(std::span<const std::string_view> labels, int position) {
    return std::string(labels[static_cast<std::size_t>(position)]);
}

int PositionOf(morvane::Scene scene) {
    return static_cast<int>(scene);
}

std::string Number(int value) {
    return std::to_string(value);
}

bool Never(const CameraGroup&) {
    return false;
}

FieldDomain NoDomain(int) {
    return {};
}

// The row of a text field held in the group's member, read and written as it is.
template <std::string CameraGroup::*kMember>
constexpr GroupFieldDefinition TextRow(GroupFieldDefinition row) {
    row.kind = Text;
    row.domain = NoDomain;
    row.read = [](CameraGroup& group, std::string_view, std::string_view text) {
        group.*kMember = text;
    };
    row.text = [](const CameraGroup& group) { return group.*kMember; };
    row.textMember = kMember;
    return row;
}

// Frame rates are refused with the standard that limits them.
constexpr std::string_view kForStandard[kStandardCount] = {" for PAL", " for NTSC"};

constexpr GroupFieldDefinition kGroupFields[] = {
    TextRow<&CameraGroup::name>(
        {.field = Name, .column = "name", .description = "the group's name", .leftOut = Never}),
    {.field = Cameras,
     .column = "cameras",
     .option = "--cameras",
     .valueName = "N",
     .description = "identical cameras recording: {}",
     .defaultValue = "1",
     .kind = WholeNumber,
     .domain = [](int) { return FieldDomain{.range = kCameraRange}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.cameras = ParseWholeNumber(blame, text, kCameraRange);
         },
     .text = [](const CameraGroup& group) { return Number(group.cameras); },
     .leftOut = Never},
    {.field = Standard,
     .column = "standard",
     .option = "--standard",
     .description = "video format",
     .defaultValue = "PAL",
     .kind = Choice,
     .selection = true,
     .domain = [](int) { return FieldDomain{.choices = VideoStandardLabels()}; },
     .read = [](CameraGroup& group, std::string_view blame,
                std::string_view text) { group.selection.standard = ParseStandard(blame, text); },
     .text =
         [](const CameraGroup& group) {
             return Label(VideoStandardLabels(), group.selection.standard);
         },
     .leftOut = Never},
    {.field = Codec,
     .column = "codec",
     .option = "--codec",
     .description = "compression",
     .defaultValue = "H264",
     .kind = Choice,
     .selection = true,
     .tableRate = true,
     .domain = [](int) { return FieldDomain{.choices = CodecLabels()}; },
     .read = [](CameraGroup& group, std::string_view blame,
                std::string_view text) { group.selection.codec = ParseCodec(blame, text); },
     .text = [](const CameraGroup& group) { return Label(CodecLabels(), group.selection.codec); },
     .leftOut = Never},
    {.field = Resolution,
     .column = "resolution",
     .option = "--resolution",
     .valueName = "ROW|LABEL|NAME",
     .description = "row {}, a label as --list shows it, or the name before its parenthesis such "
                    "as 1080P",
     .defaultValue = "0",
     .kind = Choice,
     .selection = true,
     .tableRate = true,
     .domain = [](int standard) { return FieldDomain{.choices = ResolutionLabels(standard)}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.selection.resolution = ParseResolution(blame, text, group.selection.standard);
         },
     .text =
         [](const CameraGroup& group) {
             return Label(ResolutionLabels(group.selection.standard), group.selection.resolution);
         },
     .leftOut = Never},
    {.field = Quality,
     .column = "quality",
     .option = "--quality",
     .valueName = "NAME|INDEX",
     .description = "Worst, Worse, General, Good, Better, Excellent, or {}",
     .defaultValue = "Worst",
     .kind = Choice,
     .selection = true,
     .tableRate = true,
     .domain = [](int) { return FieldDomain{.choices = QualityNames()}; },
     .read = [](CameraGroup& group, std::string_view blame,
                std::string_view text) { group.selection.quality = ParseQuality(blame, text); },
     .text =
         [](const CameraGroup& group) { return Label(QualityNames(), group.selection.quality); },
     .leftOut = Never},
    {.field = Fps,
     .column = "fps",
     .option = "--fps",
     .valueName = "N",
     .description = "frames per second: {}",
     .defaultValue = "1",
     .kind = WholeNumber,
     .selection = true,
     .tableRate = true,
     .domain =
         [](int standard) {
             return FieldDomain{.range = FrameRateRange(standard), .listed = true};
         },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             const int standard = group.selection.standard;
             group.selection.fps =
                 ParseListValue(blame, text, FrameRateRange(standard), kForStandard[standard]);
         },
     .text = [](const CameraGroup& group) { return Number(FramesPerSecond(group.selection)); },
     .leftOut = Never},
    {.field = Gap,
     .column = "gap",
     .option = "--gap",
     .valueName = "N",
     .description = "I-frame interval: {}",
     .defaultValue = "2",
     .kind = WholeNumber,
     .selection = true,
     .domain = [](int) { return FieldDomain{.range = kIntervalRange, .listed = true}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.selection.gap = ParseListValue(blame, text, kIntervalRange);
         },
     .text =
         [](const CameraGroup& group) {
             return Number(kIntervalRange.ValueAt(group.selection.gap));
         },
     .leftOut = Never},
    {.field = HoursPerDay,
     .column = "hours_per_day",
     .option = "--hours-per-day",
     .valueName = "H",
     .description = "hours a day the cameras record: {}",
     .defaultValue = "24",
     .kind = WholeNumber,
     .domain = [](int) { return FieldDomain{.range = kHoursPerDayRange}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.schedule.hoursPerDay = ParseWholeNumber(blame, text, kHoursPerDayRange);
         },
     .text = [](const CameraGroup& group) { return Number(group.schedule.hoursPerDay); },
     .leftOut = Never},
    {.field = Motion,
     .column = "motion",
     .option = "--motion",
     .valueName = "P",
     .description = "percent of that time written, as when recording on motion: {}",
     .defaultValue = "100",
     .kind = Percent,
     .domain = [](int) { return FieldDomain{.range = kMotionRange}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.schedule.motionPercent = ParsePercent(blame, text, kMotionRange);
         },
     .text = [](const CameraGroup& group) { return Number(group.schedule.motionPercent); },
     .leftOut = Never},
    {.field = Bitrate,
     .column = "bitrate",
     .option = "--bitrate",
     .valueName = "MBPS",
     .description = "each camera's measured stream in Mbit/s of 10^6 bits, up to three decimals, "
                    "such as 4.5, in place of the table's rate: {} (default the table's)",
     .kind = Decimal,
     .domain =
         [](int) {
             return FieldDomain{.range = {1, kMaxCustomKbps}};
         },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.customKbps = ParseMegabits(blame, text, kMaxCustomKbps);
         },
     .text =
         [](const CameraGroup& group) {
             return group.customKbps ? ExactMegabitsText(*group.customKbps) : std::string();
         },
     .leftOut = [](const CameraGroup& group) { return !group.customKbps; }},
    {.field = Audio,
     .column = "audio",
     .option = "--audio",
     .valueName = "KBPS",
     .description = "each camera's audio in kbit/s of 1000 bits: {}",
     .defaultValue = "0",
     .kind = WholeNumber,
     .domain = [](int) { return FieldDomain{.range = kAudioRange}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.audioKbps = ParseWholeNumber(blame, text, kAudioRange);
         },
     .text = [](const CameraGroup& group) { return Number(group.audioKbps); },
     .leftOut = [](const CameraGroup& group) { return group.audioKbps == 0; }},
    TextRow<&CameraGroup::recorder>(
        {.field = Recorder,
         .column = "recorder",
         .description = "the name of the recorder the group records on",
         .leftOut = [](const CameraGroup& group) { return group.recorder.empty(); }}),
    {.field = GroupField::Scene,
     .column = "scene",
     .option = "--scene",
     .description = "how busy the scene is, which scales the table's video rate to 70, 100 or "
                    "150 percent (a measured --bitrate holds its scene): low, medium, high, or {}",
     .defaultValue = "medium",
     .kind = Choice,
     .tableRate = true,
     .domain = [](int) { return FieldDomain{.choices = SceneNames()}; },
     .read = [](CameraGroup& group, std::string_view blame,
                std::string_view text) { group.scene = ParseScene(blame, text); },
     .text = [](const CameraGroup& group) { return Label(SceneNames(), PositionOf(group.scene)); },
     .leftOut = [](const CameraGroup& group) { return group.scene == morvane::Scene::Medium; }},
    {.field = NightHours,
     .column = "night_hours",
     .option = "--night-hours",
     .valueName = "H",
     .description = "of those hours, how many are at night: 0 to the hours a day ({})",
     .defaultValue = "0",
     .kind = WholeNumber,
     .domain =
         [](int) {
             return FieldDomain{.range = {0, kHoursPerDayRange.last}};
         },
     .rangeIn =
         [](const CameraGroup& group) {
             return NumericRange{0, group.schedule.hoursPerDay};
         },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.nightHours =
                 ParseWholeNumber(blame, text, DefinitionOf(GroupField::NightHours).rangeIn(group));
         },
     .text = [](const CameraGroup& group) { return Number(group.nightHours); },
     .leftOut = [](const CameraGroup& group) { return group.nightHours == 0; }},
    {.field = NightFactor,
     .column = "night_factor",
     .option = "--night-factor",
     .valueName = "P",
     .description = "the video rate at night as a percentage of the day's, table or measured "
                    "alike: {}",
     .defaultValue = "150",
     .kind = Percent,
     .domain = [](int) { return FieldDomain{.range = kNightFactorRange}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.nightFactorPercent = ParsePercent(blame, text, kNightFactorRange);
         },
     .text = [](const CameraGroup& group) { return Number(group.nightFactorPercent); },
     .leftOut =
         [](const CameraGroup& group) { return group.nightFactorPercent == kDefaultNightFactor; }},
    {.field = KeepDays,
     .column = "keep_days",
     .description = "how long the group's recordings are kept, in days, in place of the site's "
                    "target: {}",
     .kind = WholeNumber,
     .domain = [](int) { return FieldDomain{.range = kKeepDaysRange}; },
     .read =
         [](CameraGroup& group, std::string_view blame, std::string_view text) {
             group.keepDays = ParseWholeNumber(blame, text, kKeepDaysRange);
         },
     .text =
         [](const CameraGroup& group) {
             return group.keepDays ? Number(*group.keepDays) : std::string();
         },
     .leftOut = [](const CameraGroup& group) { return !group.keepDays; }},
    TextRow<&CameraGroup::streamOf>(
        {.field = StreamOf,
         .column = "stream_of",
         .description = "the name of the group whose cameras these further streams come from",
         .leftOut = [](const CameraGroup& group) { return group.streamOf.empty(); }}),
};

// Catches a row added or dropped without changing the count; it does not compare the order of the
// rows with the enum.
static_assert(std::size(kGroupFields) == kGroupFieldCount);

constexpr bool InFieldOrder() {
    for (std::size_t i = 0; i < kGroupFieldCount; ++i) {
        if (IndexOf(kGroupFields[i].field) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InFieldOrder(), "DefinitionOf finds a field's row by its place");

// The plan's group list copies a group's texts by the members of its text rows.
constexpr bool TextRowsNameTheirMembers() {
    std::size_t textRows = 0;
    for (const GroupFieldDefinition& definition : kGroupFields) {
        if ((definition.kind == Text) != (definition.textMember != nullptr)) {
            return false;
        }
        textRows += definition.kind == Text ? 1 : 0;
    }
    return textRows == kGroupTextCount;
}
static_assert(TextRowsNameTheirMembers(), "each text row names one of the group's texts");

std::string AcceptedIn(const GroupFieldDefinition& definition, int standard) {
    const NumericRange range = AcceptedRange(definition.domain(standard));
    return RangeValueText(definition.kind, range.first) + "-" +
           RangeValueText(definition.kind, range.last);
}

// The rows by column name: every key of every group read is looked up here, with one hash.
const CaseBlindIndex& ColumnIndex() {
    static const CaseBlindIndex columns = [] {
        std::vector<std::string_view> names;
        for (const GroupFieldDefinition& definition : kGroupFields) {
            names.push_back(definition.column);
        }
        return CaseBlindIndex(names);
    }();
    return columns;
}

}  // namespace

std::span<const GroupFieldDefinition> GroupFieldDefinitions() {
    return kGroupFields;
}

const GroupFieldDefinition& DefinitionOf(GroupField field) {
    return kGroupFields[IndexOf(field)];
}

std::optional<GroupField> FindGroupField(std::string_view column) {
    const std::optional<std::size_t> position = ColumnIndex().Find(column);
    if (!position) {
        return std::nullopt;
    }
    return kGroupFields[*position].field;
}

std::string GroupColumnList() {
    std::string list;
    for (const GroupFieldDefinition& definition : kGroupFields) {
        list.append(list.empty() ? "" : ", ").append(definition.column);
    }
    return list;
}

NumericRange AcceptedRange(const FieldDomain& domain) {
    if (!domain.choices.empty()) {
        return {0, static_cast<int>(domain.choices.size()) - 1};
    }
    return domain.range;
}

std::string RangeValueText(FieldKind kind, int value) {
    return kind == Decimal ? ExactMegabitsText(static_cast<std::uint64_t>(value))
                           : std::to_string(value);
}

std::string AcceptedText(const GroupFieldDefinition& definition) {
    const std::string pal = AcceptedIn(definition, 0);
    const std::string ntsc = AcceptedIn(definition, 1);
    if (pal == ntsc) {
        return pal;
    }
    // A list of its own for each standard.
    return pal + " (" + std::string(VideoStandardLabels()[0]) + ") or " + ntsc + " (" +
           std::string(VideoStandardLabels()[1]) + ")";
}

std::string DescriptionText(const GroupFieldDefinition& definition) {
    std::string description(definition.description);
    if (const std::size_t place = description.find("{}"); place != std::string::npos) {
        description.replace(place, 2, AcceptedText(definition));
    }
    return description;
}

std::string ValueNameText(const GroupFieldDefinition& definition) {
    if (!definition.valueName.empty()) {
        return std::string(definition.valueName);
    }
    std::string names;
    for (const std::string_view choice : definition.domain(0).choices) {
        names.append(names.empty() ? "" : "|").append(choice);
    }
    return names;
}

std::optional<int> ListPosition(const GroupFieldDefinition& definition, const CameraGroup& group) {
    const FieldDomain domain = definition.domain(group.selection.standard);
    const std::string text = definition.text(group);
    if (!domain.choices.empty()) {
        const auto found = std::find(domain.choices.begin(), domain.choices.end(), text);
        return static_cast<int>(found - domain.choices.begin());
    }
    if (domain.listed) {
        return std::stoi(text) - domain.range.first;
    }
    return std::nullopt;
}

bool CountsForGroup(const CameraGroup& group, GroupField field) {
    return !(DefinitionOf(field).tableRate && group.customKbps);
}

bool IsNameField(GroupField field) {
    return DefinitionOf(field).kind == Text;
}

}  // namespace morvane
