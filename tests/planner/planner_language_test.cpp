// The planner's texts in the language files that ship beside the programs: every file gives every
// key, English.lang gives the table's own English, and no translation loses a figure or is cut.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/multi_language.h"
#include "localisation/profile_reader.h"
#include "planner/planner_texts.h"
#include "shipped_languages.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = MORVANE_PROGRAM_DIR;

// What a lookup keeps of a text, less the byte its buffer ends with.
constexpr std::size_t kTextBufferSize = 300;
// Large enough to see a text that the lookup would cut.
constexpr std::size_t kWholeTextSize = 64 * 1024;

std::string TextIn(const std::string& language, std::string_view key, std::size_t bufferSize) {
    return ReadProfileString((kProgramDir / (language + ".lang")).string(), "String", key, "",
                             bufferSize);
}

// The figures a text takes with QString::arg: "%1", "%2", or "%L1" for a number in the locale's
// digits.
std::set<std::string> Placeholders(const std::string& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9][0-9]?"));
    std::set<std::string> found;
    QRegularExpressionMatchIterator matches = placeholder.globalMatch(QString::fromStdString(text));
    while (matches.hasNext()) {
        found.insert(matches.next().captured().toStdString());
    }
    return found;
}

// Through the lookup the window uses, where a line break is written \n in the file.
TEST(PlannerLanguage, EnglishFileGivesTheTablesEnglish) {
    CMultiLanguage::LoadLanguageSetting(kProgramDir.string());
    ASSERT_EQ(fs::path(CMultiLanguage::LanguageFilePath()).filename(), "English.lang");
    for (const PlannerTextDefinition& text : PlannerTextDefinitions()) {
        EXPECT_EQ(PlannerText(text.key).toStdString(), text.english)
            << "English.lang differs from the table for " << text.key;
    }
}

class PlannerLanguageFile : public ::testing::TestWithParam<std::string> {};

TEST_P(PlannerLanguageFile, GivesEveryTextWithItsFiguresAndUncut) {
    const std::string& language = GetParam();
    for (const PlannerTextDefinition& text : PlannerTextDefinitions()) {
        const std::string whole = TextIn(language, text.key, kWholeTextSize);
        if (whole.empty()) {
            ADD_FAILURE() << language << ".lang has no text for " << text.key;
            continue;
        }
        EXPECT_EQ(Placeholders(whole), Placeholders(std::string(text.english)))
            << language << ".lang's " << text.key
            << " takes other figures than the English: " << whole;
        EXPECT_EQ(TextIn(language, text.key, kTextBufferSize), whole)
            << language << ".lang's " << text.key << " is longer than a lookup keeps ("
            << kTextBufferSize - 1 << " bytes)";
    }
}

INSTANTIATE_TEST_SUITE_P(, PlannerLanguageFile,
                         ::testing::ValuesIn(testing::LanguagesIn(kProgramDir)),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace morvane
