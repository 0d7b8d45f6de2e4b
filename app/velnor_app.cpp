#include "app/velnor_app.h"

#include <QApplication>
#include <string>

#include "localisation/multi_language.h"
#include "localisation/program_directory.h"
#include "ui/velnor_dlg.h"

namespace morvane {

CVelnorApp::CVelnorApp(int& argc, char** argv)
    : m_application(std::make_unique<QApplication>(argc, argv)) {
    m_displayGuard.Release();
}

CVelnorApp::~CVelnorApp() = default;

bool CVelnorApp::InitInstance() {
    const std::string exeDirectory = ProgramDirectory();
    CMultiLanguage::LoadLanguageSetting(exeDirectory);
    CVelnorDlg dialog;
    // Shown as an ordinary window and run until it ends: exec() would mark it modal.
    QObject::connect(&dialog, &QDialog::finished, m_application.get(), &QCoreApplication::quit);
    dialog.show();
    QApplication::exec();
    return false;
}

}  // namespace morvane
