#include "localisation/profile_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "localisation/profile_encoding.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace morvane {
namespace {

constexpr std::size_t kChunkSize = 16 * 1024;

// Trimmed from both ends of a line, a name and a value.
constexpr std::string_view kBlanks = " \t\v";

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
    return Trimmed(header.substr(0, header.find(']')), kBlanks);
}

// Looks at the lines of a file one by one. Only the first section of a name is searched, and in
// it the first key of each name looked for: the answer is settled once every key is found or at
// the end of that section.
class ValueSearch {
public:
    ValueSearch(std::string_view section, std::span<const std::string_view> keys)
        : section_(section), values_(keys.size()) {
        // A file's key never holds "=": a name asked for with one is never found.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].find('=') == std::string_view::npos) {
                index_.push_back({Lowered(keys[i]), i});
                lengths_.resize(std::max(lengths_.size(), keys[i].size() + 1));
                lengths_[keys[i].size()] = true;
                shortestName_ = std::min(shortestName_, keys[i].size());
            }
        }
        std::sort(index_.begin(), index_.end());
    }

    // True once line settles the answer.
    bool Take(std::string_view line) {
        line = Trimmed(line, kBlanks);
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
        // A line holding a name holds the name and "=": a shorter one is passed over unsearched.
        if (!inSection_ || line.size() <= shortestName_) {
            return false;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        // Every name asked for that the line's key is, in any case, and not found before: a
        // later key of the same name is never read.
        const std::string_view key = Trimmed(line.substr(0, equals), kBlanks);
        // Most keys have another length than any asked for: the cheapest test.
        if (key.size() >= lengths_.size() || !lengths_[key.size()]) {
            return false;
        }
        lowered_.assign(key);
        Lower(lowered_);
        const auto [first, last] =
            std::equal_range(index_.begin(), index_.end(), lowered_, NameOrder());
        for (auto entry = first; entry != last; ++entry) {
            std::optional<std::string>& value = values_[entry->second];
            if (!value) {
                value = Trimmed(line.substr(equals + 1), kBlanks);
                ++found_;
            }
        }
        return found_ == values_.size();
    }

    std::vector<std::optional<std::string>>& Values() { return values_; }

private:
    static void Lower(std::string& text) {
        for (char& c : text) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        }
    }
    static std::string Lowered(std::string_view text) {
        std::string lowered(text);
        Lower(lowered);
        return lowered;
    }

    // Orders the index by name, and a name against it. (Written out: clang 14 cannot compile the
    // standard's range algorithms.)
    struct NameOrder {
        bool operator()(const std::pair<std::string, std::size_t>& entry,
                        const std::string& name) const {
            return entry.first < name;
        }
        bool operator()(const std::string& name,
                        const std::pair<std::string, std::size_t>& entry) const {
            return name < entry.first;
        }
    };

    std::string_view section_;
    // The names asked for in lower case, sorted, each with its place among the values.
    std::vector<std::pair<std::string, std::size_t>> index_;
    std::vector<bool> lengths_;  // whether a name of each length is asked for
    std::size_t shortestName_ = std::string_view::npos;
    std::string lowered_;  // the current line's key, kept to reuse its memory
    bool inSection_ = false;
    std::vector<std::optional<std::string>> values_;
    std::size_t found_ = 0;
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

std::vector<std::optional<std::string>> NoValues(std::size_t count) {
    return std::vector<std::optional<std::string>>(count);
}

// The value, or nothing when the file, section or key is missing or the file cannot be read.
// Only regular files are read, and no further than their size when opened: a folder, a pipe or
// a device in the file's place reads as a missing file, and so does a file too large to be one.
std::vector<std::optional<std::string>> FindValues(int descriptor, std::string_view section,
                                                   std::span<const std::string_view> keys) {
    struct stat status;
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0 || static_cast<std::size_t>(status.st_size) > kMaxProfileFileSize) {
        return NoValues(keys.size());
    }
    ValueSearch search(section, keys);
    ProfileDecoder decoder;
    std::string text;
    std::string partialLine;
    std::array<char, kChunkSize> chunk;
    auto left = static_cast<std::size_t>(status.st_size);
    while (left > 0) {
        const ssize_t count = ReadSome(descriptor, chunk.data(), std::min(left, chunk.size()));
        if (count < 0) {
            return NoValues(keys.size());
        }
        if (count == 0) {
            break;
        }
        left -= static_cast<std::size_t>(count);
        text.clear();
        const std::string_view decoded =
            decoder.Decode(std::string_view(chunk.data(), static_cast<std::size_t>(count)), text);
        if (TakeLines(decoded, partialLine, search)) {
            return std::move(search.Values());
        }
    }
    text.clear();
    decoder.Finish(text);
    partialLine.append(text);
    search.Take(partialLine);
    return std::move(search.Values());
}

// A found value without its quotes, or the default without its trailing spaces, cut to fit a
// buffer of bufferSize bytes with its terminator.
std::string Result(const std::optional<std::string>& value, std::string_view defaultValue,
                   std::size_t bufferSize) {
    const std::string_view result =
        value ? WithoutQuotes(*value) : WithoutTrailingSpaces(defaultValue);
    const std::size_t maxLength = bufferSize == 0 ? 0 : bufferSize - 1;
    return std::string(result.substr(0, Utf8CutLength(result, maxLength)));
}

std::vector<std::optional<std::string>> FindValuesOrNone(const FileDescriptor& file,
                                                         std::string_view section,
                                                         std::span<const std::string_view> keys) {
    try {
        return FindValues(file.Get(), Trimmed(section, kBlanks), keys);
    } catch (const std::bad_alloc&) {
        return NoValues(keys.size());  // a read error
    }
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
    const std::string_view trimmedKey = Trimmed(key, kBlanks);
    return Result(FindValuesOrNone(file, section, {&trimmedKey, 1}).front(), defaultValue,
                  bufferSize);
}

std::vector<std::string> ReadProfileStrings(const FileDescriptor& file, std::string_view section,
                                            std::span<const std::string_view> keys,
                                            std::span<const std::string_view> defaultValues,
                                            std::size_t bufferSize) {
    std::vector<std::string_view> trimmedKeys(keys.begin(), keys.end());
    for (std::string_view& key : trimmedKeys) {
        key = Trimmed(key, kBlanks);
    }
    const std::vector<std::optional<std::string>> values =
        FindValuesOrNone(file, section, trimmedKeys);
    std::vector<std::string> results;
    results.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        results.push_back(Result(values[i], defaultValues[i], bufferSize));
    }
    return results;
}

}  // namespace morvane
