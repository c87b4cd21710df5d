// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/deal.h"

#include "deal/dealervulnerability.h"
#include "deal/vocabulary.h"
#include "text/strings.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The deal page's holding fields go North, West, East, South, not clockwise.
int firstHoldingField(Seat seat)
{
    // Each seat's four fields are consecutive, one per suit in Hand's order: North 17–20, West
    // 21–24, East 25–28, South 29–32.
    switch (seat) {
    case Seat::North:
        return 17;
    case Seat::West:
        return 21;
    case Seat::East:
        return 25;
    case Seat::South:
        return 29;
    }
    // Not reached for a listed Seat; falls back to North's fields.
    return 17;
}

int suitIndex(QChar letter)
{
    // Upper-cases first, so a lower-case suit letter counts too; -1 for any character that is not
    // a suit code.
    return static_cast<int>(SuitCodes.indexOf(letter.toUpper()));
}

// A holding field's cards: the language's honour letters, then the Danish or English ones, T or 10,
// blanks and "-" passed over. A letter that is no rank stays, for the check to name.
QString fieldRanks(QStringView field, const Vocabulary &words)
{
    QString ranks;
    AppendRanks(ranks, field);
    // AppendRanks has already upper-cased and turned "10" into "T"; removing '-' makes a written
    // void an empty suit.
    ranks.remove(u'-');
    // A rank of two letters ("KN") before the letters one by one, where its first one is a king.
    for (std::size_t rank = 0; rank < words.rankTexts.size(); ++rank) {
        const QString &text = words.rankTexts[rank];
        if (text.size() > 1 && text.front().isLetter())
            ranks.replace(text.toUpper(), QString(Ranks[static_cast<qsizetype>(rank)]));
    }
    // Each character is looked up in the language's letters first, then in Words()'s letters, but
    // the second only when it is not already one of Ranks, so a character that is itself a rank
    // stays. With the Danish words, D sits at the queen's place and becomes Q. Any other character
    // stays for the check.
    for (QChar &c : ranks) {
        if (const qsizetype rank = words.rankLetters.indexOf(c); rank >= 0)
            c = Ranks[rank];
        else if (const qsizetype danish = Words().rankLetters.indexOf(c); danish >= 0 && !Ranks.contains(c))
            c = Ranks[danish];
    }
    return ranks;
}

struct DealerAndVulnerability
{
    std::optional<Seat> dealer;
    std::optional<Vulnerability> vulnerable;
};

// "Ø/Ingen" and the like, as the deal page writes them; either part may be missing or unknown. A
// vulnerability without a dealer stands alone, without the slash ("Ingen"), as the paste writes it.
DealerAndVulnerability readDealerText(QStringView text)
{
    DealerAndVulnerability result;
    // Upper-cases the trimmed text and splits at the first '/'. Without a slash, slash is -1, the
    // dealer part is empty and sliced(0) makes the whole text the vulnerability, so "Ingen" alone
    // gives a vulnerability and no dealer.
    const QString upper = text::AnsiUpperCase(text::TrimmedView(text));
    const qsizetype slash = upper.indexOf(u'/');
    const QStringView dealer = slash < 0 ? QStringView() : text::TrimmedView(QStringView(upper).first(slash));
    const QStringView vulnerable = text::TrimmedView(QStringView(upper).sliced(slash + 1));
    const Vocabulary &words = Words();
    // A dealer part of more than one character gives no dealer.
    if (dealer.size() == 1)
        result.dealer = words.seatOfLetter(dealer.front());
    // The vulnerability must equal one of Words()'s names whole, ignoring case; no match leaves it
    // empty.
    for (const Vulnerability v : Vulnerabilities) {
        if (vulnerable == text::AnsiUpperCase(words.vulnerability(v)))
            result.vulnerable = v;
    }
    return result;
}

// What a board's place in the cycle adds to what a form gives.
DealerAndVulnerability completedByBoard(DealerAndVulnerability given, std::optional<int> board)
{
    // Acts only with a known board and a missing part; a part the form gives is never replaced.
    // The cycle's text is read back through readDealerText, so it must be in that form.
    if (board && (!given.dealer || !given.vulnerable)) {
        if (const auto cycle = DealerVulnerability(*board)) {
            const DealerAndVulnerability fromCycle = readDealerText(*cycle);
            given.dealer = given.dealer ? given.dealer : fromCycle.dealer;
            given.vulnerable = given.vulnerable ? given.vulnerable : fromCycle.vulnerable;
        }
    }
    return given;
}

