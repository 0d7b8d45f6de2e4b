#include "planning/site_limits.h"

#include <algorithm>
#include <string>

#include "planning/input_error.h"

namespace morvane {

std::size_t CharacterCount(std::string_view text) {
    // Every character has one byte that is not a continuation byte, 10xxxxxx.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void CheckNameLength(std::string_view field, std::string_view name) {
    if (name.size() > kMaxNameCharacters && CharacterCount(name) > kMaxNameCharacters) {
        RefuseValue(field, name,
                    "a name has at most " + std::to_string(kMaxNameCharacters) + " characters");
    }
}

}  // namespace morvane
