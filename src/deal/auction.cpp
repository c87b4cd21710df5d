// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/auction.h"

#include "deal/vocabulary.h"
#include "text/strings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The strain of a bid's letters after its level: this language's suit letters and signs and its
// word for no trumps, the file forms' suit codes, NT or N.
std::optional<Strain> strainOf(QStringView upper)
{
    const Vocabulary &words = Words();
    if (upper.size() == 1) {
        const QChar c = upper.front();
        if (const auto suit = words.suitOfLetter(c))
            return StrainOf(*suit);
        if (const auto sign = words.suitOfSign(c))
            return StrainOf(*sign);
        if (const qsizetype code = SuitCodes.indexOf(c); code >= 0)
            return Strains[static_cast<std::size_t>(code)];
        if (c == u'N')
            return Strain::NoTrump;
        return std::nullopt;
    }
    if (upper == words.strain(Strain::NoTrump) || upper == u"NT")
        return Strain::NoTrump;
    return std::nullopt;
}

// The suit of a card's first character: a sign, this language's letter, or a file form's code (its
// K is the Danish clubs before the English C).
std::optional<Suit> cardSuitOf(QChar upper)
{
    const Vocabulary &words = Words();
    if (const auto sign = words.suitOfSign(upper))
        return sign;
    if (const auto letter = words.suitOfLetter(upper))
        return letter;
    if (const qsizetype code = SuitCodes.indexOf(upper); code >= 0)
        return Suits[static_cast<std::size_t>(code)];
    return std::nullopt;
}

int rankOf(QStringView upper)
{
    if (upper == u"10")
        return static_cast<int>(Ranks.indexOf(u'T'));
    if (upper.size() != 1 || upper == u"1")
        return -1;
    if (const qsizetype english = Ranks.indexOf(upper.front()); english >= 0)
        return static_cast<int>(english);
    if (const qsizetype own = Words().rankLetters.indexOf(upper.front()); own >= 0)
        return static_cast<int>(own);
    return -1;
}

// Control characters part calls as blanks do: the field counts as empty when it holds nothing else, as
// the deal's fields are trimmed.
bool isCallSeparator(QChar c)
{
    return c.isSpace() || c == u',' || c.unicode() < 0x20;
}

} // namespace

std::optional<Call> ReadCall(QStringView text)
{
    const QString upper = text.toString().toUpper();
    if (upper == u"PAS" || upper == u"P" || upper == u"PASS")
        return Call { Call::Kind::Pass };
    if (upper == u"D" || upper == u"X")
        return Call { Call::Kind::Double };
    if (upper == u"RD" || upper == u"XX")
        return Call { Call::Kind::Redouble };
    if (upper == u"?")
        return Call { Call::Kind::Unknown };
    if (upper.size() >= 2 && upper[0] >= u'1' && upper[0] <= u'7') {
        if (const auto strain = strainOf(QStringView(upper).sliced(1)))
            return Call { Call::Kind::Bid, upper[0].unicode() - u'0', *strain };
    }
    return std::nullopt;
}

std::optional<Card> ReadCard(QStringView text)
{
    const QString upper = text.toString().toUpper();
    if (upper.size() < 2)
        return std::nullopt;
    const auto suit = cardSuitOf(upper[0]);
    const int rank = rankOf(QStringView(upper).sliced(1));
    if (!suit || rank < 0)
        return std::nullopt;
    return Card { *suit, rank };
}

QStringList AuctionWords(QStringView auction)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= auction.size(); ++i) {
        const bool separator = i == auction.size() || isCallSeparator(auction[i]);
        if (separator && start >= 0) {
            words << auction.sliced(start, i - start).toString();
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return words;
}

QStringList PrintedCalls(QStringView auction, Language language)
{
    QStringList printed;
    for (const QString &word : AuctionWords(auction)) {
        const auto call = ReadCall(word);
        printed << (call ? Words(language).call(*call) : word);
    }
    return printed;
}

QString PrintedLead(QStringView lead, Language language)
{
    const QStringView typed = text::TrimmedView(lead);
    const auto card = ReadCard(typed);
    return card ? Words(language).card(*card) : typed.toString();
}

std::optional<QString> ReadPlay(const Deal &deal, Play &play)
{
    play = {};
    if (deal.auction) {
        for (const QString &word : AuctionWords(*deal.auction)) {
            const auto call = ReadCall(word);
            if (!call)
                return u"meldingen '%1' kan ikke læses"_s.arg(word);
            play.calls << *call;
        }
        if (!play.calls.isEmpty() && !deal.dealer)
            return u"meldingerne kan ikke læses uden en giver i Giver/zone"_s;
    }
    if (deal.lead && !text::TrimmedView(*deal.lead).isEmpty()) {
        play.lead = ReadCard(text::TrimmedView(*deal.lead));
        if (!play.lead)
            return u"udspillet '%1' kan ikke læses"_s.arg(text::Trim(*deal.lead));
    }
    return std::nullopt;
}

std::optional<Seat> Declarer(Seat dealer, const QList<Call> &calls)
{
    qsizetype last = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Kind::Bid)
            last = i;
    }
    if (last < 0)
        return std::nullopt;
    // Partners call two apart.
    for (qsizetype i = last % 2; i <= last; i += 2) {
        if (calls[i].kind == Call::Kind::Bid && calls[i].strain == calls[last].strain)
            return SeatAfter(dealer, static_cast<int>(i % 4));
    }
    return std::nullopt;
}

