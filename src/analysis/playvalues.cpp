// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/playvalues.h"

#include "analysis/tabletext.h"
#include "deal/playblock.h"
#include "text/strings.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

// Removes the first character that matches the card's rank letter from that suit's string. Returns
// false when the hand does not hold the card, and the hand is then left as it was.
bool removeCard(deal::Hand &hand, const deal::Card &card)
{
    QString &suit = hand.suits[deal::IndexOf(card.suit)];
    const qsizetype at = suit.indexOf(deal::Ranks[card.rank]);
    if (at < 0)
        return false;
    suit.remove(at, 1);
    return true;
}

QString valueText(const PlayedCardValue &card)
{
    // Before the values are filled in, the cell ends empty.
    if (!card.after)
        return QString();
    // A costly card shows both values, e.g. "9→8"; any other card shows only the value after it.
    if (card.costly && card.before)
        return text::IntToStr(*card.before) + u"→"_s + text::IntToStr(*card.after);
    return text::IntToStr(*card.after);
}

QString cardCell(const PlayedCardValue &card, const deal::Vocabulary &words)
{
    // Seat letter, card, "*" on the trick's winner, then the value, each set apart by a blank.
    return words.seatLetter(card.seat) + u' ' + words.card(card.card) + (card.wins ? u"*"_s : QString())
        + u' ' + valueText(card);
}

} // namespace

// Starts from 0, so a position without cards reports 0.
int PositionValues::bestTricks() const
{
    int best = 0;
    for (const LeadTricks &card : cards)
        best = std::max(best, card.tricks);
    return best;
}

PositionQuestion QuestionBetweenTricks(const deal::Position &position)
{
    PositionQuestion question;
    // Hands are copied by index. The trick stays empty because the position lies between two
    // tricks.
    for (std::size_t seat = 0; seat < position.hands.size(); ++seat)
        question.hands.hands[seat] = position.hands[seat];
    question.leader = position.leader;
    question.trumps = position.contract.strain;
    return question;
}

// Keeps every card that reaches the maximum, in the order of cards, so ties all appear.
QList<deal::Card> PositionValues::bestCards() const
{
    QList<deal::Card> best;
    const int most = bestTricks();
    for (const LeadTricks &card : cards) {
        if (card.tricks == most)
            best.append(card.card);
    }
    return best;
}

// Replays the tricks from the deal, removing each card from the hand of the seat that played it.
// The first `cards` cards are taken. With 0 the opening leader is on lead before any card. With 5,
// the first trick is completed and its winner leads, and one card of the second trick stands in
// the trick under way.
PositionReading PositionAfterCards(
    const deal::Deal &dealt, const deal::Contract &contract, const QList<deal::Trick> &tricks, int cards)
{
    PositionQuestion position;
    position.hands = dealt;
    position.trumps = contract.strain;
    position.leader = contract.leader();
    int left = cards;
    for (const deal::Trick &trick : tricks) {
        // Stops once the count is used up, leaving the position exactly at that card.
        if (left <= 0)
            break;
        position.leader = trick.leader;
        position.trick.clear();
        for (const deal::Card &card : trick.cards) {
            if (left <= 0)
                break;
            // The player is the trick's leader moved on by the number of cards already in the
            // trick.
            const deal::Seat seat = deal::SeatAfter(trick.leader, static_cast<int>(position.trick.size()));
            // A missing hand or card gives a reason naming the seat and the card in the default
            // vocabulary.
            if (!position.hands.hand(seat) || !removeCard(*position.hands.hand(seat), card))
                return { std::nullopt,
                    QCoreApplication::translate("PlayValues", "%1 har ikke %2")
                        .arg(deal::Words().seatName(seat), deal::Words().card(card)) };
            position.trick.append(card);
            --left;
        }
        // Only a complete trick with a known winner is closed. A shorter trick stays as the trick
        // under way.
        if (position.trick.size() == 4 && trick.winner) {
            position.leader = *trick.winner;
            position.trick.clear();
        }
    }
    // The play holds fewer cards than were asked for.
    if (left > 0)
        return { std::nullopt,
            QCoreApplication::translate("PlayValues", "Spilforløbet har ikke %1 kort").arg(cards) };
    return { position, QString() };
}

