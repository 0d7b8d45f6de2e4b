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
    explicit JsonPlanReader(std::string_view text) : json_(text, "the plan") {}

    void Read(const PlanRecordSink& sink) {
        json_.SkipWhiteSpace();
        json_.Skip();  // the '[' that told the format
        json_.SkipWhiteSpace();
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
            CheckRoomForGroup(groups++, json_.PositionOf(json_.Offset()));
            sink(ReadGroup());
            json_.SkipWhiteSpace();
            if (json_.Peek() == ']') {
                break;
            }
            json_.Expect(',', "',' or ']' after a camera group");
        }
        json_.Skip();
        json_.SkipWhiteSpace();
        if (!json_.AtEnd()) {
            json_.Fail(json_.Offset(),
                       "unexpected text after the closing ] of the plan; a plan is one JSON array");
        }
    }

private:
    PlanRecord ReadGroup() {
        const std::size_t start = json_.Offset();
        PlanRecord record{.position = json_.PositionOf(start), .cells = {}};
        PerGroupField<bool> given{};
        json_.Skip();  // '{'
        json_.SkipWhiteSpace();
        if (json_.Peek() == '}') {
            json_.Skip();
        } else {
            ReadMembers(record, given);
        }
        if (!given[IndexOf(GroupField::Cameras)]) {
            json_.Fail(start, "this camera group has no cameras; " + std::string(kNeedsCameras) +
                                  ", " + std::string(kGroupExample));
        }
        return record;
    }

    // The "column": value pairs of a group, up to and with its closing '}'.
    void ReadMembers(PlanRecord& record, PerGroupField<bool>& given) {
        while (true) {
            json_.SkipWhiteSpace();
            if (json_.Peek() != '"') {
                // Only a comma comes before a '}' here.
                json_.Peek() == '}' ? json_.Unexpected("another column name after the comma",
                                                       "the last value has no comma after it")
                                    : json_.Unexpected("a column name in double quotes",
                                                       "the columns are " + GroupColumnList());
            }
            const GroupField column = ReadKey(given);
            json_.SkipWhiteSpace();
            json_.Expect(':', "':' after the column name");
            json_.SkipWhiteSpace();
            ReadValue(column, record);
            json_.SkipWhiteSpace();
            if (json_.Peek() == '}') {
                json_.Skip();
                return;
            }
            json_.Expect(',', "',' or '}' after the value");
        }
    }

    GroupField ReadKey(PerGroupField<bool>& given) {
        const std::size_t offset = json_.Offset();
        const std::string key = json_.ReadString();
        const std::optional<GroupField> column = FindGroupField(key);
        if (!column) {
            json_.Fail(offset, "unknown column " + QuotedArgument(key) + "; the columns are " +
                                   GroupColumnList());
        }
        bool& seen = given[IndexOf(*column)];
        if (seen) {
            json_.Fail(offset, "the column " + std::string(DefinitionOf(*column).column) +
                                   " is given twice in this camera group; give each column once");
        }
        seen = true;
        return *column;
    }

    void ReadValue(GroupField column, PlanRecord& record) {
        const std::string name(DefinitionOf(column).column);
        if (json_.Peek() == 't' || json_.Peek() == 'f') {
            json_.Unexpected("a value for " + name, kValueHint);
        }
        JsonScalar value =
            json_.ReadScalar("a value for " + name, kValueHint, column == GroupField::Name);
        if (value.text.find_first_not_of(" \t") == std::string::npos) {
            if (column == GroupField::Cameras) {
                json_.Fail(value.offset, "cameras has no value; " + std::string(kNeedsCameras));
            }
            return;
        }
        record.cells[IndexOf(column)] =
            PlanCell{std::move(value.text), json_.PositionOf(value.offset)};
    }

    inline static const std::string kValueHint =
        "a value is a string such as \"1080P\", a number such as 25, or null to leave it out";

    JsonReader json_;
};

}  // namespace

void ParseJsonPlan(std::string_view text, const PlanRecordSink& sink) {
    JsonPlanReader(text).Read(sink);
}

}  // namespace morvane
