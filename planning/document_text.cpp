#include "planning/document_text.h"

#include <bit>
#include <cstdint>
#include <string>

#include "planning/text_position.h"
#include "text/byte_words.h"
#include "text/utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n";

// The byte order marks of text in other encodings, longest first: UTF-32's little-endian mark
// starts with UTF-16's.
struct ForeignMark {
    std::string_view bytes;
    std::string_view encoding;
};
constexpr ForeignMark kForeignMarks[] = {
    {{"\xFF\xFE\x00\x00", 4}, "UTF-32"},
    {{"\x00\x00\xFE\xFF", 4}, "UTF-32"},
    {"\xFF\xFE", "UTF-16"},
    {"\xFE\xFF", "UTF-16"},
};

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

void RefuseForeignEncoding(std::string_view content, const DocumentKind& kind) {
    for (const ForeignMark& mark : kForeignMarks) {
        if (content.starts_with(mark.bytes)) {
            throw PlanSyntaxError({}, "the " + std::string(kind.noun) + " is " +
                                          std::string(mark.encoding) +
                                          " text; save it as UTF-8: " + std::string(kind.form));
        }
    }
}

std::string_view WithoutByteOrderMark(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) {
        content.remove_prefix(kByteOrderMark.size());
    }
    return content;
}

}  // namespace

std::string_view CheckedText(std::string_view content, const DocumentKind& kind) {
    content = WithoutByteOrderMark(content);
    RefuseForeignEncoding(content, kind);
    CheckIsText(content, kind);
    return content;
}

std::size_t FirstCharacterAt(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace);
}

bool IsSiteDocumentText(std::string_view content) {
    const std::string_view text = WithoutByteOrderMark(content);
    const std::size_t first = FirstCharacterAt(text);
    return first != std::string_view::npos && text[first] == '{';
}

}  // namespace morvane
