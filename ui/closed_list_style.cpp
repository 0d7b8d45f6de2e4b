#include "closed_list_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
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
        const QRect area = part == SC_ComboBoxArrow
                               ? QRect(inside.right() + 1 - kArrowWidth, inside.top(), kArrowWidth,
                                       inside.height())
                               : inside.adjusted(0, 0, -kArrowWidth, 0);
        return visualRect(option->direction, option->rect, area);
    }
};

}  // namespace

QStyle* ClosedListStyle() {
    static QStyle* const style = [] {
        // Built on the style the application runs with, as chosen by -style.
        auto* proxy =
            new ClosedListProxyStyle(QStyleFactory::create(QApplication::style()->name()));
        proxy->setParent(QCoreApplication::instance());
        return proxy;
    }();
    return style;
}

}  // namespace morvane
