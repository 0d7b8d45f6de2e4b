#pragma once

#include <cstdint>
#include <span>

class QIcon;

namespace morvane {

// An image compiled into the program: premultiplied ARGB32 pixels, row after row.
struct EmbeddedImage {
    int width;
    int height;
    const std::uint32_t* pixels;
};

// The main icon in every size it ships in, smallest first; generated from its PNGs at build time.
extern const std::span<const EmbeddedImage> kMainIconImages;

// The main icon in all those sizes, for the window icon of every program.
QIcon LoadMainIcon();

}  // namespace morvane
