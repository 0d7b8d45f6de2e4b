/*
 * Finds the language files beside the program, switches the program's language to one of them and
 * remembers the choice in the user's settings. A name has to match a file found at that moment
 * before it is used, whether it comes from the caller or from the settings. The folder is read
 * afresh each time, so added or removed files count at once.
 */
#include "planner/language_choice.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "localisation/display_text.h"
#include "localisation/multi_language.h"
#include "localisation/profile_reader.h"
#include "localisation/program_directory.h"
#include "planner/planner_settings.h"

namespace morvane {
namespace {

const QString kLanguageKey = QStringLiteral("language");
constexpr std::size_t kTextBufferSize = 300;

bool IsShipped(const QString& name) {
    const std::vector<ShippedLanguage> languages = ShippedLanguages();
    return std::ranges::any_of(languages,
                               [&name](const ShippedLanguage& l) { return l.name == name; });
}

}  // namespace

std::vector<ShippedLanguage> ShippedLanguages() {
    const QDir folder(QFile::decodeName(ProgramDirectory().c_str()));
    std::vector<ShippedLanguage> languages;
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("*.lang")}, QDir::Files | QDir::Readable)) {
        // Cuts off only the last suffix, so "a.b.lang" is named "a.b".
        const QString name = file.completeBaseName();
        // A file made before the planner had the key goes by its file name.
        const std::string ownName =
            ReadProfileString(QFile::encodeName(file.filePath()).toStdString(), "String",
                              "Planner.LanguageName", name.toStdString(), kTextBufferSize);
        languages.push_back({name, ToDisplayText(ownName)});
    }
    std::ranges::sort(languages, {}, &ShippedLanguage::ownName);
    return languages;
}

void ChooseRememberedLanguage() {
    const QString remembered = PlannerSettings().value(kLanguageKey).toString();
    // A remembered language whose file is gone is passed over, which leaves the language as it
    // was.
    if (!remembered.isEmpty() && IsShipped(remembered)) {
        CMultiLanguage::ChooseLanguage(ProgramDirectory(),
                                       QFile::encodeName(remembered).toStdString());
    }
}

bool ChooseLanguage(const QString& name) {
    // The order matters: the name is checked, then the language switched, and the setting written
    // only once both succeeded.
    if (!IsShipped(name) || !CMultiLanguage::ChooseLanguage(
                                ProgramDirectory(), QFile::encodeName(name).toStdString())) {
        return false;
    }
    PlannerSettings().setValue(kLanguageKey, name);
    return true;
}

QString SpokenLanguage() {
    return QFile::decodeName(CMultiLanguage::LanguageName().c_str());
}

}  // namespace morvane
