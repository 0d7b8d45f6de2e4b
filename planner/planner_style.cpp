/*
 * Puts a style in front of the application's own that changes one thing: the two tool bar
 * extension arrows are handed out as icons without pixels. The engine of such an icon remembers
 * the base style, the arrow and the direction; the first request to paint or measure it loads the
 * real icon, which the engine then keeps. Other icons come from the base style at once.
 */
#include "planner/planner_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <optional>

namespace morvane {
namespace {

// An icon that asks the style for its pixels the first time they are needed.
class DeferredStyleIconEngine : public QIconEngine {
public:
    DeferredStyleIconEngine(QStyle* style, QStyle::StandardPixmap pixmap,
                            Qt::LayoutDirection direction)
        : style_(style), pixmap_(pixmap), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStyleIconEngine(*this); }
    QString key() const override { return QStringLiteral("morvane-deferred-style-icon"); }

private:
    const QIcon& icon() {
        if (!icon_) {
            // The arrow points the way the bar is laid out.
            QStyleOption option;
            option.direction = direction_;
            // The pointer is null once the style is deleted; an empty icon then takes the arrow's
            // place and is kept like a loaded one.
            icon_ = style_ ? style_->standardIcon(pixmap_, &option) : QIcon();
        }
        return *icon_;
    }

    QPointer<QStyle> style_;  // the style this one stands in front of
    QStyle::StandardPixmap pixmap_;
    Qt::LayoutDirection direction_;
    std::optional<QIcon> icon_;
};

class PlannerStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (pixmap == SP_ToolBarHorizontalExtensionButton ||
            pixmap == SP_ToolBarVerticalExtensionButton) {
            const Qt::LayoutDirection direction =
                option != nullptr ? option->direction : QGuiApplication::layoutDirection();
            // The engine gets the base style, as asking this one again would return another
            // deferred icon, without end. The option is not kept, only the direction read from it.
            return QIcon(new DeferredStyleIconEngine(baseStyle(), pixmap, direction));
        }
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
};

}  // namespace

void UsePlannerStyle() {
    // The base style is made anew from the current one's name, since setStyle deletes the style it
    // replaces. The application object must exist by now.
    QApplication::setStyle(new PlannerStyle(QApplication::style()->name()));
}

}  // namespace morvane
