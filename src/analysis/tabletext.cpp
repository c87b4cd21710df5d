// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/tabletext.h"

#include "text/strings.h"

using namespace Qt::StringLiterals;

namespace vedholt::analysis::tabletext {

namespace {

const QString strainSigns[] = { u"UT"_s, u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s }; // by Strain
const QString seatLetters = u"NØSV"_s; // by deal::Seat

} // namespace

QString StrainSign(Strain strain)
{
    return strainSigns[static_cast<int>(strain)];
}

std::optional<Strain> StrainOfSign(QStringView sign)
{
    const auto known = std::find(std::begin(strainSigns), std::end(strainSigns), sign);
    if (known == std::end(strainSigns))
        return std::nullopt;
    return static_cast<Strain>(known - std::begin(strainSigns));
}

QString SeatLetter(deal::Seat seat)
{
    return seatLetters.sliced(static_cast<qsizetype>(seat), 1);
}

std::optional<deal::Seat> SeatOfLetter(QChar letter)
{
    const qsizetype seat = seatLetters.indexOf(letter);
    if (seat < 0)
        return std::nullopt;
    return deal::Seats[static_cast<std::size_t>(seat)];
}

QString SignedNumber(int n)
{
    return n > 0 ? u'+' + text::IntToStr(n) : text::IntToStr(n);
}

QString RightAligned(const QString &text, qsizetype width)
{
    return QString(std::max<qsizetype>(0, width - text.size()), u' ') + text;
}

} // namespace vedholt::analysis::tabletext
