#include "web/binding/planner_texts_json.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "core/catalogues.h"
#include "localisation/language_text.h"
#include "localisation/multi_language.h"
#include "localisation/planner_text_table.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

// The page hands over a language file's bytes; the reader takes them from a file in the module's
// own memory, chosen by a settings file beside it, as the desktop planner finds its language.
constexpr const char* kFolder = "/language/";

void WriteFile(const std::string& path, const std::string& bytes) {
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

void ChooseLanguage(const std::string& languageFile) {
    mkdir("/language", 0755);
    const std::string folder = kFolder;
    WriteFile(folder + "Config.ini", "[themes]\nSolution=Chosen\n");
    if (languageFile.empty()) {
        std::remove((folder + "Chosen.lang").c_str());
    } else {
        WriteFile(folder + "Chosen.lang", languageFile);
    }
    CMultiLanguage::LoadLanguageSetting(folder);
}

// A language file holds a text on one line, so it writes a line break as "\n".
std::string Shown(const std::string& bytes) {
    std::string text = LanguageTextAsUtf8(bytes);
    for (std::size_t at = text.find("\\n"); at != std::string::npos;
         at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

std::string PlannerTextsJson(const std::string& languageFile) {
    ChooseLanguage(languageFile);
    std::vector<std::string_view> keys;
    std::vector<std::string_view> english;
    for (const PlannerTextDefinition& definition : PlannerTextDefinitions()) {
        keys.push_back(definition.key);
        english.push_back(definition.english);
    }
    const std::vector<std::string> texts = CMultiLanguage::TranslateTexts(keys, english);
    JsonWriter json;
    json.BeginObject();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        json.Key(keys[i]).Text(Shown(texts[i]));
    }
    // The calculator's own names of the grades, under its language keys.
    for (const std::string_view name : QualityNames()) {
        const std::string key = "Velnor." + std::string(name);
        json.Key(key).Text(Shown(CMultiLanguage::TranslateText(key)));
    }
    json.EndObject();
    return json.Json();
}

std::string PlannerTextIn(const std::string& languageFile, std::string_view key) {
    ChooseLanguage(languageFile);
    for (const PlannerTextDefinition& definition : PlannerTextDefinitions()) {
        if (definition.key == key) {
            return Shown(CMultiLanguage::TranslateText(std::string(key), definition.english));
        }
    }
    return std::string(key);
}

}  // namespace morvane
