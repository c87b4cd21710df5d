// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/pbn.h"

#include "deal/vocabulary.h"
#include "formats/codes.h"

#include "deal/auction.h"
#include "deal/score.h"
#include "formats/dealstring.h"
#include "formats/filegames.h"
#include "formats/pagesource.h"
#include "formats/scoretable.h"
#include "text/strings.h"

#include <QStringMatcher>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

QList<QStringView> sectionWords(QStringView section)
{
    QList<QStringView> words;
    qsizetype at = 0;
    bool lineStart = true;
    while (at < section.size()) {
        const QChar c = section[at];
        if (c == u'\n' || c == u'\r') {
            lineStart = true;
            ++at;
        } else if (c == u'{') {
            const qsizetype close = section.indexOf(u'}', at);
            at = close < 0 ? section.size() : close + 1;
        } else if (c == u';' || (c == u'%' && lineStart)) {
            while (at < section.size() && section[at] != u'\n' && section[at] != u'\r')
                ++at;
        } else if (c.isSpace()) {
            ++at;
        } else {
            lineStart = false;
            const qsizetype start = at;
            while (
                at < section.size() && !section[at].isSpace() && section[at] != u'{' && section[at] != u';')
                ++at;
            words << section.sliced(start, at - start);
        }
    }
    return words;
}

QStringView withoutAnnotation(QStringView word)
{
    while (!word.isEmpty() && (word.back() == u'!' || word.back() == u'?'))
        word.chop(1);
    return word;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isTagNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// A tag value as it stands between its quotes, blanks around it dropped; escapes are undone only
// when the value is used.
struct TagValue
{
    QStringView raw;
    bool escaped = false;

    QString text() const
    {
        if (!escaped)
            return raw.toString();
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i)
            value += (raw[i] == u'\\' && i + 1 < raw.size()) ? raw[++i] : raw[i];
        return value;
    }
};

// One tag pair of a game and the section after it (an auction's calls, say), raw as written: the
// text from the closing "]" up to the next tag or the game's end.
struct Tag
{
    QStringView name;
    TagValue value;
    QStringView section;
};

// The tags the deal page shows that a game may take over from earlier games.
enum Inherited { Event, Date, Board, North, East, South, West, InheritedCount };
constexpr QStringView InheritedNames[InheritedCount]
    = { u"Event", u"Date", u"Board", u"North", u"East", u"South", u"West" };

// One game: its tags in order, a tag that already occurred in the game left out.
struct Game
{
    QList<Tag> tags;
    // The values of the inherited tags once "#" and "##" are resolved; nothing where the game has none.
    std::array<std::optional<TagValue>, InheritedCount> inherited;

    const Tag *tag(QStringView name) const
    {
        // Every tag read is looked for among those before it: the first letters tell most names
        // apart before a whole comparison.
        for (const Tag &tag : tags) {
            if (tag.name.size() == name.size() && !name.isEmpty() && tag.name.front() == name.front()
                && tag.name == name)
                return &tag;
        }
        return nullptr;
    }
    QString value(QStringView name) const
    {
        const Tag *found = tag(name);
        return found ? found->value.text() : QString();
    }
    QString value(Inherited name) const { return inherited[name] ? inherited[name]->text() : QString(); }
    // The raw section after the tag, for the tags whose data follow them (Auction, Play).
    QStringView section(QStringView name) const
    {
        const Tag *found = tag(name);
        return found ? found->section : QStringView();
    }
    // The value of a tag as a view: the text as it stands when it has no escapes, else the text
    // unescaped into `unescaped`, which keeps it. A file's every game asks for its deal, and most
    // values have nothing to undo.
    QStringView valueView(QStringView name, QString &unescaped) const
    {
        const Tag *found = tag(name);
        if (!found)
            return {};
        if (!found->value.escaped)
            return found->value.raw;
        unescaped = found->value.text();
        return unescaped;
    }
    bool hasDeal() const
    {
        QString unescaped;
        return !unknownValue(valueView(u"Deal", unescaped));
    }

