/*
 * Checks that installing the planner's style wraps the application's current style in a proxy
 * instead of replacing it, and that standard icons still come out pixel for pixel as that style
 * draws them. A second, unwrapped instance of the same style serves as the reference. The chosen
 * name has to be read before the wrapping, since both the reference and the clean-up are made from
 * it.
 */
#include "planner/planner_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

namespace morvane {
namespace {

QImage IconImage(const QStyle& style, QStyle::StandardPixmap pixmap,
                 Qt::LayoutDirection direction) {
    QStyleOption option;
    option.direction = direction;
    return style.standardIcon(pixmap, &option).pixmap(16, 16).toImage();
}

// The bars' extension arrows are loaded late, but must look as the chosen style draws them.
TEST(PlannerStyle, KeepsTheChosenStyleAndItsExtensionArrows) {
    const QString chosen = QApplication::style()->name();
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(chosen));
    UsePlannerStyle();
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), chosen);
    for (const QStyle::StandardPixmap pixmap :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogOkButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const QImage shown = IconImage(*QApplication::style(), pixmap, direction);
            EXPECT_FALSE(shown.isNull());
            EXPECT_EQ(shown, IconImage(*plain, pixmap, direction))
                << "pixmap " << pixmap << ", direction " << direction;
        }
    }
    // The application outlives this test, so without this step later tests in the same process
    // would run with the proxy.
    QApplication::setStyle(QStyleFactory::create(chosen));
}

}  // namespace
}  // namespace morvane
