#include "file_name_match.h"

#include <filesystem>
#include <optional>

#include "ascii_case.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// A dangling link or an entry that vanished is no candidate, and no reason to stop looking.
bool IsCandidate(const fs::directory_entry& entry, const fs::path& wantedName) {
    std::error_code ignored;
    return EqualsIgnoringAsciiCase(entry.path().filename().native(), wantedName.native()) &&
           entry.is_regular_file(ignored);
}

}  // namespace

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
        if (!IsCandidate(*entry, wanted.filename())) {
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
