// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/shownhands.h"

using namespace Qt::StringLiterals;

namespace vedholt::deal {

std::optional<ShownHands> ReadShownHands(QStringView letters)
{
    ShownHands shown;
    shown.bySeat.fill(false);
    for (const QChar c : letters) {
        switch (c.toUpper().unicode()) {
        case u'N':
            shown.setShown(Seat::North, true);
            break;
        case u'Ø':
        case u'E':
            shown.setShown(Seat::East, true);
            break;
        case u'S':
            shown.setShown(Seat::South, true);
            break;
        case u'V':
        case u'W':
            shown.setShown(Seat::West, true);
            break;
        default:
            return std::nullopt;
        }
    }
    return shown;
}

QString ShownHandsLetters(const ShownHands &shown)
{
    static const QString letters = u"NØSV"_s;
    QString named;
    for (const Seat seat : Seats) {
        if (shown.shows(seat))
            named += letters[static_cast<qsizetype>(seat)];
    }
    return named;
}

} // namespace vedholt::deal
