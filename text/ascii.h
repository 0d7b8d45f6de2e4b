#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace morvane {

// Whether texts of the same length hold the same text with ASCII letters in any case.
bool SameLettersIgnoringCase(std::string_view a, std::string_view b);

// text without the characters of blanks, such as " \t", at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks);

// Whether a and b are the same text with ASCII letters in any case, as names and values typed by
// people are matched. Inline, as most texts compared differ in length: lists are searched so.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Most names are typed as their lists write them: the bytes alone tell.
    return a.size() == b.size() && (a == b || SameLettersIgnoringCase(a, b));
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

    std::size_t SlotOf(std::string_view text) const;

    std::vector<std::string_view> names_;
    std::vector<std::uint16_t> slots_;  // a position in names_ or kEmpty; a power of two of them
};

}  // namespace morvane
