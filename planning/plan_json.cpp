/*
 * Walks a plan written as a JSON array and hands each camera group to a sink as a record of text
 * cells. ParseJsonPlan makes one JsonPlanReader for the text; its Read loops over the array and
 * ReadGroup fills the record, sending each key through Column and then ReadValue. They all move
 * the one cursor in json_ and refill the one record_, so a sink must take what it needs before it
 * returns. Columns are checked here, but what a value means is left to the sink.
 */
#include "planning/json_reader.h"
#include "planning/plan_formats.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

constexpr std::string_view kGroupExample = "such as {\"name\": \"Entrance\", \"cameras\": 8}";

// An array of flat objects whose values are strings, numbers or null. Nothing nests deeper, so the
// reader needs no recursion.
class JsonPlanReader {
public:
    // The record's text is the whole plan, not one group, so its offsets count from the start of
    // the plan.
    explicit JsonPlanReader(std::string_view text)
        : json_(text, "the plan"), record_{.offset = 0, .cells = {}, .text = text} {}

    // The caller must already have found '[' as the first character after white space, since it is
    // skipped here unchecked.
    void Read(const PlanRecordSink& sink) {
        json_.SkipWhiteSpace();
        json_.Skip();  // the '[' that told the format
        json_.SkipWhiteSpace();
        // Refused before the loop, which takes any ']' in a group's place for one that follows a
        // comma.
        if (json_.Peek() == ']') {
            json_.Fail(json_.Offset(),
                       "the plan has no camera groups; put one object in the array for each "
                       "group, " +
                           std::string(kGroupExample));
        }
        std::size_t groups = 0;
        while (true) {
            json_.SkipWhiteSpace();
            if (json_.Peek() != '{') {
                // Only a comma comes before a ']' here.
                json_.Peek() == ']'
                    ? json_.Unexpected("another camera group after the comma",
                                       "the last group has no comma after it")
                    : json_.Unexpected("a camera group",
                                       "a group is an object " + std::string(kGroupExample));
            }
            // The count passed is of the groups before this one, 0 for the first, and the check
            // comes before the group is read.
            CheckRoomForGroupAt(groups++, [this] { return json_.PositionOf(json_.Offset()); });
            sink(ReadGroup());
            json_.SkipWhiteSpace();
            if (json_.Peek() == ']') {
                break;
            }
            json_.Expect(',', "',' or ']' after a camera group");
        }
        // The sink has had every group by now, so its results count only once Read returns without
        // a refusal.
        json_.Skip();
        json_.SkipWhiteSpace();
        if (!json_.AtEnd()) {
            json_.Fail(json_.Offset(),
                       "unexpected text after the closing ] of the plan; a plan is one JSON array");
        }
    }

private:
    // The record holds views of the text, or of escapes_ for strings with escapes.
    const PlanRecord& ReadGroup() {
        const std::size_t start = json_.Offset();
        record_.offset = start;
        // Without this, a column given by the previous group would carry over into one that omits
        // it.
        record_.cells = {};
        PerGroupField<bool> given{};
        json_.ReadObject(
            "column name", [] { return "the columns are " + GroupColumnList(); },
            [&](const JsonKey& key) { ReadValue(Column(key, given)); });
        if (!given[IndexOf(GroupField::Cameras)]) {
            json_.Fail(start, "this camera group has no cameras; " + std::string(kNeedsCameras) +
                                  ", " + std::string(kGroupExample));
        }
        return record_;
    }

    // The column a key names, given once in the group.
    GroupField Column(const JsonKey& key, PerGroupField<bool>& given) {
        const std::optional<GroupField> field = FindGroupField(key.text);
        if (!field) {
            json_.Fail(key.offset, "unknown column " + QuotedArgument(key.text) +
                                       "; the columns are " + GroupColumnList());
        }
        // Marks the key, not its value, so a name given first as null and then as "Entrance" is
        // still refused as given twice.
        bool& seen = given[IndexOf(*field)];
        if (seen) {
            json_.Fail(key.offset,
                       "the column " + std::string(DefinitionOf(*field).column) +
                           " is given twice in this camera group; give each column once");
        }
        seen = true;
        return *field;
    }

    void ReadValue(GroupField column) {
        const std::string_view name = fields_[IndexOf(column)].column;
        if (json_.Peek() == 't' || json_.Peek() == 'f') {
            json_.Unexpected("a value for " + std::string(name), std::string(kValueHint));
        }
        // Each column decodes into its own string, so reading a later column leaves the views of
        // earlier cells intact.
        const JsonScalar value =
            json_.ReadScalar(escapes_[IndexOf(column)], name, kValueHint,
                             column == GroupField::Name ? name : std::string_view());
        // The cell stays empty, just as if the key were absent; cameras alone may not be left out
        // this way.
        if (value.LeftOut()) {
            if (column == GroupField::Cameras) {
                json_.Fail(value.offset, "cameras has no value; " + std::string(kNeedsCameras));
            }
            return;
        }
        record_.cells[IndexOf(column)] = PlanCell{value.text, value.offset};
    }

    static constexpr std::string_view kValueHint =
        "a value is a string such as \"1080P\", a number such as 25, or null to leave it out";

    JsonReader json_;
    PlanRecord record_;
    PerGroupField<std::string> escapes_;  // kept from group to group
    const std::span<const GroupFieldDefinition> fields_ = GroupFieldDefinitions();
};

}  // namespace

void ParseJsonPlan(std::string_view text, const PlanRecordSink& sink) {
    JsonPlanReader(text).Read(sink);
}

}  // namespace morvane
