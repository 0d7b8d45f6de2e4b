#include "dialog_builder.h"

#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "display_text.h"
#include "window_placement.h"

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
    icon->setPixmap(QPixmap(ToDisplayText(control.text)));
    return icon;
}

QWidget* CreateControl(const ControlTemplate& control, QDialog& dialog) {
    switch (control.kind) {
        case ControlKind::Label:
            return CreateLabel(ToDisplayText(control.text), dialog);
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

// The template gives a drop-down list the height of its opened list; the closed box keeps the
// toolkit's height, and the opened list shows as many entries as fit the template's height.
void PlaceDropDownList(QComboBox& list, QRect area) {
    const int closedHeight = list.sizeHint().height();
    const int entryHeight = std::max(1, list.fontMetrics().height());
    list.setMaxVisibleItems(std::max(1, (area.height() - closedHeight) / entryHeight));
    area.setHeight(closedHeight);
    list.setGeometry(area);
}

void PlaceControl(QWidget& widget, const ControlTemplate& control, const DialogUnits& units) {
    const QRect area = units.ToPixels(control.x, control.y, control.width, control.height);
    if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        PlaceDropDownList(*list, area);
    } else if (control.kind == ControlKind::Icon) {
        // An icon control takes the size of its image, whatever the template says.
        widget.setGeometry(QRect(area.topLeft(), widget.sizeHint()));
    } else {
        widget.setGeometry(area);
    }
}

}  // namespace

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
    return QStringLiteral("control%1").arg(id);
}

void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    dialog.setWindowFlags(WindowFlagsOf(dialogTemplate));
    dialog.setWindowTitle(ToDisplayText(dialogTemplate.caption));
    dialog.setFont(QFont(ToDisplayText(dialogTemplate.fontFamily), dialogTemplate.pointSize));
    const DialogUnits units = DialogUnitsOf(dialog);
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, dialog);
        if (control.id != kNoId) {
            widget->setObjectName(ControlName(control.id));
        }
        PlaceControl(*widget, control, units);
    }
    dialog.setFixedSize(units.ToPixelsX(dialogTemplate.width),
                        units.ToPixelsY(dialogTemplate.height));
    PlaceByFrameWhenShown(dialog);
}

}  // namespace morvane
