// The calculator's window written out by hand: the same 27 controls in the same order, with the
// English captions and the same list entries, at the pixel places the dialog takes with the
// default 9-point font at 96 dots an inch. No template, settings, language files, icon, placement
// or style of our own: the floor the calculator's start-up is measured against.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogues.h"

namespace {

enum class Kind { Label, Separator, List, Edit, Button };

struct Control {
    Kind kind;
    const char* text;
    QRect place;
    int buddy;  // index of the control a caption names; -1 for none
};

const QString kSeparator(117, u'-');

// Template order, which is the tab order.
const std::array<Control, 27> kControls = {{
    {Kind::Label, "&Resolution", {19, 126, 93, 14}, 1},
    {Kind::List, "", {116, 119, 140, 22}, -1},
    {Kind::Label, "&Quality", {19, 173, 88, 14}, 3},
    {Kind::List, "", {116, 168, 140, 22}, -1},
    {Kind::Label, "&Frame rate", {264, 124, 74, 14}, 5},
    {Kind::List, "", {340, 119, 131, 22}, -1},
    {Kind::Label, "&Video format", {18, 82, 95, 16}, 7},
    {Kind::List, "", {116, 75, 140, 22}, -1},
    {Kind::Edit, "", {340, 217, 60, 25}, -1},
    {Kind::Label, "KB", {403, 222, 68, 14}, -1},
    {Kind::List, "", {25, 26, 54, 22}, -1},
    {Kind::Label, "&Year", {25, 5, 32, 14}, 10},
    {Kind::List, "", {130, 26, 54, 22}, -1},
    {Kind::Label, "&Month", {130, 5, 49, 14}, 12},
    {Kind::List, "", {226, 26, 54, 22}, -1},
    {Kind::Label, "&Day", {226, 5, 35, 14}, 14},
    {Kind::List, "", {320, 26, 54, 22}, -1},
    {Kind::Label, "&Hour", {320, 4, 40, 14}, 16},
    {Kind::List, "", {417, 26, 54, 22}, -1},
    {Kind::Label, "Mi&nute", {417, 4, 44, 14}, 18},
    {Kind::Separator, "", {12, 54, 537, 14}, -1},
    {Kind::Label, "&Storage", {284, 222, 53, 14}, 8},
    {Kind::Label, "&I-frame gap", {264, 173, 70, 14}, 23},
    {Kind::List, "", {340, 168, 131, 22}, -1},
    {Kind::Button, "&Calculate", {19, 210, 187, 39}, -1},
    {Kind::List, "", {340, 74, 131, 22}, -1},
    {Kind::Label, "C&odec", {264, 79, 70, 14}, 25},
}};

QLabel* CreateLabel(const QString& text, QDialog& dialog) {
    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* Create(const Control& control, QDialog& dialog) {
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
        case Kind::Label:
            return CreateLabel(text, dialog);
        case Kind::Separator:
            return CreateLabel(kSeparator, dialog);
        case Kind::List:
            return new QComboBox(&dialog);
        case Kind::Edit:
            return new QLineEdit(&dialog);
        case Kind::Button: {
            auto* button = new QPushButton(text, &dialog);
            button->setAutoDefault(false);
            return button;
        }
    }
    return nullptr;
}

QStringList ToStringList(std::span<const std::string_view> texts) {
    QStringList list;
    for (const std::string_view text : texts) {
        list.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return list;
}

QStringList ToStringList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

void Fill(QWidget* control, const QStringList& entries) {
    auto* list = static_cast<QComboBox*>(control);
    list->addItems(entries);
    list->setCurrentIndex(0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::WindowMinimizeButtonHint);
    dialog.setWindowTitle(QStringLiteral("Video storage calculator"));
    QFont font = dialog.font();
    font.setPointSize(9);
    dialog.setFont(font);

    std::vector<QWidget*> controls;
    for (const Control& control : kControls) {
        QWidget* widget = Create(control, dialog);
        widget->setGeometry(control.place);
        controls.push_back(widget);
    }
    for (std::size_t index = 0; index < kControls.size(); ++index) {
        if (kControls[index].buddy >= 0) {
            static_cast<QLabel*>(controls[index])->setBuddy(controls[kControls[index].buddy]);
        }
    }
    Fill(controls[10], ToStringList(morvane::kYears.range.Texts()));
    Fill(controls[12], ToStringList(morvane::kMonths.range.Texts()));
    Fill(controls[14], ToStringList(morvane::kDays.range.Texts()));
    Fill(controls[16], ToStringList(morvane::kHours.range.Texts()));
    Fill(controls[18], ToStringList(morvane::kMinutes.range.Texts()));
    Fill(controls[7], ToStringList(morvane::VideoStandardLabels()));
    Fill(controls[25], ToStringList(morvane::CodecLabels()));
    Fill(controls[1], ToStringList(morvane::ResolutionLabels(0)));
    Fill(controls[5], ToStringList(morvane::FrameRateRange(0).Texts()));
    Fill(controls[3], ToStringList(morvane::QualityNames()));
    Fill(controls[23], ToStringList(morvane::kIntervalRange.Texts()));

    dialog.setFixedSize(494, 259);
    // Shown as the calculator is: an ordinary window, the program ending when it closes.
    dialog.show();
    return QApplication::exec();
}
