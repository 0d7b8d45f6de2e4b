#include "quoted_argument.h"

namespace morvane {
namespace {

// The length of the valid UTF-8 character that starts text, or 0 when none does. C1 control
// characters (U+0080 to U+009F) count as invalid: some terminals act on them.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        low = lead == 0xC2 ? 0xA0 : 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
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
    std::string printable;
    AppendPrintable(printable, text, std::string_view::npos);
    return printable;
}

}  // namespace morvane
