/*
 * Works out where a window's frame belongs and moves the window there. An event filter does this
 * on show, then compares the current frame margins with those last used and places the window
 * again only if they differ. The position is computed for the whole frame, then shifted by the
 * margins to place the client area.
 */
#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace morvane {
namespace {

// The window manager tells the frame's size some time after the window is mapped.
QMargins FrameMarginsOf(const QWidget& window) {
    // Before the native window exists there is no handle, and the margins count as zero.
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

QRect WorkAreaOf(const QScreen* screen) {
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QPoint FramePosition(const QWidget& window, QSize frameSize) {
    const QWidget* owner =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (owner == nullptr) {
        return CentredIn(frameSize, WorkAreaOf(QGuiApplication::primaryScreen()));
    }
    const QRect workArea = WorkAreaOf(owner->screen());
    if (owner->isMinimized()) {
        return CentredIn(frameSize, workArea);
    }
    const QRect overOwner(CentredIn(frameSize, owner->frameGeometry()), frameSize);
    return MovedInside(overOwner, workArea);
}

// Places its window on show and whenever the frame margins it placed with turn out different.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool shown = type == QEvent::Show;
        if (watched == &m_window && (shown || type == QEvent::Move || type == QEvent::Paint)) {
            const QMargins margins = FrameMarginsOf(m_window);
            if (shown || margins != m_placedWith) {
                // Stored before setGeometry, whose move event can come back through this filter:
                // the margins then match and nothing is placed twice.
                m_placedWith = margins;
                // The client area is placed: the toolkit's own frame size may lag behind.
                const QPoint frame = FramePosition(m_window, m_window.size().grownBy(margins));
                // A frame at (100, 50) with margins of 4 left and 30 top puts the client area at
                // (104, 80).
                m_window.setGeometry(
                    QRect(frame + QPoint(margins.left(), margins.top()), m_window.size()));
            }
        }
        return false;
    }

private:
    QWidget& m_window;
    QMargins m_placedWith;
};

}  // namespace

QPoint CentredIn(QSize frameSize, const QRect& area) {
    return {area.left() + (area.width() - frameSize.width()) / 2,
            area.top() + (area.height() - frameSize.height()) / 2};
}

QPoint MovedInside(const QRect& frame, const QRect& area) {
    // right() is left plus width minus 1, hence the + 1. In an area 1920 wide from 0, a frame 800
    // wide at 1500 moves to 1120; one 2000 wide would get -80, which the outer max raises to 0.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

void PlaceByFrameWhenShown(QWidget& window) {
    window.installEventFilter(new FramePlacement(window));
}

}  // namespace morvane
