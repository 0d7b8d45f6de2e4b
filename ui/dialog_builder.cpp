#include "ui/dialog_builder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "localisation/display_text.h"
#include "ui/closed_list_style.h"
#include "ui/separator_line.h"
#include "ui/window_placement.h"

namespace morvane {
namespace {

Qt::WindowFlags WindowFlagsOf(const DialogTemplate& dialogTemplate) {
    // Without the customize hint the toolkit would add a maximise button.
    Qt::WindowFlags flags = (dialogTemplate.applicationWindow ? Qt::Window : Qt::Dialog) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogTemplate.minimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

// Looked up in the list of families: the font system's own check resolves the name as an alias
// first, which costs about as much as making all the dialog's controls. A template names a family,
// not an alias.
bool SystemHasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The template's font at its size or, when the system lacks that family, the application's font at
// that size: matching a missing family would search the system's whole fallback list for a
// stand-in, which costs more than making all the dialog's controls.
QFont DialogFontOf(const DialogTemplate& dialogTemplate) {
    QFont font = QApplication::font();
    const QString family = ToDisplayText(dialogTemplate.fontFamily);
    if (SystemHasFamily(family)) {
        font.setFamilies({family});
    }
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

QLabel* CreateLabel(const QString& text, QDialog& dialog) {
    auto* label = new QLabel(text, &dialog);
    // Captions come from language files: never interpret them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* CreatePushButton(const ControlTemplate& control, QDialog& dialog) {
    auto* button = new QPushButton(ToDisplayText(control.text), &dialog);
    // Otherwise the dialog would press the button for Enter wherever the focus is.
    button->setAutoDefault(control.kind == ControlKind::DefaultPushButton);
    button->setDefault(control.kind == ControlKind::DefaultPushButton);
    if (control.id == kIdOk) {
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    }
    return button;
}

QLabel* CreateIcon(const ControlTemplate& control, QDialog& dialog) {
    auto* icon = new QLabel(&dialog);
    // Naming the format spares probing every image plugin.
    icon->setPixmap(QPixmap(ToDisplayText(control.text), "PNG"));
    return icon;
}

QWidget* CreateControl(const ControlTemplate& control, QDialog& dialog) {
    switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::VerbatimLabel:
            return CreateLabel(ToDisplayText(control.text), dialog);
        case ControlKind::Separator:
            return new SeparatorLine(ToDisplayText(control.text), &dialog);
        case ControlKind::DropDownList:
            return new QComboBox(&dialog);
        case ControlKind::EditBox:
            return new QLineEdit(&dialog);
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            return CreatePushButton(control, dialog);
        case ControlKind::Icon:
            return CreateIcon(control, dialog);
    }
    Q_UNREACHABLE();
}

// A drop-down list's closed height and the height of an entry of its opened list, in pixels.
struct ListMetrics {
    int closedHeight;
    int entryHeight;
};

// The lists of a dialog are alike when they are made (the dialog's font and style, no entries
// yet), so the first one measured serves for all.
const ListMetrics& MeasuredOnce(std::optional<ListMetrics>& metrics, const QComboBox& list) {
    if (!metrics) {
        metrics = ListMetrics{list.sizeHint().height(), std::max(1, list.fontMetrics().height())};
    }
    return *metrics;
}

// The template gives a drop-down list the height of its opened list; the closed box keeps the
// toolkit's height, and the opened list shows as many entries as fit the template's height.
void PlaceDropDownList(QComboBox& list, QRect area, const ListMetrics& metrics) {
    list.setMaxVisibleItems(
        std::max(1, (area.height() - metrics.closedHeight) / metrics.entryHeight));
    area.setHeight(metrics.closedHeight);
    list.setGeometry(area);
}

void PlaceControl(QWidget& widget, const ControlTemplate& control, const DialogUnits& units,
                  std::optional<ListMetrics>& listMetrics) {
    const QRect area = units.ToPixels(control.x, control.y, control.width, control.height);
    if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        PlaceDropDownList(*list, area, MeasuredOnce(listMetrics, *list));
    } else if (control.kind == ControlKind::Icon) {
        // An icon control takes the size of its image, whatever the template says.
        widget.setGeometry(QRect(area.topLeft(), widget.sizeHint()));
    } else {
        widget.setGeometry(area);
    }
}

// The closed height of a drop-down list in dialog units, for telling which caption is beside it.
constexpr int kClosedListHeight = 14;

int RowHeight(const ControlTemplate& control) {
    return control.kind == ControlKind::DropDownList ? kClosedListHeight : control.height;
}

bool OnTheSameRow(const ControlTemplate& a, const ControlTemplate& b) {
    return a.y < b.y + RowHeight(b) && b.y < a.y + RowHeight(a);
}

bool InTheSameColumn(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

// Lists and edit boxes are read with a caption beside them; a button carries its own.
bool HasCaptionBeside(const ControlTemplate& control) {
    return control.kind == ControlKind::DropDownList || control.kind == ControlKind::EditBox;
}

// The caption a person reads beside a control: the nearest label to its left on its row, else the
// nearest label above it.
const ControlTemplate* CaptionOf(const ControlTemplate& control,
                                 const DialogTemplate& dialogTemplate) {
    const ControlTemplate* left = nullptr;
    const ControlTemplate* above = nullptr;
    for (const ControlTemplate& label : dialogTemplate.controls) {
        if (label.kind != ControlKind::Label) {
            continue;
        }
        if (OnTheSameRow(label, control) && label.x < control.x &&
            (left == nullptr || label.x > left->x)) {
            left = &label;
        } else if (InTheSameColumn(label, control) && label.y < control.y &&
                   (above == nullptr || label.y > above->y)) {
            above = &label;
        }
    }
    return left != nullptr ? left : above;
}

std::vector<QWidget*> ControlsInTemplateOrder(const QDialog& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            controls.push_back(child);
        }
    }
    return controls;
}

// The label a person reads beside the control at index, if any.
QLabel* CaptionLabelOf(std::size_t index, const std::vector<QWidget*>& controls,
                       const DialogTemplate& dialogTemplate) {
    const std::span<const ControlTemplate> templates = dialogTemplate.controls;
    if (!HasCaptionBeside(templates[index])) {
        return nullptr;
    }
    const ControlTemplate* caption = CaptionOf(templates[index], dialogTemplate);
    return caption != nullptr ? qobject_cast<QLabel*>(controls[caption - templates.data()])
                              : nullptr;
}

// A label's buddy is the control it captions: Alt with the label's shortcut letter focuses that
// control, and assistive tools read the caption with it. A label that captions nothing (a unit
// beside a value) is its own buddy, so that its "&" still marks a letter while the letter leads
// nowhere. Each label is given its buddy once: every change grabs its shortcut anew. Buddies leave
// the tab order as the template gives it.
void GiveLabelsTheirBuddies(const std::vector<QWidget*>& controls,
                            const DialogTemplate& dialogTemplate) {
    std::vector<QLabel*> captions(controls.size(), nullptr);
    for (std::size_t index = 0; index < controls.size(); ++index) {
        captions[index] = CaptionLabelOf(index, controls, dialogTemplate);
    }
    for (std::size_t index = 0; index < controls.size(); ++index) {
        auto* label = qobject_cast<QLabel*>(controls[index]);
        if (dialogTemplate.controls[index].kind == ControlKind::Label &&
            std::find(captions.begin(), captions.end(), label) == captions.end()) {
            label->setBuddy(label);
        }
    }
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (captions[index] != nullptr) {
            captions[index]->setBuddy(controls[index]);
        }
    }
}

}  // namespace

