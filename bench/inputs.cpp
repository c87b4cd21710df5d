// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputs.h"

#include "deal/dealfields.h"
#include "deal/diagramblock.h"
#include "text/linelist.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace vedholt::bench {

namespace {

// A fixed pseudo-random sequence, so every run builds the same texts.
class Sequence
{
public:
    std::size_t next(std::size_t bound)
    {
        // The unsigned 64-bit arithmetic wraps, so each step is taken modulo 2^64; the seed in
        // `m_state` fixes the whole sequence.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Only the high bits are used, because the low bits of a power-of-two linear congruential
        // generator repeat with short periods. `bound` must not be zero; every caller passes a
        // non-empty block list.
        return static_cast<std::size_t>(m_state >> 33) % bound;
    }

private:
    // Each `Sequence` starts from this same state, so two calls of `assemble` with the same blocks
    // pick the same blocks in the same order.
    std::uint64_t m_state = 20210822;
};

// Blocks of lines picked from `blocks` until the text holds `characters` characters or `lines` lines.
QString assemble(const std::vector<QStringList> &blocks, qsizetype characters, int lines)
{
    // A fresh sequence on each call, so a given size always yields the same text.
    Sequence sequence;
    QString text;
    // With no character limit, nothing is reserved, since `max() + 4096` would overflow. Otherwise
    // 4096 spare characters cover the last line, which may run past `characters`.
    text.reserve(characters == std::numeric_limits<qsizetype>::max() ? 0 : characters + 4096);
    int count = 0;
    // Both limits are checked after every line, so a block can be cut part way. The text always
    // ends on a whole line with CR LF and may exceed `characters` by at most one line. A limit of
    // zero or less gives an empty text.
    while (text.size() < characters && count < lines) {
        for (const QString &line : blocks[sequence.next(blocks.size())]) {
            text += line;
            text += u"\r\n";
            // Empty lines count as lines too. For example, `lines = 3` stops after the third CR
            // LF, even inside a block.
            if (++count == lines || text.size() >= characters)
                break;
        }
    }
    return text;
}

// These are the sentinels for the limit that is not wanted; `assemble` reserves nothing for the
// character one.
constexpr qsizetype unlimitedCharacters = std::numeric_limits<qsizetype>::max();
constexpr int unlimitedLines = std::numeric_limits<int>::max();

// The 16 holdings fill consecutive fields from `First`. Indices 33 to 38 take the date, event,
// pairs, board number and dealer/zone texts, and the built block is returned line by line.
QStringList diagramBlock(int board)
{
    deal::DealFields fields;
    const QString holdings[16] = { u"EK53"_s, u"D2"_s, u"B1084"_s, u"K97"_s, u"DB9"_s, u"EKB76"_s, u"7"_s,
        u"D652"_s, u"T76"_s, u"T83"_s, u"ED652"_s, u"EB"_s, u"842"_s, u"954"_s, u"K93"_s, u"T843"_s };
    for (int i = 0; i < 16; ++i)
        fields[deal::DealFields::First + i] = holdings[i];
    fields[33] = u"22.08.2021"_s;
    fields[34] = u"DM for hold, 2. runde"_s;
    fields[35] = u"NS: Hansen - Jensen"_s;
    fields[36] = u"ØV: Nielsen - Larsen"_s;
    fields[37] = QString::number(board);
    fields[38] = u"N/Ingen"_s;
    return deal::BuildDiagramBlock(fields).lines();
}

std::vector<QStringList> articleBlocks()
{
    // Each inner list is one block, emitted in order. An entry of `QString()` adds an empty line
    // after a block.
    std::vector<QStringList> blocks = {
        { u"Syd åbnede med 1S, og Nord svarede 2H. Efter 4S fra Syd spillede Vest ud med HK, og spilføreren "
          u"tog stikket med HE i bordet."_s },
        { u"Med SEK53 HD2 RB1084 K97 er det svært at finde det rigtige udspil mod 3UT, men Vest valgte "
          u"klør, og så var kontrakten sat."_s,
            QString() },
        { u"Øst doblede, og Vest meldte 3R. Nu gik Nord på med 4H, som blev doblet af Øst."_s },
        { u"I det andet lokale gik det anderledes: NS stoppede i 3S og vandt elleve stik, så holdet tabte "
          u"6 IMP på spillet."_s,
            QString() },
        { u"Hvordan ville du spille 6S på ♥K i udspil? ♠ E K 5 3 ♥ D 2 ♦ B 10 8 4 ♣ K 9 7"_s },
        { u"<pre>"_s, u"Nord    Øst     Syd     Vest"_s, u"1S      pas     2H      pas"_s,
            u"2S      pas     4S      pas"_s, u"pas     pas"_s, u"</pre>"_s },
        { QString() },
        { u"Efter udspillet var der ikke noget at gøre: ♠ 9 8 7 6 5 4 3 i Vests hånd var for meget for "
          u"spilføreren, og 2 ned kostede 200 point."_s },
        { u"Runde 5: Hansen/Jensen mod Nielsen/Larsen"_s, u"Resultat: 4S+1, NS 450"_s, QString() },
        diagramBlock(7),
        { u"Det er en klassisk fejl at tage SE for tidligt. Tag i stedet HK, og spil derefter SD."_s },
    };
    // One long paragraph, as authors write them: a single line that the editor wraps.
    QString paragraph;
    // Six copies of two sentences with no break between them make one line several hundred
    // characters long.
    for (int i = 0; i < 6; ++i)
        paragraph += u"Nord havde en pæn hånd med 15 point og en femfarve i spar, så 1S var naturligt; "_s
                     u"da Syd viste hjerter med 2H, var slemmen tæt på. "_s;
    // It goes in as its own block, followed by an empty line.
    blocks.push_back({ paragraph, QString() });
    return blocks;
}

std::vector<QStringList> clipboardBlocks()
{
    // This is a single block, so `next(1)` always picks it and the text is the same deal over and
    // over.
    return { { u"Spil 7"_s, u"Nord / Ingen"_s, u"♠ A K 5 3"_s, u"♥ Q 2"_s, u"♦ J 10 8 4"_s, u"♣ K 9 7"_s,
        u"♠ Q J 9"_s, u"♥ A K J 7 6"_s, u"♦ 7"_s, u"♣ Q 6 5 2"_s, u"♠ 10 7 6"_s, u"♥ 10 8 3"_s,
        u"♦ A Q 6 5 2"_s, u"♣ A J"_s, u"♠ 8 4 2"_s, u"♥ 9 5 4"_s, u"♦ K 9 3"_s, u"♣ 10 8 4 3"_s,
        u"22-08-2021"_s, QString(), u"Resultater:"_s, u"4S+1 NS 450"_s, QString() } };
}

// Each hand is listed spades, hearts, diamonds, clubs, as a suit sign followed by its cards.
const QString north[4] = { u"♠ A K 5 3"_s, u"♥ Q 2"_s, u"♦ J 10 8 4"_s, u"♣ K 9 7"_s };
const QString west[4] = { u"♠ Q J 9"_s, u"♥ A K J 7 6"_s, u"♦ 7"_s, u"♣ Q 6 5 2"_s };
const QString east[4] = { u"♠ 10 7 6"_s, u"♥ 10 8 3"_s, u"♦ A Q 6 5 2"_s, u"♣ A J"_s };
const QString south[4] = { u"♠ 8 4 2"_s, u"♥ 9 5 4"_s, u"♦ K 9 3"_s, u"♣ 10 8 4 3"_s };

// Returns one block holding a whole deal in the chosen layout, so `assemble` repeats that deal.
std::vector<QStringList> importBlocks(handimport::InputLayout layout)
{
    QStringList lines;
    switch (layout) {
    case handimport::InputLayout::NorthWestEastSouth:
        // Gives 16 lines: all four suits of one hand before the next hand.
        for (const QString *hand : { north, west, east, south })
            for (int s = 0; s < 4; ++s)
                lines << hand[s];
        break;
    case handimport::InputLayout::NorthEastSouthWest:
        for (const QString *hand : { north, east, south, west })
            for (int s = 0; s < 4; ++s)
                lines << hand[s];
        break;
    case handimport::InputLayout::Diagram:
        // In this layout North and South are indented by two tabs, and West and East share a line,
        // separated by two tabs.
        for (int s = 0; s < 4; ++s)
            lines << u"\t\t"_s + north[s];
        for (int s = 0; s < 4; ++s)
            lines << west[s] + u"\t\t"_s + east[s];
        for (int s = 0; s < 4; ++s)
            lines << u"\t\t"_s + south[s];
        break;
    case handimport::InputLayout::Bbo:
        // A hand record lists South, West, North, East, each from clubs up, one card to a line.
        for (const QString *hand : { south, west, north, east }) {
            // The count runs down from 3 to 0 to walk clubs up to spades.
            for (int s = 3; s >= 0; --s) {
                // For example, "♣ K 9 7" gives the lines "♣", "K", "9", "7": the sign first, then
                // one card per line.
                const QStringList cards = hand[s].split(u' ');
                lines << cards.first();
                for (qsizetype c = 1; c < cards.size(); ++c)
                    lines << cards[c];
            }
        }
        break;
    }
    // An empty line closes each deal.
    lines << QString();
    return { lines };
}

// A hand record's other lines, without suit signs: the converter reads past them to the runs.
std::vector<QStringList> bboFiller()
{
    // These blocks carry card letters but no suit sign, so they look like hand record lines
    // without being suit runs.
    return {
        { u"Spil 7"_s, u"Giver: Nord"_s, u"Zone: Ingen"_s },
        { u"Nord"_s, u"A"_s, u"K"_s, u"10"_s },
        { u"Kontrakt: 4 spar af Syd"_s, u"Udspil: hjerter konge"_s },
        { u"Resultat: 11 stik"_s, QString() },
        { u"Syd"_s, u"Q"_s, u"J"_s },
    };
}

std::vector<QStringList> handBlocks()
{
    return {
        { u"♠ A K 10 5 ♥ Q J 3 ♦ 9 8 ♣ K 7 6 2"_s },
        { u"S: AK105 H: QJ3 D: 98 C: K762"_s },
        { u"akq\tj109\t-\tkn 10 9 8 7"_s },
        { u"Vest holdt E-K-10-5 i spar og D-B-3 i hjerter"_s },
        { u"♠ E D 2"_s, u"♥ 9 8 7 6"_s, u"♦ K B 10"_s, u"♣ E 4 3"_s },
        { QString() },
        { u"Nord åbnede 1UT, og Syd sprang til 4S med EKD10876 i spar."_s },
        { u"kqj"_s, u"T98"_s, u"765"_s },
        { u"10 9 8 7 6 5 4 3 2"_s },
    };
}

} // namespace

