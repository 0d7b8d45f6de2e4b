#include "localisation/profile_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

#include "localisation/profile_encoding.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kBlanks = " \t\v";
constexpr std::size_t kChunkSize = 16 * 1024;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A header runs from "[" to the first "]", or to the end of the line when there is none.
std::string_view SectionName(std::string_view header) {
    header.remove_prefix(1);
    return Trim(header.substr(0, header.find(']')));
}

// Looks at the lines of a file one by one. Only the first section of a name is searched, and in
// it the first key of a name: the answer is settled at that key or at the end of that section.
class ValueSearch {
public:
    ValueSearch(std::string_view section, std::string_view key) : section_(section), key_(key) {}

    // True once line settles the answer.
    bool Take(std::string_view line) {
        line = Trim(line);
        if (line.empty() || line.front() == ';') {
            return false;
        }
        if (line.front() == '[') {
            if (inSection_) {
                return true;
            }
            inSection_ = EqualsIgnoringCase(SectionName(line), section_);
            return false;
        }
        if (!inSection_) {
            return false;
        }
        if (const auto equals = EqualsAfterKey(line); equals != std::string_view::npos) {
            value_ = Trim(line.substr(equals + 1));
            return true;
        }
        return false;
    }

    std::optional<std::string>& Value() { return value_; }

private:
    // Where the "=" after the key stands when the trimmed line's key is the one looked for, else
    // npos. Most lines differ from the key within a few characters, so it is compared first and
    // the line is searched for its "=" only once the key matches.
    std::size_t EqualsAfterKey(std::string_view line) const {
        // A key of another length has no blank or "=" where this one ends: the cheapest test.
        if (key_.find('=') != std::string_view::npos || line.size() <= key_.size() ||
            (line[key_.size()] != '=' &&
             kBlanks.find(line[key_.size()]) == std::string_view::npos) ||
            !EqualsIgnoringCase(line.substr(0, key_.size()), key_)) {
            return std::string_view::npos;
        }
        const std::size_t equals = line.find_first_not_of(kBlanks, key_.size());
        return equals != std::string_view::npos && line[equals] == '=' ? equals
                                                                       : std::string_view::npos;
    }

    std::string_view section_;
    std::string_view key_;
    bool inSection_ = false;
    std::optional<std::string> value_;
};

// Where the first line of text ends: at its first CR or LF. Searching for each with memchr is
// far quicker than testing every byte against both.
std::size_t LineEnd(std::string_view text) {
    const auto* lineFeed = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const std::size_t searched = lineFeed == nullptr ? text.size() : lineFeed - text.data();
    const auto* carriageReturn = static_cast<const char*>(std::memchr(text.data(), '\r', searched));
    if (carriageReturn != nullptr) {
        return carriageReturn - text.data();
    }
    return lineFeed == nullptr ? std::string_view::npos : searched;
}

// Hands each line of text to search. A line ends at CR or at LF (CR LF leaves an empty line
// between them); the unfinished last line waits in partialLine for the next piece of text.
bool TakeLines(std::string_view text, std::string& partialLine, ValueSearch& search) {
    for (;;) {
        const std::size_t end = LineEnd(text);
        if (end == std::string_view::npos) {
            partialLine.append(text);
            return false;
        }
        std::string_view line = text.substr(0, end);
        if (!partialLine.empty()) {
            partialLine.append(line);
            line = partialLine;
        }
        const bool settled = search.Take(line);
        partialLine.clear();
        if (settled) {
            return true;
        }
        text.remove_prefix(end + 1);
    }
}

// Reads up to size bytes, retrying after a signal. Returns the count, 0 at the end, -1 on error.
ssize_t ReadSome(int descriptor, char* buffer, std::size_t size) {
    ssize_t count;
    do {
        count = ::read(descriptor, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

// The value, or nothing when the file, section or key is missing or the file cannot be read.
// Only regular files are read, and no further than their size when opened: a folder, a pipe or
// a device in the file's place reads as a missing file, and so does a file too large to be one.
std::optional<std::string> FindValue(int descriptor, std::string_view section,
                                     std::string_view key) {
    struct stat status;
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0 || static_cast<std::size_t>(status.st_size) > kMaxProfileFileSize) {
        return std::nullopt;
    }
    ValueSearch search(section, key);
    ProfileDecoder decoder;
    std::string text;
    std::string partialLine;
    std::array<char, kChunkSize> chunk;
    auto left = static_cast<std::size_t>(status.st_size);
    while (left > 0) {
        const ssize_t count = ReadSome(descriptor, chunk.data(), std::min(left, chunk.size()));
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        left -= static_cast<std::size_t>(count);
        text.clear();
        const std::string_view decoded =
            decoder.Decode(std::string_view(chunk.data(), static_cast<std::size_t>(count)), text);
        if (TakeLines(decoded, partialLine, search)) {
            return std::move(search.Value());
        }
    }
    text.clear();
    decoder.Finish(text);
    partialLine.append(text);
    search.Take(partialLine);
    return std::move(search.Value());
}

}  // namespace

std::string ReadProfileString(const std::string& filePath, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    return ReadProfileString(OpenForReading(filePath), section, key, defaultValue, bufferSize);
}

std::string ReadProfileString(const FileDescriptor& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize) {
    std::optional<std::string> value;
    try {
        value = FindValue(file.Get(), Trim(section), Trim(key));
    } catch (const std::bad_alloc&) {
        value.reset();  // Out of memory while reading is a read error.
    }
    const std::string_view result =
        value ? WithoutQuotes(*value) : WithoutTrailingSpaces(defaultValue);
    // The last byte of the buffer holds the terminator.
    const std::size_t maxLength = bufferSize == 0 ? 0 : bufferSize - 1;
    return std::string(result.substr(0, Utf8CutLength(result, maxLength)));
}

}  // namespace morvane
