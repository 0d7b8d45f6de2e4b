/*
 * Packs cells into one byte string and reads them back as the same text. Each cell starts with a
 * head, a variable-length number whose low two bits give the form and whose other bits give the
 * value; a text's bytes follow its head. Cells are read in sequence, as NextCell moves the
 * position on. CellText needs the same choices in the same order as AppendCell had.
 */
#include "planning/packed_cell.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace morvane {
namespace {

using Form = PackedCell::Form;

constexpr int kFormBits = 2;

// Seven bits a byte, the last byte's high bit clear.
void AppendVarint(std::uint64_t value, std::string& cells) {
    // Lowest seven bits first: 300 becomes the bytes 0xAC 0x02.
    while (value >= 0x80) {
        cells.push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    cells.push_back(static_cast<char>(value));
}

// position must be at the start of a number AppendVarint wrote in full, since only a byte with a
// clear high bit ends the loop.
std::uint64_t NextVarint(std::string_view cells, std::size_t& position) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(cells[position++]);
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
}

// The text's number when the number is written as the text is: no sign, no leading zero.
std::optional<std::uint64_t> PlainNumber(std::string_view text) {
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool leadingZero = text.size() > 1 && text.front() == '0';
    // "007" stays text because its digits would come back as "7"; so does a number whose top two
    // bits the head's shift would drop.
    if (text.empty() || error != std::errc() || stop != end || leadingZero ||
        value > (UINT64_MAX >> kFormBits)) {
        return std::nullopt;
    }
    return value;
}

void AppendHead(Form form, std::uint64_t value, std::string& cells) {
    // 25 as a Number gives 25 * 4 + 1 = 101, a single byte.
    AppendVarint(value << kFormBits | static_cast<std::uint64_t>(form), cells);
}

}  // namespace

void AppendCell(std::string_view text, std::span<const std::string_view> choices,
                std::string& cells) {
    if (const auto found = std::find(choices.begin(), choices.end(), text);
        found != choices.end()) {
        AppendHead(Form::Choice, static_cast<std::uint64_t>(found - choices.begin()), cells);
    } else if (const std::optional<std::uint64_t> number = PlainNumber(text)) {
        AppendHead(Form::Number, *number, cells);
    } else {
        AppendHead(Form::Text, text.size(), cells);
        cells += text;
    }
}

PackedCell NextCell(std::string_view cells, std::size_t& position) {
    const std::uint64_t head = NextVarint(cells, position);
    PackedCell cell;
    cell.form = static_cast<Form>(head & ((1U << kFormBits) - 1));
    cell.value = head >> kFormBits;
    if (cell.form == Form::Text) {
        // A view into cells, valid only while that buffer is neither changed nor moved.
        cell.text = cells.substr(position, cell.value);
        position += cell.value;
    }
    return cell;
}

std::string_view CellText(const PackedCell& cell, std::span<const std::string_view> choices,
                          std::array<char, 24>& digits) {
    switch (cell.form) {
        case Form::Choice:
            return choices[cell.value];
        case Form::Number: {
            // A 64-bit value has at most 20 digits, so the array has room. The returned view lasts
            // only until digits is reused.
            const char* const end =
                std::to_chars(digits.data(), digits.data() + digits.size(), cell.value).ptr;
            return {digits.data(), static_cast<std::size_t>(end - digits.data())};
        }
        case Form::Text:
            break;
    }
    return cell.text;
}

}  // namespace morvane