    static bool unknownValue(QStringView value)
    {
        // "#" on the tags that take nothing over from an earlier game is no value either.
        return value.isEmpty() || value == u"?" || value == u"#";
    }
};

// Reads the games of a text one by one, each character once. Games are apart by lines that are
// empty or hold only blanks, except inside a comment; a "%" line or a comment does not end a game.
class Scanner
{
public:
    explicit Scanner(QStringView text)
        : m_text(text)
    { }

    // The next game that holds any tag, or nothing at the end of the text.
    std::optional<Game> next()
    {
        Game game;
        // room for the tags of a scoring program's game at once, instead of growing to them
        game.tags.reserve(24);
        bool lineHasContent = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (isLineBreak(c)) {
                if (!lineHasContent && !game.tags.isEmpty())
                    return finished(std::move(game), m_at);
                m_at += (c == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n') ? 2 : 1;
                lineHasContent = false;
                continue;
            }
            if (c.isSpace()) {
                ++m_at;
                continue;
            }
            const bool lineStart = !lineHasContent;
            lineHasContent = true;
            if ((c == u'%' && lineStart) || c == u';') {
                skipToLineEnd();
            } else if (c == u'{') {
                const qsizetype close = m_text.indexOf(u'}', m_at);
                m_at = close < 0 ? m_text.size() : close + 1;
            } else if (c == u'[') {
                if (!readTag(game))
                    return finished(std::move(game), m_at);
            } else {
                ++m_at;
            }
        }
        if (!game.tags.isEmpty())
            return finished(std::move(game), m_at);
        return std::nullopt;
    }

private:
    void skipToLineEnd()
    {
        while (m_at < m_text.size() && !isLineBreak(m_text[m_at]))
            ++m_at;
    }

    // A tag pair (ReadPbnTagPair); anything else from the "[" on is passed over up to the line's end.
    // False, with the "[" not read, when the tag starts the next game: some programs write games
    // without the empty line between them, so once a game has its deal, an Event or Board tag it
    // already has begins another.
    bool readTag(Game &game)
    {
        const qsizetype bracket = m_at;
        const std::optional<PbnTagPair> pair = ReadPbnTagPair(m_text, bracket);
        if (!pair) {
            skipToLineEnd();
            return true;
        }
        const bool repeated = game.tag(pair->name) != nullptr;
        if (repeated && (pair->name == u"Event" || pair->name == u"Board") && game.hasDeal())
            return false;
        m_at = pair->end;
        endSection(game, bracket);
        // A tag that already occurred in the game is ignored, so a second Deal never moves the hands.
        if (!repeated)
            game.tags.append(
                { pair->name, { text::TrimmedView(pair->value), pair->escaped }, m_text.sliced(m_at, 0) });
        else
            m_sectionOpen = false;
        return true;
    }

    void endSection(Game &game, qsizetype end)
    {
        if (m_sectionOpen && !game.tags.isEmpty()) {
            QStringView &section = game.tags.back().section;
            const qsizetype start = section.data() - m_text.data();
            section = m_text.sliced(start, end - start);
        }
        m_sectionOpen = true;
    }

    Game finished(Game game, qsizetype end)
    {
        endSection(game, end);
        m_sectionOpen = false;
        inherit(game);
        return game;
    }

    // "#" takes the value of the same tag in the nearest earlier game that has one; "##value" is the
    // value of this game and of every later one, until a game gives a value of its own, which then
    // stands for the later games in its place.
    void inherit(Game &game)
    {
        for (int i = 0; i < InheritedCount; ++i) {
            std::optional<TagValue> value;
            if (const Tag *own = game.tag(InheritedNames[i])) {
                if (own->value.raw == u"#") {
                    value = m_last[i].value_or(TagValue {});
                } else if (own->value.raw.startsWith(u"##")) {
                    value = TagValue { own->value.raw.sliced(2), own->value.escaped };
                    m_standing[i] = value;
                } else {
                    value = own->value;
                    if (m_standing[i])
                        m_standing[i] = value;
                }
            } else {
                value = m_standing[i];
            }
            if (value)
                m_last[i] = value;
            game.inherited[i] = value;
        }
    }

