#pragma once

#include <cstddef>
#include <string_view>

namespace morvane {

// Both from 1; the column counts characters, not bytes, as an editor shows them.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The positions of byte offsets, found by walking on from the last offset asked for, so that a
// reader asking in order spends linear time on the whole text.
class TextPositions {
public:
    explicit TextPositions(std::string_view text) : text_(text) {}
    TextPosition At(std::size_t offset);

private:
    std::string_view text_;
    std::size_t offset_ = 0;
    TextPosition position_;
};

}  // namespace morvane
