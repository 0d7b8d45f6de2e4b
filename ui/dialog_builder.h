#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

#include "ui/dialog_template.h"

class QDialog;
class QFont;

namespace morvane {

// Dialog units follow the dialog font: a quarter of the average letter width across, an eighth of
// the line height down.
struct DialogUnits {
    int horizontalBase;
    int verticalBase;

    int ToPixelsX(int x) const { return (x * horizontalBase + 2) / 4; }
    int ToPixelsY(int y) const { return (y * verticalBase + 4) / 8; }
    QRect ToPixels(int x, int y, int width, int height) const;
};

DialogUnits DialogUnitsOf(const QWidget& dialog);

// Gives dialog the template's caption, font, window buttons and fixed size, and creates its
// controls in template order; returns them in that order. The dialog places itself by its frame
// when shown.
std::vector<QWidget*> BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// Gives each control that takes the focus the name a person reads beside it: the caption to its
// left on its row, else the one above it; a button its own text; a caption its text. All without
// their "&" marks. Call once the texts are translated.
void NameControlsByTheirCaptions(const QDialog& dialog, const DialogTemplate& dialogTemplate);

// A caption as read aloud: "&" marks dropped, "&&" as one "&".
QString WithoutMnemonics(const QString& caption);

// The object name of the control with that id.
QString ControlName(int id);

template <typename Control>
Control* FindControl(const QWidget& dialog, int id) {
    return dialog.findChild<Control*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

// The control with that id among those BuildDialog made from dialogTemplate, without a search
// by name.
template <typename Control>
Control* ControlWithId(std::span<QWidget* const> controls, const DialogTemplate& dialogTemplate,
                       int id) {
    const std::span<const ControlTemplate> templates = dialogTemplate.controls;
    for (std::size_t index = 0; index < controls.size() && index < templates.size(); ++index) {
        if (templates[index].id == id) {
            return qobject_cast<Control*>(controls[index]);
        }
    }
    return nullptr;
}

}  // namespace morvane
