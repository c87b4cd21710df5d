// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/protocol.h"

#include "formats/codes.h"
#include "formats/dealstring.h"
#include "formats/pbn.h"

#include <QList>

#include <array>

using namespace Qt::StringLiterals;

namespace vedholt::analysis {

namespace {

using formats::StrainCodes;
using formats::VulnerabilityCodes;

// Returns the position of the first code equal to the word, byte for byte, or nothing.
template <std::size_t N>
std::optional<std::size_t> indexIn(const std::array<QLatin1StringView, N> &codes, QByteArrayView word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (QByteArrayView(codes[i].data(), codes[i].size()) == word)
            return i;
    }
    return std::nullopt;
}

QByteArray seatCode(deal::Seat seat)
{
    // One Latin-1 byte, taken from SeatCodes at the seat's enum value.
    return QByteArray(1, static_cast<char>(deal::SeatCodes[static_cast<qsizetype>(seat)].unicode()));
}

std::optional<deal::Seat> seatOfCode(QByteArrayView word)
{
    if (word.size() != 1)
        return std::nullopt;
    // The position in SeatCodes is taken as the position in Seats, so the two orders must match
    // for seatCode and seatOfCode to reverse each other.
    const qsizetype seat = deal::SeatCodes.indexOf(QLatin1Char(word.front()));
    if (seat < 0)
        return std::nullopt;
    return deal::Seats[static_cast<std::size_t>(seat)];
}

QByteArray cardCode(const deal::Card &card)
{
    // Two bytes: the suit code, then the rank letter.
    return QString(deal::SuitCodes[static_cast<qsizetype>(card.suit)] + deal::Ranks[card.rank]).toLatin1();
}

std::optional<deal::Card> cardOfCode(QByteArrayView word)
{
    // Only a two-byte word is a card; the rank is its position in Ranks.
    if (word.size() != 2)
        return std::nullopt;
    const qsizetype suit = deal::SuitCodes.indexOf(QLatin1Char(word[0]));
    const qsizetype rank = deal::Ranks.indexOf(QLatin1Char(word[1]));
    if (suit < 0 || rank < 0)
        return std::nullopt;
    return deal::Card { deal::Suits[static_cast<std::size_t>(suit)], static_cast<int>(rank) };
}

std::optional<int> numberIn(QByteArrayView word, int least, int most)
{
    bool ok = false;
    // The whole word must be a number within the given bounds, so "8" as a level (1 to 7) or "x"
    // gives nothing.
    const int n = word.toInt(&ok);
    if (!ok || n < least || n > most)
        return std::nullopt;
    return n;
}

QByteArray contractLine(const deal::Contract &contract)
{
    // Written as "contract <level> <strain code> <doubled 0-2> <seat code>", the same form
    // contractOf reads.
    return "contract " + QByteArray::number(contract.level) + ' '
        + QByteArray(StrainCodes[deal::IndexOf(contract.strain)].data()) + ' '
        + QByteArray::number(contract.doubled) + ' ' + seatCode(contract.declarer) + '\n';
}

std::optional<deal::Contract> contractOf(const QList<QByteArrayView> &words)
{
    // Exactly five words are needed, so a trailing blank adds an empty word and the line is
    // rejected.
    if (words.size() != 5 || words[0] != "contract")
        return std::nullopt;
    const auto level = numberIn(words[1], 1, 7);
    const auto strain = indexIn(StrainCodes, words[2]);
    const auto doubled = numberIn(words[3], 0, 2);
    const auto declarer = seatOfCode(words[4]);
    if (!level || !strain || !doubled || !declarer)
        return std::nullopt;
    return deal::Contract { *level, deal::Strains[*strain], *doubled, *declarer };
}

// The pieces of a text between the separators, empty ones included.
QList<QByteArrayView> piecesOf(QByteArrayView text, char separator)
{
    QList<QByteArrayView> pieces;
    qsizetype start = 0;
    // Because the loop also runs at start == size, a text ending in the separator gives a final
    // empty piece, and an empty text gives one empty piece; "a  b" gives "a", "" and "b".
    while (start <= text.size()) {
        qsizetype end = text.indexOf(separator, start);
        if (end < 0)
            end = text.size();
        pieces.append(text.sliced(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The words of a line, apart by single blanks.
QList<QByteArrayView> wordsOf(QByteArrayView line)
{
    return piecesOf(line, ' ');
}

// The lines, without the empty line that ends them; none for an empty text.
QList<QByteArrayView> linesOf(QByteArrayView text)
{
    // Every trailing LF is removed, so the empty line that ends a message disappears; empty lines
    // inside the text stay as empty pieces.
    while (text.endsWith('\n'))
        text.chop(1);
    return text.isEmpty() ? QList<QByteArrayView>() : piecesOf(text, '\n');
}

// What follows a line's key and one blank; nothing when the line has another key.
std::optional<QByteArrayView> valueOf(QByteArrayView line, QByteArrayView key)
{
    // The key must be followed by a blank, so "dealer N" does not match the key "deal". "deal "
    // with nothing after it gives an empty value.
    if (line.size() <= key.size() || !line.startsWith(key) || line[key.size()] != ' ')
        return std::nullopt;
    return line.sliced(key.size() + 1);
}

QByteArray dealLines(const deal::Deal &dealt)
{
    // A missing vulnerability is written as None and a missing dealer as North, so after reading
    // back, the deal always has both.
    const auto vulnerable = static_cast<std::size_t>(dealt.vulnerable.value_or(deal::Vulnerability::None));
    return "deal " + formats::PbnDealString(dealt).toLatin1() + "\ndealer "
        + seatCode(dealt.dealer.value_or(deal::Seat::North)) + "\nvulnerable "
        + QByteArray(VulnerabilityCodes[vulnerable].data()) + '\n';
}

// The deal, dealer and vulnerability of a request's lines after its name.
std::optional<deal::Deal> dealOf(const QList<QByteArrayView> &lines)
{
    if (lines.size() < 4)
        return std::nullopt;
    const auto cards = valueOf(lines[1], "deal");
    const auto dealer = valueOf(lines[2], "dealer");
    const auto vulnerable = valueOf(lines[3], "vulnerable");
    if (!cards || !dealer || !vulnerable)
        return std::nullopt;
    formats::FormReading reading = formats::ReadDealString(QString::fromLatin1(*cards));
    const auto seat = seatOfCode(*dealer);
    const auto vulnerability = indexIn(VulnerabilityCodes, *vulnerable);
    if (!reading.deal || !seat || !vulnerability)
        return std::nullopt;
    reading.deal->dealer = seat;
    reading.deal->vulnerable = deal::Vulnerabilities[*vulnerability];
    return std::move(reading.deal);
}

// Reads 20 trick counts, seats as the outer loop and strains as the inner, then the par score,
// then any number of par contract lines up to the end of the block. tableLines writes them in the
// same order.
std::optional<DoubleDummy> tableOf(const QList<QByteArrayView> &lines)
{
    if (lines.size() < 2)
        return std::nullopt;
    const auto numbers = valueOf(lines[0], "tricks");
    if (!numbers)
        return std::nullopt;
    const QList<QByteArrayView> tricks = wordsOf(*numbers);
    if (tricks.size() != 20)
        return std::nullopt;
    DoubleDummy result;
    qsizetype i = 0;
    for (const deal::Seat seat : deal::Seats) {
        for (const Strain strain : deal::Strains) {
            const auto n = numberIn(tricks[i++], 0, deal::RankCount);
            if (!n)
                return std::nullopt;
            result.table.at(seat, strain) = *n;
        }
    }
    const auto score = valueOf(lines[1], "par");
    const auto parScore = score ? numberIn(*score, -7600, 7600) : std::nullopt;
    if (!parScore)
        return std::nullopt;
    result.par.score = *parScore;
    for (qsizetype line = 2; line < lines.size(); ++line) {
        const QList<QByteArrayView> words = wordsOf(lines[line]);
        if (words.size() != 5 || words[0] != "contract")
            return std::nullopt;
        const auto level = numberIn(words[1], 1, 7);
        const auto strain = indexIn(StrainCodes, words[2]);
        const auto declarers = indexIn(DeclarersCodes, words[3]);
        const auto over = numberIn(words[4], -13, 6);
        if (!level || !strain || !declarers || !over)
            return std::nullopt;
        result.par.contracts.append(
            { *level, deal::Strains[*strain], static_cast<Declarers>(*declarers), *over });
    }
    return result;
}

std::optional<LeadResult> leadsOf(const QList<QByteArrayView> &lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    const auto contract = contractOf(wordsOf(lines[0]));
    // At most one lead per card of a hand.
    if (!contract || lines.size() - 1 > deal::RankCount)
        return std::nullopt;
    LeadResult result { *contract, {} };
    // The cards come in the order of the hand, each once.
    const auto order
        = [](const deal::Card &card) { return static_cast<int>(card.suit) * deal::RankCount + card.rank; };
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QList<QByteArrayView> words = wordsOf(lines[line]);
        if (words.size() != 3 || words[0] != "lead")
            return std::nullopt;
        const auto card = cardOfCode(words[1]);
        const auto tricks = numberIn(words[2], 0, deal::RankCount);
        if (!card || !tricks || (!result.leads.isEmpty() && order(*card) <= order(result.leads.back().card)))
            return std::nullopt;
        result.leads.append({ *card, *tricks });
    }
    return result;
}

QByteArray tableLines(const DoubleDummy &solved)
{
    QByteArray text = "tricks";
    for (const deal::Seat seat : deal::Seats) {
        for (const Strain strain : deal::Strains)
            text += ' ' + QByteArray::number(solved.table.at(seat, strain));
    }
    text += "\npar " + QByteArray::number(solved.par.score) + '\n';
    for (const ParContract &contract : solved.par.contracts) {
        text += "contract " + QByteArray::number(contract.level) + ' '
            + QByteArray(StrainCodes[deal::IndexOf(contract.strain)].data()) + ' '
            + QByteArray(DeclarersCodes[static_cast<std::size_t>(contract.declarers)].data()) + ' '
            + QByteArray::number(contract.result) + '\n';
    }
    return text;
}

// The count after "tables": as many deals or tables as a session may hold.
std::optional<qsizetype> tablesCount(QByteArrayView line)
{
    // The count itself is capped; tablesRequestOf and tablesAnswerOf check it against the lines.
    const auto count = valueOf(line, "tables");
    const auto n = count ? numberIn(*count, 0, 1000000) : std::nullopt;
    if (!n)
        return std::nullopt;
    return *n;
}

std::optional<TablesRequest> tablesRequestOf(const QList<QByteArrayView> &lines)
{
    const auto count = tablesCount(lines.front());
    // N deals need the "tables" line plus exactly three lines each.
    if (!count || lines.size() != 1 + 3 * *count)
        return std::nullopt;
    TablesRequest request;
    request.deals.reserve(*count);
    for (qsizetype i = 0; i < *count; ++i) {
        // dealOf reads the three lines after a request's name
        auto dealt = dealOf(lines.sliced(3 * i, 4));
        if (!dealt)
            return std::nullopt;
        request.deals.append(std::move(*dealt));
    }
    return request;
}

std::optional<TablesAnswer> tablesAnswerOf(const QList<QByteArrayView> &lines)
{
    const auto count = tablesCount(lines.front());
    if (!count)
        return std::nullopt;
    TablesAnswer answer;
    qsizetype start = 1;
    // Each table runs from a "tricks " line up to the next one; the number of tables found must
    // equal the count.
    while (start < lines.size()) {
        qsizetype end = start + 1;
        while (end < lines.size() && !lines[end].startsWith("tricks "))
            ++end;
        auto table = tableOf(lines.sliced(start, end - start));
        if (!table)
            return std::nullopt;
        answer.tables.append(std::move(*table));
        start = end;
    }
    if (answer.tables.size() != *count)
        return std::nullopt;
    return answer;
}

QByteArray cardsLine(QByteArrayView key, const QList<deal::Card> &cards)
{
    // With no cards the line is the key alone.
    QByteArray line(key.data(), key.size());
    for (const deal::Card &card : cards)
        line += ' ' + cardCode(card);
    return line + '\n';
}

// The cards of a line "key SQ SA ...", the key alone for none; at most `most` of them.
std::optional<QList<deal::Card>> cardsOf(QByteArrayView line, QByteArrayView key, qsizetype most)
{
    if (line == key)
        return QList<deal::Card>();
    // "trick " with a blank but no cards gives an empty value, which splits into one empty word
    // that is not a card, so the line is rejected.
    const auto value = valueOf(line, key);
    if (!value)
        return std::nullopt;
    const QList<QByteArrayView> words = wordsOf(*value);
    if (words.size() > most)
        return std::nullopt;
    QList<deal::Card> cards;
    for (const QByteArrayView word : words) {
        const auto card = cardOfCode(word);
        if (!card)
            return std::nullopt;
        cards.append(*card);
    }
    return cards;
}

std::optional<PlayValues> playValuesOf(const QList<QByteArrayView> &lines)
{
    if (lines.size() != 2)
        return std::nullopt;
    const auto contract = contractOf(wordsOf(lines[0]));
    const auto numbers = valueOf(lines[1], "values");
    if (!contract || !numbers)
        return std::nullopt;
    const QList<QByteArrayView> words = wordsOf(*numbers);
    // At most the value before the lead plus one value after each of 52 cards.
    if (words.size() > 53)
        return std::nullopt;
    PlayValues values { *contract, {} };
    for (const QByteArrayView word : words) {
        const auto tricks = numberIn(word, 0, deal::RankCount);
        if (!tricks)
            return std::nullopt;
        values.tricks.append(*tricks);
    }
    return values;
}

// The first line names the player; each later line is one card with its tricks. Unlike the leads,
// no card order is checked here.
std::optional<PositionValues> positionValuesOf(const QList<QByteArrayView> &lines)
{
    if (lines.isEmpty() || lines.size() - 1 > deal::RankCount)
        return std::nullopt;
    const auto seat = valueOf(lines[0], "position");
    const auto player = seat ? seatOfCode(*seat) : std::nullopt;
    if (!player)
        return std::nullopt;
    PositionValues values { *player, {} };
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QList<QByteArrayView> words = wordsOf(lines[line]);
        if (words.size() != 3 || words[0] != "card")
            return std::nullopt;
        const auto card = cardOfCode(words[1]);
        const auto tricks = numberIn(words[2], 0, deal::RankCount);
        if (!card || !tricks)
            return std::nullopt;
        values.cards.append({ *card, *tricks });
    }
    return values;
}

} // namespace

QByteArray WriteRequest(const Request &request)
{
    // Every request ends with an empty line, which linesOf removes when reading.
    if (const auto *table = std::get_if<TableRequest>(&request))
        return "table\n" + dealLines(table->deal) + '\n';
    if (const auto *tables = std::get_if<TablesRequest>(&request)) {
        QByteArray text = "tables " + QByteArray::number(tables->deals.size()) + '\n';
        for (const deal::Deal &dealt : tables->deals)
            text += dealLines(dealt);
        return text + '\n';
    }
    if (const auto *leads = std::get_if<LeadsRequest>(&request))
        return "leads\n" + dealLines(leads->deal) + contractLine(leads->contract) + '\n';
    if (const auto *play = std::get_if<PlayRequest>(&request)) {
        return "play\n" + dealLines(play->play.deal) + contractLine(play->play.contract)
            + cardsLine("cards", play->play.cards) + '\n';
    }
    // The only alternative left, so std::get cannot fail here.
    const PositionQuestion &position = std::get<PositionRequest>(request).position;
    return "position\n" + dealLines(position.hands) + "leader " + seatCode(position.leader) + "\ntrumps "
        + QByteArray(StrainCodes[deal::IndexOf(position.trumps)].data()) + '\n'
        + cardsLine("trick", position.trick) + '\n';
}

// The reference points into the request and is valid only while the request lives.
const deal::Deal &RequestDeal(const Request &request)
{
    if (const auto *position = std::get_if<PositionRequest>(&request))
        return position->position.hands;
    if (const auto *play = std::get_if<PlayRequest>(&request))
        return play->play.deal;
    if (const auto *leads = std::get_if<LeadsRequest>(&request))
        return leads->deal;
    return std::get<TableRequest>(request).deal;
}

std::optional<Request> ReadRequest(QByteArrayView text)
{
    const QList<QByteArrayView> lines = linesOf(text);
    if (lines.isEmpty())
        return std::nullopt;
    if (lines[0].startsWith("tables ")) {
        if (auto tables = tablesRequestOf(lines))
            return std::move(*tables);
        return std::nullopt;
    }
    auto dealt = dealOf(lines);
    if (!dealt)
        return std::nullopt;
    if (lines[0] == "table" && lines.size() == 4)
        return TableRequest { std::move(*dealt) };
    if (lines[0] == "leads" && lines.size() == 5) {
        if (const auto contract = contractOf(wordsOf(lines[4])))
            return LeadsRequest { std::move(*dealt), *contract };
    }
    if (lines[0] == "play" && lines.size() == 6) {
        const auto contract = contractOf(wordsOf(lines[4]));
        // Only count and form are checked here, at most 52 cards; whether the play is legal is
        // not.
        auto cards = cardsOf(lines[5], "cards", 52);
        if (contract && cards)
            return PlayRequest { { std::move(*dealt), *contract, std::move(*cards) } };
    }
    if (lines[0] == "position" && lines.size() == 7) {
        const auto leaderCode = valueOf(lines[4], "leader");
        const auto leader = leaderCode ? seatOfCode(*leaderCode) : std::nullopt;
        const auto trumpsCode = valueOf(lines[5], "trumps");
        const auto trumps = trumpsCode ? indexIn(StrainCodes, *trumpsCode) : std::nullopt;
        // A trick under way holds at most three cards.
        auto trick = cardsOf(lines[6], "trick", 3);
        if (leader && trumps && trick)
            return PositionRequest { { std::move(*dealt), *leader, std::move(*trick),
                deal::Strains[*trumps] } };
    }
    return std::nullopt;
}

QByteArray WriteAnswer(const Answer &answer)
{
    if (const auto *solved = std::get_if<DoubleDummy>(&answer))
        return tableLines(*solved) + '\n';
    if (const auto *tables = std::get_if<TablesAnswer>(&answer)) {
        QByteArray text = "tables " + QByteArray::number(tables->tables.size()) + '\n';
        for (const DoubleDummy &solved : tables->tables)
            text += tableLines(solved);
        return text + '\n';
    }
    if (const auto *values = std::get_if<PlayValues>(&answer)) {
        QByteArray text = contractLine(values->contract) + "values";
        for (const int tricks : values->tricks)
            text += ' ' + QByteArray::number(tricks);
        return text + "\n\n";
    }
    if (const auto *position = std::get_if<PositionValues>(&answer)) {
        QByteArray text = "position " + seatCode(position->player) + '\n';
        for (const LeadTricks &card : position->cards)
            text += "card " + cardCode(card.card) + ' ' + QByteArray::number(card.tricks) + '\n';
        return text + '\n';
    }
    if (const auto *leads = std::get_if<LeadResult>(&answer)) {
        QByteArray text = contractLine(leads->contract);
        for (const LeadTricks &lead : leads->leads)
            text += "lead " + cardCode(lead.card) + ' ' + QByteArray::number(lead.tricks) + '\n';
        return text + '\n';
    }
    // The detail keeps to one line, so that the empty line still ends the answer.
    QString detail = std::get<CalculationFailure>(answer).detail;
    // Both LF and CR become blanks, so no line break can split the detail.
    detail.replace(u'\n', u' ').replace(u'\r', u' ');
    return "failure " + detail.toUtf8() + "\n\n";
}

std::optional<Answer> ReadAnswer(QByteArrayView text)
{
    const QList<QByteArrayView> lines = linesOf(text);
    if (lines.isEmpty())
        return std::nullopt;
    // "failure" alone gives an empty detail; min keeps the slice within a line shorter than
    // "failure ".
    if (lines[0] == "failure" || lines[0].startsWith("failure ")) {
        if (lines.size() != 1)
            return std::nullopt;
        return CalculationFailure { QString::fromUtf8(
            lines[0].sliced(std::min<qsizetype>(8, lines[0].size()))) };
    }
    if (lines[0].startsWith("tables ")) {
        if (auto tables = tablesAnswerOf(lines))
            return std::move(*tables);
        return std::nullopt;
    }
    if (lines[0].startsWith("tricks ")) {
        if (auto table = tableOf(lines))
            return std::move(*table);
        return std::nullopt;
    }
    if (lines[0].startsWith("position ")) {
        if (auto position = positionValuesOf(lines))
            return std::move(*position);
        return std::nullopt;
    }
    // Play values are recognised by their second line, because they begin with a contract line
    // just as leads do.
    if (lines.size() == 2 && lines[1].startsWith("values")) {
        if (auto values = playValuesOf(lines))
            return std::move(*values);
        return std::nullopt;
    }
    // Anything else is read as leads: a contract line followed by lead lines.
    if (auto leads = leadsOf(lines))
        return std::move(*leads);
    return std::nullopt;
}

} // namespace vedholt::analysis
