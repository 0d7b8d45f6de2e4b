#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/file_descriptor.h"

namespace morvane {

// Real settings and language files hold a few kilobytes. A larger file is no such file: it reads
// like an unreadable one, so a stray file cannot make every lookup slow or exhaust memory.
inline constexpr std::size_t kMaxProfileFileSize = 1024 * 1024;

// One value of an INI-style settings or language file, read the way the original platform read
// them, so files made there keep working. The file is read anew on every call, and only as far
// as the answer needs. A missing or unreadable file, section or key gives defaultValue without
// its trailing spaces. The result holds at most bufferSize - 1 bytes and never ends inside a
// UTF-8 character.
std::string ReadProfileString(const std::string& filePath, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize);

// The same, from a file already open for reading at its start.
std::string ReadProfileString(const FileDescriptor& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize);

// The values of several keys of one section, each as ReadProfileString gives it, read in one
// pass over the file: for a program that looks many texts up at once. defaultValues gives one
// default a key.
std::vector<std::string> ReadProfileStrings(const FileDescriptor& file, std::string_view section,
                                            std::span<const std::string_view> keys,
                                            std::span<const std::string_view> defaultValues,
                                            std::size_t bufferSize);

}  // namespace morvane
