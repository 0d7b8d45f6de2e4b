/*
 * Answers a lookup by scanning the text afresh, keeping nothing between calls. Lines splits it,
 * Sections trims and folds the pieces into headers and entries, and Find takes the first match;
 * ModelProfileString then strips the quotes or falls back on the default. TextOfBytes is a
 * separate step, for a caller that has only a file's raw bytes.
 */
#include "fuzz/profile_model.h"

#include <utility>
#include <vector>

namespace morvane::fuzz {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

std::string Trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

// Names compare by this form: ASCII letters in lower case, every other byte as it is.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

// CR LF counts as one end, and what follows the last end is always a line, even when empty:
// "a\r\nb\n" gives "a", "b" and "". The views point into text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

struct Section {
    std::string foldedName;
    std::vector<std::pair<std::string, std::string>> entries;  // folded key, value
};

// Every section of the file in order, duplicates included; entries before the first header
// belong to none and are dropped.
std::vector<Section> Sections(std::string_view text) {
    std::vector<Section> sections;
    for (const std::string_view rawLine : Lines(text)) {
        const std::string line = Trimmed(rawLine);
        if (line.empty() || line[0] == ';') {
            continue;
        }
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            // The name starts at 1, so "[ab]" has close 3 and length 2; without a "]" the rest of
            // the line is the name.
            const std::size_t nameLength =
                close == std::string::npos ? std::string::npos : close - 1;
            sections.push_back({Folded(Trimmed(line.substr(1, nameLength))), {}});
            continue;
        }
        // The first "=" splits the line, so "a=b=c" is key a with value b=c.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || sections.empty()) {
            continue;
        }
        sections.back().entries.emplace_back(Folded(Trimmed(line.substr(0, equals))),
                                             Trimmed(line.substr(equals + 1)));
    }
    return sections;
}

std::optional<std::string> Find(std::string_view text, std::string_view section,
                                std::string_view key) {
    const std::string wantedSection = Folded(Trimmed(section));
    const std::string wantedKey = Folded(Trimmed(key));
    for (const Section& candidate : Sections(text)) {
        if (candidate.foldedName != wantedSection) {
            continue;
        }
        for (const auto& [foldedKey, value] : candidate.entries) {
            if (foldedKey == wantedKey) {
                return value;
            }
        }
        return std::nullopt;  // Only the first section of a name counts.
    }
    return std::nullopt;
}

// Takes off one matching pair. The size check keeps a lone quote, which is its own front and back.
// The value was trimmed before this, so blanks inside the quotes stay.
std::string Unquoted(const std::string& value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

std::string ModelProfileString(std::string_view text, std::string_view section,
                               std::string_view key, std::string_view defaultValue) {
    // An empty value still counts as found and keeps the default out.
    if (const auto value = Find(text, section, key)) {
        return Unquoted(*value);
    }
    std::string result(defaultValue);
    // Spaces only: a tab at the end of a default stays.
    while (!result.empty() && result.back() == ' ') {
        result.pop_back();
    }
    return result;
}

std::optional<std::string> TextOfBytes(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return std::nullopt;
    }
    // Only one mark is dropped; a second stays in the text.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    return std::string(bytes);
}

}  // namespace morvane::fuzz
