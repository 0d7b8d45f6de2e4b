#include "planning/group_rows.h"

#include <algorithm>

#include "planning/group_editing.h"
#include "planning/group_fields.h"
#include "planning/input_error.h"
#include "planning/plan_groups.h"
#include "planning/spreadsheet_text.h"

namespace morvane {
namespace {

bool IsName(GroupField field) {
    return field == GroupField::Name || field == GroupField::Recorder;
}

// A name a spreadsheet would run is marked as a text. So is one that starts with the mark, so
// that pasting takes one mark off every name and gives each back as it was.
std::string Copied(GroupField field, std::string text) {
    if (IsName(field) && (StartsAsFormula(text) || text.starts_with(kTextMark))) {
        text.insert(text.begin(), kTextMark);
    }
    return text;
}

void Pasted(std::string& name) {
    if (name.starts_with(kTextMark)) {
        name.erase(0, 1);
    }
}

// A field holding a quote is quoted, as spreadsheets do, so it reads back as it was.
void AppendField(std::string& line, const std::string& text) {
    if (text.find('"') == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        line += c == '"' ? "\"\"" : std::string_view(&c, 1);
    }
    line += '"';
}

// The names of the first columns, or of all.
std::string HeaderLine(std::size_t columns = kGroupFieldCount) {
    std::string line;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions().first(columns)) {
        if (!line.empty()) {
            line += '\t';
        }
        line += definition.column;
    }
    return line + '\n';
}

// The first line with any text in it.
std::string_view FirstLine(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t lineStart = text.rfind('\n', start) + 1;  // npos + 1 is 0
    return text.substr(lineStart, text.find_first_of("\r\n", start) - lineStart);
}

// Rows whose first field names a column come with their header.
bool HasHeader(std::string_view firstLine) {
    std::string_view first = firstLine.substr(0, firstLine.find('\t'));
    first = first.substr(first.find_first_not_of(' ') == std::string_view::npos
                             ? first.size()
                             : first.find_first_not_of(' '));
    first = first.substr(0, first.find_last_not_of(' ') + 1);
    return FindGroupField(first).has_value();
}

std::vector<CameraGroup> ParseRows(std::string_view text, const std::string& source) {
    const std::string_view firstLine = FirstLine(text);
    if (HasHeader(firstLine)) {
        return ParsePlanGroups(text, source, GroupTexts{});
    }
    // Names hold no tabs, so the first row's tabs tell how many columns the rows give.
    const std::size_t columns = std::min<std::size_t>(
        static_cast<std::size_t>(std::count(firstLine.begin(), firstLine.end(), '\t')) + 1,
        kGroupFieldCount);
    if (columns < 2) {
        throw PlacedError(source, TextPosition{},
                          "a row gives a name and its cameras at least, separated by a tab, and "
                          "then the other columns in this order: " +
                              GroupColumnList());
    }
    try {
        return ParsePlanGroups(HeaderLine(columns) + std::string(text), source, GroupTexts{});
    } catch (const PlacedError& error) {
        // Placed in the text as given, without the header put before it.
        TextPosition position = error.Position();
        position.line = position.line > 1 ? position.line - 1 : 1;
        throw PlacedError(source, position, error.Reason());
    }
}

}  // namespace

std::string GroupRowsText(std::span<const CameraGroup> groups, bool withHeader) {
    std::string text = withHeader ? HeaderLine() : std::string();
    for (const CameraGroup& group : groups) {
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            if (definition.field != GroupField::Name) {
                text += '\t';
            }
            AppendField(text, Copied(definition.field, GroupFieldText(group, definition.field)));
        }
        text += '\n';
    }
    return text;
}

std::vector<CameraGroup> ParseGroupRows(std::string_view text, const std::string& source) {
    std::vector<CameraGroup> groups = ParseRows(text, source);
    for (CameraGroup& group : groups) {
        Pasted(group.name);
        Pasted(group.recorder);
    }
    return groups;
}

}  // namespace morvane
