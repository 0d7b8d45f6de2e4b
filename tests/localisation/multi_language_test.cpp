#include "localisation/multi_language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "localisation/profile_reader.h"
#include "shipped_languages.h"
#include "temp_folder.h"

namespace morvane {
namespace {

// It has no dot, so the fallback has no prefix to drop and gives the whole text back.
const std::string kSeparator(117, '-');

TEST(LanguageSetting, WithoutAnyFileEveryKeyShowsItsName) {
    testing::TempFolder folder;
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    // The path is set even though no such file exists; lookups then give the fallback.
    EXPECT_EQ(CMultiLanguage::LanguageFilePath(), folder.Path() + "English.lang");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Title");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Worst"), "Worst");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Excellent"), "Excellent");
    EXPECT_EQ(CMultiLanguage::TranslateText(kSeparator), kSeparator);
}

TEST(LanguageSetting, NamedLanguageTranslatesOnlyWhatItHolds) {
    testing::TempFolder folder;
    folder.Write("Config.ini", "[themes]\r\nSolution=French\r\n");
    folder.Write("French.lang", "[String]\r\nVelnor.Title=Calcul du stockage\r\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    EXPECT_EQ(CMultiLanguage::LanguageFilePath(), folder.Path() + "French.lang");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Calcul du stockage");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Quality"), "Quality");
    // The prefix is spelled differently here; the fallback drops whatever stands before the first
    // dot.
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnore.Calculate"), "Calculate");
    EXPECT_EQ(CMultiLanguage::TranslateText(kSeparator), kSeparator);
}

TEST(LanguageSetting, EmptyOrMissingSolutionMeansEnglish) {
    // The three settings are an empty value, a missing key, and the key in another section.
    for (const char* settings : {"[themes]\nSolution=\n", "[themes]\n", "[other]\nSolution=X\n"}) {
        testing::TempFolder folder;
        folder.Write("Config.ini", settings);
        folder.Write("English.lang", "[String]\nVelnor.Title=English title\n");
        CMultiLanguage::LoadLanguageSetting(folder.Path());
        EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "English title") << settings;
    }
}

TEST(LanguageSetting, SolutionNamingAMissingFileFallsBack) {
    testing::TempFolder folder;
    folder.Write("Config.ini", "[themes]\nSolution=German\n");
    folder.Write("English.lang", "[String]\nVelnor.Title=English title\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    // The path stays on German.lang although English.lang exists, so the fallback is the key's
    // name and not the English text.
    EXPECT_EQ(CMultiLanguage::LanguageFilePath(), folder.Path() + "German.lang");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Title");
}

// The setting names a language, never a file elsewhere: a path falls back to English.
TEST(LanguageSetting, SolutionThatIsAPathMeansEnglish) {
    testing::TempFolder base;
    std::filesystem::create_directories(base.Path() + "program/lang");
    base.Write("outside.lang", "[String]\nVelnor.Title=Outside title\n");
    base.Write("program/English.lang", "[String]\nVelnor.Title=English title\n");
    base.Write("program/lang/French.lang", "[String]\nVelnor.Title=Calcul du stockage\n");
    const std::string folder = base.Path() + "program/";
    const std::vector<std::string> solutions = {
        "../outside",  "..\\outside",  base.Path() + "outside",
        "lang/French", "lang\\French", std::string("../outside.lang\0", 16)};
    for (const std::string& solution : solutions) {
        base.Write("program/Config.ini", "[themes]\nSolution=" + solution + "\n");
        CMultiLanguage::LoadLanguageSetting(folder);
        EXPECT_EQ(CMultiLanguage::LanguageFilePath(), folder + "English.lang") << solution;
        EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "English title") << solution;
    }
}

