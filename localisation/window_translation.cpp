#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMetaProperty>
#include <QWidget>
#include <cstring>

#include "localisation/display_text.h"
#include "localisation/multi_language.h"

namespace morvane {
namespace {

QString Translated(const QString& text) {
    return ToDisplayText(CMultiLanguage::TranslateText(ToTextBytes(text)));
}

// Edit fields hold the user's data, not captions. The class is compared exactly, as the original
// platform compared framework class names; an IP-address field is a QLineEdit here too.
bool IsEditField(const QWidget& child) {
    return std::strcmp(child.metaObject()->className(), "QLineEdit") == 0;
}

// Other controls carry their caption, if any, in the "text" property; a control without one (a
// drop-down list, a frame) has no caption to translate.
void TranslateTextProperty(QWidget& child) {
    const QMetaObject& meta = *child.metaObject();
    const int index = meta.indexOfProperty("text");
    if (index < 0) {
        return;
    }
    const QMetaProperty text = meta.property(index);
    if (text.isWritable() && text.metaType() == QMetaType::fromType<QString>()) {
        text.write(&child, Translated(text.read(&child).toString()));
    }
}

// Labels and buttons, the controls a dialog's captions are on, are asked directly, and a drop-down
// list has no caption: looking the property up by name costs more than the rest of the
// translation.
void TranslateChildText(QWidget& child) {
    if (auto* label = qobject_cast<QLabel*>(&child)) {
        label->setText(Translated(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&child)) {
        button->setText(Translated(button->text()));
    } else if (qobject_cast<QComboBox*>(&child) == nullptr) {
        TranslateTextProperty(child);
    }
}

}  // namespace

void CMultiLanguage::TranslateWindowTexts(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    const QString caption = window->windowTitle();
    if (!caption.isEmpty()) {
        window->setWindowTitle(Translated(caption));
    }
    // Owned windows such as an open message box are no controls of this window.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !IsEditField(*child)) {
            TranslateChildText(*child);
        }
    }
}

}  // namespace morvane
