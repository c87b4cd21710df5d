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

std::optional<ContractCode> ReadContractCode(QStringView code)
{
    if (code.size() < 2 || code[0] < u'1' || code[0] > u'7')
        return std::nullopt;
    ContractCode contract;
    contract.level = code[0].unicode() - u'0';
    QStringView rest = code.sliced(1);
    const QChar strain = rest[0].toUpper();
    if (strain == u'N') {
        contract.strain = deal::Strain::NoTrump;
        rest = rest.sliced(rest.size() > 1 && rest[1].toUpper() == u'T' ? 2 : 1);
    } else if (const qsizetype suit = deal::SuitCodes.indexOf(strain); suit >= 0) {
        contract.strain = deal::StrainOf(deal::Suits[static_cast<std::size_t>(suit)]);
        rest = rest.sliced(1);
    } else {
        return std::nullopt;
    }
    if (rest.compare(u"X", Qt::CaseInsensitive) == 0)
        contract.doubled = 1;
    else if (rest.compare(u"XX", Qt::CaseInsensitive) == 0)
        contract.doubled = 2;
    else if (!rest.isEmpty())
        return std::nullopt;
    return contract;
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
