// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/leads.h"

#include "analysis/tabletext.h"
#include "deal/vocabulary.h"
#include "text/strings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

using namespace tabletext;

// The bid as the vocabulary writes it from level and strain only; the doubling is left to the
// caller.
QString contractText(const LeadContract &contract, const deal::Vocabulary &words)
{
    return words.bid(contract.level, contract.strain);
}

// Fills with blanks on the right up to width; a text already as long or longer comes back
// unchanged, e.g. "DB" at width 4 gives "DB  ".
QString padded(const QString &text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(0, width - text.size()), u' ');
}

} // namespace

// Reads the raw fields in the language's letters, then builds the lead deal from that reading.
LeadDeal DealForLeads(const deal::DealFields &fields, deal::Language language)
{
    return DealForLeads(deal::ReadDealFields(fields, language));
}

// The checks run in a fixed order, and the first failure gives the reason: the solver's deal, then
// an unreadable call, then a dealer for a non-empty auction, then the contract. On any failure the
// contract is left default-built and only the reason counts.
LeadDeal DealForLeads(const deal::DealReading &fields)
{
    SolverDeal ready = DealForSolver(fields);
    if (!ready.deal)
        return { std::nullopt, {}, ready.reason };
    // A call that could not be read stops here, before the auction is walked.
    if (fields.unreadableCall)
        return {
            std::nullopt, {},
            QCoreApplication::translate("Leads", "Meldingen '%1' kan ikke læses").arg(*fields.unreadableCall)
        };
    const QList<deal::Call> &calls = fields.calls;
    // The solver's deal stands in North as dealer when nothing names one; the auction must not.
    const std::optional<deal::Seat> dealer = fields.given.dealer;
    if (!calls.isEmpty() && !dealer)
        return { std::nullopt, {},
            QCoreApplication::translate("Leads", "Meldingen kan ikke læses uden en giver i Giver/zone") };
    // Without a dealer there are no calls by now, so the reading is simply "no contract" with its
    // reason.
    deal::ContractReading reading = dealer
        ? deal::FinalContract(*dealer, calls, fields.language)
        : deal::ContractReading { std::nullopt,
              QCoreApplication::translate("Leads", "Ingen kontrakt i meldingen") };
    // A record that stops the auction early names the contract played beside it.
    if (!reading.contract && fields.given.contract)
        reading = { fields.given.contract, QString() };
    if (!reading.contract)
        return { std::nullopt, {}, reading.reason };
    // The contract is the auction's final contract, or the one given beside the record when the
    // auction names none.
    return { std::move(ready.deal), *reading.contract, QString() };
}

QString LeadHeading(const LeadContract &contract, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    // An empty doubling word adds no blank. A doubled value outside 0 to 2 is clamped, so 5 reads
    // as 2.
    const QString &doubling = words.doublingWords[std::clamp(contract.doubled, 0, 2)];
    return words.leadsHeading.arg(
        contractText(contract, words) + (doubling.isEmpty() ? QString() : u' ' + doubling),
        words.seatName(contract.declarer), words.seatName(contract.leader()));
}

QString ContractResult(const LeadContract &contract, int tricks)
{
    // With a target of 10: 10 tricks gives "=", 11 gives "+1" and 8 gives "-2".
    const int over = tricks - contract.target();
    return over == 0 ? u"="_s : SignedNumber(over);
}

std::optional<deal::Card> TypedLead(QStringView lead, deal::Language language)
{
    return deal::ReadCard(text::TrimmedView(lead), language);
}

