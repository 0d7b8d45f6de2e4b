#include "about_dlg.h"

#include "dialog_builder.h"
#include "dialog_templates.h"

namespace morvane {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, kAboutTemplate);
}

}  // namespace morvane
