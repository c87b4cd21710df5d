// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMargins;
class QSize;
class QWidget;

namespace vedholt::ui {

// Centres a top-level window on its screen, frame included. Until the window system has told a
// window its frame (before it is first shown), the frame of frameLike stands in for it. On a screen
// shorter than the window the title bar stays on the screen, where the window can still be grabbed.
void centreOnScreen(QWidget &window, const QWidget *frameLike = nullptr);

// The size a top-level window's client area (menu bar included) may have on its screen: the screen's
// available area less the window system's frame, as far as it has told us.
QSize RoomOnScreen(const QWidget &window);

// The window system's frame round a window's client area, as far as it has told us: none until then,
// and none for a window without a frame.
QMargins FrameMargins(const QWidget &window);

// Shows a window of its own beside the main window and raises it. The first time (placed false; it is
// set) the window is put beside the main window, as tall, on the side with more room: as wide as that
// room allows between minimumWidth and preferredWidth, and over the main window's edge only on a
// screen too small for both; later it stays where the writer put it.
void showBeside(QWidget &window, const QWidget &main, bool &placed, int minimumWidth, int preferredWidth);

} // namespace vedholt::ui
