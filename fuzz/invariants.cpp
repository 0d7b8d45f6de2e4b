/*
 * Holds results up against rules worked out here from the bytes alone. The checks return silently
 * when a rule holds and otherwise end in Fail, which aborts the process, while the two predicates
 * just answer. CutFault reports its finding as a value, so CheckCutOrFallback can also use it to
 * ask a question without aborting. Raw bytes pass through Shown before they reach a message. No
 * state is kept between calls.
 */
#include "fuzz/invariants.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace morvane::fuzz {
namespace {

// Length of the well-formed UTF-8 character at text[at] (no overlong forms, no surrogates,
// nothing past U+10FFFF), or 0 when none starts there.
std::size_t ValidCharacterLength(std::string_view text, std::size_t at) {
    // Past the end this gives 0x100, above every range tested below, so a character missing its
    // last bytes is rejected without separate length checks.
    const auto byte = [&](std::size_t offset) -> unsigned {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0x100;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // Only the second byte has limits that depend on the lead. After E0 or F0 a higher minimum
    // excludes overlong forms, after ED a lower maximum excludes surrogates, and after F4 it stops
    // at U+10FFFF.
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t offset = 2; offset < length; ++offset) {
        if (byte(offset) < 0x80 || byte(offset) > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::optional<std::string> CutFault(std::string_view result, std::string_view full,
                                    std::size_t bufferSize) {
    // bufferSize must be at least 1, since the subtraction is unsigned; one byte is kept back from
    // the content.
    const std::size_t limit = bufferSize - 1;
    if (result.size() > limit) {
        return "longer than the buffer allows";
    }
    if (!full.starts_with(result)) {
        return "not the start of the whole value";
    }
    // The result is already known to be a prefix, so equal sizes mean equal text.
    if (full.size() <= limit) {
        return result.size() == full.size() ? std::nullopt
                                            : std::optional<std::string>("cut although it fits");
    }
    // Walk the characters (or stray bytes) that start before the limit.
    std::size_t fittingEnd = 0;
    // With full 61 C3 A9 62 and bufferSize 3, limit is 2: the first character sets fittingEnd to 1
    // and the second would end at 3. So "61" passes, "61 C3" is cut inside a character, and an
    // empty result drops one. Stray bytes never raise fittingEnd themselves.
    for (std::size_t at = 0; at < limit;) {
        const std::size_t length = ValidCharacterLength(full, at);
        if (length > 0 && at < result.size() && result.size() < at + length) {
            return "cut inside a character";
        }
        if (length > 0 && at + length <= limit) {
            fittingEnd = at + length;
        }
        at += length > 0 ? length : 1;
    }
    if (result.size() < fittingEnd) {
        return "dropped a character that fits";
    }
    return std::nullopt;
}

}  // namespace

void Fail(std::string_view what, std::string_view detail) {
    // The views need not end in NUL, so their lengths go along as precisions.
    std::fprintf(stderr, "\n*** Invariant broken: %.*s\n%.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void CheckCut(std::string_view result, std::string_view full, std::size_t bufferSize,
              std::string_view what) {
    if (const auto fault = CutFault(result, full, bufferSize)) {
        Fail(what, *fault + " (buffer " + std::to_string(bufferSize) + ")\n  result (" +
                       std::to_string(result.size()) + " bytes): " + Shown(result) +
                       "\n  whole value (" + std::to_string(full.size()) +
                       " bytes): " + Shown(full));
    }
}

void CheckCutOrFallback(std::string_view result, std::string_view full, std::size_t bufferSize,
                        std::string_view fallback, std::string_view what) {
    // True when full is empty or no valid character fits, as with a two-byte character and
    // bufferSize 2. Only then may the fallback stand in.
    const bool cutIsEmpty = !CutFault("", full, bufferSize);
    if (cutIsEmpty && result == fallback) {
        return;
    }
    if (result.empty()) {
        Fail(what, "an empty result where the fallback " + Shown(fallback) + " belongs");
    }
    CheckCut(result, full, bufferSize, what);
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = ValidCharacterLength(text, at);
        // Must return here: adding a length of 0 would loop forever.
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

bool HoldsTerminalControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = [&](std::size_t ahead) {
            // The 0 given past the end lies outside every range below, so a truncated sequence
            // never matches.
            return i + ahead < text.size() ? static_cast<unsigned char>(text[i + ahead]) : 0;
        };
        if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) ||
            (byte == 0xE2 && next(1) == 0x80 && next(2) >= 0xAA && next(2) <= 0xAE) ||
            (byte == 0xE2 && next(1) == 0x81 && next(2) >= 0xA6 && next(2) <= 0xA9)) {
            return true;
        }
    }
    return false;
}

void CheckNoLineBreak(std::string_view result, std::string_view what) {
    if (result.find_first_of("\r\n") != std::string_view::npos) {
        Fail(what, "a line break in the result: " + Shown(result));
    }
}

void CheckEqual(std::string_view actual, std::string_view expected, std::string_view what) {
    if (actual != expected) {
        Fail(what, "  got      (" + std::to_string(actual.size()) + " bytes): " + Shown(actual) +
                       "\n  expected (" + std::to_string(expected.size()) +
                       " bytes): " + Shown(expected));
    }
}

std::string Shown(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Backslash and quote are escaped too, so a literal \x41 in the data cannot be mistaken
        // for an escaped byte. Byte E9 becomes \xE9.
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    return shown + "\"";
}

}  // namespace morvane::fuzz
