#include "web/binding/field_tables_json.h"

#include <span>
#include <vector>

#include "core/catalogues.h"
#include "core/disk_array.h"
#include "core/recording_plan.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

constexpr int kDecimals = 3;

struct Choice {
    std::string value;
    std::string captionKey;  // none: the value is shown
    std::string captionArg;
};

void WriteChoices(JsonWriter& json, const std::vector<Choice>& choices) {
    json.Key("kind").Text("choice").Key("choices").BeginArray();
    for (const Choice& choice : choices) {
        json.BeginObject().Key("value").Text(choice.value);
        if (!choice.captionKey.empty()) {
            json.Key("caption").BeginObject().Key("key").Text(choice.captionKey).Key("args");
            json.BeginArray();
            if (!choice.captionArg.empty()) {
                json.Text(choice.captionArg);
            }
            json.EndArray().EndObject();
        }
        json.EndObject();
    }
    json.EndArray();
}

std::vector<Choice> Plain(std::span<const std::string_view> labels) {
    std::vector<Choice> choices;
    for (const std::string_view label : labels) {
        choices.push_back({std::string(label), {}, {}});
    }
    return choices;
}

std::vector<Choice> Plain(const std::vector<std::string>& texts) {
    std::vector<Choice> choices;
    for (const std::string& text : texts) {
        choices.push_back({text, {}, {}});
    }
    return choices;
}

// The quality grades are shown by the calculator's own names of them, under its language keys.
std::vector<Choice> CalculatorCaptioned(std::span<const std::string_view> names) {
    std::vector<Choice> choices;
    for (const std::string_view name : names) {
        choices.push_back({std::string(name), "Velnor." + std::string(name), {}});
    }
    return choices;
}

void WriteRange(JsonWriter& json, std::string_view kind, NumericRange range) {
    json.Key("kind").Text(kind);
    json.Key("first").Number(static_cast<std::uint64_t>(range.first));
    json.Key("last").Number(static_cast<std::uint64_t>(range.last));
}

std::vector<Choice> RecorderChoices(const Site& site) {
    std::vector<Choice> choices;
    // With at most one recorder a group may name none; it records on that one.
    if (site.recorders.size() <= 1) {
        choices.push_back({"", "Planner.NoRecorder", {}});
    }
    for (const Recorder& recorder : site.recorders) {
        choices.push_back({recorder.name, {}, {}});
    }
    return choices;
}

std::vector<Choice> RaidChoices() {
    std::vector<Choice> choices{{"", "Planner.Raid.None", {}}};
    for (const RaidRule& rule : RaidRules()) {
        choices.push_back({std::string(rule.name), "Planner.Raid.Level", std::string(rule.name)});
    }
    return choices;
}

std::string_view KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Choice:
            return "choice";
        case FieldKind::WholeNumber:
            return "whole_number";
        case FieldKind::Percent:
            return "percent";
        case FieldKind::Decimal:
            return "decimal";
        case FieldKind::Text:
            break;
    }
    return "text";
}

// The field's editor in a group of the standard, from the field table's domain; a group's
// recorder is one of the site's.
void WriteGroupDomain(JsonWriter& json, const Site& site, int standard,
                      const GroupFieldDefinition& definition) {
    json.BeginObject();
    const FieldDomain domain = definition.domain(standard);
    if (definition.field == GroupField::Recorder) {
        WriteChoices(json, RecorderChoices(site));
    } else if (definition.field == GroupField::Quality) {
        WriteChoices(json, CalculatorCaptioned(domain.choices));
    } else if (!domain.choices.empty()) {
        WriteChoices(json, Plain(domain.choices));
    } else if (domain.listed) {
        WriteChoices(json, Plain(domain.range.Texts()));
    } else if (definition.kind == FieldKind::Decimal) {
        json.Key("kind").Text("decimal").Key("decimals").Number(kDecimals);
    } else if (definition.kind == FieldKind::Text) {
        json.Key("kind").Text("text");
    } else {
        WriteRange(json, KindName(definition.kind), domain.range);
    }
    json.EndObject();
}

