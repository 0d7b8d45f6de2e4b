#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace morvane::testing {

// Every language key the program looks up: the dialog's captions and the quality grades.
inline constexpr std::array<const char*, 21> kLanguageKeys = {
    "Velnor.Title",    "Velnor.VideoFormat", "Velnor.Video",      "Velnor.Resolution",
    "Velnor.FPS",      "Velnor.Quality",     "Velnor.IGap",       "Velnor.Year",
    "Velnor.Month",    "Velnor.Day",         "Velnor.Hour",       "Velnor.Min",
    "Velnore.Space1",  "Velnore.Space2",     "Velnore.Calculate", "Velnor.Worst",
    "Velnor.Worse",    "Velnor.General",     "Velnor.Good",       "Velnor.Better",
    "Velnor.Excellent"};

// The names of the language files in folder, without ".lang", sorted.
std::vector<std::string> LanguagesIn(const std::filesystem::path& folder);

// The whole file, empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace morvane::testing
