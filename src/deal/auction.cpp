// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/auction.h"

#include "deal/cardplay.h"

#include "deal/vocabulary.h"
#include "text/strings.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The strain of a bid's letters after its level: the language's suit letters, then the Danish ones,
// the signs, and the language's word for no trumps; then the file forms' suit codes, UT, NT or N.
std::optional<Strain> strainOf(QStringView upper, const Vocabulary &words)
{
    const Vocabulary &danish = Words();
    if (upper.size() == 1) {
        const QChar c = upper.front();
        if (const auto suit = words.suitOfLetter(c))
            return StrainOf(*suit);
        if (const auto suit = danish.suitOfLetter(c))
            return StrainOf(*suit);
        if (const auto sign = words.suitOfSign(c))
            return StrainOf(*sign);
        if (const qsizetype code = SuitCodes.indexOf(c); code >= 0)
            return Strains[static_cast<std::size_t>(code)];
        if (c == u'N')
            return Strain::NoTrump;
        return std::nullopt;
    }
    if (upper == words.strain(Strain::NoTrump) || upper == danish.strain(Strain::NoTrump) || upper == u"NT")
        return Strain::NoTrump;
    return std::nullopt;
}

// The suit of a card's first character: a sign, the language's letter, the Danish letter, or a file
// form's code. The language comes first where letters differ: the German K is diamonds, the Danish
// K clubs, and the English C clubs where the French and Spanish C is hearts.
std::optional<Suit> cardSuitOf(QChar upper, const Vocabulary &words)
{
    if (const auto sign = words.suitOfSign(upper))
        return sign;
    if (const auto letter = words.suitOfLetter(upper))
        return letter;
    if (const auto letter = Words().suitOfLetter(upper))
        return letter;
    if (const qsizetype code = SuitCodes.indexOf(upper); code >= 0)
        return Suits[static_cast<std::size_t>(code)];
    return std::nullopt;
}

// Whether a word in capitals is the language's own word for a call that is no bid ("PASSE"). Every
// call of every diagram is read through here, so the tables' words, which are ASCII, are compared
// letter by letter rather than by making their capitals anew; capitals are never fewer than the
// letters they are made of, so a shorter text is not the word either.
bool isWordOf(QStringView upper, const QString &word)
{
    if (word.isEmpty() || upper.size() < word.size())
        return false;
    if (std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        if (upper.size() != word.size())
            return false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            const char16_t c = word[i].unicode();
            if (upper[i].unicode() != (c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c))
                return false;
        }
        return true;
    }
    return upper == word.toUpper();
}

// A word in capitals, as the calls and cards are read. Every call of every auction printed is a
// short word of ASCII letters: its capitals are made in place, and only another word's in a text of
// their own (where one letter's capitals may be two, "ß").
class Capitals
{
public:
    explicit Capitals(QStringView text)
    {
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii || text.size() > qsizetype(m_inPlace.size())) {
            m_made = text.toString().toUpper();
            m_upper = m_made;
            return;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            m_inPlace[static_cast<std::size_t>(i)] = c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
        }
        m_upper = QStringView(m_inPlace.data(), text.size());
    }
    Capitals(const Capitals &) = delete;
    Capitals &operator=(const Capitals &) = delete;

    QStringView view() const { return m_upper; }

private:
    std::array<char16_t, 8> m_inPlace {};
    QString m_made;
    QStringView m_upper;
};

} // namespace

bool IsCallSeparator(QChar c)
{
    // Control characters part calls as blanks do: the field counts as empty when it holds nothing
    // else, as the deal's fields are trimmed.
    return c.isSpace() || c == u',' || c.unicode() < 0x20;
}

std::optional<Call> ReadCall(QStringView text, Language language)
{
    const Vocabulary &words = Words(language);
    const Capitals capitals(text);
    const QStringView upper = capitals.view();
    if (upper == u"PAS" || upper == u"P" || upper == u"PASS" || isWordOf(upper, words.pass))
        return Call { Call::Kind::Pass };
    if (upper == u"D" || upper == u"X" || isWordOf(upper, words.doubled))
        return Call { Call::Kind::Double };
    if (upper == u"RD" || upper == u"XX" || isWordOf(upper, words.redoubled))
        return Call { Call::Kind::Redouble };
    if (upper == u"?")
        return Call { Call::Kind::Unknown };
    if (upper.size() >= 2 && upper[0] >= u'1' && upper[0] <= u'7') {
        if (const auto strain = strainOf(upper.sliced(1), words))
            return Call { Call::Kind::Bid, upper[0].unicode() - u'0', *strain };
    }
    return std::nullopt;
}

std::optional<Card> ReadCard(QStringView text, Language language)
{
    const Vocabulary &words = Words(language);
    const Capitals capitals(text);
    const QStringView upper = capitals.view();
    if (upper.size() < 2)
        return std::nullopt;
    const auto suit = cardSuitOf(upper[0], words);
    const int rank = words.typedRank(upper.sliced(1));
    if (!suit || rank < 0)
        return std::nullopt;
    return Card { *suit, rank };
}

namespace {

// Calls take each word of an auction field in turn, as a view into the field.
template <typename Take> void forEachAuctionWord(QStringView auction, Take take)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= auction.size(); ++i) {
        const bool separator = i == auction.size() || IsCallSeparator(auction[i]);
        if (separator && start >= 0) {
            take(auction.sliced(start, i - start));
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
}

} // namespace

QStringList AuctionWords(QStringView auction)
{
    QStringList words;
    forEachAuctionWord(auction, [&words](QStringView word) { words << word.toString(); });
    return words;
}

