#include "file_name_match.h"

#include <filesystem>
#include <optional>

#include "ascii_case.h"

namespace morvane {

namespace fs = std::filesystem;

std::string MatchFileName(const std::string& path) {
    const fs::path wanted(path);
    std::error_code error;
    if (fs::exists(wanted, error) || !wanted.has_filename()) {
        return path;
    }
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    std::optional<fs::path> match;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!EqualsIgnoringAsciiCase(entry->path().filename().native(),
                                     wanted.filename().native()) ||
            !entry->is_regular_file(error)) {
            continue;
        }
        if (match) {
            return path;  // Two candidates: choosing one would be a guess.
        }
        match = wanted.parent_path() / entry->path().filename();
    }
    return match && !error ? match->native() : path;
}

}  // namespace morvane
