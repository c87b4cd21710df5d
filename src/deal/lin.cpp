// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/lin.h"

#include "deal/auction.h"

#include "text/strings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The hands of md| in the order the string lists them.
constexpr std::array<Seat, 4> LinOrder { Seat::South, Seat::West, Seat::North, Seat::East };

enum Key { Md, Sv, Ah, Pn, KeyCount };

// The first value of each key, found in one pass over the bars of the text.
// A value without its closing bar runs to the end of the text.
struct Value
{
    QStringView text;
    bool closed = true;
};

std::array<std::optional<Value>, KeyCount> firstValues(QStringView text)
{
    static constexpr QStringView keys[KeyCount] = { u"md", u"sv", u"ah", u"pn" };
    std::array<std::optional<Value>, KeyCount> values;
    int found = 0;
    qsizetype bar = text.indexOf(u'|');
    while (bar >= 0 && found < KeyCount) {
        const qsizetype next = text.indexOf(u'|', bar + 1);
        if (bar >= 2 && (bar == 2 || !text[bar - 3].isLetterOrNumber())) {
            const QStringView key = text.sliced(bar - 2, 2);
            for (int k = 0; k < KeyCount; ++k) {
                if (!values[k] && key.compare(keys[k], Qt::CaseInsensitive) == 0) {
                    values[k] = next < 0 ? Value { text.sliced(bar + 1), false }
                                         : Value { text.sliced(bar + 1, next - bar - 1) };
                    ++found;
                }
            }
        }
        bar = next;
    }
    return values;
}

bool isSuitLetter(QChar c)
{
    return QStringView(u"SHDC").contains(c.toUpper());
}

std::optional<int> boardOf(QStringView value)
{
    QStringView number = text::TrimmedView(value);
    if (number.startsWith(u"Board", Qt::CaseInsensitive))
        number = text::TrimmedView(number.sliced(5));
    if (number.isEmpty())
        return std::nullopt;
    return text::TryStrToInt(number);
}

} // namespace

FormReading ReadLin(QStringView text)
{
    const auto values = firstValues(text);
    if (!values[Md])
        return {};
    // A deal string never runs to the end of the text or over a line break.
    const QStringView md = text::TrimmedView(values[Md]->text);
    if (!values[Md]->closed || md.isEmpty() || md.contains(u'\n') || md.contains(u'\r'))
        return {};
    ForeignDeal deal;
    qsizetype handsStart = 0;
    if (md[0] >= u'1' && md[0] <= u'4') {
        static constexpr Seat dealers[] = { Seat::South, Seat::West, Seat::North, Seat::East };
        deal.dealer = dealers[md[0].unicode() - u'1'];
        handsStart = 1;
    } else if (!isSuitLetter(md[0])) {
        return {};
    }
    QList<QStringView> hands = md.sliced(handsStart).split(u',');
    if (hands.size() == 5 && text::TrimmedView(hands.back()).isEmpty())
        hands.removeLast();
    if (hands.size() > 4)
        return {};
    for (qsizetype i = 0; i < hands.size(); ++i) {
        if (!text::TrimmedView(hands[i]).isEmpty())
            deal.hand(LinOrder[static_cast<std::size_t>(i)]) = ReadSuitLetterHand(hands[i]);
    }
    if (values[Sv] && !values[Sv]->text.isEmpty()) {
        // "o" and "0" are the none of play records; any other letter is no vulnerability at all
        const QChar code = values[Sv]->text.front().toLower();
        if (code == u'o' || code == u'0')
            deal.vulnerable = Vulnerability::None;
        else
            deal.vulnerable = VulnerabilityByLetter(code);
    }
    if (values[Ah])
        deal.board = boardOf(values[Ah]->text);
    if (values[Pn]) {
        const QList<QStringView> names = values[Pn]->text.split(u',');
        for (qsizetype i = 0; i < names.size() && i < 4; ++i) {
            const QString name = text::Trim(names[i]);
            if (name != u"?")
                deal.name(LinOrder[static_cast<std::size_t>(i)]) = name;
        }
    }
    deal.auction = LinAuction(text);
    deal.lead = LinLead(text);
    FormReading reading;
    reading.deal = std::move(deal);
    return reading;
}

QString WriteLin(const ForeignDeal &deal)
{
    QString lin;
    if (std::any_of(
            deal.names.begin(), deal.names.end(), [](const QString &name) { return !name.isEmpty(); })) {
        QStringList names;
        for (const Seat seat : LinOrder) {
            // a bar or comma would end the name early
            QString name = deal.name(seat);
            names << name.replace(u'|', u' ').replace(u',', u' ');
        }
        lin += u"pn|"_s + names.join(u',') + u'|';
    }
    static constexpr QStringView dealerDigits = u"3412"; // North, East, South, West
    lin += u"md|"_s;
    if (deal.dealer)
        lin += dealerDigits[static_cast<qsizetype>(*deal.dealer)];
    QStringList hands;
    for (const Seat seat : LinOrder)
        hands << SuitLetterHand(deal.hand(seat));
    lin += hands.join(u',') + u'|';
    if (deal.vulnerable) {
        static constexpr QStringView codes = u"oneb";
        lin += u"sv|"_s + codes[static_cast<qsizetype>(*deal.vulnerable)] + u'|';
    }
    if (deal.board)
        lin += u"ah|Board "_s + text::IntToStr(*deal.board) + u'|';
    return lin;
}

} // namespace vedholt::deal