    QStringView m_text;
    qsizetype m_at = 0;
    bool m_sectionOpen = false;
    std::array<std::optional<TagValue>, InheritedCount> m_standing, m_last;
};

// A text tag's value for the deal page: "?" is unknown, and "-" is what some programs write for
// "nobody" in the players' and the event's tags.
QString shownText(const QString &value)
{
    return value == u"?" || value == u"-" ? QString() : value;
}

std::optional<int> boardOf(const Game &game)
{
    return text::TryStrToInt(game.value(Board));
}

std::optional<Seat> dealerOf(const Game &game)
{
    const QString dealer = game.value(u"Dealer");
    return dealer.isEmpty() ? std::nullopt : SeatByLetter(dealer[0]);
}

// "2026.11.21" as "21.11.2026"; nothing when a digit is unknown or the value has another form.
QString dateOf(const QString &value)
{
    if (value.size() != 10 || value[4] != u'.' || value[7] != u'.')
        return {};
    for (const qsizetype i : { 0, 1, 2, 3, 5, 6, 8, 9 }) {
        if (value[i] < u'0' || value[i] > u'9')
            return {};
    }
    return value.sliced(8, 2) + u'.' + value.sliced(5, 2) + u'.' + value.first(4);
}

std::optional<Vulnerability> vulnerabilityOf(const QString &value)
{
    for (const Vulnerability vulnerability : Vulnerabilities) {
        if (value.compare(VulnerabilityCodes[static_cast<std::size_t>(vulnerability)], Qt::CaseInsensitive)
            == 0)
            return vulnerability;
    }
    // the older words for none and both
    const QString upper = value.toUpper();
    if (upper == u"LOVE" || upper == u"-")
        return Vulnerability::None;
    if (upper == u"BOTH")
        return Vulnerability::Both;
    return std::nullopt;
}

// The contract the Contract and Declarer tags name ("4HX", "S"); nothing when either is missing or
// is no contract or seat (a passed-out board's "Pass").
std::optional<Contract> taggedContract(const Game &game)
{
    const auto code = ReadContractCode(text::TrimmedView(game.value(u"Contract")));
    const QString declarer = text::Trim(game.value(u"Declarer")).toUpper();
    const qsizetype seat = declarer.size() == 1 ? SeatCodes.indexOf(declarer[0]) : -1;
    if (!code || seat < 0)
        return std::nullopt;
    return Contract { code->level, code->strain, code->doubled, Seats[static_cast<std::size_t>(seat)] };
}

// The strain the cards were played in, which orders the Play section's tricks: the contract of
// the auction, else the Contract tag's ("4HX", "3NT"), even without a declarer; nothing when neither
// gives one.
std::optional<Strain> playedStrain(const Deal &deal, const Game &game)
{
    if (const auto contract = PlayedContract(deal).contract)
        return contract->strain;
    if (const auto contract = ReadContractCode(text::TrimmedView(game.value(u"Contract"))))
        return contract->strain;
    return std::nullopt;
}

