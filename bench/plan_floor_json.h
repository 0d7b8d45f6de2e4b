// The plan floor's reading of JSON: a plan, an array of group objects whose keys are the CSV plan's
// columns and whose values are strings, numbers or null (left out), or a site document, an object
// whose "groups" member is that array; the site's other members are read over.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "plan_floor_group.h"
#include "plan_floor_json_text.h"

namespace morvane::plan_floor {

// Whether the text is JSON rather than a CSV plan: it opens with '[' or '{'.
bool IsJson(std::string_view text);

class JsonGroupReader final : public GroupReader {
public:
    // Reads up to the first group.
    explicit JsonGroupReader(std::string_view text);
    bool Next(Cells& cells) override;

private:
    bool ReadSiteMembersUpToGroups(bool first);
    void ReadGroup(Cells& cells);
    std::string_view ReadCell(std::string& decoded);
    [[noreturn]] void RefuseKey(std::string_view key, const char* why) const;

    JsonText json_;
    bool site_ = false;
    bool groupsOpen_ = false;
    bool firstGroup_ = true;
    std::array<std::string, kColumnCount> decoded_;  // values with escapes, kept for one group
};

}  // namespace morvane::plan_floor
