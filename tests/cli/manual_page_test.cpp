// The estimator's manual page describes each option of the group field table, and each key of
// the recorder field table, with the values its row takes, so that a field added to a table
// cannot be left out of it; the page as built fills those values in from the rows.
#include "cli/manual_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "planning/group_fields.h"
#include "planning/recorder_fields.h"

namespace morvane {
namespace {

// A page that cannot be opened gives an empty text and no error here; the first test asserts that
// it is not empty.
std::string ManualPage() {
    std::ifstream file(MORVANE_ESTIMATOR_MANUAL_PAGE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "--hours-per-day" as the page writes it: "\-\-hours\-per\-day".
std::string Escaped(std::string_view option) {
    // Searches must use this form, since a plain "--fps" does not occur where the page writes its
    // hyphens with a backslash.
    std::string escaped;
    for (const char c : option) {
        escaped += c == '-' ? "\\-" : std::string(1, c);
    }
    return escaped;
}

// The option's entry: from its tag line to the next entry.
std::string EntryOf(const std::string& page, std::string_view option) {
    // An entry opens with a .TP line and then a line starting with .B, which also covers macros
    // such as .BR. The tag is six characters, and stepping over the four of ".TP\n" lands on the
    // line that holds the name.
    const std::string tag = ".TP\n.B";
    for (std::size_t at = page.find(tag); at != std::string::npos; at = page.find(tag, at + 1)) {
        const std::size_t line = at + 4;
        const std::size_t lineEnd = page.find('\n', line);
        const std::string head = page.substr(line, lineEnd - line);
        const std::string name = Escaped(option);
        const std::size_t found = head.find(name);
        // The name must end the line or be followed by a space, so that looking for --disk does
        // not stop at the entry of --disks.
        if (found != std::string::npos &&
            (found + name.size() == head.size() || head[found + name.size()] == ' ')) {
            // For the last entry find gives npos, and substr then cuts the oversized count at the
            // end of the page.
            return page.substr(line, page.find(".TP", lineEnd) - line);
        }
    }
    // Nothing found gives an empty text, which the callers report as a missing entry.
    return {};
}

TEST(ManualPage, GivesEveryGroupOptionTheValuesOfItsRow) {
    const std::string page = ManualPage();
    ASSERT_FALSE(page.empty());
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        // A column without an option of its own has no entry to look for.
        if (definition.option.empty()) {
            continue;
        }
        SCOPED_TRACE(definition.option);
        const std::string entry = EntryOf(page, definition.option);
        ASSERT_FALSE(entry.empty()) << "the option has no entry";
        // A row may take different values for each standard, as fps does with 1 to 25 and 1 to 30,
        // and the entry must give them all.
        for (int standard = 0; standard < kStandardCount; ++standard) {
            const FieldDomain domain = definition.domain(standard);
            // Choices are expected one by one in bold only when the row has no value name; the
            // others are documented by their range of row numbers.
            if (!domain.choices.empty() && definition.valueName.empty()) {
                for (const std::string_view choice : domain.choices) {
                    EXPECT_NE(entry.find("\\fB" + std::string(choice) + "\\fP"), std::string::npos)
                        << choice;
                }
                continue;
            }
            // Choices are numbered from 0, so the 32 resolutions read "0 to 31". Numeric rows use
            // their own range.
            const NumericRange range =
                domain.choices.empty()
                    ? domain.range
                    : NumericRange{0, static_cast<int>(domain.choices.size()) - 1};
            const std::string accepted = RangeValueText(definition.kind, range.first) + " to " +
                                         RangeValueText(definition.kind, range.last);
            EXPECT_NE(entry.find(accepted), std::string::npos) << accepted << " in\n" << entry;
        }
    }
}

TEST(ManualPage, GivesEveryRecorderKeyWithARangeItsRange) {
    const std::string page = ManualPage();
    for (const RecorderFieldDefinition& definition : RecorderFieldDefinitions()) {
        const FieldDomain domain = definition.domain();
        // Keys that take one of several choices, and keys without a real range, have no "first to
        // last" text to find.
        if (!domain.choices.empty() || domain.range.first >= domain.range.last) {
            continue;
        }
        SCOPED_TRACE(definition.key);
        const std::string entry = EntryOf(page, definition.key);
        ASSERT_FALSE(entry.empty()) << "the key has no entry";
        const std::string accepted = RangeValueText(definition.kind, domain.range.first) + " to " +
                                     RangeValueText(definition.kind, domain.range.last);
        EXPECT_NE(entry.find(accepted), std::string::npos) << accepted << " in\n" << entry;
    }
}

// Each kind of placeholder, in the form the page's text takes it.
TEST(FilledManualPage, WritesWhatEachFieldTakes) {
    // A range that differs between the standards is written once for each with its name, and a
    // common one just once. The last row has no @ character, only the page's own escape for it,
    // and must pass through unchanged.
    const struct {
        std::string_view source;
        std::string_view page;
    } cases[] = {
        {"The frame rate: @range:group.fps@.",
         "The frame rate: 1 to 25 for PAL, 1 to 30 for NTSC."},
        {"@range:group.bitrate@", "0.001 to 1000"},
        {"a row from @range:group.resolution@", "a row from 0 to 31"},
        {"@names:group.codec@", "\\fBH264\\fP|\\fBH265\\fP|\\fBH264+\\fP|\\fBH265+\\fP"},
        {"(default @default:group.scene@)", "(default medium)"},
        {"@range:recorder.disks@, @range:recorder.max_mbps@", "1 to 1000, 0.001 to 100000"},
        {".BR \\(at , no placeholder", ".BR \\(at , no placeholder"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FilledManualPage(each.source), each.page) << each.source;
    }
}

// A placeholder the tables do not fill stops the page's build, naming its line.
TEST(FilledManualPage, RefusesWhatNoRowFills) {
    // In turn: a field that does not exist, a range asked of a field without one, names asked of a
    // number, a default that is not there, a missing table name, and a lone @.
    for (const std::string_view source :
         {"@range:group.nosuch@", "@range:group.name@", "@names:group.fps@",
          "@default:group.bitrate@", "@range:fps@", "mail me @ home"}) {
        SCOPED_TRACE(source);
        // The extra first line makes the expected line number 2, so a count that never advances is
        // noticed.
        const std::string text = "line one\n" + std::string(source);
        try {
            FilledManualPage(text);
            // Reached only if nothing was thrown, because a page with an unfilled placeholder must
            // not be built.
            ADD_FAILURE() << "filled";
        } catch (const std::invalid_argument& refusal) {
            EXPECT_NE(std::string(refusal.what()).find("line 2: unknown placeholder @"),
                      std::string::npos)
                << refusal.what();
        }
    }
}

}  // namespace
}  // namespace morvane