// What the tags Contract, Declarer and Result say was played; the tricks worked out from the Score
// tag where the Result tag gives none, as files written for the score alone do.
void readOutcome(const Game &game, FileGame &listed)
{
    // read in place: every game of a file has these
    std::array<QString, 3> unescaped;
    const QStringView contract = text::TrimmedView(game.valueView(u"Contract", unescaped[0]));
    if (contract.compare(u"Pass", Qt::CaseInsensitive) == 0
        || contract.compare(u"AP", Qt::CaseInsensitive) == 0) {
        listed.passedOut = true;
        return;
    }
    listed.contract = ReadContractCode(contract);
    const QStringView declarer = text::TrimmedView(game.valueView(u"Declarer", unescaped[1]));
    if (declarer.size() == 1)
        listed.declarer = SeatByLetter(declarer[0]);
    if (!listed.contract)
        return;
    if (const std::optional<int> tricks
        = text::TryStrToInt(text::TrimmedView(game.valueView(u"Result", unescaped[2])));
        tricks && *tricks >= 0 && *tricks <= 13) {
        listed.tricks = tricks;
        return;
    }
    const std::optional<Vulnerability> vulnerable = vulnerabilityOf(game.value(u"Vulnerable"));
    const std::optional<int> score = SideScoreNorthSouth(game.value(u"Score"));
    if (listed.declarer && vulnerable && score) {
        const Contract played { listed.contract->level, listed.contract->strain, listed.contract->doubled,
            *listed.declarer };
        listed.tricks = TricksOfScore(played, *vulnerable, *score);
    }
}

// Every tag of the game is at hand here (game.tag, game.value, game.section).
FormReading dealOf(const Game &game, Language language)
{
    QString unescaped;
    FormReading reading = ReadDealString(game.valueView(u"Deal", unescaped), language);
    if (!reading.deal)
        return reading;
    Deal &deal = *reading.deal;
    deal.board = boardOf(game);
    deal.dealer = dealerOf(game);
    // The calls follow the Auction tag (its value the dealer), the cards the Play tag (the leader).
    if (!Game::unknownValue(game.value(u"Auction")))
        deal.auction = PbnAuction(game.section(u"Auction"));
    deal.contract = taggedContract(game);
    if (!game.value(u"Play").isEmpty()) {
        deal.lead = PbnLead(game.section(u"Play"));
        const QString leader = text::Trim(game.value(u"Play")).toUpper();
        const qsizetype first = leader.size() == 1 ? SeatCodes.indexOf(leader[0]) : -1;
        if (const auto strain = playedStrain(deal, game); strain && first >= 0)
            deal.play = PbnCardPlay(game.section(u"Play"), Seats[static_cast<std::size_t>(first)], *strain);
        // A play that stops before its end, with the tricks declarer took in all: a claim.
        const auto result = text::TryStrToInt(text::TrimmedView(game.value(u"Result")));
        if (deal.play && deal.play->cards.size() < 52 && !deal.play->claim && result && *result >= 0
            && *result <= 13)
            deal.play->claim = result;
    }
    deal.vulnerable = vulnerabilityOf(game.value(u"Vulnerable"));
    deal.date = dateOf(game.value(Date));
    deal.event = shownText(game.value(Event));
    for (const Seat seat : Seats)
        deal.name(seat) = shownText(game.value(static_cast<Inherited>(North + static_cast<int>(seat))));
    return reading;
}

// A string token: a quote and a backslash escaped by a backslash; a line break or a tab, which no
// string may hold, as a blank.
QString quoted(const QString &value)
{
    QString escaped = value;
    escaped.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    escaped.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u'"' + escaped + u'"';
}

QString pbnDate(const QString &date)
{
    // "21.11.2026" becomes "2026.11.21"; a date in any other form is not known.
    static const QString unknown = u"????.??.??"_s;
    if (date.size() != 10 || date[2] != u'.' || date[5] != u'.')
        return unknown;
    const QString value = date.sliced(6, 4) + u'.' + date.sliced(3, 2) + u'.' + date.first(2);
    return dateOf(value).isEmpty() ? unknown : value;
}

QString pbnHand(const std::optional<Hand> &hand)
{
    if (!hand)
        return u"-"_s;
    QStringList suits;
    for (const QString &suit : hand->suits)
        suits << FallingRanks(suit);
    return suits.join(u'.');
}

// Whether the name of a Deal tag stands anywhere: a quick look that spares the reading of a text that
// cannot be this form. The matcher skips ahead by the name's length where a plain search of so short
// a word looks at every character.
bool mayHoldDealTag(QStringView text)
{
    static const QStringMatcher dealName(u"Deal");
    return dealName.indexIn(text) >= 0;
}

