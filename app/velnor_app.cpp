#include "velnor_app.h"

#include <QFile>
#include <string>

#include "multi_language.h"
#include "velnor_dlg.h"

namespace morvane {

CVelnorApp::CVelnorApp(char* programName)
    : m_argv{programName, nullptr}, m_application(m_argc, m_argv) {}

bool CVelnorApp::InitInstance() {
    std::string exeDirectory =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    if (exeDirectory.empty() || exeDirectory.back() != '/') {
        exeDirectory += '/';
    }
    CMultiLanguage::LoadLanguageSetting(exeDirectory);
    CVelnorDlg dialog;
    dialog.exec();
    return false;
}

}  // namespace morvane
