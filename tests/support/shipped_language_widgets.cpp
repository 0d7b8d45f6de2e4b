/*
 * Puts a shipped language in force for a widget test and tells whether a text can be drawn. The
 * language is loaded from a temporary folder, and the destructor loads the setting of the program
 * folder again, even when choosing had failed.
 */
#include "shipped_language_widgets.h"

#include <QGlyphRun>
#include <QTextLayout>

#include "localisation/multi_language.h"
#include "shipped_languages.h"
#include "temp_folder.h"

namespace morvane::testing {

bool EveryCharacterHasAGlyph(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Glyph index 0 is a font's missing glyph. An empty text has no runs and passes.
        if (run.glyphIndexes().contains(0)) {
            return false;
        }
    }
    return true;
}

bool ChooseShippedLanguage(const TempFolder& folder, const std::filesystem::path& programDir,
                           const std::string& language) {
    const std::string bytes = ReadFileBytes(programDir / (language + ".lang"));
    // Returns before anything is written or loaded, so the setting loaded earlier stays.
    if (bytes.empty()) {
        return false;
    }
    folder.Write("Config.ini", "[themes]\nSolution=" + language + "\n");
    folder.Write(language + ".lang", bytes);
    CMultiLanguage::LoadLanguageSetting(folder.Path());
    return true;
}

// folder_ is declared before chosen_, so it exists when chosen_'s initializer writes into it.
ShownLanguage::ShownLanguage(const std::filesystem::path& programDir, const std::string& language)
    : programDir_(programDir), chosen_(ChooseShippedLanguage(folder_, programDir, language)) {}

ShownLanguage::~ShownLanguage() {
    CMultiLanguage::LoadLanguageSetting(programDir_.string());
}

}  // namespace morvane::testing
