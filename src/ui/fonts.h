// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace vedholt::ui {

// Makes "Tahoma" resolve to a real Tahoma-compatible face where the system has one that fontconfig
// does not list (Debian's fonts-wine keeps its Tahoma out of fontconfig's path). Call once at start.
void installFonts();

// A font of the given family and character height in pixels, independent of the screen's dpi.
QFont pixelFont(const QString &family, int pixelHeight, bool bold = false);

} // namespace vedholt::ui
