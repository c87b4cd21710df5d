// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/codes.h"

#include "deal/auction.h"
#include "deal/vocabulary.h"

#include <QStringList>

#include <algorithm>

namespace vedholt::formats {

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

// A bid is its level as digits followed by the form's strain code, found by the strain's index, so
// level 3 with a strains entry of "NT" gives "3NT". Pass, double and redouble each take their own
// field, and Unknown leaves the switch to fall through to codes.unknown.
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
    // At least two characters are required so that a strain letter always follows the level, and
    // only the digits 1 to 7 count as a level. For example, "3nTxx" gives level 3 and strain
    // NoTrump, and the rest "xx" makes doubled 2.
    if (code.size() < 2 || code[0] < u'1' || code[0] > u'7')
        return std::nullopt;
    ContractCode contract;
    contract.level = code[0].unicode() - u'0';
    QStringView rest = code.sliced(1);
    const QChar strain = rest[0].toUpper();
    if (strain == u'N') {
        contract.strain = deal::Strain::NoTrump;
        // The T is optional, so "3N" and "3NT" both read as notrump. The size test keeps rest[1]
        // in range when the code ends at "N".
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
    // The suit's enum value indexes SuitCodes and the rank indexes Ranks, the same lookups that
    // ReadPlayCodes reverses.
    return deal::SuitCodes[static_cast<qsizetype>(card.suit)] + deal::Ranks[card.rank];
}

QString PlayCodes(const deal::CardPlay &play)
{
    QStringList words;
    for (const PlayedCard &played : play.cards)
        words << CardCode(played.card);
    // The claim always comes last, which is the only place ReadPlayCodes accepts a number. An
    // empty play with no claim gives an empty string.
    if (play.claim)
        words << QString::number(*play.claim);
    return words.join(u' ');
}

std::optional<deal::CardPlay> ReadPlayCodes(QStringView line)
{
    CardPlay play;
    // Empty parts are skipped, so runs of blanks are harmless, and an empty line reads as a play
    // with no cards and no claim.
    const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringView word = words[i];
        bool number = false;
        const int claim = word.toInt(&number);
        if (number) {
            // A number in the middle, as in "SQ 9 SA", or one outside 0 to 13, rejects the whole
            // line.
            if (i + 1 != words.size() || claim < 0 || claim > 13)
                return std::nullopt;
            play.claim = claim;
            continue;
        }
        // Only the forms' own codes: a suit code, then a rank code.
        const qsizetype suit = word.size() == 2 ? SuitCodes.indexOf(word[0]) : -1;
        const qsizetype rank = word.size() == 2 ? Ranks.indexOf(word[1]) : -1;
        if (suit < 0 || rank < 0)
            return std::nullopt;
        play.cards << PlayedCard { Card { Suits[static_cast<std::size_t>(suit)], static_cast<int>(rank) },
            std::nullopt };
    }
    return play;
}

QString ContractCodeText(const deal::Contract &contract)
{
    // The doubling count is clamped to 0..2 before it indexes DoublingCodes, so a count of 3 is
    // written as "XX". Level 4, hearts, doubled 1 gives "4HX".
    return QString::number(contract.level) + StrainCodes[IndexOf(contract.strain)]
        + DoublingCodes[static_cast<std::size_t>(std::clamp(contract.doubled, 0, 2))];
}

QString ContractLine(const deal::Contract &contract)
{
    return ContractCodeText(contract) + u' ' + SeatCodes[IndexOf(contract.declarer)];
}

std::optional<deal::Contract> ReadContractLine(QStringView line)
{
    const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
    // Exactly two words are needed, the second a single seat letter; that letter is upper-cased,
    // so "4hx s" reads the same as "4HX S".
    if (words.size() != 2 || words[1].size() != 1)
        return std::nullopt;
    const auto code = ReadContractCode(words[0]);
    const qsizetype seat = SeatCodes.indexOf(words[1][0].toUpper());
    if (!code || seat < 0)
        return std::nullopt;
    return Contract { code->level, code->strain, code->doubled, Seats[static_cast<std::size_t>(seat)] };
}

void AppendCall(QString &auction, const QString &call)
{
    // A blank goes only between calls, so the text never starts with one.
    if (!auction.isEmpty())
        auction += u' ';
    auction += call;
}

std::optional<QString> NonEmpty(const QString &auction)
{
    // An empty auction means no call was made, and it becomes no value rather than an empty text.
    if (auction.isEmpty())
        return std::nullopt;
    return auction;
}

std::optional<QString> PrintedCard(QStringView word)
{
    // A word that deal::ReadCard cannot read gives nothing. A readable one is printed in the
    // vocabulary's own card words.
    if (const auto card = deal::ReadCard(word))
        return deal::Words().card(*card);
    return std::nullopt;
}

} // namespace vedholt::formats