// The games of a text that hold a deal, one by one; nothing at the end.
class DealGames
{
public:
    explicit DealGames(QStringView text)
        : m_scanner(text)
    { }

    std::optional<Game> operator()()
    {
        std::optional<Game> game = m_scanner.next();
        while (game && !game->hasDeal())
            game = m_scanner.next();
        return game;
    }

private:
    Scanner m_scanner;
};

// What `read` makes of the text as a page shows it: copied from a page's source, the tags' quotes
// stand as "&quot;", and no game with a deal stands in the text as it is. A text whose games do
// stand as they are is read as it is, whatever its values hold: "&quot;" in a player's name is
// that name.
// Whether the text holds "&quot;" anywhere, found by its "&", which a search for one character finds
// several times faster than a search for the whole word: every file of games is looked through.
bool holdsQuotes(QStringView text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        if (text.sliced(at).startsWith(u"&quot;"))
            return true;
    }
    return false;
}

template <typename Read> auto readShown(QStringView text, Read read)
{
    if (holdsQuotes(text) && !DealGames(text)()) {
        if (const std::optional<QString> shown = WithoutHtmlEntities(text))
            return read(QStringView(*shown));
    }
    return read(text);
}

} // namespace

FormReading ReadPbn(QStringView text, std::optional<int> board, Language language)
{
    if (!mayHoldDealTag(text))
        return {};
    const auto dealIn = [language](const Game &game) { return dealOf(game, language); };
    return readShown(text,
        [board, &dealIn](QStringView shown) { return PickGame(board, DealGames(shown), boardOf, dealIn); });
}

qsizetype VisitPbnGames(QStringView text, const std::function<void(FileGame &&game)> &visit)
{
    if (!mayHoldDealTag(text))
        return 0;
    return readShown(text, [&visit](QStringView shown) {
        qsizetype visited = 0;
        DealGames next(shown);
        while (const std::optional<Game> game = next()) {
            QString unescaped;
            FormReading deal = ReadDealString(game->valueView(u"Deal", unescaped));
            FileGame listed;
            listed.board = boardOf(*game);
            listed.dealer = dealerOf(*game);
            listed.vulnerable = vulnerabilityOf(game->value(u"Vulnerable"));
            if (deal.deal)
                listed.hands = std::move(deal.deal->hands);
            listed.room = shownText(text::Trim(game->value(u"Room")));
            listed.table = shownText(text::Trim(game->value(u"Table")));
            for (const Seat seat : Seats)
                listed.names[IndexOf(seat)]
                    = shownText(game->value(static_cast<Inherited>(North + static_cast<int>(seat))));
            readOutcome(*game, listed);
            visit(std::move(listed));
            ++visited;
        }
        return visited;
    });
}

FormReading PbnGame(QStringView text, qsizetype index, Language language)
{
    if (!mayHoldDealTag(text))
        return {};
    return readShown(text, [index, language](QStringView shown) {
        DealGames next(shown);
        for (qsizetype i = 0; const std::optional<Game> game = next(); ++i) {
            if (i == index)
                return dealOf(*game, language);
        }
        return FormReading {};
    });
}

QString PbnDealString(const Deal &deal)
{
    constexpr QStringView seatLetters = u"NESW";
    const Seat first = deal.dealer.value_or(Seat::North);
    QString text = seatLetters.sliced(static_cast<qsizetype>(first), 1) + u':';
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0)
            text += u' ';
        text += pbnHand(deal.hand(Seats[(static_cast<std::size_t>(first) + i) % 4]));
    }
    return text;
}

