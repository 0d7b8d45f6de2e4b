#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text/byte_words.h"

namespace morvane {

// Whether texts of the same length hold the same text with ASCII letters in any case.
bool SameLettersIgnoringCase(std::string_view a, std::string_view b);

// Whether a and b are the same text with ASCII letters in any case, as names and values typed by
// people are matched. Inline, as most texts compared differ in length: lists are searched so.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameLettersIgnoringCase(a, b);
}

// Finds a text in a fixed list of names as EqualsIgnoringCase matches them, by a hash of the text
// that ignores case: a look-up compares the text with a name or two, not with every name.
class CaseBlindIndex {
public:
    // The names' characters stay the caller's; at most 65,535 names. Of names that match each
    // other, the first is found.
    explicit CaseBlindIndex(std::span<const std::string_view> names);
    // The position of the name the text matches in the list given.
    std::optional<std::size_t> Find(std::string_view text) const;

private:
    static constexpr std::uint16_t kEmpty = 0xFFFF;

    [[gnu::always_inline]] inline std::size_t SlotOf(std::string_view text) const;

    std::vector<std::string_view> names_;
    std::vector<std::uint16_t> slots_;  // a position in names_ or kEmpty; a power of two of them
};

// Maps texts of one to sixteen bytes, as written, to small values of 0 or more: a look-up hashes
// the text's bytes and compares them a word at a time, cheaper than matching in any case. Texts
// that are not kept, longer ones among them, are not found.
class ShortTextMap {
public:
    // Keeps value (0 or more) for text unless text is kept already or does not fit; at most 64
    // texts, the first 64 added.
    void Add(std::string_view text, int value);

    // The text's value, or kNotFound, which no kept value is.
    static constexpr int kNotFound = -1;
    int Find(std::string_view text) const {
        if (text.empty() || text.size() > kLongest) {
            return kNotFound;
        }
        const Key key = KeyOf(text);
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) % kSlots) {
            const Entry& entry = entries_[slot];
            if (entry.key == key) {
                return entry.value;
            }
            if (entry.key.length == 0) {
                return kNotFound;
            }
        }
    }

private:
    static constexpr std::size_t kLongest = 16;
    static constexpr std::size_t kSlots = 128;

    // The text's bytes, the first eight in low, and its length.
    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::size_t length = 0;  // none for an empty slot

        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        int value = 0;
    };

    static Key KeyOf(std::string_view text) {
        const std::size_t lowLength = std::min(text.size(), std::size_t{8});
        return {WordOf(text.substr(0, lowLength)), WordOf(text.substr(lowLength)), text.size()};
    }
    // Up to eight bytes, byte i in bits 8i to 8i + 7.
    static std::uint64_t WordOf(std::string_view bytes) {
        const std::size_t size = bytes.size();
        if constexpr (std::endian::native == std::endian::little) {
            // Two loads that overlap, each of the bytes in its place: bytes they share are the
            // same in both.
            if (size >= 4) {
                return LoadBytes<std::uint32_t>(bytes.data()) |
                       std::uint64_t{LoadBytes<std::uint32_t>(bytes.data() + size - 4)}
                           << (8 * (size - 4));
            }
            if (size >= 2) {
                return LoadBytes<std::uint16_t>(bytes.data()) |
                       std::uint64_t{LoadBytes<std::uint16_t>(bytes.data() + size - 2)}
                           << (8 * (size - 2));
            }
        }
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < size; ++i) {
            word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        }
        return word;
    }
    static std::size_t SlotOf(const Key& key) {
        const std::uint64_t mixed = (key.low ^ (key.high * 0xFF51AFD7ED558CCDu)) + key.length;
        return static_cast<std::size_t>((mixed * 0x9E3779B97F4A7C15u) >> 57);  // 7 bits: kSlots
    }

    std::array<Entry, kSlots> entries_{};
    std::size_t count_ = 0;
};

}  // namespace morvane
