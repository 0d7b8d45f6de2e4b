/*
 * Turns the library's field definitions into the JSON by which the page captions, types and edits
 * the columns of groups and recorders. A definition supplies its domain, the functions for groups
 * and recorders lay captioned choices over it where plain labels will not do, and WriteDomain
 * settles on one kind of editor. FieldTablesJson describes both tables for an empty site, while
 * GroupFieldDomainJson answers for one group with its own site and standard. One JsonWriter is
 * handed from function to function, so a helper that writes members relies on its caller to have
 * opened the object.
 */
#include "web/binding/field_tables_json.h"

#include <span>
#include <vector>

#include "core/catalogues.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

constexpr int kDecimals = 3;

struct Choice {
    std::string value;
    std::string captionKey;  // none: the value is shown
    // Sent as the caption's one argument; when empty, the caption still has its args, as an empty
    // array.
    std::string captionArg;
};

// Writes two members into an object the caller has opened and will close. RAID level "5" becomes
// {"value":"5","caption":{"key":"Planner.Raid.Level","args":["5"]}}.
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
    // The value stays the bare name, so "Good" is stored as "Good" and captioned by "Velnor.Good",
    // a key of the form PlannerTextsJson writes for the grades.
    std::vector<Choice> choices;
    for (const std::string_view name : names) {
        choices.push_back({std::string(name), "Velnor." + std::string(name), {}});
    }
    return choices;
}

// Both bounds are cast to unsigned, so a range must not start below zero: a negative bound would
// come out as a huge number.
void WriteRange(JsonWriter& json, std::string_view kind, NumericRange range) {
    json.Key("kind").Text(kind);
    json.Key("first").Number(static_cast<std::uint64_t>(range.first));
    json.Key("last").Number(static_cast<std::uint64_t>(range.last));
}

std::vector<Choice> RecorderChoices(const Site& site) {
    std::vector<Choice> choices;
    // With at most one recorder a group may name none; it records on that one.
    if (site.recorders.size() <= 1) {
        // From two recorders on, this choice disappears and a group has to name its recorder;
        // AddRecorder and PasteGroups fill in the name for groups without one.
        choices.push_back({"", "Planner.NoRecorder", {}});
    }
    for (const Recorder& recorder : site.recorders) {
        choices.push_back({recorder.name, {}, {}});
    }
    return choices;
}

// No level, or a level shown as "RAID 5".
std::vector<Choice> RaidChoices(std::span<const std::string_view> levels) {
    std::vector<Choice> choices{{"", "Planner.Raid.None", {}}};
    for (const std::string_view level : levels) {
        choices.push_back({std::string(level), "Planner.Raid.Level", std::string(level)});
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
            // Text leaves the switch for the return below it, which also ends the function for a
            // value outside the enumeration.
            break;
    }
    return "text";
}

// The editor of a field of kind over its domain, with choices of its own where it has them.
void WriteDomain(JsonWriter& json, FieldKind kind, const FieldDomain& domain,
                 const std::optional<std::vector<Choice>>& choices = std::nullopt) {
    // The order of the tests matters: captioned choices win over the domain's own, and those over
    // a listed range. A whole number with a listed range is therefore sent as "choice", although
    // its field's kind says "whole_number"; only an unlisted one reaches WriteRange.
    json.BeginObject();
    if (choices) {
        WriteChoices(json, *choices);
    } else if (!domain.choices.empty()) {
        WriteChoices(json, Plain(domain.choices));
    } else if (domain.listed) {
        WriteChoices(json, Plain(domain.range.Texts()));
    } else if (kind == FieldKind::Decimal) {
        json.Key("kind").Text("decimal").Key("decimals").Number(kDecimals);
    } else if (kind == FieldKind::Text) {
        json.Key("kind").Text("text");
    } else {
        WriteRange(json, KindName(kind), domain.range);
    }
    json.EndObject();
}

