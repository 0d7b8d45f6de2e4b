#include "localisation/language_text.h"

#include <array>

#include "text/utf8.h"

namespace morvane {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; its five unassigned bytes there keep
// their Latin-1 control characters, as the original platform converts them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = Utf8CharacterLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

std::string FromWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const bool high = code >= 0x80 && code <= 0x9F;
        AppendUtf8(text, high ? kWindows1252High[code - 0x80] : char32_t{code});
    }
    return text;
}

}  // namespace

std::string LanguageTextAsUtf8(std::string_view bytes) {
    return IsUtf8(bytes) ? std::string(bytes) : FromWindows1252(bytes);
}

}  // namespace morvane
