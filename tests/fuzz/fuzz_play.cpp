// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play readers: any text read as a PBN Play section, as LIN pc| and mc| values, as a viewer's p=
// or as a whole pasted form gives a play whose cards, written back in that form, read as the same
// play; and the check of any play against a whole deal gives tricks in order (each led by the winner
// of the one before, four cards and a winner to every trick but the last, no card twice, the tricks
// counted to the two sides), then either the play used up or a fault at the next card, in words.

#include "fuzzinput.h"

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/dealcheck.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "formats/codes.h"
#include "formats/dealforms.h"
#include "formats/handviewer.h"
#include "formats/lin.h"
#include "formats/pbn.h"

#include <QSet>

#include <array>

using namespace vedholt;
using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

namespace {

// A whole deal to check every play read against: North S AKQJ H 5432 D 432 C 32, East S T98 H AKQJ
// D AK C AKQJ, South S 765 H T987 D QJT9 C T9, West S 432 H 6 D 8765 C 87654.
const Deal &fixtureDeal()
{
    static const Deal deal = [] {
        Deal made;
        made.hand(Seat::North) = ReadSuitLetterHand(u"SAKQJH5432D432C32");
        made.hand(Seat::East) = ReadSuitLetterHand(u"ST98HAKQJDAKCAKQJ");
        made.hand(Seat::South) = ReadSuitLetterHand(u"S765HT987DQJT9CT9");
        made.hand(Seat::West) = ReadSuitLetterHand(u"S432H6D8765C87654");
        return made;
    }();
    return deal;
}

void checkTricks(const Deal &deal, const Contract &contract, const CardPlay &play)
{
    const PlayCheck checked = CheckPlay(deal, contract, play);
    FUZZ_CHECK(checked.tricks.size() <= 13);
    Seat leader = contract.leader();
    qsizetype used = 0;
    int declarer = 0, defence = 0;
    QSet<int> seen;
    for (qsizetype i = 0; i < checked.tricks.size(); ++i) {
        const Trick &trick = checked.tricks[i];
        FUZZ_CHECK(trick.leader == leader);
        FUZZ_CHECK(!trick.cards.isEmpty() && trick.cards.size() <= 4);
        FUZZ_CHECK(trick.winner.has_value() == (trick.cards.size() == 4));
        FUZZ_CHECK(trick.cards.size() == 4 || i + 1 == checked.tricks.size());
        for (const Card &card : trick.cards) {
            FUZZ_CHECK(used < play.cards.size() && play.cards[used].card == card);
            ++used;
            const int key = static_cast<int>(IndexOf(card.suit)) * RankCount + card.rank;
            FUZZ_CHECK(!seen.contains(key));
            seen.insert(key);
        }
        if (trick.winner) {
            FUZZ_CHECK(*trick.winner == TrickWinner(trick.leader, trick.cards, contract.strain));
            ++((IndexOf(*trick.winner) % 2 == IndexOf(contract.declarer) % 2) ? declarer : defence);
            leader = *trick.winner;
        }
    }
    FUZZ_CHECK(declarer == checked.declarerTricks && defence == checked.defenceTricks);
    if (!checked.fault) {
        FUZZ_CHECK(used == play.cards.size());
        return;
    }
    FUZZ_CHECK(!PlayFaultText(*checked.fault).isEmpty());
    if (checked.fault->kind == PlayFault::Kind::Claim) {
        FUZZ_CHECK(used == play.cards.size());
        FUZZ_CHECK(play.claim && (*play.claim < declarer || *play.claim > 13 - defence));
    } else {
        FUZZ_CHECK(used < play.cards.size());
        FUZZ_CHECK(checked.fault->trick == declarer + defence + 1);
    }
}

void checkAgainstFixture(const CardPlay &play)
{
    for (const Strain strain : { Strain::Spades, Strain::NoTrump })
        checkTricks(fixtureDeal(), Contract { 1, strain, 0, Seat::South }, play);
}

// The play as a Play section: each trick's cards by seat from first, "-" where nobody played.
QString pbnSection(const CardPlay &play, Seat first)
{
    QString section;
    for (qsizetype start = 0; start < play.cards.size(); start += 4) {
        std::array<QString, 4> row { u"-"_s, u"-"_s, u"-"_s, u"-"_s };
        for (qsizetype i = start; i < start + 4 && i < play.cards.size(); ++i)
            row[(IndexOf(*play.cards[i].seat) + 4 - IndexOf(first)) % 4] = CardCode(play.cards[i].card);
        section += row[0] + u' ' + row[1] + u' ' + row[2] + u' ' + row[3] + u'\n';
    }
    return section + u"*\n";
}

void checkPbn(const QString &text)
{
    for (const Seat first : { Seat::West, Seat::North }) {
        for (const Strain trumps : { Strain::Hearts, Strain::NoTrump }) {
            const std::optional<CardPlay> play = PbnCardPlay(text, first, trumps);
            if (!play)
                continue;
            FUZZ_CHECK(!play->cards.isEmpty() && !play->claim);
            // Every card names its seat; a trick's cards are clockwise from its leader, all but the
            // last trick whole.
            for (qsizetype start = 0; start < play->cards.size(); start += 4) {
                const bool last = start + 4 >= play->cards.size();
                for (qsizetype i = start; i < start + 4 && i < play->cards.size(); ++i) {
                    FUZZ_CHECK(play->cards[i].seat);
                    if (!last)
                        FUZZ_CHECK(*play->cards[i].seat
                            == SeatAfter(*play->cards[start].seat, static_cast<int>(i - start)));
                }
            }
            FUZZ_CHECK(PbnCardPlay(pbnSection(*play, first), first, trumps) == play);
            checkAgainstFixture(*play);
        }
    }
}

void checkLin(const QString &text)
{
    const QList<QStringView> values = QStringView(text).split(u'|');
    const std::optional<CardPlay> play = LinCardPlay(values, values.back());
    if (!play)
        return;
    FUZZ_CHECK(!play->claim || (*play->claim >= 0 && *play->claim <= 13));
    QStringList written;
    for (const PlayedCard &played : play->cards) {
        FUZZ_CHECK(!played.seat);
        written << CardCode(played.card);
    }
    const QList<QStringView> again(written.begin(), written.end());
    const QString claim = play->claim ? QString::number(*play->claim) : QString();
    FUZZ_CHECK(LinCardPlay(again, play->claim ? std::optional<QStringView>(claim) : std::nullopt) == play);
    checkAgainstFixture(*play);
}

void checkViewer(const QString &text)
{
    const std::optional<CardPlay> play = HandViewerCardPlay(text);
    if (!play)
        return;
    QString written;
    for (const PlayedCard &played : play->cards)
        written += CardCode(played.card).toLower();
    FUZZ_CHECK(HandViewerCardPlay(written) == play);
    checkAgainstFixture(*play);
}

// A pasted form: the play it carries checks against its own deal when that deal is whole.
void checkForm(const QString &text)
{
    const FormReading reading = ReadDealForm(text, std::nullopt);
    if (!reading.deal || !reading.deal->play)
        return;
    Deal deal = *reading.deal;
    if (CheckDeal(deal))
        return;
    const std::optional<PlayCheck> checked = CheckDealPlay(deal);
    FUZZ_CHECK(checked);
    if (checked->fault) {
        FUZZ_CHECK(!PlayFaultText(*checked->fault).isEmpty());
        return;
    }
    // A play that fits: every position along it holds the cards not yet played, and each export reads
    // back to the same cards.
    const Contract contract = *PlayedContract(deal).contract;
    for (int after = 0; after <= CompleteTricks(*checked); ++after) {
        const std::optional<Position> position = PositionAfter(deal, contract, *checked, after);
        FUZZ_CHECK(position && position->tricksNS + position->tricksEW == after);
        for (const Hand &hand : position->hands)
            FUZZ_CHECK(hand.cardCount() == 13 - after);
        FUZZ_CHECK(BuildPositionBlock(*position).lines().size() >= 16);
    }
    FUZZ_CHECK(BuildPlayBlock(*checked, contract, deal.play->claim).lines().size() >= 2);
    const DealFields fields = DealFieldsOf(deal);
    CardPlay cards = *deal.play;
    for (PlayedCard &played : cards.cards)
        played.seat.reset();
    for (const DealForm form : { DealForm::Pbn, DealForm::Lin }) {
        const DealExport written = ExportDeal(fields, form, QString());
        if (written.message)
            continue; // an auction or lead the forms cannot carry
        const FormReading again = form == DealForm::Pbn ? PbnGame(written.text, 0) : LinGame(written.text, 0);
        FUZZ_CHECK(again.deal);
        std::optional<CardPlay> read = again.deal->play;
        if (read) {
            for (PlayedCard &played : read->cards)
                played.seat.reset();
        }
        // The lead alone goes out when the lead field names another card than the play's first, and
        // a PBN game has no Play section to carry a claim made before any card.
        if (read != cards)
            FUZZ_CHECK((deal.lead && (!read || read->cards.size() <= 1))
                || (form == DealForm::Pbn && cards.cards.isEmpty() && !read));
    }
}

// A play as the command line hands it on reads back the same.
void checkPlayCodes(const QString &text)
{
    if (const std::optional<CardPlay> play = ReadPlayCodes(text))
        FUZZ_CHECK(ReadPlayCodes(PlayCodes(*play)) == play);
    if (const std::optional<Contract> contract = ReadContractLine(text))
        FUZZ_CHECK(ReadContractLine(ContractLine(*contract)) == contract);
}

void check(const QString &text)
{
    checkPbn(text);
    checkLin(text);
    checkViewer(text);
    checkForm(text);
    checkPlayCodes(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