void WriteRecorderDomain(JsonWriter& json, RecorderField field) {
    json.BeginObject();
    using enum RecorderField;
    switch (field) {
        case Disks:
            WriteRange(json, "whole_number", kDiskCountRange);
            break;
        case Raid:
            WriteChoices(json, RaidChoices());
            break;
        case HotSpares:
            WriteRange(json, "whole_number", kHotSpareRange);
            break;
        case Reserve:
            WriteRange(json, "percent", kReserveRange);
            break;
        case MaxMbps:
            json.Key("kind").Text("decimal").Key("decimals").Number(kDecimals);
            break;
        case Name:
        case Disk:
            json.Key("kind").Text("text");
            break;
    }
    json.EndObject();
}

std::string_view RecorderKindName(RecorderField field) {
    using enum RecorderField;
    switch (field) {
        case Disks:
        case HotSpares:
            return "whole_number";
        case Raid:
            return "choice";
        case Reserve:
            return "percent";
        case MaxMbps:
            return "decimal";
        case Name:
        case Disk:
            break;
    }
    return "text";
}

// The resolutions and frame rates follow the group's standard; the recorders, the site.
bool GroupFieldDependsOnRow(const GroupFieldDefinition& definition) {
    const FieldDomain first = definition.domain(0);
    const FieldDomain second = definition.domain(1);
    return definition.field == GroupField::Recorder || first.range.last != second.range.last ||
           first.choices.data() != second.choices.data();
}

void WriteGroupFields(JsonWriter& json) {
    const Site none;
    json.Key("groups").BeginArray();
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        json.BeginObject().Key("name").Text(definition.column);
        json.Key("captionKey").Text("Planner.Column." + std::string(definition.column));
        json.Key("kind").Text(KindName(definition.kind)).Key("domain");
        WriteGroupDomain(json, none, 0, definition);
        json.Key("dependsOnRow").Bool(GroupFieldDependsOnRow(definition));
        // A field without a default is one a group may leave empty: no bit rate, no recorder.
        json.Key("mayBeEmpty").Bool(definition.defaultValue.empty());
        json.EndObject();
    }
    json.EndArray();
}

void WriteRecorderFields(JsonWriter& json) {
    json.Key("recorders").BeginArray();
    for (std::size_t i = 0; i < kRecorderFieldCount; ++i) {
        const auto field = static_cast<RecorderField>(i);
        json.BeginObject().Key("name").Text(kRecorderFieldKeys[i]);
        json.Key("captionKey").Text("Planner.Recorder." + std::string(kRecorderFieldKeys[i]));
        json.Key("kind").Text(RecorderKindName(field)).Key("domain");
        WriteRecorderDomain(json, field);
        json.Key("dependsOnRow").Bool(false);
        json.Key("mayBeEmpty")
            .Bool(field == RecorderField::Raid || field == RecorderField::MaxMbps);
        json.EndObject();
    }
    json.EndArray();
}

void WriteKeys(JsonWriter& json, std::string_view name, std::span<const std::string_view> keys) {
    json.Key(name).BeginArray();
    for (const std::string_view key : keys) {
        json.Text(key);
    }
    json.EndArray();
}

}  // namespace

std::string FieldTablesJson() {
    static constexpr std::string_view kGroupFigures[] = {
        "Planner.Column.cameraMbps", "Planner.Column.groupMbps", "Planner.Column.targetStorage"};
    static constexpr std::string_view kRecorderResults[] = {
        "Planner.Results.Recorder", "Planner.Results.Checks",     "Planner.Results.Cameras",
        "Planner.Results.Incoming", "Planner.Results.Capacity",   "Planner.Results.Retention",
        "Planner.Results.Needed",   "Planner.Results.DisksNeeded"};
    JsonWriter json;
    json.BeginObject();
    WriteGroupFields(json);
    WriteKeys(json, "groupFigures", kGroupFigures);
    WriteRecorderFields(json);
    WriteKeys(json, "recorderResults", kRecorderResults);
    json.EndObject();
    return json.Json();
}

std::string GroupFieldDomainJson(const Site& site, const CameraGroup& group, GroupField field) {
    JsonWriter json;
    WriteGroupDomain(json, site, group.selection.standard, DefinitionOf(field));
    return json.Json();
}

std::string RecorderFieldDomainJson(RecorderField field) {
    JsonWriter json;
    WriteRecorderDomain(json, field);
    return json.Json();
}

std::optional<RecorderField> FindRecorderField(std::string_view key) {
    for (std::size_t i = 0; i < kRecorderFieldCount; ++i) {
        if (kRecorderFieldKeys[i] == key) {
            return static_cast<RecorderField>(i);
        }
    }
    return std::nullopt;
}

}  // namespace morvane
