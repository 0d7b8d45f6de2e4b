#pragma once

#include <QString>
#include <vector>

// The languages a person may choose in the planner, a language file beside the program each, and
// the choice, which the user's own settings keep; Config.ini stays the default for everyone.
namespace morvane {

struct ShippedLanguage {
    QString name;     // the file's name without ".lang", as a setting names it
    QString ownName;  // as the language names itself: "Deutsch", "简体中文"
};

// Every language beside the program, in the order of their own names.
std::vector<ShippedLanguage> ShippedLanguages();
// The language the user chose last, while it is still beside the program; the setting's else.
void ChooseRememberedLanguage();
// Speaks the language from now on and at later starts; false, changing nothing, for a name that
// is not one of ShippedLanguages.
bool ChooseLanguage(const QString& name);
// The name of the language spoken.
QString SpokenLanguage();

}  // namespace morvane
