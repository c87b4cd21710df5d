// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/doubledummy.h"

#include <QString>
#include <QStringView>

#include <optional>

// The pieces the double-dummy table and the lead table are written and read back with.
namespace vedholt::analysis::tabletext {

inline constexpr int HandSize = 13;

// "UT", "♠", "♥", "♦", "♣"
QString StrainSign(Strain strain);
// The strain of one of those signs; nothing for any other text.
std::optional<Strain> StrainOfSign(QStringView sign);

// "N", "Ø", "S", "V"
QString SeatLetter(deal::Seat seat);
// The seat of one of those letters; nothing for any other character.
std::optional<deal::Seat> SeatOfLetter(QChar letter);

// "+2", "-1", "0"
QString SignedNumber(int n);

// The text with blanks before it to the width; a longer text whole.
QString RightAligned(const QString &text, qsizetype width);

} // namespace vedholt::analysis::tabletext
