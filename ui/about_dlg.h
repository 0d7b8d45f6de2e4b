#pragma once

#include <QDialog>

namespace morvane {

// Names the product and its version. Its texts are shown as they stand, never translated.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace morvane
