// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/leads.h"

#include "analysis/tabletext.h"
#include "text/strings.h"

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

using namespace tabletext;

constexpr QStringView SuitSigns = u"♠♥♦♣";

// A bid's strain (clubs 0 .. no trump 4) as the table's.
Strain strainOfBid(int strain)
{
    return strain == 4 ? Strain::NoTrump : static_cast<Strain>(4 - strain);
}

QString contractText(const LeadContract &contract)
{
    return text::IntToStr(contract.level) + StrainSign(contract.strain);
}

QString padded(const QString &text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(0, width - text.size()), u' ');
}

} // namespace

deal::Seat LeadContract::leader() const
{
    return deal::Seats[(static_cast<std::size_t>(declarer) + 1) % 4];
}

LeadDeal DealForLeads(const deal::DealFields &fields)
{
    SolverDeal ready = DealForSolver(fields);
    if (!ready.deal)
        return { std::nullopt, {}, ready.reason };
    QList<deal::Call> calls;
    for (const QString &word : deal::AuctionWords(fields.auction)) {
        const auto call = deal::ReadCall(word);
        if (!call)
            return { std::nullopt, {}, u"Meldingen '%1' kan ikke læses"_s.arg(word) };
        calls << *call;
    }
    // The solver's deal stands in North as dealer when nothing names one; the auction must not.
    const std::optional<deal::Seat> dealer = deal::DealFromFields(fields).dealer;
    if (!calls.isEmpty() && !dealer)
        return { std::nullopt, {}, u"Meldingen kan ikke læses uden en giver i Giver/zone"_s };
    const deal::ContractReading reading = dealer
        ? deal::FinalContract(*dealer, calls)
        : deal::ContractReading { std::nullopt, u"Ingen kontrakt i meldingen"_s };
    if (!reading.contract)
        return { std::nullopt, {}, reading.reason };
    const deal::Contract &contract = *reading.contract;
    return { std::move(ready.deal),
        { contract.level, strainOfBid(contract.strain), contract.doubled, contract.declarer }, QString() };
}

QString LeadHeading(const LeadContract &contract)
{
    static const QString doublings[] = { QString(), u" doblet"_s, u" redoblet"_s };
    return u"Udspil mod %1%2 af %3 (%4 spiller ud)"_s.arg(contractText(contract),
        doublings[std::clamp(contract.doubled, 0, 2)], deal::SeatName(contract.declarer),
        deal::SeatName(contract.leader()));
}

QString ContractResult(const LeadContract &contract, int tricks)
{
    const int over = tricks - contract.target();
    return over == 0 ? u"="_s : SignedNumber(over);
}

std::optional<deal::Card> TypedLead(QStringView lead)
{
    return deal::ReadCard(text::TrimmedView(lead));
}

QList<LeadGroup> LeadGroups(const LeadResult &result, std::optional<deal::Card> lead)
{
    QList<LeadGroup> groups;
    qsizetype suitStart = 0; // the first group of the suit being gathered
    for (const LeadTricks &each : result.leads) {
        if (!groups.isEmpty() && groups.back().suit != each.card.suit)
            suitStart = groups.size();
        auto group = std::find_if(groups.begin() + suitStart, groups.end(),
            [&](const LeadGroup &g) { return g.suit == each.card.suit && g.tricks == each.tricks; });
        if (group == groups.end()) {
            groups.append(
                { each.card.suit, QString(), each.tricks, each.tricks < result.contract.target(), false });
            group = groups.end() - 1;
        }
        group->ranks += deal::DanishRanks[each.card.rank];
        group->led = group->led || each.card == lead;
    }
    return groups;
}

