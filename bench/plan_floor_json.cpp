/*
 * Hands out a JSON document's groups one at a time, straight from the text, without building a
 * tree of it. The constructor brings the reading place to the first group and each Next goes on
 * from where the last one stopped, so groupsOpen_ and firstGroup_ must agree with the place in
 * json_. Cells are views of the text or of decoded_, so the text must outlive the reader and a
 * group's cells must be used before the next call.
 */
#include "plan_floor_json.h"

#include <cstdio>
#include <cstdlib>

namespace morvane::plan_floor {

bool IsJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '[' || text[first] == '{');
}

JsonGroupReader::JsonGroupReader(std::string_view text) : json_(text) {
    json_.SkipWhiteSpace();
    site_ = json_.Peek() == '{';
    if (site_) {
        json_.Expect('{', "a site document");
        groupsOpen_ = ReadSiteMembersUpToGroups(true);
    } else {
        groupsOpen_ = true;
    }
    if (groupsOpen_) {
        json_.Expect('[', "an array of groups");
    } else {
        json_.ExpectEnd();
    }
}

bool JsonGroupReader::Next(Cells& cells) {
    if (!groupsOpen_) {
        return false;
    }
    // Before the first group a ']' ends the array; after it a ',' must bring another, so "[]"
    // gives no groups and "[{},]" fails where ReadGroup expects '{'.
    const bool another = firstGroup_ ? !json_.Take(']') : json_.Take(',');
    if (!another) {
        if (!firstGroup_) {
            json_.Expect(']', "',' or ']' after a group");
        }
        groupsOpen_ = false;
        // The rest of the site is still read, so that malformed text after the groups is refused.
        if (site_ && ReadSiteMembersUpToGroups(false)) {
            json_.Fail("one \"groups\" member in the site");
        }
        json_.ExpectEnd();
        return false;
    }
    firstGroup_ = false;
    ReadGroup(cells);
    return true;
}

// Reads over the site's members up to the value of its "groups", true, or to its end, false.
bool JsonGroupReader::ReadSiteMembersUpToGroups(bool first) {
    if (first && json_.Take('}')) {
        return false;
    }
    for (; first || json_.Take(','); first = false) {
        if (json_.ReadKey() == "groups") {
            return true;
        }
        json_.SkipValue(1);
    }
    json_.Expect('}', "',' or '}' after a member");
    return false;
}

// The group's cells by the column each key names, in any case, once.
void JsonGroupReader::ReadGroup(Cells& cells) {
    json_.Expect('{', "a group object");
    lineNumber = json_.Line();
    cells = {};
    if (json_.Take('}')) {
        return;
    }
    std::array<bool, kColumnCount> given{};
    do {
        const std::string_view key = json_.ReadKey();
        const std::optional<int> column = Find(kColumnNames, key);
        if (!column) {
            RefuseKey(key, "names no column");
        }
        if (given[*column]) {
            RefuseKey(key, "is given twice in the group");
        }
        given[*column] = true;
        // Each column decodes into a string of its own, so a later value with escapes leaves the
        // earlier cells' views intact.
        cells[*column] = ReadCell(decoded_[*column]);
    } while (json_.Take(','));
    json_.Expect('}', "',' or '}' after a value");
}

// A value as a CSV cell holds it: a string's text, a number as written, null as an empty cell.
std::string_view JsonGroupReader::ReadCell(std::string& decoded) {
    json_.SkipWhiteSpace();
    const char c = json_.Peek();
    if (c == '"') {
        return json_.ReadString(decoded);
    }
    if (c == 'n') {
        json_.ReadWord("null");
        return {};
    }
    // ReadNumber would refuse these as well, but with a message that says only "a value".
    if (c == 't' || c == 'f') {
        json_.Fail("a string, a number or null as a group's value");
    }
    return json_.ReadNumber();
}

void JsonGroupReader::RefuseKey(std::string_view key, const char* why) const {
    std::fprintf(stderr, "plan:%zu: the key '%.*s' %s\n", json_.Line(),
                 static_cast<int>(key.size()), key.data(), why);
    std::exit(2);
}

}  // namespace morvane::plan_floor
