#include "planning/plan_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "planning/input_error.h"
#include "planning/plan_formats.h"
#include "text/byte_words.h"
#include "text/quoted_argument.h"
#include "text/utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string HexByte(unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

bool IsPlainAscii(unsigned char byte) {
    return byte >= 0x20 ? byte < 0x80 : byte == '\t' || byte == '\n' || byte == '\r';
}

// The high bit of each byte of word that is past ASCII or below a space; a space just above such a
// byte may be marked as well.
std::uint64_t MaybeNotPlain(std::uint64_t word) {
    return (word | (word - kEveryByte * 0x20)) & kHighBits;
}

std::uint64_t WordAt(std::string_view text, std::size_t at) {
    return LoadBytes(text.data() + at);
}

// Where the first byte of the word at at that is not plain ASCII stands, or npos. Only the bytes
// that may be past ASCII or below a space are looked at one by one.
std::size_t StopInWord(std::string_view text, std::size_t at) {
    for (std::uint64_t maybe = MaybeNotPlain(WordAt(text, at)); maybe != 0; maybe &= maybe - 1) {
        const std::size_t byte = at + static_cast<std::size_t>(std::countr_zero(maybe)) / 8;
        if (!IsPlainAscii(static_cast<unsigned char>(text[byte]))) {
            return byte;
        }
    }
    return std::string_view::npos;
}

bool IsPlainBlock(std::string_view text, std::size_t at) {
    return (MaybeNotPlain(WordAt(text, at)) | MaybeNotPlain(WordAt(text, at + 8)) |
            MaybeNotPlain(WordAt(text, at + 16)) | MaybeNotPlain(WordAt(text, at + 24))) == 0;
}

// The length of the run of ASCII that starts text and holds no control character but tabs and
// line ends: what nearly all of a document is, looked at 32 bytes at a time, and a word at a time
// in a block where a byte may be past ASCII or below a space, such as a line end.
std::size_t PlainAsciiRun(std::string_view text) {
    constexpr std::size_t kBlock = 32;
    std::size_t length = 0;
    while (length + 8 <= text.size()) {
        const bool wholeBlock = length + kBlock <= text.size();
        if (wholeBlock && IsPlainBlock(text, length)) {
            length += kBlock;
            continue;
        }
        for (const std::size_t end = length + (wholeBlock ? kBlock : 8); length < end;
             length += 8) {
            const std::size_t stop = StopInWord(text, length);
            if (stop != std::string_view::npos) {
                return stop;
            }
        }
    }
    while (length < text.size() && IsPlainAscii(static_cast<unsigned char>(text[length]))) {
        ++length;
    }
    return length;
}

// Refuses binary files: a document is UTF-8 text whose only control characters are tabs and line
// ends.
void CheckIsText(std::string_view text, const DocumentKind& kind) {
    for (std::size_t offset = 0; offset < text.size();) {
        offset += PlainAsciiRun(text.substr(offset));
        if (offset == text.size()) {
            break;
        }
        const auto byte = static_cast<unsigned char>(text[offset]);
        const std::size_t length = Utf8CharacterLength(text.substr(offset));
        const bool control = byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
        if (length == 0 || control) {
            const std::string what = control ? "control byte " + HexByte(byte)
                                             : "byte " + HexByte(byte) + " is not UTF-8";
            throw PlanSyntaxError(TextPositions(text).At(offset),
                                  "not a text file (" + what + "); " + std::string(kind.form));
        }
        offset += length;
    }
}

// "the plan file 'sites/north.csv'", or the plan on standard input for "-".
std::string Source(const std::string& path, const DocumentKind& kind) {
    const std::string noun(kind.noun);
    return path == "-" ? "the " + noun + " on standard input"
                       : "the " + noun + " file " + QuotedArgument(path);
}

[[noreturn]] void RefuseTooLarge(const std::string& path, const DocumentKind& kind) {
    throw InputError(Source(path, kind) + " is too large: a " + std::string(kind.noun) +
                     " may have at most " + std::to_string(kMaxPlanFileSize >> 20) + " MiB");
}

