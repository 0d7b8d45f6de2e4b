/*
 * Holds a site's texts to their limits, counted in characters rather than bytes. Each check
 * compares the byte size first, since a text never has more characters than bytes, and counts only
 * when that is over the limit.
 */
#include "planning/site_limits.h"

#include <algorithm>
#include <string>

#include "planning/input_error.h"
#include "planning/plan_formats.h"
#include "text/terminal_controls.h"

namespace morvane {

std::size_t CharacterCount(std::string_view text) {
    // Every character has one byte that is not a continuation byte, 10xxxxxx.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void CheckNameLength(std::string_view field, std::string_view name) {
    // 40 letters of two bytes are 80 bytes, over 64, but count as 40 and pass.
    if (name.size() > kMaxNameCharacters && CharacterCount(name) > kMaxNameCharacters) {
        RefuseValue(field, name,
                    "a name has at most " + std::to_string(kMaxNameCharacters) + " characters");
    }
}

void CheckNotes(std::string_view field, std::string_view notes) {
    if (notes.size() > kMaxNotesCharacters && CharacterCount(notes) > kMaxNotesCharacters) {
        RefuseValue(field, notes,
                    "notes have at most " + std::to_string(kMaxNotesCharacters) + " characters");
    }
    // Line breaks are kept; between them, the notes are held to the rules of a name.
    std::size_t start = 0;
    // At the last piece end is notes.size(), so start moves one past it and the loop ends; empty
    // notes get one pass.
    while (start <= notes.size()) {
        const std::size_t end = std::min(notes.find_first_of("\r\n", start), notes.size());
        if (FindTerminalControl(notes.substr(start, end - start))) {
            RefuseValue(field, notes, std::string(kNameRule) + ", but for line breaks");
        }
        start = end + 1;
    }
}

void CheckCurrency(std::string_view field, std::string_view currency) {
    if (currency.size() > kMaxCurrencyCharacters &&
        CharacterCount(currency) > kMaxCurrencyCharacters) {
        RefuseValue(field, currency,
                    "a currency has at most " + std::to_string(kMaxCurrencyCharacters) +
                        " characters, such as EUR");
    }
}

}  // namespace morvane