QStringList LeadBlock(const LeadResult &result, std::optional<deal::Card> lead)
{
    const QList<LeadGroup> groups = LeadGroups(result, lead);
    // One width for each column over the whole table, so that the groups stand in columns.
    qsizetype ranksWidth = 0, tricksWidth = 0, resultWidth = 0;
    bool beats = false, led = false;
    for (const LeadGroup &group : groups) {
        ranksWidth = std::max(ranksWidth, group.ranks.size());
        tricksWidth = std::max(tricksWidth, text::IntToStr(group.tricks).size());
        resultWidth = std::max(resultWidth, ContractResult(result.contract, group.tricks).size());
        beats = beats || group.beats;
        led = led || group.led;
    }
    QStringList lines { u"<pre>"_s, LeadHeading(result.contract) };
    for (int suit = 0; suit < 4; ++suit) {
        QStringList cells;
        for (const LeadGroup &group : groups) {
            if (group.suit != suit)
                continue;
            cells.append((group.led ? u"["_s : u" "_s) + SuitSigns[suit] + u' '
                + padded(group.ranks, ranksWidth) + u' '
                + RightAligned(text::IntToStr(group.tricks), tricksWidth) + u' '
                + RightAligned(ContractResult(result.contract, group.tricks), resultWidth)
                + (group.beats ? u'*' : u' ') + (group.led ? u']' : u' '));
        }
        if (cells.isEmpty())
            cells.append(u" "_s + SuitSigns[suit] + u" -"_s);
        // No blanks after the last column.
        QString line = cells.join(u' ');
        while (line.endsWith(u' '))
            line.chop(1);
        lines.append(line);
    }
    QStringList legend;
    if (beats)
        legend.append(u"* sætter kontrakten"_s);
    if (led)
        legend.append(u"[ ] er spillet ud"_s);
    if (!legend.isEmpty())
        lines.append(legend.join(u", "_s));
    lines.append(u"</pre>"_s);
    return lines;
}

QString RawLeads(const LeadResult &result)
{
    static const QString doublings[] = { QString(), u"D"_s, u"RD"_s };
    QStringList leads;
    for (const LeadTricks &each : result.leads)
        leads.append(deal::DanishCard(each.card) + u'=' + text::IntToStr(each.tricks));
    return contractText(result.contract) + doublings[std::clamp(result.contract.doubled, 0, 2)] + u' '
        + SeatLetter(result.contract.declarer) + u'\n' + leads.join(u' ') + u'\n';
}

std::optional<LeadResult> ReadRawLeads(QStringView text)
{
    const QList<QStringView> lines = text.split(u'\n');
    if (lines.size() != 3 || !lines[2].isEmpty())
        return std::nullopt;

    // "3UT S", "4♠D N", "7♣RD V"
    LeadResult result;
    QStringView contract = lines[0];
    if (contract.size() < 4 || contract[0] < u'1' || contract[0] > u'7'
        || contract[contract.size() - 2] != u' ')
        return std::nullopt;
    result.contract.level = contract[0].unicode() - u'0';
    const std::optional<deal::Seat> declarer = SeatOfLetter(contract.back());
    if (!declarer)
        return std::nullopt;
    result.contract.declarer = *declarer;
    QStringView strain = contract.sliced(1, contract.size() - 3);
    if (strain.endsWith(u"RD")) {
        result.contract.doubled = 2;
        strain.chop(2);
    } else if (strain.endsWith(u'D')) {
        result.contract.doubled = 1;
        strain.chop(1);
    }
    const std::optional<Strain> known = StrainOfSign(strain);
    if (!known)
        return std::nullopt;
    result.contract.strain = *known;

    // "♠B=5": a card, as the diagram prints it, and declarer's tricks.
    // The cards come in the order of the hand, each once.
    const auto order = [](const deal::Card &card) { return card.suit * HandSize + card.rank; };
    const QList<QStringView> leads = lines[1].split(u' ');
    if (leads.size() > HandSize)
        return std::nullopt;
    for (const QStringView lead : leads) {
        const qsizetype equals = lead.indexOf(u'=');
        const auto card = equals == 2 ? deal::ReadCard(lead.first(2)) : std::nullopt;
        bool ok = false;
        const int tricks = equals == 2 ? lead.sliced(3).toInt(&ok) : -1;
        if (!card || !ok || tricks < 0 || tricks > HandSize
            || (!result.leads.isEmpty() && order(*card) <= order(result.leads.back().card)))
            return std::nullopt;
        result.leads.append({ *card, tricks });
    }
    return result;
}

} // namespace vedholt::analysis
