#include "planning/text_position.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/byte_words.h"

namespace morvane {
namespace {

// The characters in bytes: each byte that does not continue a UTF-8 character starts one. Eight
// bytes at a time, as a long line (a JSON plan on one line) is counted from its start.
std::size_t CharactersIn(std::string_view bytes) {
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const std::uint64_t word = LoadBytes(bytes.data() + i);
        // A continuation byte is 10xxxxxx: its top bit set and the next one clear.
        const std::uint64_t continuations = word & ~(word << 1) & kHighBits;
        count += 8 - static_cast<std::size_t>(std::popcount(continuations));
    }
    for (; i < bytes.size(); ++i) {
        count += (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

TextPosition TextPositions::At(std::size_t offset) {
    if (offset < offset_) {
        offset_ = 0;
        position_ = {};
    }
    offset = std::min(offset, text_.size());
    // Whole lines are skipped by their line ends; only the last one's characters are counted.
    while (offset_ < offset) {
        const void* lineFeed = std::memchr(text_.data() + offset_, '\n', offset - offset_);
        if (lineFeed == nullptr) {
            position_.column += CharactersIn(text_.substr(offset_, offset - offset_));
            offset_ = offset;
            break;
        }
        offset_ = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text_.data()) + 1;
        ++position_.line;
        position_.column = 1;
    }
    return position_;
}

}  // namespace morvane