// Checks run in this order: trick length, repeated cards across the trick and all hands, known
// hands, cards without a suit, unknown ranks, and finally whether the hand sizes match the trick
// under way.
std::optional<QString> PositionProblem(const PositionQuestion &position, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    if (position.trick.size() > 3)
        return QCoreApplication::translate("PlayValues", "Et stik under vejs har højst tre kort");
    // One flag per suit and rank. `see` marks the card and returns false when it was already
    // marked, which catches the same card appearing twice anywhere.
    std::array<std::array<bool, deal::RankCount>, 4> seen {};
    const auto see = [&seen](const deal::Card &card) {
        bool &was = seen[deal::IndexOf(card.suit)][static_cast<std::size_t>(card.rank)];
        const bool twice = was;
        was = true;
        return !twice;
    };
    for (const deal::Card &card : position.trick) {
        if (!see(card))
            return QCoreApplication::translate("PlayValues", "%1 er med to gange").arg(words.card(card));
    }
    std::array<qsizetype, 4> sizes {};
    for (const deal::Seat seat : deal::Seats) {
        const auto &hand = position.hands.hand(seat);
        if (!hand)
            return QCoreApplication::translate("PlayValues", "%1s hånd kendes ikke")
                .arg(words.seatName(seat));
        if (!hand->suitless.isEmpty())
            return QCoreApplication::translate("PlayValues", "%1s hånd har kort uden farve")
                .arg(words.seatName(seat));
        for (const deal::Suit suit : deal::Suits) {
            for (const QChar rank : hand->suits[deal::IndexOf(suit)]) {
                const qsizetype at = deal::Ranks.indexOf(rank);
                if (at < 0)
                    return QCoreApplication::translate("PlayValues", "%1s hånd har et ukendt kort")
                        .arg(words.seatName(seat));
                if (!see({ suit, static_cast<int>(at) }))
                    return QCoreApplication::translate("PlayValues", "%1 er med to gange")
                        .arg(words.card({ suit, static_cast<int>(at) }));
            }
        }
        sizes[deal::IndexOf(seat)] = hand->cardCount();
    }
    // Those who have played to the trick under way hold one card fewer than those still to play.
    const qsizetype toPlay
        = sizes[deal::IndexOf(deal::SeatAfter(position.leader, static_cast<int>(position.trick.size())))];
    for (int i = 0; i < 4; ++i) {
        const deal::Seat seat = deal::SeatAfter(position.leader, i);
        const qsizetype expected = i < position.trick.size() ? toPlay - 1 : toPlay;
        if (sizes[deal::IndexOf(seat)] != expected)
            return QCoreApplication::translate("PlayValues", "Hænderne passer ikke til stikket under vejs");
    }
    // No cards left, or more than a full hand, gives nothing to solve.
    if (toPlay < 1 || toPlay > tabletext::HandSize)
        return QCoreApplication::translate("PlayValues", "Der er ingen kort at spille");
    return std::nullopt;
}

PlayTable MakePlayTable(const deal::Contract &contract, const deal::PlayCheck &check,
    std::optional<int> claim, const std::optional<PlayValues> &values)
{
    PlayTable table;
    table.contract = contract;
    table.claim = claim;
    // Values are used only for the same contract and only when there is at least the value before
    // the lead; otherwise every card's before and after stay empty.
    const bool valued = values && values->contract == contract && !values->tricks.isEmpty();
    deal::PlayValues byCard;
    if (valued) {
        table.start = values->tricks.front();
        byCard = ValuesByCard(*values);
    }
    qsizetype played = 0; // cards before this one
    int number = 0;
    for (const deal::Trick &trick : check.tricks) {
        TrickRow row;
        row.number = ++number;
        row.leader = trick.leader;
        row.winner = trick.winner;
        for (qsizetype i = 0; i < trick.cards.size(); ++i) {
            PlayedCardValue card;
            card.seat = deal::SeatAfter(trick.leader, static_cast<int>(i));
            card.card = trick.cards[i];
            card.wins = trick.winner && *trick.winner == card.seat;
            // Card number `played` (counting from 0) takes tricks[played] as its before value and
            // tricks[played + 1] as its after value. A list of 5 values fills only the first 4
            // cards.
            if (valued && played + 1 < values->tricks.size()) {
                card.before = values->tricks[played];
                card.after = values->tricks[played + 1];
                // deal::CostsATrick decides the mark from the values by card, the card's index in
                // play, its seat and declarer.
                card.costly = deal::CostsATrick(byCard, played, card.seat, contract.declarer);
            }
            ++played;
            row.cards.append(card);
        }
        table.rows.append(row);
    }
    return table;
}

// tricks[0] becomes the start and every later entry the value after one card; an empty list gives
// empty values.
deal::PlayValues ValuesByCard(const PlayValues &values)
{
    deal::PlayValues byCard;
    if (values.tricks.isEmpty())
        return byCard;
    byCard.start = values.tricks.front();
    for (qsizetype i = 1; i < values.tricks.size(); ++i)
        byCard.afterCard.append(values.tricks[i]);
    return byCard;
}

deal::PlayValues CardValues(const PlayTable &table)
{
    deal::PlayValues values;
    values.start = table.start;
    for (const TrickRow &row : table.rows) {
        for (const PlayedCardValue &card : row.cards)
            values.afterCard << card.after;
    }
    return values;
}

QString TrickRowText(const TrickRow &row, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    // Columns of one width, so that the cards of the tricks stand under one another.
    QStringList cells;
    for (const PlayedCardValue &card : row.cards)
        cells.append(cardCell(card, words));
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += u"  "_s;
        // Every cell except the last is padded to 12 characters, and cells are joined by two
        // blanks; the last cell is not padded, so the line has no trailing blanks.
        line += i + 1 < cells.size() ? cells[i].leftJustified(12) : cells[i];
    }
    return line;
}

QStringList PlayTableLines(const PlayTable &table, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    const deal::Contract &contract = table.contract;
    QStringList lines;
    lines.append(words.playHeading.arg(words.bid(contract.level, contract.strain, contract.doubled),
        words.seatName(contract.declarer), words.seatName(contract.leader()),
        table.start ? words.tricks(*table.start) : words.trickCounts[1].arg(u'?')));
    bool costly = false;
    for (const TrickRow &row : table.rows) {
        lines.append(
            tabletext::RightAligned(text::IntToStr(row.number), 2) + u". "_s + TrickRowText(row, language));
        for (const PlayedCardValue &card : row.cards)
            costly = costly || card.costly;
    }
    if (table.claim)
        lines.append(words.claimLine.arg(words.tricks(*table.claim)));
    // When no card is costly, only the legend's first part, up to ", ", is kept.
    lines.append(costly ? words.playLegend : words.playLegend.section(u", "_s, 0, 0));
    return lines;
}

} // namespace vedholt::analysis
