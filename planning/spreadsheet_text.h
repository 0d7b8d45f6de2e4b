#pragma once

#include <string_view>

// Spreadsheets run a cell whose text starts as a formula does. The usual mark that keeps such a
// text a text is an apostrophe before it, which a spreadsheet shows or hides but never runs.
namespace morvane {

inline constexpr char kTextMark = '\'';

// Whether a spreadsheet would take text, in a cell of its own, as a formula.
constexpr bool StartsAsFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace morvane
