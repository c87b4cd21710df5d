// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/doubledummy.h"

#include "analysis/tabletext.h"
#include "deal/dealcheck.h"
#include "deal/dealdocument.h"
#include "deal/vocabulary.h"
#include "text/strings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

using namespace tabletext;

// Any value other than the two pairs is cast straight to a Seat, so single-declarer values must
// share their numbering with deal::Seat.
QString declarersText(Declarers declarers, const deal::Vocabulary &words)
{
    switch (declarers) {
    case Declarers::NorthSouth:
        return words.pair(deal::Seat::North);
    case Declarers::EastWest:
        return words.pair(deal::Seat::East);
    default:
        return words.seatLetter(static_cast<deal::Seat>(declarers));
    }
}

// A checked deal as the solver may take it: four hands of 13, North dealing and nobody vulnerable
// when nothing says otherwise.
SolverDeal completed(deal::Deal dealt, deal::Language language)
{
    for (const deal::Seat seat : deal::Seats) {
        const auto &hand = dealt.hand(seat);
        const QString &name = deal::Words(language).seatName(seat);
        // Seats are checked in deal::Seats order and the first failing seat gives the reason, with
        // a missing hand reported before a wrong card count.
        if (!hand)
            return { std::nullopt, QCoreApplication::translate("DealCheck", "%1 har ingen kort").arg(name) };
        if (hand->cardCount() != HandSize)
            return { std::nullopt,
                QCoreApplication::translate("DealCheck", "%1 har %2 kort").arg(name).arg(hand->cardCount()) };
    }
    // Only missing values are filled in; a dealer or vulnerability the deal already has is kept.
    if (!dealt.dealer)
        dealt.dealer = deal::Seat::North;
    if (!dealt.vulnerable)
        dealt.vulnerable = deal::Vulnerability::None;
    return { std::move(dealt), QString() };
}

// The check's reason at the start of a sentence.
QString capitalised(QString reason)
{
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason;
}

} // namespace

SolverDeal DealForSolver(const deal::DealFields &fields, deal::Language language)
{
    return DealForSolver(deal::ReadDealFields(fields, language));
}

SolverDeal DealForSolver(const deal::DealReading &reading)
{
    // A reading without a checked deal passes on its own problem text, capitalised, and no deal.
    if (!reading.checked)
        return { std::nullopt, capitalised(reading.problem) };
    return completed(*reading.checked, reading.language);
}

SolverDeal CompleteDeal(deal::Deal dealt, deal::Language language)
{
    // A failure text from CheckDeal stops here; otherwise completed still checks that every hand
    // has exactly HandSize cards.
    if (auto failure = deal::CheckDeal(dealt, language))
        return { std::nullopt, capitalised(*failure) };
    return completed(std::move(dealt), language);
}

QString ParLine(const ParResult &par, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    QStringList parts;
    for (const ParContract &contract : par.contracts) {
        // The third argument is 1 for a contract that goes down (negative result) and 0 otherwise.
        QString text = words.bid(contract.level, contract.strain, contract.result < 0 ? 1 : 0);
        // A made contract with result 0 gets no suffix, while a result of -2 is appended as
        // SignedNumber(-2).
        if (contract.result != 0)
            text += SignedNumber(contract.result);
        parts.append(text + u' ' + declarersText(contract.declarers, words));
    }
    // With no par contracts the pass word stands in their place, so the score always follows
    // something.
    if (parts.isEmpty())
        parts.append(words.pass);
    parts.append(SignedNumber(par.score));
    // The label is followed by ": " and then the contracts and the signed score joined by ", ",
    // with the score last.
    return words.parLabel + u": "_s + parts.join(u", "_s);
}

QStringList DoubleDummyBlock(const TrickTable &table, const QString &parLine, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    // Each strain column is three characters wide, matching the three-character row prefix of
    // blank, seat letter, blank.
    constexpr qsizetype column = 3;
    // Every line is indented by one blank: South's row would otherwise start with a lone "S" that
    // "Indsæt korttegn" takes for a spade sign.
    QString header = u"   "_s;
    for (const Strain strain : TableStrains)
        header += RightAligned(words.strain(strain), column);
    QStringList lines { u"<pre>"_s, header };
    for (const deal::Seat seat : TableSeats) {
        QString row = u' ' + words.seatLetter(seat) + u' ';
        for (const Strain strain : TableStrains)
            row += RightAligned(text::IntToStr(table.at(seat, strain)), column);
        lines.append(row);
    }
    // The par line gets the same one-blank indent as the rows.
    lines << u' ' + parLine << u"</pre>"_s;
    return lines;
}

QString RawResult(const DoubleDummy &result)
{
    QStringList numbers;
    // Trick counts run seat by seat and strain by strain on one space-separated line, followed by
    // the par line, each line ending in a newline.
    for (const deal::Seat seat : TableSeats) {
        for (const Strain strain : TableStrains)
            numbers.append(text::IntToStr(result.table.at(seat, strain)));
    }
    return numbers.join(u' ') + u'\n' + ParLine(result.par) + u'\n';
}

} // namespace vedholt::analysis
