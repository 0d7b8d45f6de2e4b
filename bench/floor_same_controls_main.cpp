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

QStringList ToStringList(std::span<const std::string_view> texts) {
    QStringList list;
    for (const std::string_view text : texts) {
        // A string_view need not end in a null character, so the length is passed along.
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

// The entries each list starts with: PAL's where they depend on the video format.
QStringList Years() {
    return ToStringList(morvane::kYears.range.Texts());
}
QStringList Months() {
    return ToStringList(morvane::kMonths.range.Texts());
}
QStringList Days() {
    return ToStringList(morvane::kDays.range.Texts());
}
QStringList Hours() {
    return ToStringList(morvane::kHours.range.Texts());
}
QStringList Minutes() {
    return ToStringList(morvane::kMinutes.range.Texts());
}
QStringList VideoFormats() {
    return ToStringList(morvane::VideoStandardLabels());
}
QStringList Codecs() {
    return ToStringList(morvane::CodecLabels());
}
QStringList Resolutions() {
    // 0 is the index main selects in the video format list, so these labels, and the frame rates
    // below, belong to the format shown.
    return ToStringList(morvane::ResolutionLabels(0));
}
QStringList FrameRates() {
    return ToStringList(morvane::FrameRateRange(0).Texts());
}
QStringList Qualities() {
    return ToStringList(morvane::QualityNames());
}
QStringList Intervals() {
    return ToStringList(morvane::kIntervalRange.Texts());
}

// A Separator is made as a label full of hyphens, which is why it needs no widget class of its
// own.
enum class Kind { Label, Separator, List, Edit, Button };

// One row of the window's table. main uses kind, text and place to make the widget, then applies
// buddy and entries in a second pass, when all the widgets exist.
struct Control {
    Kind kind;
    const char* text;
    QRect place;
    // A position in kControls, or -1 for none: "&Resolution" holds 1, the list right after it.
    // Inserting or moving a row shifts these numbers, so they must be corrected with it.
    int buddy = -1;                      // index of the control a caption names
    // A function rather than a finished list, so the strings are made when main fills the box and
    // not while kControls is initialised.
    QStringList (*entries)() = nullptr;  // a list's entries
};

// Template order, which is the tab order.
const std::array<Control, 27> kControls = {{
    {Kind::Label, "&Resolution", {19, 126, 93, 14}, 1},
    {Kind::List, "", {116, 119, 140, 22}, -1, Resolutions},
    {Kind::Label, "&Quality", {19, 173, 88, 14}, 3},
    {Kind::List, "", {116, 168, 140, 22}, -1, Qualities},
    {Kind::Label, "&Frame rate", {264, 124, 74, 14}, 5},
    {Kind::List, "", {340, 119, 131, 22}, -1, FrameRates},
    {Kind::Label, "&Video format", {18, 82, 95, 16}, 7},
    {Kind::List, "", {116, 75, 140, 22}, -1, VideoFormats},
    {Kind::Edit, "", {340, 217, 60, 25}},
    {Kind::Label, "KB", {403, 222, 68, 14}},
    {Kind::List, "", {25, 26, 54, 22}, -1, Years},
    {Kind::Label, "&Year", {25, 5, 32, 14}, 10},
    {Kind::List, "", {130, 26, 54, 22}, -1, Months},
    {Kind::Label, "&Month", {130, 5, 49, 14}, 12},
    {Kind::List, "", {226, 26, 54, 22}, -1, Days},
    {Kind::Label, "&Day", {226, 5, 35, 14}, 14},
    {Kind::List, "", {320, 26, 54, 22}, -1, Hours},
    {Kind::Label, "&Hour", {320, 4, 40, 14}, 16},
    {Kind::List, "", {417, 26, 54, 22}, -1, Minutes},
    {Kind::Label, "Mi&nute", {417, 4, 44, 14}, 18},
    {Kind::Separator, "", {12, 54, 537, 14}},
    {Kind::Label, "&Storage", {284, 222, 53, 14}, 8},
    {Kind::Label, "&I-frame gap", {264, 173, 70, 14}, 23},
    {Kind::List, "", {340, 168, 131, 22}, -1, Intervals},
    {Kind::Button, "&Calculate", {19, 210, 187, 39}},
    {Kind::List, "", {340, 74, 131, 22}, -1, Codecs},
    {Kind::Label, "C&odec", {264, 79, 70, 14}, 25},
}};

QLabel* CreateLabel(const QString& text, QDialog& dialog) {
    auto* label = new QLabel(text, &dialog);
    // Keeps QLabel from guessing whether a caption is rich text.
    label->setTextFormat(Qt::PlainText);
    // QLabel centres its text vertically by default; the places in the table count from the top
    // edge.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Makes the bare widget for one row. The dialog is its parent and deletes it, so callers keep
// plain pointers.
QWidget* Create(const Control& control, QDialog& dialog) {
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
        case Kind::Label:
            return CreateLabel(text, dialog);
        case Kind::Separator:
            // The row's own text is not used; the line is 117 hyphens.
            return CreateLabel(QString(117, u'-'), dialog);
        case Kind::List:
            return new QComboBox(&dialog);
        case Kind::Edit:
            return new QLineEdit(&dialog);
        case Kind::Button: {
            auto* button = new QPushButton(text, &dialog);
            // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could
            // then press this one from another control.
            button->setAutoDefault(false);
            return button;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // With CustomizeWindowHint the window asks for just the hints listed, so there is no maximise
    // button, in keeping with the fixed size set below.
    QDialog dialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::WindowMinimizeButtonHint);
    dialog.setWindowTitle(QStringLiteral("Video storage calculator"));
    QFont font = dialog.font();
    // Set before the controls are created, as they take their font from the dialog and the table's
    // places are meant for this size.
    font.setPointSize(9);
    dialog.setFont(font);

    // Parallel to kControls: the widget at an index belongs to the row at that index, which the
    // buddy numbers rely on.
    std::vector<QWidget*> controls;
    for (const Control& control : kControls) {
        QWidget* widget = Create(control, dialog);
        widget->setGeometry(control.place);
        controls.push_back(widget);
    }
    // A separate pass, because a buddy may come later in the table: row 0 names row 1, while row
    // 21 names row 8.
    for (std::size_t index = 0; index < kControls.size(); ++index) {
        const Control& control = kControls[index];
        if (control.buddy >= 0) {
            // The cast holds because only Label rows carry a buddy.
            static_cast<QLabel*>(controls[index])->setBuddy(controls[control.buddy]);
        }
        if (control.entries != nullptr) {
            // Likewise, only List rows carry entries.
            auto* list = static_cast<QComboBox*>(controls[index]);
            list->addItems(control.entries());
            list->setCurrentIndex(0);
        }
    }
    // The separator starts at 12 and is 537 wide, so it would end at 549 and is cut off by the
    // window's right edge at 494.
    dialog.setFixedSize(494, 259);
    // Shown as the calculator is: an ordinary window, the program ending when it closes.
    dialog.show();
    return QApplication::exec();
}