ContractReading FinalContract(Seat dealer, const QList<Call> &calls)
{
    // A bid outranks another by its level, then by its strain, clubs lowest and no trump highest.
    const auto rank = [](const Call &bid) { return bid.level * 5 + BiddingRank(bid.strain); };
    qsizetype lastBid = -1;
    int doubled = 0;
    int passes = 0; // in a row
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Call &call = calls[i];
        if (passes >= (lastBid < 0 ? 4 : 3))
            return { std::nullopt, u"Meldingen fortsætter efter de afsluttende pas"_s };
        // Partners call two apart, so the bidding side calls at even distances from its last bid.
        const bool biddingSide = lastBid >= 0 && (i - lastBid) % 2 == 0;
        switch (call.kind) {
        case Call::Kind::Pass:
            ++passes;
            continue;
        case Call::Kind::Unknown:
            return { std::nullopt, u"Meldingen '?' er ukendt, så kontrakten kan ikke findes"_s };
        case Call::Kind::Bid:
            if (lastBid >= 0 && rank(call) <= rank(calls[lastBid]))
                return { std::nullopt,
                    u"%1 kan ikke meldes efter %2"_s.arg(Words().call(call), Words().call(calls[lastBid])) };
            lastBid = i;
            doubled = 0;
            break;
        case Call::Kind::Double:
            if (lastBid < 0 || biddingSide || doubled != 0)
                return { std::nullopt, u"D kan kun meldes efter en udoblet melding fra modparten"_s };
            doubled = 1;
            break;
        case Call::Kind::Redouble:
            if (lastBid < 0 || !biddingSide || doubled != 1)
                return { std::nullopt, u"RD kan kun meldes efter modpartens dobling"_s };
            doubled = 2;
            break;
        }
        passes = 0;
    }
    // An auction that has begun and not yet ended may still reach a contract; the writer is told so,
    // rather than that there is none.
    if (calls.isEmpty() || (lastBid < 0 && passes >= 4))
        return { std::nullopt, u"Ingen kontrakt i meldingen"_s };
    if (lastBid < 0 || passes < 3)
        return { std::nullopt, u"Meldingen er ikke slut"_s };
    const Call &bid = calls[lastBid];
    return { Contract { bid.level, bid.strain, doubled, *Declarer(dealer, calls) }, QString() };
}

ContractReading PlayedContract(const Deal &deal)
{
    ContractReading reading { std::nullopt, u"Ingen kontrakt i meldingen"_s };
    Play play;
    if (const std::optional<QString> failure = ReadPlay(deal, play))
        reading.reason = *failure;
    else if (deal.dealer)
        reading = FinalContract(*deal.dealer, play.calls);
    if (!reading.contract && deal.contract)
        return { deal.contract, QString() };
    return reading;
}

namespace {

bool isPass(const Call &call)
{
    return call.kind == Call::Kind::Pass;
}

} // namespace

bool AuctionEnded(const QList<Call> &calls)
{
    const bool bid
        = std::any_of(calls.begin(), calls.end(), [](const Call &c) { return c.kind == Call::Kind::Bid; });
    const qsizetype passes = bid ? 3 : 4;
    return calls.size() >= passes && std::all_of(calls.end() - passes, calls.end(), isPass);
}

QString AuctionText(const QList<Call> &calls)
{
    QStringList printed;
    for (const Call &call : calls)
        printed << Words().call(call);
    return printed.join(u' ');
}

} // namespace vedholt::deal
