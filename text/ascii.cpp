/*
 * Compares ASCII text without regard to case and strips blanks from its ends. The index is filled
 * through the same SlotOf that Find uses, so both probe the same slots. Names and trimmed texts
 * are views into characters held elsewhere.
 */
#include "text/ascii.h"

#include <algorithm>
#include <bit>

namespace morvane {

bool SameLettersIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Bytes that differ only in the bit that tells the case of a letter are the same letter.
        const unsigned differ = static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
        // Setting 0x20 folds a letter to lower case. The range test rejects '@' (0x40) and '`'
        // (0x60), which also differ by just 0x20 but are no letters.
        const unsigned lower = static_cast<unsigned char>(a[i]) | 0x20u;
        if (differ != 0 && (differ != 0x20 || lower < 'a' || lower > 'z')) {
            return false;
        }
    }
    return true;
}
// Ten names ask for 41 slots and get 64: a power of two lets SlotOf mask the hash, and the spare
// empty slots end its probing.
CaseBlindIndex::CaseBlindIndex(std::span<const std::string_view> names)
    : names_(names.begin(), names.end()), slots_(std::bit_ceil(names.size() * 4 + 1), kEmpty) {
    for (std::size_t position = 0; position < names_.size(); ++position) {
        const std::size_t slot = SlotOf(names_[position]);
        // A taken slot holds an earlier matching name, which stays the one found.
        if (slots_[slot] == kEmpty) {
            slots_[slot] = static_cast<std::uint16_t>(position);
        }
    }
}

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    const auto blank = [blanks](char c) {
        return std::any_of(blanks.begin(), blanks.end(), [c](char b) { return b == c; });
    };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace morvane
