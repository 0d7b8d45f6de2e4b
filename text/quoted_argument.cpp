#include "text/quoted_argument.h"

#include "text/utf8.h"

namespace morvane {
namespace {

// The length of the valid UTF-8 character that starts text, or 0 when none does. C1 control
// characters (U+0080 to U+009F) count as invalid: some terminals act on them.
std::size_t CharacterLength(std::string_view text) {
    const std::size_t length = Utf8CharacterLength(text);
    const bool c1 = length == 2 && static_cast<unsigned char>(text[0]) == 0xC2 &&
                    static_cast<unsigned char>(text[1]) < 0xA0;
    return c1 ? 0 : length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
    }
}

bool IsPrintableAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F && byte != '\\';
}

// Appends text with its escapes, at most limit characters of it; tells whether all of it fitted.
bool AppendPrintable(std::string& out, std::string_view text, std::size_t limit) {
    std::size_t shown = 0;
    while (!text.empty() && shown < limit) {
        const auto lead = static_cast<unsigned char>(text.front());
        std::size_t length = CharacterLength(text);
        if (length == 1 && IsPrintableAscii(lead)) {
            out += text.front();
        } else if (length > 1) {
            out += text.substr(0, length);
        } else {
            AppendEscaped(out, lead);
            length = 1;
        }
        text.remove_prefix(length);
        ++shown;
    }
    return text.empty();
}

}  // namespace

std::string QuotedArgument(std::string_view text) {
    std::string quoted = "'";
    const bool whole = AppendPrintable(quoted, text, kShownCharacters);
    return quoted + (whole ? "'" : "...'");
}

std::string PrintableText(std::string_view text) {
    // Most names need no escape: a backslash is the one printable character that does.
    if (PrintableAsciiRun(text) == text.size() && text.find('\\') == std::string_view::npos) {
        return std::string(text);
    }
    std::string printable;
    AppendPrintable(printable, text, std::string_view::npos);
    return printable;
}

}  // namespace morvane
