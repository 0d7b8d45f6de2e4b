#include "planner/asked_replacement.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include "planner/planner_texts.h"

namespace morvane {
namespace {

bool MayReplaceReadOnly(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Question, PlannerText("Planner.ReadOnlyTitle"),
                    PlannerText("Planner.ReadOnlyText").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("readOnlyBox"));
    box.setTextFormat(Qt::PlainText);  // a file name may look like markup
    box.button(QMessageBox::Yes)->setText(PlannerText("Planner.ReplaceButton"));
    box.button(QMessageBox::Cancel)->setText(PlannerText("Planner.CancelButton"));
    // Keeping the file as it is is the safe answer to a hasty Enter.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

Replacement ReplaceAsking(QWidget* parent, const QString& path, std::string_view bytes) {
    const std::string file = QFile::encodeName(path).toStdString();
    Replacement replacement = ReplaceFile(file, bytes);
    if (replacement.outcome == Replacement::Outcome::ReadOnly && MayReplaceReadOnly(parent, path)) {
        replacement = ReplaceFile(file, bytes, ReadOnlyFiles::Replace);
    }
    return replacement;
}

QString ReasonText(const std::string& reason) {
    return QString::fromLocal8Bit(reason.c_str());
}

}  // namespace morvane
