#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The bytes of a settings or language file as UTF-8-compatible text: a UTF-8 byte-order mark is
// dropped, and a file that starts with a UTF-16 byte-order mark (either byte order) is converted
// to UTF-8. Any other file is returned as it is.
std::string DecodeProfileBytes(std::string_view bytes);

}  // namespace morvane