// The game in the export format of the PBN standard, version 2.1 (its text is pbn_v21.txt), as its
// sections say:
// - 3.4: the fifteen tags of the mandatory tag set, in their order, each once; "?" for a value not
//   known, the empty value where one would not fit (Declarer and Result of a passed-out board);
// - 3.3: each tag alone on its line, left justified, one blank between name and value;
// - 3.4.3: the date as "YYYY.MM.DD", "????.??.??" when it is not known;
// - 3.4.4: the board a positive number;
// - 3.4.10: "None" and "All" for the vulnerabilities that have two names;
// - 3.4.11: the deal from the dealer, the ranks falling;
// - 3.4.13 to 3.4.15: Declarer and Contract from the auction ("Pass" when all four pass), else from the
//   contract the play was played in; the Result, declarer's tricks, from a claim or a whole play,
//   "?" otherwise;
// - 3.1, 3.5, 3.6: the Auction section, then the Play section, after the tags;
// - 3.11: upper-case letters only in what the standard defines;
// and every line ends in CR LF, the export format's line end.
QString WritePbn(const Deal &deal, const Play &play)
{
    constexpr QStringView seatLetters = u"NESW";
    static const QString unknown = u"?"_s;
    const auto tag = [](QStringView name, const QString &value) -> QString {
        return u'[' + name + u' ' + quoted(value) + u"]\r\n"_s;
    };
    const auto known = [](const QString &value) { return value.isEmpty() ? unknown : value; };
    PbnOutcome outcome = PbnOutcomeOf(deal.dealer, play.calls);
    // A contract the record named beside an auction that stops early, and the tricks a claim or a
    // whole play gives declarer.
    if (play.contract && outcome.contract == unknown) {
        outcome.declarer = SeatCodes[IndexOf(play.contract->declarer)];
        outcome.contract = ContractCodeText(*play.contract);
    }
    if (play.contract && (play.claim || play.tricks.size() == 13)) {
        int taken = 0;
        for (const Trick &trick : play.tricks)
            taken += trick.winner && IndexOf(*trick.winner) % 2 == IndexOf(play.contract->declarer) % 2;
        outcome.result = QString::number(play.claim.value_or(taken));
    }
    return tag(u"Event", known(deal.event)) + tag(u"Site", unknown) + tag(u"Date", pbnDate(deal.date))
        + tag(u"Board", deal.board && *deal.board > 0 ? text::IntToStr(*deal.board) : unknown)
        + tag(u"West", known(deal.name(Seat::West))) + tag(u"North", known(deal.name(Seat::North)))
        + tag(u"East", known(deal.name(Seat::East))) + tag(u"South", known(deal.name(Seat::South)))
        + tag(u"Dealer",
            deal.dealer ? seatLetters.sliced(static_cast<qsizetype>(*deal.dealer), 1).toString() : unknown)
        + tag(u"Vulnerable",
            deal.vulnerable ? QString(VulnerabilityCodes[static_cast<std::size_t>(*deal.vulnerable)])
                            : unknown)
        + tag(u"Deal", PbnDealString(deal)) + tag(u"Scoring", unknown) + tag(u"Declarer", outcome.declarer)
        + tag(u"Contract", outcome.contract) + tag(u"Result", outcome.result)
        + PbnPlayText(deal.dealer, play);
}

QString PbnCall(const Call &call)
{
    static const CallCodes pbn { { QString(StrainCodes[0]), QString(StrainCodes[1]), QString(StrainCodes[2]),
                                     QString(StrainCodes[3]), QString(StrainCodes[4]) },
        u"Pass"_s, QString(DoublingCodes[1]), QString(DoublingCodes[2]), u"-"_s };
    return CallCode(call, pbn);
}

PbnOutcome PbnOutcomeOf(std::optional<Seat> dealer, const QList<Call> &calls)
{
    const PbnOutcome unknown { u"?"_s, u"?"_s, u"?"_s };
    if (!dealer || calls.isEmpty())
        return unknown;
    qsizetype last = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Kind::Bid)
            last = i;
    }
    if (last < 0)
        return AuctionEnded(calls) ? PbnOutcome { QString(), u"Pass"_s, QString() } : unknown;
    QString risk;
    for (qsizetype i = last + 1; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Kind::Unknown)
            return unknown;
        if (calls[i].kind == Call::Kind::Double)
            risk = u"X"_s;
        else if (calls[i].kind == Call::Kind::Redouble)
            risk = u"XX"_s;
    }
    return { SeatCodes.sliced(static_cast<qsizetype>(*Declarer(*dealer, calls)), 1).toString(),
        PbnCall(calls[last]) + risk, u"?"_s };
}