QString pairNames(const QString &first, const QString &second)
{
    if (!first.isEmpty() && !second.isEmpty())
        return first + u" - "_s + second;
    // One name alone stands by itself; both empty give the empty text.
    return first.isEmpty() ? second : first;
}

void splitPairNames(QStringView text, QString &first, QString &second)
{
    const QStringView trimmed = text::TrimmedView(text);
    // Splits at the first " - " only; without one, the whole text is the first name and second is
    // left as it was.
    const qsizetype dash = trimmed.indexOf(u" - ");
    if (dash < 0) {
        first = trimmed.toString();
        return;
    }
    first = text::Trim(trimmed.first(dash));
    second = text::Trim(trimmed.sliced(dash + 3));
}

} // namespace

qsizetype Hand::cardCount() const
{
    // Suitless characters count too, so stray characters add to the totals the check compares.
    qsizetype count = suitless.size();
    for (const QString &suit : suits)
        count += suit.size();
    return count;
}

std::optional<Vulnerability> VulnerabilityByLetter(QChar letter)
{
    switch (letter.toLower().unicode()) {
    case u'n':
        return Vulnerability::NorthSouth;
    case u'e':
        return Vulnerability::EastWest;
    case u'b':
        return Vulnerability::Both;
    default:
        return std::nullopt;
    }
}

void AppendRanks(QString &suit, QStringView ranks)
{
    // Most holdings come as they are kept, "KQ5" or "T2": taken whole. A file of games reads
    // hundreds of thousands of them.
    const bool asKept = std::all_of(ranks.begin(), ranks.end(), [](QChar c) {
        const char16_t code = c.unicode();
        // The fast path takes only printable ASCII with no '1' and no lower-case letter, the cases
        // the pass below would change; a blank or a non-ASCII letter sends the text through that
        // pass.
        return code > u' ' && code < 0x80 && code != u'1' && !(code >= u'a' && code <= u'z');
    });
    if (asKept) {
        suit += ranks;
        return;
    }
    for (qsizetype i = 0; i < ranks.size(); ++i) {
        const QChar c = ranks[i];
        if (c.isSpace())
            continue;
        // "10" becomes T; a '1' not followed by '0' is kept for the check to reject. "10 9 x"
        // gives "T9X".
        if (c == u'1' && i + 1 < ranks.size() && ranks[i + 1] == u'0') {
            suit += u'T';
            ++i;
        } else {
            suit += c.toUpper();
        }
    }
}

Hand ReadSuitLetterHand(QStringView text)
{
    Hand hand;
    int suit = -1;
    qsizetype runStart = 0;
    // Appends the text from runStart up to end to the current suit, or to suitless while no suit
    // letter has been seen.
    const auto endRun = [&](qsizetype end) {
        AppendRanks(suit < 0 ? hand.suitless : hand.suits[static_cast<std::size_t>(suit)],
            text.sliced(runStart, end - runStart));
    };
    // A suit letter ends the run before it, and a repeated suit letter appends to that suit:
    // "xSAKh2" gives suitless "X", spades "AK", hearts "2".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int next = suitIndex(text[i]);
        if (next < 0)
            continue;
        endRun(i);
        suit = next;
        runStart = i + 1;
    }
    // Flushes the run after the last suit letter, or the whole text when there is none.
    endRun(text.size());
    return hand;
}

QString FallingRanks(const QString &suit)
{
    const std::array<qsizetype, RankCount> counts = RankCounts(suit);
    // Sized by the sum of the counts; the loop writes exactly that many characters in Ranks order,
    // so none stays uninitialised.
    QString falling(std::accumulate(counts.cbegin(), counts.cend(), qsizetype(0)), Qt::Uninitialized);
    QChar *out = falling.data();
    for (int rank = 0; rank < RankCount; ++rank) {
        for (qsizetype n = counts[static_cast<std::size_t>(rank)]; n > 0; --n)
            *out++ = Ranks[rank];
    }
    return falling;
}

