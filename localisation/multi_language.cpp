#include "localisation/multi_language.h"

#include <cstddef>
#include <string_view>

#include "localisation/file_name_match.h"
#include "localisation/profile_reader.h"

namespace morvane {
namespace {

constexpr std::size_t kSolutionBufferSize = 64;
// Sizes include a terminator, so a text is cut to at most 299 bytes.
constexpr std::size_t kTextBufferSize = 300;

std::string ReadValue(const std::string& filePath, std::string_view section, std::string_view key,
                      std::size_t bufferSize) {
    return ReadProfileString(OpenMatchingFile(filePath), section, key, "", bufferSize);
}

// The setting names a language file in the program's folder. A path (with "/", or "\" from a
// settings file made elsewhere) would load one from anywhere, and a NUL byte would end the name
// early when the file is opened: such a value counts as no setting.
bool IsLanguageName(std::string_view solution) {
    return !solution.empty() &&
           solution.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

void CMultiLanguage::LoadLanguageSetting(const std::string& exeDirectory) {
    std::string solution =
        ReadValue(exeDirectory + "Config.ini", "themes", "Solution", kSolutionBufferSize);
    if (!IsLanguageName(solution)) {
        solution = "English";
    }
    languageFilePath = exeDirectory + solution + ".lang";
}

bool CMultiLanguage::ChooseLanguage(const std::string& exeDirectory, const std::string& language) {
    if (!IsLanguageName(language)) {
        return false;
    }
    languageFilePath = exeDirectory + language + ".lang";
    return true;
}

std::string CMultiLanguage::LanguageName() {
    const std::size_t start = languageFilePath.rfind('/') + 1;  // npos + 1 is 0
    std::string name = languageFilePath.substr(start);
    return name.ends_with(".lang") ? name.substr(0, name.size() - 5) : name;
}

std::string CMultiLanguage::TranslateText(const std::string& key) {
    // A byte search is safe in UTF-8: no byte of a multi-byte character is a ".".
    const auto dot = key.find('.');
    // "menu.file.open" falls back to "file.open": only the part up to the first "." goes.
    return TranslateText(key, dot == std::string::npos ? std::string_view(key)
                                                       : std::string_view(key).substr(dot + 1));
}

std::string CMultiLanguage::TranslateText(const std::string& key, std::string_view fallback) {
    if (!languageFilePath.empty()) {
        std::string text = ReadValue(languageFilePath, "String", key, kTextBufferSize);
        if (!text.empty()) {
            return text;
        }
    }
    return std::string(fallback);
}

std::vector<std::string> CMultiLanguage::TranslateTexts(
    std::span<const std::string_view> keys, std::span<const std::string_view> fallbacks) {
    std::vector<std::string> texts(keys.size());
    if (!languageFilePath.empty()) {
        // Empty defaults mark what was not found. Passing fallbacks here instead would cut them to
        // the buffer size and drop their trailing spaces, unlike TranslateText.
        const std::vector<std::string_view> none(keys.size());
        texts = ReadProfileStrings(OpenMatchingFile(languageFilePath), "String", keys, none,
                                   kTextBufferSize);
    }
    // Without a language file every text is still empty here and takes its fallback, so fallbacks
    // needs an entry for each key.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            texts[i] = fallbacks[i];
        }
    }
    return texts;
}

}  // namespace morvane
