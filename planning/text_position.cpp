#include "planning/text_position.h"

namespace morvane {

TextPosition TextPositions::At(std::size_t offset) {
    if (offset < offset_) {
        offset_ = 0;
        position_ = {};
    }
    for (; offset_ < offset && offset_ < text_.size(); ++offset_) {
        const char byte = text_[offset_];
        if (byte == '\n') {
            ++position_.line;
            position_.column = 1;
        } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++position_.column;  // a character's first byte, not a continuation byte
        }
    }
    return position_;
}

}  // namespace morvane
