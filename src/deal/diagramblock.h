// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"
#include "deal/dealfields.h"
#include "deal/shownhands.h"
#include "deal/vocabulary.h"
#include "text/linelist.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::deal {

// noB blanks (U+0020); the empty string for noB of 0 or less.
QString NumberOfBlanks(int noB);

// The auction's lines under the header: four calls a line, each in a column eight characters wide
// (the first under the dealer, who heads the header), no blanks after a line's last call. A call of
// eight characters or more is followed by one blank. No lines for an auction without calls. The calls
// are printed in the language's words.
QStringList AuctionRows(QStringView auction, Language language = Language::Danish);

// A holding field in the language's ranks: the Danish and English letters the deal page takes (E/A,
// K, D/Q, B/J, T or 10, in either case) become the language's ("Kn", "10"), and everything else
// stays as typed, so a field that is no holding reads as the writer wrote it. Danish is the field.
QString PrintedHolding(const QString &field, Language language);
// "Giver/zone" in the language: a Danish seat letter before the slash and a Danish vulnerability word
// after it (or alone) become the language's; a part that is neither stays as typed.
QString PrintedDealerVulnerability(const QString &field, Language language);

// The twelve lines of the four hands as the diagram block lays them out (BuildDiagramBlock): North's
// suits after its margin, whose first two lines hold northMargin's texts, West and East side by side,
// South; a hand not shown keeps its lines, empty.
QStringList HandRows(const DealFields &fields, const ShownHands &shown, Language language,
    const std::array<QString, 2> &northMargin = {});
// The same lines from the hands as data (by Seat): each suit's ranks falling in the language's
// letters, a void "-", and an unknown hand's lines as empty fields give them.
QStringList HandRows(const std::array<std::optional<Hand>, 4> &hands, const ShownHands &shown,
    Language language, const std::array<QString, 2> &northMargin = {});

// The sixteen holdings of a diagram, in the deal page's order (North, West, East, South; spades to
// clubs), each as printed. They are kept in one text, so that a deal's holdings are written once,
// not as sixteen texts of their own.
class PrintedHoldings
{
public:
    static constexpr std::size_t Count = 16;

    // The holding at place i of the order; empty until it is given.
    QStringView operator[](std::size_t i) const
    {
        return i < m_given ? QStringView(m_text).sliced(m_ends[i], m_ends[i + 1] - m_ends[i]) : QStringView();
    }
    // Gives the next holding in the order.
    void append(QStringView holding)
    {
        appendWritten([holding](QString &text) { text += holding; });
    }
    // Gives the next holding as write writes it: write appends it to the text it is handed. A
    // seventeenth is not asked for, and not written.
    template <typename Write> void appendWritten(Write &&write)
    {
        Q_ASSERT(m_given < Count);
        if (m_given == Count)
            return;
        if (m_given == 0)
            m_text.reserve(64); // a deal's 52 cards and a sign for each void, in most languages
        write(m_text);
        m_ends[++m_given] = m_text.size();
    }

private:
    QString m_text;
    std::array<qsizetype, Count + 1> m_ends {};
    std::size_t m_given = 0;
};

// A deal's texts as its diagram prints them in a language: the holdings in the language's ranks, the
// board number, "Giver/zone", date, event, the pairs' names, and the auction and lead as the page
// keeps them.
struct PrintedDeal
{
    PrintedHoldings holdings;
    QString board;
    QString dealerVulnerability;
    QString date;
    QString event;
    QString pairNS;
    QString pairEW;
    QString auction;
    QString lead;
};

// From the deal page's fields as typed: each text unchanged but for the language's ranks in a
// holding (PrintedHolding) and its words in "Giver/zone" (PrintedDealerVulnerability).
PrintedDeal PrintedDealOf(const DealFields &fields, Language language);
// From the deal as data: each suit's ranks falling in the language's letters, a void "-", an unknown
// hand empty; the board number, dealer and vulnerability (DealerVulnerabilityText, the board's place
// in the cycle standing in for what is not given), names by pair ("North - South", a lone known name
// on its own), auction and lead. A deal whose fields are DealFieldsOf(deal) prints as those fields
// do, in every language.
PrintedDeal PrintedDealOf(const Deal &deal, Language language);

// The deal the fields hold, when they are exactly the fields that deal gives (DealFieldsOf): the
// deal page's form of a deal put on it whole or typed as it writes deals. Nothing for fields that
// say more than a deal can hold: a holding out of order, in small letters, with blanks or the ten
// as "10", a hand field that is no holding, a board number with a leading zero, a "Giver/zone" that
// is no dealer and vulnerability or leaves out what the board's place in the cycle gives, a name
// with blanks around it.
std::optional<Deal> DealOfFields(const DealFields &fields);

// The deal page's fields as their diagram prints them: from the deal they hold (DealOfFields), and
// from their texts as typed only where they hold more than a deal; the same text either way.
PrintedDeal PrintedDealOfPage(const DealFields &fields, Language language);
// The same with the deal the fields hold already read (DealOfFields(fields)).
PrintedDeal PrintedDealOfPage(const DealFields &fields, const std::optional<Deal> &dealt, Language language);

// The deal as a preformatted text diagram for the article: "<pre>", the optional date/event line and
// pair name lines, North with the board number and dealer/vulnerability in its 8-column margin, West
// and East side by side, South, the auction header starting with the dealer, "Udspil: " and "</pre>";
// 18 to 22 lines. Field texts are used unchanged, and a text too long for its column only loses its
// padding, never characters. An auction takes the place of the two empty lines under the header, in
// rows of four calls (AuctionRows) and one empty line; the lead follows "Udspil: " (PrintedLead).
// A hand that is not shown keeps its lines, without its suit signs and cards and without the blanks
// that would lead up to them, so no line ends in padding; with all four shown the block is as above.
// In another language than Danish every word of ours, the ranks of the holdings and "Giver/zone" (when
// it reads as a Danish seat letter and vulnerability word) are that language's; West's place and
// North's margin widen where its ranks ("10", "Kn") or its vulnerability words need it, so that one
// hand's cards never run into another's column.
text::LineList BuildDiagramBlock(
    const DealFields &fields, const ShownHands &shown = {}, Language language = Language::Danish);

// The same block from the deal as data (PrintedDealOf).
text::LineList BuildDiagramBlock(
    const Deal &deal, const ShownHands &shown = {}, Language language = Language::Danish);

// The same block from its texts as printed.
text::LineList BuildDiagramBlock(
    const PrintedDeal &printed, const ShownHands &shown = {}, Language language = Language::Danish);

// The block of a deal page's fields (PrintedDealOfPage): the deal's, unless the fields hold more.
text::LineList DiagramBlockOf(
    const DealFields &fields, const ShownHands &shown = {}, Language language = Language::Danish);

} // namespace vedholt::deal
