#include "profile_encoding.h"

#include <cstddef>

#include "utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

enum class ByteOrder { LittleEndian, BigEndian };

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Walks the 16-bit units of a byte string; a trailing odd byte is no unit.
class Utf16Units {
public:
    Utf16Units(std::string_view bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

    bool AtEnd() const { return position_ + 1 >= bytes_.size(); }
    char32_t Peek() const {
        const auto first = static_cast<unsigned char>(bytes_[position_]);
        const auto second = static_cast<unsigned char>(bytes_[position_ + 1]);
        return order_ == ByteOrder::LittleEndian ? char32_t(first | second << 8)
                                                 : char32_t(first << 8 | second);
    }
    void Skip() { position_ += 2; }

private:
    std::string_view bytes_;
    ByteOrder order_;
    std::size_t position_ = 0;
};

std::string Utf16ToUtf8(std::string_view bytes, ByteOrder order) {
    std::string text;
    Utf16Units units(bytes, order);
    while (!units.AtEnd()) {
        const char32_t unit = units.Peek();
        units.Skip();
        if (IsHighSurrogate(unit) && !units.AtEnd() && IsLowSurrogate(units.Peek())) {
            const char32_t low = units.Peek();
            units.Skip();
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(text, kReplacementCharacter);
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace

std::string DecodeProfileBytes(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        return std::string(bytes.substr(kUtf8Bom.size()));
    }
    if (bytes.starts_with(kUtf16LittleEndianBom)) {
        return Utf16ToUtf8(bytes.substr(kUtf16LittleEndianBom.size()), ByteOrder::LittleEndian);
    }
    if (bytes.starts_with(kUtf16BigEndianBom)) {
        return Utf16ToUtf8(bytes.substr(kUtf16BigEndianBom.size()), ByteOrder::BigEndian);
    }
    return std::string(bytes);
}

}  // namespace morvane