// Groups are built in a single pass over the leads. A card joins a group only within the run of
// its own suit, and only one with equal tricks; otherwise it opens a new group. So ♠K=9, ♠Q=10,
// ♠J=9 gives "KJ" at 9 and "Q" at 10, ordered by their first card.
QList<LeadGroup> LeadGroups(const LeadResult &result, std::optional<deal::Card> lead, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    QList<LeadGroup> groups;
    qsizetype suitStart = 0; // the first group of the suit being gathered
    for (const LeadTricks &each : result.leads) {
        // A change of suit moves the search start past all earlier groups, so a card never joins a
        // group of another suit.
        if (!groups.isEmpty() && groups.back().suit != each.card.suit)
            suitStart = groups.size();
        auto group = std::find_if(groups.begin() + suitStart, groups.end(),
            [&](const LeadGroup &g) { return g.suit == each.card.suit && g.tricks == each.tricks; });
        if (group == groups.end()) {
            groups.append(
                { each.card.suit, QString(), each.tricks, each.tricks < result.contract.target(), false });
            group = groups.end() - 1;
        }
        group->ranks += words.rank(each.card.rank);
        // An empty lead never equals a card, so no group is marked then.
        group->led = group->led || each.card == lead;
    }
    return groups;
}

QStringList LeadBlock(const LeadResult &result, std::optional<deal::Card> lead, deal::Language language)
{
    const deal::Vocabulary &words = deal::Words(language);
    const QList<LeadGroup> groups = LeadGroups(result, lead, language);
    // One width for each column over the whole table, so that the groups stand in columns.
    qsizetype ranksWidth = 0, tricksWidth = 0, resultWidth = 0;
    // These two flags decide which legend lines follow the table.
    bool beats = false, led = false;
    for (const LeadGroup &group : groups) {
        ranksWidth = std::max(ranksWidth, group.ranks.size());
        // The column is as wide as the longest count, e.g. 9 and 10 give 2.
        tricksWidth = std::max(tricksWidth, text::IntToStr(group.tricks).size());
        resultWidth = std::max(resultWidth, ContractResult(result.contract, group.tricks).size());
        beats = beats || group.beats;
        led = led || group.led;
    }
    QStringList lines { u"<pre>"_s, LeadHeading(result.contract, language) };
    for (const deal::Suit suit : deal::Suits) {
        QStringList cells;
        for (const LeadGroup &group : groups) {
            if (group.suit != suit)
                continue;
            // Every cell has the same layout: "[" or a blank, the suit, the padded ranks, tricks,
            // result, "*" or a blank, and "]" or a blank. All cells are therefore equally wide.
            cells.append((group.led ? u"["_s : u" "_s) + words.suit(suit) + u' '
                + padded(group.ranks, ranksWidth) + u' '
                + RightAligned(text::IntToStr(group.tricks), tricksWidth) + u' '
                + RightAligned(ContractResult(result.contract, group.tricks), resultWidth)
                + (group.beats ? u'*' : u' ') + (group.led ? u']' : u' '));
        }
        if (cells.isEmpty())
            cells.append(u' ' + words.suit(suit) + u" -"_s);
        // No blanks after the last column.
        QString line = cells.join(u' ');
        while (line.endsWith(u' '))
            line.chop(1);
        lines.append(line);
    }
    QStringList legend;
    // Only marks that occur in the table are explained.
    if (beats)
        legend.append(words.beatsLegend);
    if (led)
        legend.append(words.ledLegend);
    if (!legend.isEmpty())
        lines.append(legend.join(u", "_s));
    lines.append(u"</pre>"_s);
    return lines;
}

QString RawLeads(const LeadResult &result)
{
    // The vocabulary is taken with no language given, so the raw form does not follow the table's
    // language; its bid includes the doubling, unlike the heading.
    const deal::Vocabulary &words = deal::Words();
    QStringList leads;
    for (const LeadTricks &each : result.leads)
        leads.append(words.card(each.card) + u'=' + text::IntToStr(each.tricks));
    return words.bid(result.contract.level, result.contract.strain, result.contract.doubled) + u' '
        + words.seatLetter(result.contract.declarer) + u'\n' + leads.join(u' ') + u'\n';
}

} // namespace vedholt::analysis
