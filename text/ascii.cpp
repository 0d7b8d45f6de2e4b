#include "text/ascii.h"

#include <bit>

namespace morvane {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The same for texts that differ only in the case of their letters (and for a few that differ in
// other characters, which the comparison then tells apart).
std::size_t CaseBlindHash(std::string_view text) {
    std::size_t hash = 14695981039346656037u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c | 0x20)) * 1099511628211u;
    }
    return hash ^ (hash >> 29);
}

}  // namespace

bool SameLettersIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && Lower(a[i]) != Lower(b[i])) {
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

}  // namespace morvane
