/*
 * Writes code points as UTF-8 and finds where a byte string can be cut to a length without
 * splitting a character. Utf8CutLength looks at the bytes around the limit, not at the whole text,
 * and leans on the helpers above it to tell a split character from stray bytes. Malformed text is
 * still cut, at the limit itself.
 */
#include "utf8.h"

namespace morvane {
namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Length of the character a lead byte starts, or 0 for a byte that starts none.
std::size_t SequenceLength(char leadByte) {
    // C0 and C1 could only start overlong forms, and F5 upwards lies past U+10FFFF, so neither
    // range counts as a lead.
    const auto lead = static_cast<unsigned char>(leadByte);
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The text must not be empty, since its first byte is read unchecked.
bool IsCompleteCharacter(std::string_view text) {
    const std::size_t length = SequenceLength(text.front());
    if (length == 0 || length > text.size()) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// U+20AC, for example, takes the three-byte branch and becomes E2 82 AC.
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
    if (!IsContinuationByte(text[maxLength])) {
        return maxLength;
    }
    // The first byte left out continues a character: find where that character starts.
    for (std::size_t back = 1; back <= 3 && back <= maxLength; ++back) {
        const std::size_t start = maxLength - back;
        if (!IsContinuationByte(text[start])) {
            // With "é" (C3 A9) and a limit of 1, the cut moves back to 0.
            return IsCompleteCharacter(text.substr(start)) ? start : maxLength;
        }
    }
    return maxLength;
}

}  // namespace morvane