// A group's editor in a group of the standard; its recorder is one of the site's.
void WriteGroupDomain(JsonWriter& json, const Site& site, int standard,
                      const GroupFieldDefinition& definition) {
    const FieldDomain domain = definition.domain(standard);
    // Left unset for the other fields, which makes WriteDomain fall back on the domain itself.
    std::optional<std::vector<Choice>> choices;
    if (definition.field == GroupField::Recorder) {
        choices = RecorderChoices(site);
    } else if (definition.field == GroupField::Quality) {
        choices = CalculatorCaptioned(domain.choices);
    }
    WriteDomain(json, definition.kind, domain, choices);
}

// The failover field's domain must hold at least two choices, since the first two are read without
// a test of the size.
void WriteRecorderDomain(JsonWriter& json, const RecorderFieldDefinition& definition) {
    const FieldDomain domain = definition.domain();
    std::optional<std::vector<Choice>> choices;
    if (definition.field == RecorderField::Raid) {
        choices = RaidChoices(domain.choices);
    } else if (definition.field == RecorderField::Failover) {
        // A yes-or-no field lists No, then Yes, as its domain does.
        choices = {{std::string(domain.choices[0]), "Planner.Failover.No", {}},
                   {std::string(domain.choices[1]), "Planner.Failover.Yes", {}}};
    }
    WriteDomain(json, definition.kind, domain, choices);
}

// The resolutions and frame rates follow the group's standard; the recorders, the site.
bool GroupFieldDependsOnRow(const GroupFieldDefinition& definition) {
    // Standards 0 and 1 stand for the comparison. Choices are compared by the address of their
    // array, not by their labels, so equal labels held in two arrays count as depending on the
    // row.
    const FieldDomain first = definition.domain(0);
    const FieldDomain second = definition.domain(1);
    return definition.field == GroupField::Recorder || first.range.last != second.range.last ||
           first.choices.data() != second.choices.data();
}

void WriteGroupFields(JsonWriter& json) {
    // An empty site and standard 0 give each field a first domain; the recorder field then offers
    // just the choice of none. For fields marked dependsOnRow, GroupFieldDomainJson gives the
    // domain that fits a particular group.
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
    for (const RecorderFieldDefinition& definition : RecorderFieldDefinitions()) {
        json.BeginObject().Key("name").Text(definition.key);
        json.Key("captionKey").Text("Planner.Recorder." + std::string(definition.key));
        json.Key("kind").Text(KindName(definition.kind)).Key("domain");
        WriteRecorderDomain(json, definition);
        // A recorder's domain takes neither a site nor a standard, so it is the same in each row.
        json.Key("dependsOnRow").Bool(false);
        // An empty RAID level, limit, bay count or price removes it.
        using enum RecorderField;
        const RecorderField field = definition.field;
        // Unlike the groups' flag, which follows from the default value, this one is a list kept
        // by hand: a new recorder field that may be empty has to be added here.
        json.Key("mayBeEmpty")
            .Bool(field == Raid || field == MaxMbps || field == Bays || field == Price ||
                  field == DiskPrice);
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
    // The order is that of the "figures" array in WebSiteSession::GroupRows, which sends the rate
    // per camera, the group's rate and the target storage without names.
    static constexpr std::string_view kGroupFigures[] = {
        "Planner.Column.cameraMbps", "Planner.Column.groupMbps", "Planner.Column.targetStorage"};
    // These headings follow the order in which WebSiteSession::RecorderRows writes its results,
    // from name and checks to disksNeeded.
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
    // Of the group only its standard is read; the names of the recorders come from the site.
    WriteGroupDomain(json, site, group.selection.standard, DefinitionOf(field));
    return json.Json();
}

std::string RecorderFieldDomainJson(RecorderField field) {
    JsonWriter json;
    WriteRecorderDomain(json, DefinitionOf(field));
    return json.Json();
}

// The key must match exactly, and is the one sent as "name" in the recorders table. An unknown key
// gives nullopt, which callers have to handle.
std::optional<RecorderField> FindRecorderField(std::string_view key) {
    for (const RecorderFieldDefinition& definition : RecorderFieldDefinitions()) {
        if (definition.key == key) {
            return definition.field;
        }
    }
    return std::nullopt;
}

}  // namespace morvane