QString WithoutMnemonics(const QString& caption) {
    // Written into place: appending character by character costs more than naming the control.
    QString text(caption.size(), Qt::Uninitialized);
    QChar* end = text.data();
    for (qsizetype index = 0; index < caption.size(); ++index) {
        if (caption[index] == u'&' && ++index == caption.size()) {
            break;
        }
        *end++ = caption[index];
    }
    text.truncate(end - text.constData());
    return text;
}

void NameControlsByTheirCaptions(const QDialog& dialog, const DialogTemplate& dialogTemplate) {
    const std::vector<QWidget*> controls = ControlsInTemplateOrder(dialog);
    const std::span<const ControlTemplate> templates = dialogTemplate.controls;
    for (std::size_t index = 0; index < controls.size() && index < templates.size(); ++index) {
        QWidget& widget = *controls[index];
        if (templates[index].kind == ControlKind::Label) {
            widget.setAccessibleName(WithoutMnemonics(qobject_cast<QLabel*>(&widget)->text()));
        } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
            button->setAccessibleName(WithoutMnemonics(button->text()));
        } else if (const QLabel* caption = CaptionLabelOf(index, controls, dialogTemplate)) {
            widget.setAccessibleName(WithoutMnemonics(caption->text()));
        }
    }
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}

DialogUnits DialogUnitsOf(const QWidget& dialog) {
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF metrics(dialog.font(), &dialog);
    return {qRound(metrics.horizontalAdvance(kLetters) / kLetters.size()),
            dialog.fontMetrics().height()};
}

QString ControlName(int id) {
    return QStringLiteral("control") + QString::number(id);
}

std::vector<QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    UseClosedListStyle();
    dialog.setWindowFlags(WindowFlagsOf(dialogTemplate));
    dialog.setWindowTitle(ToDisplayText(dialogTemplate.caption));
    dialog.setFont(DialogFontOf(dialogTemplate));
    const DialogUnits units = DialogUnitsOf(dialog);
    std::vector<QWidget*> controls;
    std::optional<ListMetrics> listMetrics;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, dialog);
        if (control.id != kNoId) {
            widget->setObjectName(ControlName(control.id));
        }
        PlaceControl(*widget, control, units, listMetrics);
        controls.push_back(widget);
    }
    GiveLabelsTheirBuddies(controls, dialogTemplate);
    dialog.setFixedSize(units.ToPixelsX(dialogTemplate.width),
                        units.ToPixelsY(dialogTemplate.height));
    PlaceByFrameWhenShown(dialog);
    return controls;
}

}  // namespace morvane
