#pragma once

#include <cstdint>
#include <span>

class QIcon;

namespace morvane {

// An image compiled into the program: ARGB32 pixels (not premultiplied), row after row.
struct EmbeddedImage {
    int width;
    int height;
    const std::uint32_t* pixels;
};

// The main icon in every size it ships in, smallest first; generated from its PNGs at build time.
extern const std::span<const EmbeddedImage> kMainIconImages;

// An icon holding each of the images.
QIcon IconFromImages(std::span<const EmbeddedImage> images);

// The main icon in all its sizes, the calculator's window icon.
QIcon LoadMainIcon();

}  // namespace morvane
