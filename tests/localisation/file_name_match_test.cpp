/*
 * Checks that a file opens under its exact name first, then under a name that differs in letter
 * case, provided just one file fits; otherwise the descriptor is empty.
 */
#include "localisation/file_name_match.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "temp_folder.h"

namespace morvane {
namespace {

// What the opened file holds, so a test sees which of several files was opened.
std::string Contents(const FileDescriptor& file) {
    std::string bytes(64, '\0');
    const ssize_t count = ::read(file.Get(), bytes.data(), bytes.size());
    // A failed read gives an empty text, which none of the files written here holds.
    bytes.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
    return bytes;
}

TEST(FileNameMatch, PrefersTheExactName) {
    testing::TempFolder folder;
    folder.Write("config.ini", "lower");
    folder.Write("Config.ini", "exact");
    EXPECT_EQ(Contents(OpenMatchingFile(folder.Path() + "Config.ini")), "exact");
}

TEST(FileNameMatch, FindsTheOnlyNameDifferingInCase) {
    testing::TempFolder folder;
    folder.Write("english.lang", "lower");
    // The link fits by case too but leads nowhere, so it must not count as a second candidate.
    std::filesystem::create_symlink("nowhere", folder.Path() + "ENGLISH.LANG");
    EXPECT_EQ(Contents(OpenMatchingFile(folder.Path() + "English.lang")), "lower");
}

TEST(FileNameMatch, OpensNothingWhenNoFileFits) {
    testing::TempFolder folder;
    // Neither name is exact and both differ in case alone, so choosing one would be a guess.
    folder.Write("CONFIG.INI", "upper");
    folder.Write("config.ini", "lower");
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
        EXPECT_FALSE(OpenMatchingFile(c.path)) << c.what;
    }
}

}  // namespace
}  // namespace morvane
