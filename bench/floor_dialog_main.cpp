// The least a Qt dialog program does: the floor the calculator's start-up is measured against.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    QLabel label(QStringLiteral("Floor"), &dialog);
    dialog.exec();
    return 0;
}
