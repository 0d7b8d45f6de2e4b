/*
 * Wraps the application's style in a proxy that works out the arrow and text rectangles of combo
 * boxes itself and leaves other parts to the base style.
 */
#include "ui/closed_list_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace morvane {
namespace {

// In pixels; the toolkit's own look spends about twice as much on the frame and the arrow.
constexpr int kFrameWidth = 1;
constexpr int kArrowWidth = 11;

class ClosedListProxyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
        const QRect inside =
            option->rect.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
        // QRect::right() is the last pixel inside, hence the + 1. In a box 80 wide at x 0, inside
        // spans 1 to 78, the arrow 68 to 78 and the text 1 to 67.
        const QRect area = part == SC_ComboBoxArrow
                               ? QRect(inside.right() + 1 - kArrowWidth, inside.top(), kArrowWidth,
                                       inside.height())
                               : inside.adjusted(0, 0, -kArrowWidth, 0);
        // The areas above assume left to right; this mirrors them for a right-to-left layout.
        return visualRect(option->direction, option->rect, area);
    }
};

}  // namespace

void UseClosedListStyle() {
    // BuildDialog calls this for each dialog, so a proxy already in place must not be wrapped
    // again.
    if (dynamic_cast<ClosedListProxyStyle*>(QApplication::style()) == nullptr) {
        // The proxy gets the style's name, not the object, because setStyle deletes the
        // application style it replaces.
        QApplication::setStyle(new ClosedListProxyStyle(QApplication::style()->name()));
    }
}

}  // namespace morvane
