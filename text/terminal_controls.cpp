/*
 * Finds the first character that could change how a terminal shows text, skipping runs of
 * printable ASCII whole and decoding only the characters between them.
 */
#include "text/terminal_controls.h"

#include "text/utf8.h"

namespace morvane {

bool IsTerminalControl(char32_t codePoint) {
    const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
    const bool bidirectional = (codePoint >= 0x202A && codePoint <= 0x202E) ||
                               (codePoint >= 0x2066 && codePoint <= 0x2069);
    return control || bidirectional;
}

std::optional<std::size_t> FindTerminalControl(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        offset += PrintableAsciiRun(text.substr(offset));
        if (offset == text.size()) {
            break;
        }
        const std::size_t length = Utf8CharacterLength(text.substr(offset));
        // The length is tested first because Utf8CodePoint requires a well-formed character.
        if (length != 0 && IsTerminalControl(Utf8CodePoint(text.substr(offset)))) {
            return offset;
        }
        // A malformed byte counts as one; adding its length of 0 would loop forever.
        offset += length == 0 ? 1 : length;
    }
    return std::nullopt;
}

}  // namespace morvane
