/*
 * Builds the whole dialog from kAboutTemplate, whose OK button accepts it.
 */
#include "ui/about_dlg.h"

#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    BuildDialog(*this, kAboutTemplate);
}

}  // namespace morvane
