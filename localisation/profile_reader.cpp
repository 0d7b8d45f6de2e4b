#include "profile_reader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include "ascii_case.h"
#include "profile_encoding.h"
#include "utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kBlanks = " \t\v";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only regular files: a folder or a device in the file's place reads as a missing file.
std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, 4096> chunk;
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad() || !file.eof()) {
        return std::nullopt;
    }
    return bytes;
}

// Takes the next line off the front of text. A line ends at CR or at LF; CR LF leaves an empty
// line between them, which is skipped like any empty line.
std::string_view TakeLine(std::string_view& text) {
    const auto end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

// A header runs from "[" to the first "]", or to the end of the line when there is none.
std::string_view SectionName(std::string_view header) {
    header.remove_prefix(1);
    return Trim(header.substr(0, header.find(']')));
}

// Only the first section of a name is searched, and in it the first key of a name.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
    bool inSection = false;
    while (!text.empty()) {
        const std::string_view line = Trim(TakeLine(text));
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            if (inSection) {
                return std::nullopt;
            }
            inSection = EqualsIgnoringAsciiCase(SectionName(line), section);
            continue;
        }
        const auto equals = line.find('=');
        if (inSection && equals != std::string_view::npos &&
            EqualsIgnoringAsciiCase(Trim(line.substr(0, equals)), key)) {
            return Trim(line.substr(equals + 1));
        }
    }
    return std::nullopt;
}

std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::string ReadProfileString(const std::string& filePath, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    std::string_view result = defaultValue;
    const std::optional<std::string> bytes = ReadFileBytes(filePath);
    const std::string text = bytes ? DecodeProfileBytes(*bytes) : std::string();
    if (const auto value = FindValue(text, Trim(section), Trim(key))) {
        result = WithoutQuotes(*value);
    }
    // The last byte of the buffer holds the terminator.
    const std::size_t maxLength = bufferSize == 0 ? 0 : bufferSize - 1;
    return std::string(result.substr(0, Utf8CutLength(result, maxLength)));
}

}  // namespace morvane