QString articleText(qsizetype characters)
{
    return assemble(articleBlocks(), characters, unlimitedLines);
}

QString articleLines(int lines)
{
    return assemble(articleBlocks(), unlimitedCharacters, lines);
}

QString clipboardDealText(qsizetype characters)
{
    return assemble(clipboardBlocks(), characters, unlimitedLines);
}

QString pbnResultFile(qsizetype characters)
{
    static const QString deals[] = {
        u"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543"_s,
        u"E:AK53.Q2.JT84.K97 T76.T83.AQ652.AJ 842.954.K93.T843 QJ9.AKJ76.7.Q652"_s,
    };
    // Text of a full result file is built here.
    QString text;
    text.reserve(characters + 4096);
    text += u"% PBN 2.1\r\n% EXPORT\r\n\r\n"_s;
    // The size is checked before each game, so the text overshoots by at most one game. If
    // `characters` does not exceed the header's size, there are no games at all.
    for (int board = 1; text.size() < characters; ++board) {
        text += u"[Event \"Klubaften\"]\r\n[Site \"Vedholt\"]\r\n[Date \"2026.11.21\"]\r\n[Board \""_s
            + QString::number(board)
            + u"\"]\r\n[West \"Vera\"]\r\n[North \"Niels\"]\r\n[East \"Ole\"]\r\n"
              u"[South \"Sofie\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \""_s
            + deals[board % 2]
            + u"\"]\r\n[Scoring \"MP\"]\r\n[Declarer \"S\"]\r\n[Contract \"4S\"]\r\n[Result \"10\"]\r\n"
              u"{ Syd vandt 4S }\r\n[Auction \"N\"]\r\n1D Pass 1S Pass\r\n2S Pass 4S AP\r\n\r\n"_s;
    }
    return text;
}

