// The estimator's manual page describes each option of the group field table with the values
// its row takes, so that a field added or a range changed in the table cannot leave it behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "planning/group_fields.h"
#include "planning/report_field.h"

namespace morvane {
namespace {

std::string ManualPage() {
    std::ifstream file(MORVANE_DATA_DIR "/morvane-estimate.1");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "--hours-per-day" as the page writes it: "\-\-hours\-per\-day".
std::string Escaped(std::string_view option) {
    std::string escaped;
    for (const char c : option) {
        escaped += c == '-' ? "\\-" : std::string(1, c);
    }
    return escaped;
}

// The option's entry: from its tag line to the next entry.
std::string EntryOf(const std::string& page, std::string_view option) {
    const std::string tag = ".TP\n.B";
    for (std::size_t at = page.find(tag); at != std::string::npos; at = page.find(tag, at + 1)) {
        const std::size_t line = at + 4;
        const std::size_t lineEnd = page.find('\n', line);
        const std::string head = page.substr(line, lineEnd - line);
        const std::string name = Escaped(option);
        const std::size_t found = head.find(name);
        if (found != std::string::npos &&
            (found + name.size() == head.size() || head[found + name.size()] == ' ')) {
            return page.substr(line, page.find(".TP", lineEnd) - line);
        }
    }
    return {};
}

TEST(ManualPage, GivesEveryGroupOptionTheValuesOfItsRow) {
    const std::string page = ManualPage();
    ASSERT_FALSE(page.empty());
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        if (definition.option.empty()) {
            continue;
        }
        SCOPED_TRACE(definition.option);
        const std::string entry = EntryOf(page, definition.option);
        ASSERT_FALSE(entry.empty()) << "the option has no entry";
        for (int standard = 0; standard < kStandardCount; ++standard) {
            const FieldDomain domain = definition.domain(standard);
            if (!domain.choices.empty() && definition.valueName.empty()) {
                for (const std::string_view choice : domain.choices) {
                    EXPECT_NE(entry.find("\\fB" + std::string(choice) + "\\fP"), std::string::npos)
                        << choice;
                }
                continue;
            }
            const NumericRange range =
                domain.choices.empty()
                    ? domain.range
                    : NumericRange{0, static_cast<int>(domain.choices.size()) - 1};
            // A decimal field's range is in thousandths, written as the page writes them.
            const auto written = [&definition](int value) {
                return definition.kind == FieldKind::Decimal
                           ? ExactMegabitsText(static_cast<std::uint64_t>(value))
                           : std::to_string(value);
            };
            const std::string accepted = written(range.first) + " to " + written(range.last);
            EXPECT_NE(entry.find(accepted), std::string::npos) << accepted << " in\n" << entry;
        }
    }
}

}  // namespace
}  // namespace morvane
