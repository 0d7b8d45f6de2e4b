#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/byte_words.h"

namespace morvane {

// Hashes the short names groups give their recorders by a word at a time, where the library's
// hash, made for texts of any length, costs several times as much for each of them.
struct NameHash {
    std::size_t operator()(std::string_view name) const noexcept {
        constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
        const std::size_t size = name.size();
        std::uint64_t hash = size * kMix;
        const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * kMix; };
        if (size < 4) {
            for (const char c : name) {
                mix(static_cast<unsigned char>(c));
            }
        } else if (size < 8) {
            // Two words of four that may overlap cover the name.
            mix(LoadBytes<std::uint32_t>(name.data()) |
                std::uint64_t{LoadBytes<std::uint32_t>(name.data() + size - 4)} << 32);
        } else {
            for (std::size_t at = 0; at + 8 < size; at += 8) {
                mix(LoadBytes(name.data() + at));
            }
            mix(LoadBytes(name.data() + size - 8));  // the last eight, overlapping
        }
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }
};

}  // namespace morvane
