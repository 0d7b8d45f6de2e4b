#pragma once

#include <cstdint>
#include <cstring>

// Text looked at eight bytes at a time, as the readers of plans and names do: one word's bytes
// are compared together, and the first byte that stops a scan is found from the marks.
namespace morvane {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// The sizeof(Word) bytes at at, in the machine's order.
template <typename Word = std::uint64_t>
Word LoadBytes(const char* at) {
    Word word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The high bit of each byte of word below limit (1 to 0x80). The lowest byte marked is exact; the
// borrow may mark bytes above it falsely.
constexpr std::uint64_t BytesBelow(std::uint64_t word, std::uint64_t limit) {
    return (word - kEveryByte * limit) & ~word & kHighBits;
}

// The same for the bytes equal to byte.
constexpr std::uint64_t BytesEqualTo(std::uint64_t word, char byte) {
    return BytesBelow(word ^ (kEveryByte * static_cast<unsigned char>(byte)), 1);
}

}  // namespace morvane
