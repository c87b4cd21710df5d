// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/codes.h"

#include "deal/auction.h"
#include "deal/vocabulary.h"

namespace vedholt::formats {

using namespace vedholt::deal;

QString CallCode(const deal::Call &call, const CallCodes &codes)
{
    switch (call.kind) {
    case deal::Call::Kind::Bid:
        return QString::number(call.level) + codes.strains[deal::IndexOf(call.strain)];
    case deal::Call::Kind::Pass:
        return codes.pass;
    case deal::Call::Kind::Double:
        return codes.doubled;
    case deal::Call::Kind::Redouble:
        return codes.redoubled;
    case deal::Call::Kind::Unknown:
        break;
    }
    return codes.unknown;
}

QString CardCode(const deal::Card &card)
{
    return deal::SuitCodes[static_cast<qsizetype>(card.suit)] + deal::Ranks[card.rank];
}

void AppendCall(QString &auction, const QString &call)
{
    if (!auction.isEmpty())
        auction += u' ';
    auction += call;
}

std::optional<QString> NonEmpty(const QString &auction)
{
    if (auction.isEmpty())
        return std::nullopt;
    return auction;
}

std::optional<QString> PrintedCard(QStringView word)
{
    if (const auto card = deal::ReadCard(word))
        return deal::Words().card(*card);
    return std::nullopt;
}

} // namespace vedholt::formats