QStringList PrintedCalls(QStringView auction, Language language)
{
    const Vocabulary &words = Words(language);
    QStringList printed;
    forEachAuctionWord(auction, [&](QStringView word) {
        const auto call = ReadCall(word, language);
        printed << (call ? words.call(*call) : word.toString());
    });
    return printed;
}

QString PrintedLead(QStringView lead, Language language)
{
    const QStringView typed = text::TrimmedView(lead);
    const auto card = ReadCard(typed, language);
    return card ? Words(language).card(*card) : typed.toString();
}

std::optional<QString> ReadPlay(const Deal &deal, Play &play, Language language)
{
    play = {};
    if (deal.auction) {
        for (const QString &word : AuctionWords(*deal.auction)) {
            const auto call = ReadCall(word, language);
            if (!call)
                return QCoreApplication::translate("Auction", "meldingen '%1' kan ikke læses").arg(word);
            play.calls << *call;
        }
        if (!play.calls.isEmpty() && !deal.dealer)
            return QCoreApplication::translate(
                "Auction", "meldingerne kan ikke læses uden en giver i Giver/zone");
    }
    if (deal.lead && !text::TrimmedView(*deal.lead).isEmpty()) {
        play.lead = ReadCard(text::TrimmedView(*deal.lead), language);
        if (!play.lead)
            return QCoreApplication::translate("Auction", "udspillet '%1' kan ikke læses")
                .arg(text::Trim(*deal.lead));
    }
    return std::nullopt;
}

void FitPlay(const Deal &deal, Play &play)
{
    const std::optional<Contract> contract = PlayedContract(deal).contract;
    if (!contract)
        return;
    play.contract = contract;
    // A claim before any card is played stands for the play only while no lead is typed.
    const bool leadFirst = deal.play
        && (deal.play->cards.isEmpty() ? !play.lead
                                       : !play.lead || deal.play->cards.front().card == *play.lead);
    if (leadFirst) {
        const PlayCheck check = CheckPlay(deal, *contract, *deal.play);
        if (!check.fault) {
            if (!deal.play->cards.isEmpty())
                play.lead = deal.play->cards.front().card;
            play.tricks = check.tricks;
            play.claim = deal.play->claim;
            return;
        }
    }
    if (!play.lead)
        return;
    const std::optional<Hand> &leader = deal.hand(contract->leader());
    if (leader && !Holds(*leader, *play.lead))
        play.lead.reset();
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

ContractReading FinalContract(Seat dealer, const QList<Call> &calls, Language language)
{
    const Vocabulary &words = Words(language);
    // A bid outranks another by its level, then by its strain, clubs lowest and no trump highest.
    const auto rank = [](const Call &bid) { return bid.level * 5 + BiddingRank(bid.strain); };
    qsizetype lastBid = -1;
    int doubled = 0;
    int passes = 0; // in a row
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Call &call = calls[i];
        if (passes >= (lastBid < 0 ? 4 : 3))
            return { std::nullopt,
                QCoreApplication::translate("Auction", "Meldingen fortsætter efter de afsluttende pas") };
        // Partners call two apart, so the bidding side calls at even distances from its last bid.
        const bool biddingSide = lastBid >= 0 && (i - lastBid) % 2 == 0;
        switch (call.kind) {
        case Call::Kind::Pass:
            ++passes;
            continue;
        case Call::Kind::Unknown:
            return { std::nullopt,
                QCoreApplication::translate(
                    "Auction", "Meldingen '?' er ukendt, så kontrakten kan ikke findes") };
        case Call::Kind::Bid:
            if (lastBid >= 0 && rank(call) <= rank(calls[lastBid]))
                return { std::nullopt,
                    QCoreApplication::translate("Auction", "%1 kan ikke meldes efter %2")
                        .arg(words.call(call), words.call(calls[lastBid])) };
            lastBid = i;
            doubled = 0;
            break;
        case Call::Kind::Double:
            if (lastBid < 0 || biddingSide || doubled != 0)
                return { std::nullopt,
                    QCoreApplication::translate(
                        "Auction", "D kan kun meldes efter en udoblet melding fra modparten") };
            doubled = 1;
            break;
        case Call::Kind::Redouble:
            if (lastBid < 0 || !biddingSide || doubled != 1)
                return { std::nullopt,
                    QCoreApplication::translate("Auction", "RD kan kun meldes efter modpartens dobling") };
            doubled = 2;
            break;
        }
        passes = 0;
    }
    // An auction that has begun and not yet ended may still reach a contract; the writer is told so,
    // rather than that there is none.
    if (calls.isEmpty() || (lastBid < 0 && passes >= 4))
        return { std::nullopt, QCoreApplication::translate("Auction", "Ingen kontrakt i meldingen") };
    if (lastBid < 0 || passes < 3)
        return { std::nullopt, QCoreApplication::translate("Auction", "Meldingen er ikke slut") };
    const Call &bid = calls[lastBid];
    return { Contract { bid.level, bid.strain, doubled, *Declarer(dealer, calls) }, QString() };
}

ContractReading PlayedContract(const Deal &deal, Language language)
{
    ContractReading reading { std::nullopt,
        QCoreApplication::translate("Auction", "Ingen kontrakt i meldingen") };
    Play play;
    if (const std::optional<QString> failure = ReadPlay(deal, play, language))
        reading.reason = *failure;
    else if (deal.dealer)
        reading = FinalContract(*deal.dealer, play.calls, language);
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
