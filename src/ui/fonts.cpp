// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

void installFonts()
{
    // A listed Tahoma needs nothing more, so the files below are only added when fontconfig does
    // not already offer the family.
    if (QFontDatabase::families().contains(u"Tahoma"_s))
        return;
    for (const QString &path :
        { u"/usr/share/wine/fonts/tahoma.ttf"_s, u"/usr/share/wine/fonts/tahomabd.ttf"_s }) {
        // Each missing file is skipped, leaving that face to Qt's usual fallback.
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QFont pixelFont(const QString &family, int pixelHeight, bool bold)
{
    // A family the system lacks still gives a font; Qt substitutes another when it is matched.
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace vedholt::ui
