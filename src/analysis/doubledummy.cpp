// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/doubledummy.h"

#include "analysis/tabletext.h"
#include "deal/dealcheck.h"
#include "text/strings.h"

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

using namespace tabletext;

QString declarersText(Declarers declarers)
{
    static const QString texts[] = { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s, u"NS"_s, u"ØV"_s };
    return texts[static_cast<int>(declarers)];
}

} // namespace

SolverDeal DealForSolver(const deal::DealFields &fields)
{
    deal::ForeignDeal dealt = deal::DealFromFields(fields);
    if (auto failure = deal::CheckDeal(dealt)) {
        QString reason = *failure;
        reason[0] = reason[0].toUpper();
        return { std::nullopt, reason };
    }
    for (const deal::Seat seat : deal::Seats) {
        const auto &hand = dealt.hand(seat);
        if (!hand)
            return { std::nullopt, deal::SeatName(seat) + u" har ingen kort"_s };
        if (hand->cardCount() != HandSize)
            return { std::nullopt, u"%1 har %2 kort"_s.arg(deal::SeatName(seat)).arg(hand->cardCount()) };
    }
    if (!dealt.dealer)
        dealt.dealer = deal::Seat::North;
    if (!dealt.vulnerable)
        dealt.vulnerable = deal::Vulnerability::None;
    return { std::move(dealt), QString() };
}

QString ParLine(const ParResult &par)
{
    QStringList parts;
    for (const ParContract &contract : par.contracts) {
        QString text = text::IntToStr(contract.level) + StrainSign(contract.strain);
        if (contract.result < 0)
            text += u'D';
        if (contract.result != 0)
            text += SignedNumber(contract.result);
        parts.append(text + u' ' + declarersText(contract.declarers));
    }
    if (parts.isEmpty())
        parts.append(u"pas"_s);
    parts.append(SignedNumber(par.score));
    return u"Par: "_s + parts.join(u", "_s);
}

QStringList DoubleDummyBlock(const TrickTable &table, const QString &parLine)
{
    constexpr qsizetype column = 3;
    // Every line is indented by one blank: South's row would otherwise start with a lone "S" that
    // "Indsæt korttegn" takes for a spade sign.
    QString header = u"   "_s;
    for (const Strain strain : Strains)
        header += RightAligned(StrainSign(strain), column);
    QStringList lines { u"<pre>"_s, header };
    for (const deal::Seat seat : TableSeats) {
        QString row = u' ' + SeatLetter(seat) + u' ';
        for (const Strain strain : Strains)
            row += RightAligned(text::IntToStr(table.at(seat, strain)), column);
        lines.append(row);
    }
    lines << u' ' + parLine << u"</pre>"_s;
    return lines;
}

QString RawResult(const DoubleDummy &result)
{
    QStringList numbers;
    for (const deal::Seat seat : TableSeats) {
        for (const Strain strain : Strains)
            numbers.append(text::IntToStr(result.table.at(seat, strain)));
    }
    return numbers.join(u' ') + u'\n' + ParLine(result.par) + u'\n';
}

std::optional<ShownResult> ReadRawResult(QStringView text)
{
    const QList<QStringView> lines = text.split(u'\n');
    if (lines.size() != 3 || !lines[2].isEmpty() || !lines[1].startsWith(u"Par: "))
        return std::nullopt;
    const QList<QStringView> numbers = lines[0].split(u' ');
    if (numbers.size() != 20)
        return std::nullopt;
    ShownResult shown { {}, lines[1].toString() };
    qsizetype i = 0;
    for (const deal::Seat seat : TableSeats) {
        for (const Strain strain : Strains) {
            bool ok = false;
            const int tricks = numbers[i++].toInt(&ok);
            if (!ok || tricks < 0 || tricks > HandSize)
                return std::nullopt;
            shown.table.at(seat, strain) = tricks;
        }
    }
    return shown;
}

} // namespace vedholt::analysis
