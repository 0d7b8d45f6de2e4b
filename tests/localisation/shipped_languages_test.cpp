// The language files that ship beside the programs: each must give a text for every key the
// program looks up, as UTF-8.
#include "shipped_languages.h"

#include <gtest/gtest.h>

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "localisation/profile_reader.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = MORVANE_PROGRAM_DIR;

// The packaging and the manual pages name these files.
constexpr std::array kPackagedLanguages = {
    "English", "German",           "French", "Spanish", "BrazilianPortuguese",
    "Russian", "SimplifiedChinese"};

std::vector<std::string> ShippedLanguages() {
    return testing::LanguagesIn(kProgramDir);
}

fs::path LanguageFile(const std::string& language) {
    return kProgramDir / (language + ".lang");
}

TEST(ShippedLanguages, EveryPackagedLanguageLiesBesideTheProgram) {
    const std::vector<std::string> shipped = ShippedLanguages();
    // A std::string rather than the array's const char* lets LanguageFile append the extension to
    // it.
    for (const std::string language : kPackagedLanguages) {
        EXPECT_TRUE(std::ranges::find(shipped, language) != shipped.end())
            << LanguageFile(language) << " is missing";
    }
}

class ShippedLanguageFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLanguageFile, IsUtf8) {
    const std::string bytes = testing::ReadFileBytes(LanguageFile(GetParam()));
    // No bytes at all would decode without an error, so an unreadable file has to stop the test
    // here.
    ASSERT_FALSE(bytes.empty()) << LanguageFile(GetParam()) << " is empty or unreadable";
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder does its work when its result is converted to QString, so hasError means
    // something only after this line.
    const QString text = decoder(QByteArrayView(bytes.data(), std::ssize(bytes)));
    EXPECT_FALSE(decoder.hasError()) << GetParam() << ".lang is not valid UTF-8";
}

TEST_P(ShippedLanguageFile, GivesATextForEveryKey) {
    const std::string path = LanguageFile(GetParam()).string();
    for (const std::string key : testing::kLanguageKeys) {
        // EXPECT rather than ASSERT lets one run report every key that lacks a text in this
        // language.
        EXPECT_NE(ReadProfileString(path, "String", key, "", 300), "")
            << GetParam() << ".lang has no text for " << key;
    }
}

// The languages come from the folder itself, so a further .lang file is tested without a change
// here. The language becomes the end of the test name, as in ShippedLanguageFile.IsUtf8/French,
// and GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(, ShippedLanguageFile, ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace morvane
