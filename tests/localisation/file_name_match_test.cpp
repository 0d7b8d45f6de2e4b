#include "file_name_match.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace morvane {
namespace {

TEST(FileNameMatch, PrefersTheExactName) {
    testing::TempFolder folder;
    folder.Write("config.ini", "");
    const std::string exact = folder.Write("Config.ini", "");
    EXPECT_EQ(MatchFileName(exact), exact);
}

TEST(FileNameMatch, FindsTheOnlyNameDifferingInCase) {
    testing::TempFolder folder;
    const std::string lower = folder.Write("english.lang", "");
    std::filesystem::create_symlink("nowhere", folder.Path() + "ENGLISH.LANG");
    EXPECT_EQ(MatchFileName(folder.Path() + "English.lang"), lower);
}

TEST(FileNameMatch, KeepsTheBuiltNameWhenNoFileFits) {
    testing::TempFolder folder;
    folder.Write("CONFIG.INI", "");
    folder.Write("config.ini", "");
    std::filesystem::create_directory(folder.Path() + "english.lang");
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"two candidates", folder.Path() + "Config.ini"},
        {"only a folder fits", folder.Path() + "English.lang"},
        {"nothing fits", folder.Path() + "French.lang"},
        {"the folder is missing", folder.Path() + "absent/Config.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchFileName(c.path), c.path) << c.what;
    }
}

}  // namespace
}  // namespace morvane
