#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace morvane {

// Texts from the language files are bytes: UTF-8, or Windows-1252 in files made on the
// original platform, recognised by not being valid UTF-8.
QString ToDisplayText(std::string_view bytes);

// The bytes a shown text stands for, as UTF-8: the form in which keys are looked up.
std::string ToTextBytes(const QString& text);

}  // namespace morvane
