#pragma once

#include <string>
#include <string_view>

namespace morvane {

// Texts from the language files are bytes: UTF-8, or Windows-1252 in files made on the original
// platform, recognised by not being valid UTF-8. This gives them as UTF-8 either way.
std::string LanguageTextAsUtf8(std::string_view bytes);

}  // namespace morvane