QString PbnPlayText(std::optional<Seat> dealer, const Play &play)
{
    QString text;
    std::optional<Seat> declarer;
    if (!play.calls.isEmpty() && dealer) {
        text += u"[Auction \""_s + SeatCodes.sliced(static_cast<qsizetype>(*dealer), 1) + u"\"]\r\n"_s;
        for (qsizetype i = 0; i < play.calls.size(); ++i)
            text
                += PbnCall(play.calls[i]) + ((i % 4 == 3 || i + 1 == play.calls.size()) ? u"\r\n"_s : u" "_s);
        if (!AuctionEnded(play.calls))
            text += u"*\r\n"_s;
        declarer = Declarer(*dealer, play.calls);
    }
    if (!play.tricks.isEmpty()) {
        // Each row holds a trick's cards by seat from the opening leader, whoever led the trick.
        const Seat first = play.tricks.front().leader;
        text += u"[Play \""_s + SeatCodes[IndexOf(first)] + u"\"]\r\n"_s;
        for (const Trick &trick : play.tricks) {
            QStringList row;
            for (int column = 0; column < 4; ++column) {
                const int at = (static_cast<int>(IndexOf(SeatAfter(first, column)))
                                   - static_cast<int>(IndexOf(trick.leader)) + 4)
                    % 4;
                row << (at < trick.cards.size() ? CardCode(trick.cards[at]) : u"-"_s);
            }
            text += row.join(u' ') + u"\r\n"_s;
        }
        text += u"*\r\n"_s;
        return text;
    }
    if (!declarer && play.contract)
        declarer = play.contract->declarer;
    if (play.lead) {
        const QString leader = declarer
            ? SeatCodes.sliced(static_cast<qsizetype>(SeatAfter(*declarer)), 1).toString()
            : u"?"_s;
        // The rest of the first trick is not known, and the play ends there.
        text += u"[Play \""_s + leader + u"\"]\r\n"_s + CardCode(*play.lead) + u" - - -\r\n*\r\n"_s;
    }
    return text;
}

std::optional<QString> PbnAuction(QStringView section)
{
    QString auction;
    for (const QStringView word : sectionWords(section)) {
        if (word.size() >= 2 && word.front() == u'=' && word.back() == u'=')
            continue; // a note reference
        if (word.front() == u'$')
            continue; // a numbered annotation
        if (word == u"*")
            break;
        const QStringView call = withoutAnnotation(word);
        if (call.isEmpty())
            continue;
        if (call.compare(u"AP", Qt::CaseInsensitive) == 0) {
            for (int pass = 0; pass < 3; ++pass)
                AppendCall(auction, u"pas"_s);
        } else if (call == u"-") {
            AppendCall(auction, u"?"_s);
        } else {
            const auto read = ReadCall(call);
            AppendCall(auction, read ? Words().call(*read) : call.toString());
        }
    }
    return NonEmpty(auction);
}