// A person's own choice stands in for the setting, and is held to the same plain names.
TEST(LanguageSetting, AChosenLanguageReplacesTheSettingButNeverAPath) {
    testing::TempFolder folder;
    folder.Write("Config.ini", "[themes]\nSolution=English\n");
    folder.Write("English.lang", "[String]\nVelnor.Title=English title\n");
    folder.Write("French.lang", "[String]\nVelnor.Title=Calcul du stockage\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    EXPECT_EQ(CMultiLanguage::LanguageName(), "English");
    ASSERT_TRUE(CMultiLanguage::ChooseLanguage(folder.Path(), "French"));
    EXPECT_EQ(CMultiLanguage::LanguageName(), "French");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Calcul du stockage");
    for (const std::string& path : {std::string("../English"), std::string("a\\b"),
                                    std::string("English\0", 8), std::string()}) {
        EXPECT_FALSE(CMultiLanguage::ChooseLanguage(folder.Path(), path)) << path;
        EXPECT_EQ(CMultiLanguage::LanguageName(), "French") << path;
    }
}

TEST(LanguageSetting, SolutionIsCutTo63Bytes) {
    testing::TempFolder folder;
    const std::string longName(63, 'L');
    folder.Write("Config.ini", "[themes]\nSolution=" + longName + "XYZ\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    // The cut is made before ".lang" is added, so the extension stays whole.
    EXPECT_EQ(CMultiLanguage::LanguageFilePath(), folder.Path() + longName + ".lang");
}

TEST(LanguageSetting, FileNamesDifferingInCaseStillWork) {
    testing::TempFolder folder;
    folder.Write("config.ini", "[THEMES]\nsolution=French\n");
    folder.Write("french.LANG", "[string]\nvelnor.title=Calcul du stockage\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    // The path keeps the spelling from the settings; the file's real name is found when it is
    // opened.
    EXPECT_EQ(CMultiLanguage::LanguageFilePath(), folder.Path() + "French.lang");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Calcul du stockage");
}

TEST(LanguageSetting, FilesInAFolderPastThePathLimitWork) {
    testing::TempFolder base;
    testing::DeepFolder folder(base);
    folder.Write("Config.ini", "[themes]\nSolution=French\n");
    // Written in lower case, so the search for a name differing in case has to work in so deep a
    // folder too.
    folder.Write("french.lang", "[String]\nVelnor.Title=Calcul du stockage\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    EXPECT_EQ(CMultiLanguage::LanguageFilePath(), folder.Path() + "French.lang");
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Calcul du stockage");
}

TEST(TextLookup, FallsBackToTheTextAfterTheFirstDot) {
    testing::TempFolder folder;
    folder.Write("English.lang", "[String]\nVelnor.Title=\nVelnor.Dotted=v1.2 final.\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    // Only the first dot counts, so "a.b.c" gives "b.c"; with nothing after it, "Trailing." gives
    // an empty text.
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"Velnor.Title", "Title"},  // an empty entry counts as missing
        {"Velnor.Dotted", "v1.2 final."}, {"a.b.c", "b.c"}, {"Trailing.", ""},
        {".Leading", "Leading"},          {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CMultiLanguage::TranslateText(c.key), c.expected) << c.key;
    }
}

TEST(TextLookup, TextsAreCutTo299Bytes) {
    testing::TempFolder folder;
    const std::string longText(299, 'x');
    folder.Write("English.lang", "[String]\nVelnor.Title=" + longText + "yz\n");
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    // The 301 bytes in the file lose the last two, y and z.
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), longText);
}

TEST(TextLookup, ReadsTheLanguageFileOnEveryLookup) {
    testing::TempFolder folder;
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    ASSERT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Title");
    folder.Write("English.lang", "[String]\nVelnor.Title=Written later\n");
    // No second load comes between, so the new text can only come from reading the file again.
    EXPECT_EQ(CMultiLanguage::TranslateText("Velnor.Title"), "Written later");
}

// The files the build places beside the programs, where the program looks for them.
TEST(ShippedLanguage, EnglishHoldsEveryDialogKey) {
    CMultiLanguage::LoadLanguageSetting(MORVANE_PROGRAM_DIR);
    // The folder constant must be a literal ending in a slash, since the file name is joined to it
    // at compile time.
    ASSERT_EQ(CMultiLanguage::LanguageFilePath(), MORVANE_PROGRAM_DIR "English.lang");
    for (const char* key : testing::kLanguageKeys) {
        // Read directly with an empty default, as TranslateText would hide a missing key behind
        // its fallback. An empty entry fails here too.
        EXPECT_NE(ReadProfileString(CMultiLanguage::LanguageFilePath(), "String", key, "", 300), "")
            << key;
    }
}

}  // namespace
}  // namespace morvane
