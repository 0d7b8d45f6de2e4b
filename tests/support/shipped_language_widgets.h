#pragma once

#include <QFont>
#include <QString>
#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace morvane::testing {

// Makes folder a program folder whose settings choose language, with that language's file from
// programDir, and loads that setting, as a person who chose the language starts a program. False
// when the shipped file is empty or cannot be read.
bool ChooseShippedLanguage(const TempFolder& folder, const std::filesystem::path& programDir,
                           const std::string& language);

// A shipped language chosen for the span of a test, as ChooseShippedLanguage chooses it; the
// setting in programDir is loaded again after it.
class ShownLanguage {
public:
    ShownLanguage(const std::filesystem::path& programDir, const std::string& language);
    ~ShownLanguage();
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;

    bool chosen() const { return chosen_; }

private:
    TempFolder folder_;
    std::filesystem::path programDir_;
    bool chosen_;
};

// A character no installed font covers is drawn as a box, which would make any measure of the
// text meaningless, and the text unreadable.
bool EveryCharacterHasAGlyph(const QString& text, const QFont& font);

}  // namespace morvane::testing
