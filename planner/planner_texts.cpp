#include "planner/planner_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "localisation/display_text.h"
#include "localisation/multi_language.h"

namespace morvane {
namespace {

// Every text of the table in the language chosen, read in one pass over its file the first time
// one is asked for, and again only when another language is chosen. The planner asks for a
// hundred texts as it starts: one lookup each would read the file a hundred times.
const std::vector<QString>& TextsOfTheLanguage() {
    static std::string languageFile;
    static std::vector<QString> texts;
    if (texts.empty() || languageFile != CMultiLanguage::LanguageFilePath()) {
        std::vector<std::string_view> keys;
        std::vector<std::string_view> english;
        for (const PlannerTextDefinition& definition : PlannerTextDefinitions()) {
            keys.push_back(definition.key);
            english.push_back(definition.english);
        }
        texts.clear();
        // A language file holds a text on one line, so it writes a line break as "\n".
        for (const std::string& text : CMultiLanguage::TranslateTexts(keys, english)) {
            texts.push_back(
                ToDisplayText(text).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        }
        languageFile = CMultiLanguage::LanguageFilePath();
    }
    return texts;
}

}  // namespace

QString PlannerText(std::string_view key) {
    const std::span<const PlannerTextDefinition> table = PlannerTextDefinitions();
    const auto found = std::ranges::find(table, key, &PlannerTextDefinition::key);
    // An unknown key is the program's fault; showing the key makes it plain on screen.
    if (found == table.end()) {
        return ToDisplayText(key);
    }
    return TextsOfTheLanguage()[static_cast<std::size_t>(found - table.begin())];
}

QString PlannerText(const Words& words) {
    if (words.key.empty()) {
        return QString::fromStdString(words.args.at(0));
    }
    QString text = PlannerText(words.key);
    for (const std::string& arg : words.args) {
        text = text.arg(QString::fromStdString(arg));
    }
    return text;
}

}  // namespace morvane
