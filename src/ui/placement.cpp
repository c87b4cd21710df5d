// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vedholt::ui {

QMargins FrameMargins(const QWidget &window)
{
    // The widget's own frame geometry is the frame as it stood at the window's last move or resize;
    // a frame the window system puts round the window where it stands is known to the native window
    // alone.
    const QWindow *native = window.windowHandle();
    return native ? native->frameMargins() : QMargins();
}

void centreOnScreen(QWidget &window, const QWidget *frameLike)
{
    const QScreen *screen = frameLike ? frameLike->screen() : window.screen();
    if (!screen)
        return;
    QMargins frame = FrameMargins(window);
    if (frame.isNull() && frameLike)
        frame = FrameMargins(*frameLike);
    const QRect available = screen->availableGeometry();
    const QSize outer = window.size().grownBy(frame);
    const QPoint frameTopLeft(
        std::max(available.left(), available.left() + (available.width() - outer.width()) / 2),
        std::max(available.top(), available.top() + (available.height() - outer.height()) / 2));
    // The client area is placed, not the frame: before a window is mapped, X11 reads a position as
    // the client's.
    window.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

QSize RoomOnScreen(const QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return window.size();
    return screen->availableGeometry().size().shrunkBy(FrameMargins(window));
}

namespace {

void placeBeside(QWidget &window, const QWidget &main, int minimumWidth, int preferredWidth)
{
    const QRect frame = main.frameGeometry();
    const QRect screen = main.screen() ? main.screen()->availableGeometry() : frame;
    const int frameExtra = frame.width() - main.width();
    const int roomRight = screen.right() - frame.right() - frameExtra;
    const int roomLeft = frame.left() - screen.left() - frameExtra;
    const int room = std::max(roomRight, roomLeft);
    window.resize(std::clamp(room, minimumWidth, preferredWidth), main.height());
    const int left = roomRight >= roomLeft
        ? std::min(frame.right() + 1, screen.right() - window.width() - frameExtra)
        : std::max(frame.left() - window.width() - frameExtra, screen.left());
    window.move(left, frame.top());
}

} // namespace

void showBeside(QWidget &window, const QWidget &main, bool &placed, int minimumWidth, int preferredWidth)
{
    if (!placed) {
        placed = true;
        placeBeside(window, main, minimumWidth, preferredWidth);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace vedholt::ui
