#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace morvane {

// The language of the user interface: which language file the settings beside the program name,
// and the lookup of language keys in it. There is one language per run, so everything is static.
class CMultiLanguage {
public:
    CMultiLanguage() = delete;

    // exeDirectory is the program's folder ending in "/". Call once, before any dialog exists.
    static void LoadLanguageSetting(const std::string& exeDirectory);
    // The language named (a language file in exeDirectory, by its name without ".lang") in place
    // of the setting's, as a person's own choice. A value that is no plain name, as the setting
    // must be, changes nothing and gives false.
    static bool ChooseLanguage(const std::string& exeDirectory, const std::string& language);
    // The name of the language file in use, without ".lang"; empty until a language is loaded.
    static std::string LanguageName();

    // The text the language file holds for key, else the part of key after its first ".",
    // else key itself. Never fails; the file is read anew on every call.
    static std::string TranslateText(const std::string& key);
    // The text the language file holds for key, else fallback: for texts added after language
    // files were made elsewhere, whose key alone would be no text.
    static std::string TranslateText(const std::string& key, std::string_view fallback);
    // The texts of keys, each as TranslateText(key, fallback) gives it, read in one pass over the
    // language file.
    static std::vector<std::string> TranslateTexts(std::span<const std::string_view> keys,
                                                   std::span<const std::string_view> fallbacks);

    // Replaces the caption of window and the texts of its direct child controls, edit fields
    // excepted, by their translations.
    static void TranslateWindowTexts(QWidget* window);

    // Empty until LoadLanguageSetting has run.
    static const std::string& LanguageFilePath() { return languageFilePath; }

private:
    static inline std::string languageFilePath;
};

}  // namespace morvane
