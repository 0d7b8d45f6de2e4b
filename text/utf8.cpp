#include "text/utf8.h"

#include <cstdint>

#include "text/byte_words.h"

namespace morvane {
namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Whether the eight bytes of word are all printable ASCII: none below a space, DEL or past ASCII.
constexpr bool IsPrintable(std::uint64_t word) {
    return (word & kHighBits) == 0 && BytesBelow(word, 0x20) == 0 &&
           BytesEqualTo(word, '\x7F') == 0;
}

bool IsPrintableWord(const char* bytes) {
    return IsPrintable(LoadBytes(bytes));
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < secondLow || second > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuationByte(text[i])) {
            return 0;
        }
    }
    return length;
}

char32_t Utf8CodePoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead byte keeps 7 - length bits of the code point, each continuation byte 6.
    auto code = static_cast<char32_t>(lead & (0x7F >> length));
    for (std::size_t i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return code;
}

std::size_t PrintableAsciiRun(std::string_view text) {
    const std::size_t size = text.size();
    // Two words of four that may overlap hold all of a short text, such as most names.
    if (size >= 4 && size < 8 &&
        IsPrintable(LoadBytes<std::uint32_t>(text.data()) |
                    std::uint64_t{LoadBytes<std::uint32_t>(text.data() + size - 4)} << 32)) {
        return size;
    }
    std::size_t length = 0;
    while (length + 8 <= text.size() && IsPrintableWord(text.data() + length)) {
        length += 8;
    }
    // Fewer than eight bytes left: the last eight of the text, which overlap those looked at, are
    // looked at together as well.
    if (length + 8 > text.size() && text.size() >= 8 &&
        IsPrintableWord(text.data() + text.size() - 8)) {
        return text.size();
    }
    while (length < text.size() && static_cast<unsigned char>(text[length]) - 0x20u < 0x5Fu) {
        ++length;
    }
    return length;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    const auto append = [&text](unsigned value) { text.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        append(codePoint);
    } else if (codePoint < 0x800) {
        append(0xC0 | (codePoint >> 6));
        append(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        append(0xE0 | (codePoint >> 12));
        append(0x80 | ((codePoint >> 6) & 0x3F));
        append(0x80 | (codePoint & 0x3F));
    } else {
        append(0xF0 | (codePoint >> 18));
        append(0x80 | ((codePoint >> 12) & 0x3F));
        append(0x80 | ((codePoint >> 6) & 0x3F));
        append(0x80 | (codePoint & 0x3F));
    }
}

std::size_t Utf8CutLength(std::string_view text, std::size_t maxLength) {
    if (text.size() <= maxLength) {
        return text.size();
    }
    // Only a character that starts before the cut and ends after it is left out whole; a
    // character that ends at the cut stays even when a stray continuation byte follows it.
    for (std::size_t back = 1; back <= 3 && back <= maxLength; ++back) {
        const std::size_t start = maxLength - back;
        if (!IsContinuationByte(text[start])) {
            return start + Utf8CharacterLength(text.substr(start)) > maxLength ? start : maxLength;
        }
    }
    return maxLength;
}

}  // namespace morvane
