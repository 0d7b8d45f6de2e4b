/*
 * Measures UTF-8 text in terminal columns. Both loops step through it with MeasureFirst, which
 * needs non-empty text and moves on by at least one byte, so they end. DisplayWidth also takes
 * runs of plain ASCII in one step.
 */
#include "text/display_width.h"

#include <utf8proc.h>

#include "text/utf8.h"

namespace morvane {
namespace {

// The width of the character that starts text, and its length in bytes.
struct Measured {
    std::size_t width;
    std::size_t length;
};

Measured MeasureFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {  // most text: no decoding, no search
        return {lead >= 0x20 && lead != 0x7F ? 1u : 0u, 1};
    }
    const std::size_t length = Utf8CharacterLength(text);
    // A byte that starts no valid character is stepped over alone, so measuring resumes at the
    // very next byte.
    if (length == 0) {
        return {1, 1};
    }
    return {static_cast<std::size_t>(CharacterWidth(Utf8CodePoint(text))), length};
}

}  // namespace

int CharacterWidth(char32_t codePoint) {
    return utf8proc_charwidth(static_cast<utf8proc_int32_t>(codePoint));
}

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t run = PrintableAsciiRun(text.substr(offset));
        width += run;
        offset += run;
        // The run may have reached the end, and MeasureFirst must not be given empty text.
        if (offset == text.size()) {
            break;
        }
        const Measured character = MeasureFirst(text.substr(offset));
        width += character.width;
        offset += character.length;
    }
    return width;
}

std::size_t DisplayPrefixLength(std::string_view text, std::size_t maxWidth) {
    std::size_t width = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const Measured character = MeasureFirst(text.substr(offset));
        // With maxWidth 3, "a" and one wide character fit (1 + 2); a second wide one would make 5
        // and stops the scan. A zero-width mark still passes at exactly 3.
        if (width + character.width > maxWidth) {
            break;
        }
        width += character.width;
        offset += character.length;
    }
    return offset;
}

}  // namespace morvane