QString SuitLetterHand(const std::optional<Hand> &hand)
{
    QString text;
    if (hand) {
        for (int suit = 0; suit < 4; ++suit)
            text += SuitCodes[suit] + FallingRanks(hand->suits[suit]);
    }
    return text;
}

QString DealerVulnerabilityText(std::optional<int> board, std::optional<Seat> dealer,
    std::optional<Vulnerability> vulnerable, Language language)
{
    const DealerAndVulnerability given = completedByBoard({ dealer, vulnerable }, board);
    const Vocabulary &words = Words(language);
    // Without a dealer there is no slash; a dealer alone gives its letter and the slash.
    return (given.dealer ? words.seatLetter(*given.dealer) + u'/' : QString())
        + (given.vulnerable ? words.vulnerability(*given.vulnerable) : QString());
}

QList<FieldAssignment> FieldsOfDeal(const Deal &deal)
{
    QList<FieldAssignment> fields;
    if (deal.board)
        fields.append({ 37, text::IntToStr(*deal.board) });
    if (QString dealer = DealerVulnerabilityText(deal.board, deal.dealer, deal.vulnerable); !dealer.isEmpty())
        fields.append({ 38, std::move(dealer) });
    // An unknown hand empties its fields, so that no card of the deal shown before stays beside it.
    for (const Seat seat : { Seat::North, Seat::West, Seat::East, Seat::South }) {
        const auto &hand = deal.hand(seat);
        for (int suit = 0; suit < 4; ++suit)
            fields.append(
                { firstHoldingField(seat) + suit, hand ? Words().holding(hand->suits[suit]) : QString() });
    }
    if (!deal.date.isEmpty())
        fields.append({ 33, deal.date });
    if (!deal.event.isEmpty())
        fields.append({ 34, deal.event });
    // A pair's field is added only when at least one of its names is known.
    if (const QString northSouth = pairNames(deal.name(Seat::North), deal.name(Seat::South));
        !northSouth.isEmpty())
        fields.append({ 35, northSouth });
    if (const QString eastWest = pairNames(deal.name(Seat::East), deal.name(Seat::West)); !eastWest.isEmpty())
        fields.append({ 36, eastWest });
    return fields;
}

DealFields DealFieldsOf(const Deal &deal)
{
    DealFields fields;
    // Fields that FieldsOfDeal leaves out keep DealFields' defaults.
    for (const FieldAssignment &assignment : FieldsOfDeal(deal))
        fields[assignment.edit] = assignment.text;
    fields.auction = deal.auction.value_or(QString());
    fields.lead = deal.lead.value_or(QString());
    fields.play = deal.play;
    fields.contract = deal.contract;
    return fields;
}

Deal DealFromFields(const DealFields &fields, Language language)
{
    const Vocabulary &words = Words(language);
    Deal deal;
    for (const Seat seat : Seats) {
        Hand hand;
        bool given = false;
        for (int suit = 0; suit < 4; ++suit) {
            const QString &field = fields[firstHoldingField(seat) + suit];
            // A hand counts as given when any of its four fields holds more than blanks; its blank
            // fields then read as voids.
            given = given || !text::TrimmedView(field).isEmpty();
            hand.suits[suit] = fieldRanks(field, words);
        }
        if (given)
            deal.hand(seat) = hand;
    }
    deal.board = text::TryStrToInt(fields[37]);
    // The board is read first because completedByBoard needs it to fill in what Edit38 lacks.
    const DealerAndVulnerability given = completedByBoard(readDealerText(fields[38]), deal.board);
    deal.dealer = given.dealer;
    deal.vulnerable = given.vulnerable;
    deal.date = text::Trim(fields[33]);
    deal.event = text::Trim(fields[34]);
    splitPairNames(fields[35], deal.name(Seat::North), deal.name(Seat::South));
    splitPairNames(fields[36], deal.name(Seat::East), deal.name(Seat::West));
    // A blank auction or lead stays absent rather than an empty text.
    if (!text::TrimmedView(fields.auction).isEmpty())
        deal.auction = fields.auction;
    if (!text::TrimmedView(fields.lead).isEmpty())
        deal.lead = fields.lead;
    deal.play = fields.play;
    deal.contract = fields.contract;
    return deal;
}

} // namespace vedholt::deal
