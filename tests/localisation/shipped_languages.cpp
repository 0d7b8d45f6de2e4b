/*
 * Lists the .lang files lying directly in a folder and reads files as raw bytes. The sort matters
 * because directory iteration has no fixed order, and binary mode keeps line ends as they are
 * stored.
 */
#include "shipped_languages.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace morvane::testing {

std::vector<std::string> LanguagesIn(const std::filesystem::path& folder) {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".lang") {
            languages.push_back(entry.path().stem().string());
        }
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace morvane::testing
