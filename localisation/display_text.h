#pragma once

#include <QString>
#include <string>

namespace morvane {

// Texts from the language files are bytes: UTF-8, or Windows-1252 in files made on the
// original platform, recognised by not being valid UTF-8.
QString ToDisplayText(const std::string& bytes);

// The bytes a shown text stands for, as UTF-8: the form in which keys are looked up.
std::string ToTextBytes(const QString& text);

}  // namespace morvane
