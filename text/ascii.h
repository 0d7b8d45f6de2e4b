#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text/byte_words.h"

namespace morvane {

// Whether texts of the same length hold the same text with ASCII letters in any case. Out of
// line: most texts compared are typed as their lists write them, and their bytes tell.
bool SameLettersIgnoringCase(std::string_view a, std::string_view b);

// text without the characters of blanks, such as " \t", at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks);

// Whether a and b, of size bytes each, hold the same bytes: compared a word or two at a time, the
// last word overlapping the one before, as the names compared are short.
inline bool SameBytes(const char* a, const char* b, std::size_t size) {
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            if (LoadBytes(a + at) != LoadBytes(b + at)) {
                return false;
            }
        }
        return LoadBytes(a + size - 8) == LoadBytes(b + size - 8);
    }
    if (size >= 4) {
        return LoadBytes<std::uint32_t>(a) == LoadBytes<std::uint32_t>(b) &&
               LoadBytes<std::uint32_t>(a + size - 4) == LoadBytes<std::uint32_t>(b + size - 4);
    }
    for (std::size_t at = 0; at < size; ++at) {
        if (a[at] != b[at]) {
            return false;
        }
    }
    return true;
}

// Whether a and b are the same text with ASCII letters in any case, as names and values typed by
// people are matched. Most are typed as their lists write them: their bytes tell at once.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (SameBytes(a.data(), b.data(), a.size()) || SameLettersIgnoringCase(a, b));
}

// Finds a text in a fixed list of names as EqualsIgnoringCase matches them, by a hash of the text
// that ignores case: a look-up compares the text with a name or two, not with every name.
class CaseBlindIndex {
public:
    // The names' characters stay the caller's; at most 65,535 names. Of names that match each
    // other, the first is found.
    explicit CaseBlindIndex(std::span<const std::string_view> names);
    // The position of the name the text matches in the list given. Inline, as every key and list
    // value a plan or site gives is looked up so.
    std::optional<std::size_t> Find(std::string_view text) const {
        const std::uint16_t position = slots_[SlotOf(text)];
        if (position == kEmpty) {
            return std::nullopt;
        }
        return position;
    }

private:
    static constexpr std::uint16_t kEmpty = 0xFFFF;

    // The slot that holds the first name matching text, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view text) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = CaseBlindHash(text) & mask;
        while (slots_[slot] != kEmpty && !EqualsIgnoringCase(names_[slots_[slot]], text)) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }
    // The same for texts that differ only in the case of their letters (and for many that differ
    // in more, which the comparison then tells apart). Names in lists differ in length or in their
    // first, middle or last character, so those are all it looks at.
    static std::size_t CaseBlindHash(std::string_view text) {
        if (text.empty()) {
            return 0;
        }
        const auto folded = [text](std::size_t i) -> std::uint64_t {
            return static_cast<unsigned char>(text[i]) | 0x20u;
        };
        const std::uint64_t key = text.size() << 24 | folded(0) << 16 |
                                  folded(text.size() / 2) << 8 | folded(text.size() - 1);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32);
    }

    std::vector<std::string_view> names_;
    std::vector<std::uint16_t> slots_;  // a position in names_ or kEmpty; a power of two of them
};

}  // namespace morvane