QString clipboardDealTextWithMd(qsizetype characters)
{
    std::vector<QStringList> blocks = clipboardBlocks();
    // The extra block joins the deal block, so the random picks put the md| line between deals
    // about half the time.
    blocks.push_back({ u"Se md|her, og pn|Niels|: en kommentar med | streger"_s, QString() });
    return assemble(blocks, characters, unlimitedLines);
}

QString importText(handimport::InputLayout layout, qsizetype characters)
{
    if (layout != handimport::InputLayout::Bbo)
        return assemble(importBlocks(layout), characters, unlimitedLines);
    // The single BBO block is made into one text so that it can be appended once, after the
    // filler.
    const QString deal = text::joinLines(importBlocks(layout).front());
    // Subtracting the deal's size keeps the total near `characters`. If `characters` is below the
    // deal's size, the filler is empty and the text is the deal alone.
    return assemble(bboFiller(), characters - deal.size(), unlimitedLines) + deal;
}

QString handText(qsizetype characters)
{
    return assemble(handBlocks(), characters, unlimitedLines);
}

QString handLines(int lines)
{
    return assemble(handBlocks(), unlimitedCharacters, lines);
}

QByteArray congressFile(const QString &folder, int boards, qsizetype bytes)
{
    // The games of each file, cut at its blank lines, that hold a board and its results table; the
    // lines of the producer's header ("% <META ...>") stay out, the file gets one header of its own.
    QList<QByteArray> games;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({ u"*.pbn"_s }, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Line ends are made LF only, so games can be cut at "\n\n" whatever the producer wrote.
        const QByteArray text = file.readAll().replace("\r\n", "\n");
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf("\n\n", start);
            if (end < 0)
                end = text.size();
            QByteArray game = text.mid(start, end - start);
            // Skips the blank line. At the last game, `end` is the text's size, so `start` passes
            // it and the loop ends.
            start = end + 2;
            // Only chunks holding both a board tag and a results table count as games.
            if (!game.contains("[Board \"") || !game.contains("[ScoreTable "))
                continue;
            QList<QByteArray> lines = game.split('\n');
            // Dropping empty lines also removes leading ones left by runs of three or more line
            // breaks, so a game holds no blank line that would cut it when the output is read.
            lines.removeIf([](const QByteArray &line) { return line.startsWith('%') || line.isEmpty(); });
            games << lines.join('\n');
        }
    }
    if (games.isEmpty())
        return {};
    // `MultilineOption` lets `^` match at any line start, so the tag need not be the game's first
    // line.
    static const QRegularExpression boardTag(
        u"^\\[Board \"([0-9]+)\"\\]"_s, QRegularExpression::MultilineOption);
    QByteArray out = "% PBN 2.1\n% EXPORT\n";
    int made = 0;
    // Each pass over `games` is one copy. Both limits are checked before each game, so the output
    // can pass `bytes` by one game.
    for (int copy = 0; made < boards && out.size() < bytes; ++copy) {
        for (const QByteArray &game : games) {
            if (made >= boards || out.size() >= bytes)
                break;
            // the tags are ASCII whatever the file's encoding, so Latin-1 takes the game there and back
            QString text = QString::fromLatin1(game);
            const QRegularExpressionMatch match = boardTag.match(text);
            // For example, board 7 in the third copy (`copy == 2`) becomes board 2007. Without a
            // match, the game is kept as it is.
            if (match.hasMatch())
                text.replace(match.capturedStart(1), match.capturedLength(1),
                    QString::number(match.capturedView(1).toInt() + 1000 * copy));
            out += text.toLatin1() + "\n\n";
            ++made;
        }
    }
    return out;
}

} // namespace vedholt::bench
