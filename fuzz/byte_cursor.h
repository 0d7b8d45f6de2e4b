#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morvane::fuzz {

// Reads a fuzzer input front to back. Past the end every read gives zeros or nothing, so any
// input, however short, describes something.
class ByteCursor {
public:
    ByteCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return size_ == 0; }

    std::uint8_t Byte() {
        if (size_ == 0) {
            return 0;
        }
        --size_;
        return *data_++;
    }

    // Low byte first.
    std::uint16_t Word() {
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | Byte() << 8);
    }

    std::string Bytes(std::size_t count) {
        const std::size_t taken = count < size_ ? count : size_;
        std::string bytes(reinterpret_cast<const char*>(data_), taken);
        data_ += taken;
        size_ -= taken;
        return bytes;
    }

    // A string stored as a length byte followed by its bytes.
    std::string ShortString() { return Bytes(Byte()); }

    std::string Rest() { return Bytes(size_); }

    // The next count bytes as a cursor of their own.
    ByteCursor Part(std::size_t count) {
        const std::size_t taken = count < size_ ? count : size_;
        ByteCursor part(data_, taken);
        data_ += taken;
        size_ -= taken;
        return part;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace morvane::fuzz
