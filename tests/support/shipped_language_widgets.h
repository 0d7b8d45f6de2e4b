#pragma once

#include <QFont>
#include <QString>
#include <filesystem>
#include <string>

namespace morvane::testing {

class TempFolder;

// Makes folder a program folder whose settings choose language, with that language's file from
// programDir, and loads that setting, as a person who chose the language starts a program. False
// when the shipped file is empty or cannot be read.
bool ChooseShippedLanguage(const TempFolder& folder, const std::filesystem::path& programDir,
                           const std::string& language);

// A character no installed font covers is drawn as a box, which would make any measure of the
// text meaningless, and the text unreadable.
bool EveryCharacterHasAGlyph(const QString& text, const QFont& font);

}  // namespace morvane::testing
