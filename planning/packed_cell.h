#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A field's text held in a byte or two: a whole number as its value, an entry of the field's list
// as its position, any other text as itself.
namespace morvane {

struct PackedCell {
    enum class Form : std::uint8_t { Text, Number, Choice };
    Form form = Form::Text;
    std::uint64_t value = 0;  // the number, the position, or the text's length
    std::string_view text;    // for a text
};

// Appends text as a cell to cells, choices being the entries of the field's list (none for a
// field without one).
void AppendCell(std::string_view text, std::span<const std::string_view> choices,
                std::string& cells);
// The cell at position in cells, moving position past it.
PackedCell NextCell(std::string_view cells, std::size_t& position);
// The text the cell was made of; a number's digits are written into digits.
std::string_view CellText(const PackedCell& cell, std::span<const std::string_view> choices,
                          std::array<char, 24>& digits);

}  // namespace morvane
