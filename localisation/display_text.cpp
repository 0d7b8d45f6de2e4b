/*
 * Converts between byte strings and QString by way of UTF-8.
 */
#include "localisation/display_text.h"

#include "localisation/language_text.h"

namespace morvane {

QString ToDisplayText(std::string_view bytes) {
    // fromStdString takes its input as UTF-8, so Windows-1252 bytes must be converted first.
    return QString::fromStdString(LanguageTextAsUtf8(bytes));
}

std::string ToTextBytes(const QString& text) {
    return text.toStdString();
}

}  // namespace morvane
