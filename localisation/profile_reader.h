#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// One value of an INI-style settings or language file, read the way the original platform read
// them, so files made there keep working. The file is read anew on every call. A missing or
// unreadable file, section or key gives defaultValue. The result holds at most bufferSize - 1
// bytes and never ends inside a UTF-8 character.
std::string ReadProfileString(const std::string& filePath, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize);

}  // namespace morvane
