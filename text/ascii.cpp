#include "text/ascii.h"

#include <algorithm>
#include <bit>

namespace morvane {
namespace {

bool IsAsciiLetter(char c) {
    const auto lower = static_cast<unsigned char>(c) | 0x20u;
    return lower >= 'a' && lower <= 'z';
}

// The same for texts that differ only in the case of their letters (and for many that differ in
// more, which the comparison then tells apart). Names in lists differ in length or in their first,
// middle or last character, so those are all it looks at.
std::size_t CaseBlindHash(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto folded = [text](std::size_t i) -> std::uint64_t {
        return static_cast<unsigned char>(text[i]) | 0x20u;
    };
    const std::uint64_t key = text.size() << 24 | folded(0) << 16 | folded(text.size() / 2) << 8 |
                              folded(text.size() - 1);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32);
}

}  // namespace

bool SameLettersIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Bytes that differ only in the bit that tells the case of a letter are the same letter.
        const unsigned differ = static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
        if (differ != 0 && (differ != 0x20 || !IsAsciiLetter(a[i]))) {
            return false;
        }
    }
    return true;
}

CaseBlindIndex::CaseBlindIndex(std::span<const std::string_view> names)
    : names_(names.begin(), names.end()), slots_(std::bit_ceil(names.size() * 4 + 1), kEmpty) {
    for (std::size_t position = 0; position < names_.size(); ++position) {
        const std::size_t slot = SlotOf(names_[position]);
        if (slots_[slot] == kEmpty) {
            slots_[slot] = static_cast<std::uint16_t>(position);
        }
    }
}

std::optional<std::size_t> CaseBlindIndex::Find(std::string_view text) const {
    const std::uint16_t position = slots_[SlotOf(text)];
    if (position == kEmpty) {
        return std::nullopt;
    }
    return position;
}

// The slot that holds the first name matching text, or the empty slot where it would go.
std::size_t CaseBlindIndex::SlotOf(std::string_view text) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = CaseBlindHash(text) & mask;
    while (slots_[slot] != kEmpty && !EqualsIgnoringCase(names_[slots_[slot]], text)) {
        slot = (slot + 1) & mask;
    }
    return slot;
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
