#include "velnor_app.h"

#include <string>

#include "multi_language.h"
#include "program_directory.h"
#include "velnor_dlg.h"

namespace morvane {

CVelnorApp::CVelnorApp(char* programName)
    : m_argv{programName, nullptr}, m_application(m_argc, m_argv) {}

bool CVelnorApp::InitInstance() {
    const std::string exeDirectory = ProgramDirectory();
    CMultiLanguage::LoadLanguageSetting(exeDirectory);
    CVelnorDlg dialog;
    dialog.exec();
    return false;
}

}  // namespace morvane