std::optional<CardPlay> PbnCardPlay(QStringView section, Seat first, Strain trumps)
{
    // The words of the section four to a trick, each trick's cards by seat from the first.
    using Row = std::array<std::optional<Card>, 4>;
    QList<Row> rows;
    int column = 0;
    for (const QStringView word : sectionWords(section)) {
        if (word.size() >= 2 && word.front() == u'=' && word.back() == u'=')
            continue; // a note reference
        if (word.front() == u'$')
            continue; // a numbered annotation
        if (word == u"*")
            break;
        const QStringView played = withoutAnnotation(word);
        if (played.isEmpty())
            continue;
        std::optional<Card> card;
        // one file writes "--" for a card not played
        if (played != u"-" && played != u"--") {
            card = ReadCard(played);
            if (!card)
                break;
        }
        if (column == 0)
            rows.append(Row {});
        rows.back()[static_cast<std::size_t>(column)] = card;
        column = (column + 1) % 4;
    }
    CardPlay play;
    Seat leader = first;
    for (const auto &row : rows) {
        QList<Card> trick;
        for (int i = 0; i < 4; ++i) {
            const Seat seat = SeatAfter(leader, i);
            const auto &card = row[(IndexOf(seat) + 4 - IndexOf(first)) % 4];
            if (!card)
                continue;
            play.cards << PlayedCard { *card, seat };
            trick << *card;
        }
        // After a trick not played out, nobody knows who leads to the next.
        if (trick.size() < 4)
            break;
        leader = TrickWinner(leader, trick, trumps);
    }
    if (play.cards.isEmpty())
        return std::nullopt;
    return play;
}

std::optional<QString> PbnLead(QStringView section)
{
    for (const QStringView word : sectionWords(section)) {
        if (word.front() == u'=' || word.front() == u'$')
            continue;
        return PrintedCard(withoutAnnotation(word));
    }
    return std::nullopt;
}

std::optional<PbnTagPair> ReadPbnTagPair(QStringView text, qsizetype at)
{
    const auto skipBlanks = [text, &at] {
        while (at < text.size() && !isLineBreak(text[at]) && text[at].isSpace())
            ++at;
    };
    ++at; // "["
    skipBlanks();
    const qsizetype nameStart = at;
    while (at < text.size() && isTagNameCharacter(text[at]))
        ++at;
    PbnTagPair pair;
    pair.name = text.sliced(nameStart, at - nameStart);
    skipBlanks();
    if (pair.name.isEmpty() || at >= text.size() || text[at] != u'"')
        return std::nullopt;
    ++at;
    const qsizetype valueStart = at;
    bool closed = false;
    while (at < text.size() && !isLineBreak(text[at])) {
        const QChar c = text[at++];
        if (c == u'"') {
            closed = true;
            break;
        }
        if (c == u'\\' && at < text.size() && (text[at] == u'"' || text[at] == u'\\')) {
            pair.escaped = true;
            ++at;
        }
    }
    pair.value = text.sliced(valueStart, at - valueStart - (closed ? 1 : 0));
    skipBlanks();
    if (!closed || at >= text.size() || text[at] != u']')
        return std::nullopt;
    pair.end = at + 1;
    return pair;
}

// The tags as the scanner keeps them; a tag repeated in a game is left out, as ReadPbn leaves it.
namespace {

PbnGameTags tagsOf(const Game &game)
{
    PbnGameTags tags { boardOf(game), vulnerabilityOf(game.value(u"Vulnerable")), {} };
    tags.tags.reserve(game.tags.size());
    for (const Tag &tag : game.tags)
        tags.tags.append({ tag.name, tag.value.text(), tag.section });
    return tags;
}

} // namespace

qsizetype VisitPbnGameTags(QStringView text, const std::function<void(const PbnGameTags &game)> &visit)
{
    qsizetype visited = 0;
    Scanner scanner(text);
    while (const std::optional<Game> game = scanner.next()) {
        visit(tagsOf(*game));
        ++visited;
    }
    return visited;
}

qsizetype VisitPbnGameDeals(QStringView text,
    const std::function<void(const PbnGameTags &game, const std::optional<FormReading> &deal)> &visit,
    Language language)
{
    // As PbnGame reads the text, so that the n-th game with a deal is the one it takes.
    return readShown(text, [&visit, language](QStringView shown) {
        qsizetype visited = 0;
        Scanner scanner(shown);
        while (const std::optional<Game> game = scanner.next()) {
            visit(tagsOf(*game), game->hasDeal() ? std::optional(dealOf(*game, language)) : std::nullopt);
            ++visited;
        }
        return visited;
    });
}

} // namespace vedholt::formats
