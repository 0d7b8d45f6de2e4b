// Prints the folder the program finds for itself and the caption it reads from the language files
// there, one per line, for tests that run it from unusual folders.
#include <iostream>

#include "localisation/multi_language.h"
#include "localisation/program_directory.h"

int main() {
    const std::string exeDirectory = morvane::ProgramDirectory();
    morvane::CMultiLanguage::LoadLanguageSetting(exeDirectory);
    std::cout << exeDirectory << '\n'
              << morvane::CMultiLanguage::TranslateText("Velnor.Title") << '\n';
    return 0;
}