[[noreturn]] void RefuseUnreadable(const std::string& path, const DocumentKind& kind, int error) {
    throw InputError("cannot read " + Source(path, kind) + ": " + std::strerror(error));
}

}  // namespace

PlanSyntaxError::PlanSyntaxError(TextPosition position, const std::string& message)
    : std::runtime_error(message), position_(position) {}

TextPosition PositionIn(const PlanRecord& record, std::size_t offset) {
    return TextPositions(record.text).At(offset);
}

std::string NameCharacterRefusal(std::string_view field, char32_t codePoint) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string code;  // all the refused characters lie below U+10000
    for (int shift = 12; shift >= 0; shift -= 4) {
        code += kHex[(codePoint >> shift) & 0xF];
    }
    const bool control = codePoint < 0x100;
    return std::string(field) + ": the " +
           std::string(control ? "control character" : "bidirectional formatting character") +
           " U+" + code + " is not accepted; " + std::string(kNameRule);
}

void CheckRoomForGroup(std::size_t groups, TextPosition position) {
    if (groups >= kMaxPlanGroups) {
        throw PlanSyntaxError(position, "too many camera groups: a plan may have at most " +
                                            std::to_string(kMaxPlanGroups));
    }
}

std::size_t GroupsAtMost(std::string_view text, std::size_t leastGroupBytes) {
    return std::min(text.size() / leastGroupBytes + 1, kMaxPlanGroups);
}

std::string_view CheckedText(std::string_view content, const DocumentKind& kind) {
    if (content.starts_with(kByteOrderMark)) {
        content.remove_prefix(kByteOrderMark.size());
    }
    if (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF")) {
        throw PlanSyntaxError({},
                              "the " + std::string(kind.noun) +
                                  " is UTF-16 text; save it as UTF-8: " + std::string(kind.form));
    }
    CheckIsText(content, kind);
    return content;
}

void ParsePlanText(std::string_view content, const PlanRecordSink& sink) {
    content = CheckedText(content, kPlanKind);
    const std::size_t first = content.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        throw PlanSyntaxError({}, std::string(kEmptyPlanMessage));
    }
    if (content[first] == '[') {
        return ParseJsonPlan(content, sink);
    }
    if (content[first] == '{') {
        throw PlanSyntaxError(TextPositions(content).At(first),
                              "a JSON plan is an array of camera groups: enclose the objects in "
                              "[ and ], separated by commas");
    }
    ParseCsvPlan(content, sink);
}

std::string ReadDocumentFile(const std::string& path, const DocumentKind& kind) {
    const bool standardInput = path == "-";
    std::FILE* file = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        RefuseUnreadable(path, kind, errno);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(standardInput ? nullptr : file,
                                                                 std::fclose);
    // A file is read straight into a string of its size, with a byte to spare that tells its end;
    // pipes and files that grow tell their size only as they are read, and the string grows.
    std::size_t room = std::size_t{1} << 16;
    struct stat status {};
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<std::uintmax_t>(status.st_size) > kMaxPlanFileSize) {
            RefuseTooLarge(path, kind);
        }
        room = static_cast<std::size_t>(status.st_size) + 1;
    }
    std::string content(room, '\0');
    std::size_t size = 0;
    while (true) {
        size += std::fread(content.data() + size, 1, content.size() - size, file);
        if (size < content.size()) {
            if (std::ferror(file) != 0) {
                RefuseUnreadable(path, kind, errno);
            }
            content.resize(size);
            return content;
        }
        if (size > kMaxPlanFileSize) {
            RefuseTooLarge(path, kind);
        }
        content.resize(std::min(std::max(2 * size, std::size_t{1} << 16), kMaxPlanFileSize + 1));
    }
}

std::string ReadPlanFile(const std::string& path) {
    return ReadDocumentFile(path, kPlanKind);
}

}  // namespace morvane
