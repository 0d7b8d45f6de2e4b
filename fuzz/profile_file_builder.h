#pragma once

#include <cstdint>
#include <string>

#include "fuzz/byte_cursor.h"

namespace morvane::fuzz {

struct ProfileFile {
    std::string text;   // what the reading rules see: UTF-8, no byte-order mark
    std::string bytes;  // what is written to disk
};

// Builds a settings or language file from a description: section headers, key lines, comments,
// blank and odd lines over a small vocabulary of names and value pieces, with blanks, quotes,
// case changes, duplicates, CR, LF or CR LF line ends, stray bytes, and plain, UTF-8 or UTF-16
// encoding. Any description builds a file; the fuzzer mutates descriptions.
ProfileFile BuildProfileFile(ByteCursor& description);

// Names and defaults a lookup asks for, chosen to meet the names the built files use.
std::string PickSection(std::uint8_t choice);
std::string PickKey(std::uint8_t choice);
std::string PickDefault(std::uint8_t choice);

}  // namespace morvane::fuzz
