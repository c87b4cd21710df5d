// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/pbndocument.h"

#include "deal/shownhands.h"
#include "formats/pbn.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace Qt::StringLiterals;

namespace {

// One complete deal from North, put into most rows by %1.
const QString wholeDeal = u"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543"_s;

// The document as one line a piece, so that a failed comparison shows where it differs: "%" lines,
// "== game", then "[Name] value", "line: …", "{…}" (breaks as "|") and "directive: …", each after a
// "+" when it stands on the line of the one before.
QStringList described(const PbnDocument &document)
{
    // Directives kept from the top come first, then each game's elements after its "== game" line.
    QStringList lines = document.directives;
    for (const PbnDocumentGame &game : document.games) {
        lines << u"== game"_s;
        for (const PbnElement &element : game.elements) {
            const QString place = element.sameLine ? u"+"_s : QString();
            switch (element.kind) {
            case PbnElement::Kind::Tag:
                lines << place + u'[' + element.name + u"] "_s + element.text;
                break;
            case PbnElement::Kind::Line:
                lines << place + u"line: "_s + element.text;
                break;
            case PbnElement::Kind::Commentary:
                lines << place + u'{' + QString(element.text).replace(u'\n', u'|') + u'}';
                break;
            case PbnElement::Kind::Directive:
                // A directive is listed without the "+" whatever its sameLine says.
                lines << u"directive: "_s + element.text;
                break;
            }
        }
    }
    return lines;
}

PbnDocument readDocument(const QString &text)
{
    // A refused text gives an empty document after warning with its message, so the comparisons
    // that follow fail with that reason in the log.
    const PbnDocumentReading reading = ReadPbnDocument(text);
    if (!reading.document)
        qWarning() << reading.message;
    return reading.document.value_or(PbnDocument {});
}

// A game's deal in a few words: "-" for none, "! reason", else the board field, North's four
// holdings, the hands shown, the auction and the lead.
QString describedDeal(const PbnGameDeal &game)
{
    // A game with a message is described by its reason alone.
    if (!game.message.isEmpty())
        return u"! "_s + game.message;
    if (!game.deal)
        return u"-"_s;
    const DealFields &fields = game.deal->fields;
    // Fields 37 and 38 give the board and its dealer and vulnerability, 17 to 20 North's suits and
    // 21 only West's first suit; field 34 ends the line, where the rows expect the event.
    return u"board "_s + fields[37] + u" " + fields[38] + u"; N " + fields[17] + u' ' + fields[18] + u' '
        + fields[19] + u' ' + fields[20] + u"; W " + fields[21] + u"; shown "
        + ShownHandsLetters(game.deal->shown) + u"; " + fields.auction + u"; " + fields.lead + u"; "
        + fields[34];
}

QStringList describedDeals(const PbnDocument &document)
{
    QStringList deals;
    // PbnDocumentDeals gives one entry per game in order, games without a deal included, and those
    // show as "-".
    for (const PbnGameDeal &game : PbnDocumentDeals(document))
        deals << describedDeal(game);
    return deals;
}

QStringList commentaries(const PbnDocument &document)
{
    QStringList found;
    for (const PbnDocumentGame &game : document.games) {
        for (const PbnElement &element : game.elements) {
            // Only commentary counts; tags, lines and directives are passed over.
            if (element.kind == PbnElement::Kind::Commentary)
                found << element.text;
        }
    }
    return found;
}

} // namespace

// Checks that ReadPbnDocument keeps a PBN file's elements in order and WritePbnDocument writes
// them back, and also commentary prose, the deals drawn from a document, a deal written as a game,
// and files from disk.
class TestPbnDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // Commentary before a game's first tag belongs to that game, not to the directives at the
        // top.
        QTest::newRow("commentary before the first tag introduces the game")
            << u"{Here is a hand.}\n[Board \"1\"]\n[Deal \"%1\"]\n"_s.arg(wholeDeal)
            << QStringList { u"== game"_s, u"{Here is a hand.}"_s, u"[Board] 1"_s, u"[Deal] "_s + wholeDeal };
        // The empty line after the commentary does not split it from the game it introduces.
        QTest::newRow("commentary before an empty line still introduces the next game")
            << u"{Intro}\n\n[Board \"1\"]\n"_s << QStringList { u"== game"_s, u"{Intro}"_s, u"[Board] 1"_s };
        // Commentary on the tag's own line gets "+"; commentary on the next line does not.
        QTest::newRow("commentary after a tag and on the tag's line")
            << u"[Board \"1\"] {first}\n{second}\n[Dealer \"N\"]\n"_s
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"+{first}"_s, u"{second}"_s, u"[Dealer] N"_s };
        // The commentary cuts the auction line in two, and both later pieces stand on the same
        // line; the note mark =1= stays in the line text.
        QTest::newRow("commentary within the auction splits its line")
            << u"[Auction \"N\"]\n1C {strong} Pass 1H =1= Pass\n[Note \"1:five hearts\"]\n"_s
            << QStringList { u"== game"_s, u"[Auction] N"_s, u"line: 1C"_s, u"+{strong}"_s,
                   u"+line: Pass 1H =1= Pass"_s, u"[Note] 1:five hearts"_s };
        // The element text keeps the escapes as written; only the final unescaped brace closes the
        // commentary.
        QTest::newRow("an escaped brace does not close the commentary")
            << u"[Board \"1\"]\n{a \\} b \\\\}\n"_s
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"{a \\} b \\\\}"_s };
        // CR LF, CR LF and a lone CR are three breaks, each kept as one line feed, giving
        // "one|||two"; the empty lines inside commentary do not end the game.
        QTest::newRow("empty lines inside commentary do not end the game")
            << u"[Board \"1\"]\r\n{one\r\n\r\n\rtwo}\r\n[Dealer \"S\"]\r\n"_s
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"{one|||two}"_s, u"[Dealer] S"_s };
        // "% PBN" and "% IMPORT" are dropped, the charset in Content-type becomes UTF-8, and the
        // other top directives stay in order.
        QTest::newRow("directives on top kept, version lines dropped, the encoding UTF-8")
            << u"% PBN 2.0\n% IMPORT\n%Content-type: text/x-pbn; charset=ISO-8859-1\n%BCOptions Float "
               u"STBorder\n"
               "\n[Board \"1\"]\n"_s
            << QStringList { u"%Content-type: text/x-pbn; charset=UTF-8"_s, u"%BCOptions Float STBorder"_s,
                   u"== game"_s, u"[Board] 1"_s };
        // A directive after the first tag becomes an element of the game, not a top directive.
        QTest::newRow("a directive inside a game stays where it stands")
            << u"[Board \"1\"]\n%ShowCardTable 2\n[Dealer \"N\"]\n"_s
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"directive: %ShowCardTable 2"_s,
                   u"[Dealer] N"_s };
        // Unknown tags keep their place and raw value: the escapes stay, and so do the blanks
        // inside the quotes, which is why two blanks follow "[Event]".
        QTest::newRow("unknown tags in order, values as written")
            << u"[Board \"1-1\"]\n[BCFlags \"60001b\"]\n[Hidden \"ESW\"]\n[Event \" a \\\"b\\\" \"]\n"_s
            << QStringList { u"== game"_s, u"[Board] 1-1"_s, u"[BCFlags] 60001b"_s, u"[Hidden] ESW"_s,
                   u"[Event]  a \\\"b\\\" "_s };
        // A tag with no closing quote and one with no name do not stop the reading; each whole
        // line becomes a line element.
        QTest::newRow("a malformed tag is kept as a line")
            << u"[Board \"1\"]\n[Event \"no end\n[ \"x\"] tail\n"_s
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"line: [Event \"no end"_s,
                   u"line: [ \"x\"] tail"_s };
        // ReadPbn reads the auction's words as they stand, so a word is never split at a "[".
        QTest::newRow("a \"[\" inside a line that begins no tag stays in its word")
            << u"[Auction \"N\"]\n1C x[E {c} Pass\n"_s
            << QStringList { u"== game"_s, u"[Auction] N"_s, u"line: 1C x[E {c} Pass"_s };
        // After a tag, "%" starts a line element, not a directive, and the tag after it on the
        // same line is marked "+" as well.
        QTest::newRow("a \"%\" after a tag on its line is no directive")
            << u"[Board \"1\"]%50 [Dealer \"N\"]\n"_s
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"+line: %50"_s, u"+[Dealer] N"_s };
        // After ";" the rest of the line is one line element, so neither the braces nor the Board
        // tag there are read.
        QTest::newRow("a semicolon comment runs to the line's end, braces and all")
            << u"[Play \"E\"]\nDQ ; {not commentary} [Board \"2\"]\n"_s
            << QStringList { u"== game"_s, u"[Play] E"_s, u"line: DQ ; {not commentary} [Board \"2\"]"_s };
        // A line of blanks and a tab counts as empty and ends the game.
        QTest::newRow("games apart by an empty line")
            << u"[Board \"1\"]\n[Deal \"%1\"]\n  \t\n[Board \"2\"]\n"_s.arg(wholeDeal)
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"[Deal] "_s + wholeDeal, u"== game"_s,
                   u"[Board] 2"_s };
        // The commentary after board 1's deal stays in its game; the Board tag after it starts the
        // second game, and board 3's tag, with no deal between, stays in that game.
        QTest::newRow("a second Board after the deal starts the next game")
            << u"[Board \"1\"]\n[Deal \"%1\"]\n{end of one}\n[Board \"2\"]\n[Board \"3\"]\n"_s.arg(wholeDeal)
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"[Deal] "_s + wholeDeal, u"{end of one}"_s,
                   u"== game"_s, u"[Board] 2"_s, u"[Board] 3"_s };
        // Commentary after the empty line that ends the last game makes a game of its own.
        QTest::newRow("commentary after the last game is a game of its own")
            << u"[Board \"1\"]\n\n{The end.}\n"_s
            << QStringList { u"== game"_s, u"[Board] 1"_s, u"== game"_s, u"{The end.}"_s };
        // The version line alone is accepted with no directives and no games, while empty text is
        // refused.
        QTest::newRow("version line alone is an empty document") << u"% PBN 2.1\r\n"_s << QStringList {};
    }

    void read()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const PbnDocumentReading reading = ReadPbnDocument(text);
        QVERIFY2(reading.document, qPrintable(reading.message));
        QCOMPARE(described(*reading.document), expected);
        // Written and read again it is the same document, and written again the same text.
        const QString written = WritePbnDocument(*reading.document);
        // Read again, the written text must describe alike, and written again it must give the
        // same text, so one pass of writing reaches a text that writing no longer changes.
        const PbnDocument again = readDocument(written);
        QCOMPARE(described(again), expected);
        QCOMPARE(WritePbnDocument(again), written);
    }

    void tag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("value");

        // tag() trims the blanks around the value and undoes the escapes, unlike the raw element
        // text.
        QTest::newRow("escapes undone, blanks around dropped")
            << u"[Event \" a \\\"b\\\" \"]\n"_s << u"Event"_s << std::optional(u"a \"b\""_s);
        // With two tags of one name, the first is returned.
        QTest::newRow("the first of two")
            << u"[Note \"1:x\"]\n[Note \"2:y\"]\n"_s << u"Note"_s << std::optional(u"1:x"_s);
        // A missing tag gives std::nullopt.
        QTest::newRow("a tag the game lacks")
            << u"[Board \"1\"]\n"_s << u"Deal"_s << std::optional<QString>();
    }

    void tag()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, value);
        const PbnDocument document = readDocument(text);
        // Each row must read as exactly one game.
        QCOMPARE(document.games.size(), 1);
        QCOMPARE(document.games.front().tag(name), value);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        // A text counts as PBN only when it has a tag or starts with "% PBN".
        const QString notPbn
            = u"Teksten er ikke et PBN-dokument: den har intet tag som [Board \"1\"] og begynder ikke "
              "med \"% PBN\"."_s;
        QTest::newRow("empty text") << QString() << notPbn;
        QTest::newRow("prose with braces but no tag") << u"Dear reader, {this} is prose.\r\n"_s << notPbn;
        // A tag inside commentary does not count for that.
        QTest::newRow("a tag inside commentary is no tag") << u"{[Board \"1\"]}"_s << notPbn;
        QTest::newRow("commentary never closed")
            << u"[Board \"1\"]\r\n\r\n[Board \"2\"] {starts here\r\n[Board \"3\"]\r\n"_s
            << u"Kommentaren, der begynder i linje 3, slutter ikke med }, så resten af dokumentet ville gå tabt."_s;
        QTest::newRow("an escaped brace is no end of commentary")
            << u"[Board \"1\"]\n{ends \\}"_s
            << u"Kommentaren, der begynder i linje 2, slutter ikke med }, så resten af dokumentet ville gå tabt."_s;
    }

    void refused()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const PbnDocumentReading reading = ReadPbnDocument(text);
        // A refusal gives no document and exactly the expected message.
        QVERIFY(!reading.document);
        QCOMPARE(reading.message, message);
    }

    void write()
    {
        // The output starts with "% PBN 2.1" and "% EXPORT", ends every line with CR LF, writes
        // commentary breaks as CR LF and puts an empty line before each game.
        PbnDocument document;
        // A top directive is held with its "%"; the one inside the game, "Font x", is held without
        // it.
        document.directives << u"%BCOptions Justify"_s;
        // The fourth element is commentary on the line of the one before; the fifth is a line of
        // blanks.
        document.games << PbnDocumentGame { { { PbnElement::Kind::Commentary, {}, u"Two\nlines"_s },
            { PbnElement::Kind::Tag, u"Board"_s, u"1"_s }, { PbnElement::Kind::Line, {}, u"1C Pass"_s },
            { PbnElement::Kind::Commentary, {}, u"strong"_s, true }, { PbnElement::Kind::Line, {}, u"  "_s },
            { PbnElement::Kind::Directive, {}, u"Font x"_s } } };
        document.games << PbnDocumentGame { { { PbnElement::Kind::Tag, u"Board"_s, u"2"_s } } };
        // An element on the line of the one before follows it after a blank. An empty line would end
        // the game, so a blank line element is left out; a directive gets its "%".
        QCOMPARE(WritePbnDocument(document),
            u"% PBN 2.1\r\n% EXPORT\r\n%BCOptions Justify\r\n\r\n{Two\r\nlines}\r\n[Board \"1\"]\r\n1C Pass "
            u"{strong}\r\n"
            "%Font x\r\n\r\n[Board \"2\"]\r\n"_s);
    }

    void prose_data()
    {
        QTest::addColumn<QString>("commentary");
        QTest::addColumn<QString>("prose");

        // CommentaryProse drops bold and italic marks in either case.
        QTest::newRow("bold and italic marks dropped")
            << u"<b>Bidding. </b>South <I>doubles</I>."_s << u"Bidding. South doubles."_s;
        // A backslash before an upper-case suit letter becomes that suit's sign, and a rank after
        // it is kept.
        QTest::newRow("suit escapes as signs")
            << u"1\\H, the \\SQ, \\D and \\C"_s << u"1♥, the ♠Q, ♦ and ♣"_s;
        // Each line feed becomes CR LF, empty lines included.
        QTest::newRow("line breaks as CR LF") << u"one\n\ntwo"_s << u"one\r\n\r\ntwo"_s;
        QTest::newRow("escaped brace and backslash") << u"a \\} b \\\\ c"_s << u"a } b \\ c"_s;
        // Lower-case suit letters, other escapes, underline marks and an unclosed <b stay as they
        // are.
        QTest::newRow("other escapes and marks stay as they are")
            << u"\\s \\x <u>x</u> <b"_s << u"\\s \\x <u>x</u> <b"_s;
        // A backslash with nothing after it stays.
        QTest::newRow("a backslash at the end stays") << u"end\\"_s << u"end\\"_s;
    }

    void prose()
    {
        QFETCH(QString, commentary);
        QFETCH(QString, prose);
        QCOMPARE(CommentaryProse(commentary), prose);
    }

    void proseAsCommentary_data()
    {
        QTest::addColumn<QString>("prose");
        QTest::addColumn<QString>("commentary");

        // ProseCommentary turns suit signs back into escapes.
        QTest::newRow("suit signs as escapes") << u"♠AK ♥ ♦ ♣"_s << u"\\SAK \\H \\D \\C"_s;
        // A closing brace and a backslash are escaped; an opening brace is not.
        QTest::newRow("brace and backslash escaped") << u"a } b \\ {c"_s << u"a \\} b \\\\ {c"_s;
        // CR LF, a lone CR and a lone LF each become one line feed.
        QTest::newRow("CR LF as a break") << u"one\r\ntwo\rthree\n"_s << u"one\ntwo\nthree\n"_s;
    }

    void proseAsCommentary()
    {
        QFETCH(QString, prose);
        QFETCH(QString, commentary);
        // The way back gives CR LF for every break, so the prose is compared with its breaks
        // brought to CR LF: "one\r\ntwo\rthree\n" ends with three CR LF breaks.
        QCOMPARE(ProseCommentary(prose), commentary);
        // and back, the breaks as the article has them
        QCOMPARE(CommentaryProse(commentary),
            QString(prose).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s));
    }

    void deals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // The auction drops the note mark and the commentary and spells AP as three passes; the
        // lead SA becomes ♠E; East deals with nobody vulnerable, "Ø/Ingen".
        QTest::newRow("whole deal with auction, notes, lead and commentary")
            << u"[Event \"Klub\"]\n[Board \"14\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n[Deal \"%1\"]\n"
               "[Auction \"E\"]\n1H =1= {natural} Pass 4H AP\n[Note \"1:five\"]\n[Play \"S\"]\nSA - - -\n*\n"_s
                   .arg(wholeDeal)
            << QStringList {
                   u"board 14 Ø/Ingen; N KD5 E843 T72 K96; W BT94; shown NØSV; 1♥ pas 4♥ pas pas pas; ♠E; Klub"_s
               };
        // "1-1" gives an empty board field, the Dealer and Vulnerable tags still give "S/Ingen",
        // and only North is shown.
        QTest::newRow("partial deal shows only the hands it has")
            << u"[Board \"1-1\"]\n[Dealer \"S\"]\n[Vulnerable \"None\"]\n[Deal \"N:AT2.Q854.K86.974 ... ... ...\"]\n"_s
            << QStringList { u"board  S/Ingen; N ET2 D854 K86 974; W ; shown N; ; ; "_s };
        // Hidden, in lower case, leaves East, South and West out of the shown letters while their
        // cards stay in the fields; board 2 gives East dealing with North-South vulnerable.
        QTest::newRow("hidden hands are kept but not shown")
            << u"[Board \"2\"]\n[Deal \"%1\"]\n[Hidden \"esw\"]\n"_s.arg(wholeDeal)
            << QStringList { u"board 2 Ø/NS; N KD5 E843 T72 K96; W BT94; shown N; ; ; "_s };
        // An empty Deal value and one of dots give no deal, and the closing commentary is a third
        // game, also without one.
        QTest::newRow("empty deals carry only their commentary")
            << u"[Board \"1\"]\n[Deal \"\"]\n{Quiz}\n\n[Board \"2\"]\n[Deal \"N:... ... ... ...\"]\n\n{End}\n"_s
            << QStringList { u"-"_s, u"-"_s, u"-"_s };
        // Three cards in each hand are accepted as an end position; board 3 gives South dealing
        // and East-West vulnerable, "S/ØV".
        QTest::newRow("end position of fewer cards")
            << u"[Board \"3\"]\n[Deal \"N:AK.Q.. QJ.K.. T9.J.. 87.T..\"]\n"_s
            << QStringList { u"board 3 S/ØV; N EK D - -; W 87; shown NØSV; ; ; "_s };
        // Neither game has a board, so the board field and the dealer field are both empty.
        QTest::newRow("event taken from an earlier game by \"#\"")
            << u"[Event \"Klub\"]\n[Deal \"%1\"]\n\n[Event \"#\"]\n[Deal \"%1\"]\n"_s.arg(wholeDeal)
            << QStringList { u"board  ; N KD5 E843 T72 K96; W BT94; shown NØSV; ; ; Klub"_s,
                   u"board  ; N KD5 E843 T72 K96; W BT94; shown NØSV; ; ; Klub"_s };
        // The escaped brace keeps the commentary open over the empty line and the first Deal tag
        // until the "}" after it, so the second Deal tag is the game's.
        QTest::newRow("a tag in commentary after an escaped brace is no tag")
            << u"[Board \"1\"]\n{a \\}\n\n[Deal \"N:AKQ.AKQ.AKQ.AKQJ - - -\"]}\n[Deal \"%1\"]\n"_s.arg(
                   wholeDeal)
            << QStringList { u"board 1 N/Ingen; N KD5 E843 T72 K96; W BT94; shown NØSV; ; ; "_s };
        // The refused game gives its reason and no deal, and the game after it is still read.
        QTest::newRow("a deal the check refuses gives its reason, the others still read")
            << u"[Board \"1\"]\n[Deal \"N:AKQ.AKQ.AKQ.AKQJ AKQ.AKQ.AKQ.AKQJ - -\"]\n\n[Board \"2\"]\n[Deal \"%1\"]\n"_s
                   .arg(wholeDeal)
            << QStringList { u"! ♠E står to gange"_s,
                   u"board 2 Ø/NS; N KD5 E843 T72 K96; W BT94; shown NØSV; ; ; "_s };
    }

    void deals()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(describedDeals(readDocument(text)), expected);
    }

    void dealAsGame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("endPosition");
        QTest::addColumn<QStringList>("tags");

        // The tags come in a fixed order, and Site, Scoring, Declarer, Contract and Result are
        // written although the input lacks them.
        QTest::newRow("whole deal with auction and lead")
            << u"[Event \"Klub\"]\n[Board \"14\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n[Deal \"%1\"]\n"
               "[Auction \"E\"]\n1H Pass 4H AP\n[Play \"S\"]\nSA - - -\n*\n"_s.arg(wholeDeal)
            << false
            << QStringList { u"Event"_s, u"Site"_s, u"Date"_s, u"Board"_s, u"West"_s, u"North"_s, u"East"_s,
                   u"South"_s, u"Dealer"_s, u"Vulnerable"_s, u"Deal"_s, u"Scoring"_s, u"Declarer"_s,
                   u"Contract"_s, u"Result"_s, u"Auction"_s, u"Play"_s };
        // Hidden is written after Result and before Auction; there is no Play tag, as the input
        // has no play.
        QTest::newRow("hidden hands named before the sections")
            << u"[Board \"2\"]\n[Deal \"%1\"]\n[Hidden \"ES\"]\n[Auction \"E\"]\nPass Pass Pass Pass\n"_s.arg(
                   wholeDeal)
            << false
            << QStringList { u"Event"_s, u"Site"_s, u"Date"_s, u"Board"_s, u"West"_s, u"North"_s, u"East"_s,
                   u"South"_s, u"Dealer"_s, u"Vulnerable"_s, u"Deal"_s, u"Scoring"_s, u"Declarer"_s,
                   u"Contract"_s, u"Result"_s, u"Hidden"_s, u"Auction"_s };
        // With endPosition the Play tag is left out although the input has one.
        QTest::newRow("end position goes without lead and play")
            << u"[Board \"3\"]\n[Dealer \"N\"]\n[Deal \"N:AK.Q.. QJ.K.. T9.J.. 87.T..\"]\n[Auction \"N\"]\n1S AP\n[Play \"E\"]\nSQ - - -\n*\n"_s
            << true
            << QStringList { u"Event"_s, u"Site"_s, u"Date"_s, u"Board"_s, u"West"_s, u"North"_s, u"East"_s,
                   u"South"_s, u"Dealer"_s, u"Vulnerable"_s, u"Deal"_s, u"Scoring"_s, u"Declarer"_s,
                   u"Contract"_s, u"Result"_s, u"Auction"_s };
    }

    // A deal put into a game and read back is the deal the page held.
    void dealAsGame()
    {
        QFETCH(QString, text);
        QFETCH(bool, endPosition);
        QFETCH(QStringList, tags);
        // Reads the row's single deal, writes it as a game, and reads that game back on its own.
        const QList<PbnGameDeal> read = PbnDocumentDeals(readDocument(text));
        QCOMPARE(read.size(), 1);
        QVERIFY(read.front().deal);
        const PbnGameWriting writing = PbnGameOfDeal(*read.front().deal, endPosition);
        QVERIFY2(writing.game, qPrintable(writing.message));
        QStringList names;
        for (const PbnElement &element : writing.game->elements) {
            if (element.kind == PbnElement::Kind::Tag)
                names << element.name;
        }
        QCOMPARE(names, tags);
        // A document with no directives and only the written game.
        const QList<PbnGameDeal> back = PbnDocumentDeals(PbnDocument { {}, { *writing.game } });
        QCOMPARE(back.size(), 1);
        QVERIFY(back.front().deal);
        // An end position loses its lead and play, so the expected deal drops them too.
        DealState expected = *read.front().deal;
        if (endPosition) {
            expected.fields.lead.clear();
            expected.fields.play.reset();
        }
        // The summaries are compared first so that a difference shows readably; then every edit
        // field, the auction, the lead and the play follow one by one.
        QCOMPARE(describedDeal(back.front()), describedDeal(PbnGameDeal { expected, {} }));
        const DealFields &got = back.front().deal->fields;
        for (int edit = DealFields::First; edit <= DealFields::Last; ++edit)
            QCOMPARE(got[edit], expected.fields[edit]);
        QCOMPARE(got.auction, expected.fields.auction);
        QCOMPARE(got.lead, expected.fields.lead);
        QVERIFY(got.play == expected.fields.play);
        // The export names the auction's contract in its Contract tag, which reads back beside the
        // auction: the same contract, said twice.
        QCOMPARE(back.front().deal->shown, expected.shown);
    }

    void dealAsGameRefused()
    {
        // An empty deal cannot be written, and its message starts with the fixed prefix.
        const PbnGameWriting writing = PbnGameOfDeal(DealState {}, false);
        QVERIFY(!writing.game);
        QVERIFY(writing.message.startsWith(u"Spillet kan ikke skrives ud: "_s));
    }

    void realDocuments_data()
    {
        // Each row names a file, its count of games, of games with a deal, and of commentary
        // elements.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("dealt");
        QTest::addColumn<int>("commentary");

        QTest::newRow("negative doubles, commentary after the tags")
            << u"Negative Doubles practice deals - NS.pbn"_s << 6 << 6 << 6;
        QTest::newRow("precision auctions with notes")
            << u"Precision 1C Auctions with Notes.pbn"_s << 43 << 43 << 8;
        QTest::newRow("stayman quiz, partial deals and hidden hands") << u"Stayman.pbn"_s << 86 << 34 << 86;
    }

    void realDocuments()
    {
        QFETCH(QString, file);
        QFETCH(int, games);
        QFETCH(int, dealt);
        QFETCH(int, commentary);
        // The files are looked for in the directory named by VEDHOLT_ARTICLE_FILES; when the file
        // is absent, the row is skipped instead of failed.
        QFile source(QDir(QStringLiteral(VEDHOLT_ARTICLE_FILES)).filePath(file));
        if (!source.open(QIODevice::ReadOnly))
            QSKIP("the real documents are not beside the checkout");
        // The file's bytes are read as UTF-8.
        const QString text = QString::fromUtf8(source.readAll());
        const PbnDocumentReading reading = ReadPbnDocument(text);
        QVERIFY2(reading.document, qPrintable(reading.message));
        const PbnDocument &document = *reading.document;
        const QList<PbnGameDeal> deals = PbnDocumentDeals(document);
        qsizetype withDeal = 0;
        for (const PbnGameDeal &game : deals) {
            // No game of a real file may be refused by the check.
            QVERIFY2(game.message.isEmpty(), qPrintable(game.message));
            // has_value() adds one for each game with a deal.
            withDeal += game.deal.has_value();
        }
        QCOMPARE(document.games.size(), games);
        QCOMPARE(withDeal, dealt);
        QCOMPARE(commentaries(document).size(), commentary);

        // Every deal, auction, play and commentary of the input comes back in its order.
        QList<std::optional<FormReading>> inputDeals, writtenDeals;
        const QString written = WritePbnDocument(document);
        // VisitPbnGameDeals is run on both the input and the written text, and the two lists must
        // agree game by game.
        VisitPbnGameDeals(
            text, [&](const PbnGameTags &, const std::optional<FormReading> &deal) { inputDeals << deal; });
        VisitPbnGameDeals(written,
            [&](const PbnGameTags &, const std::optional<FormReading> &deal) { writtenDeals << deal; });
        QCOMPARE(writtenDeals.size(), inputDeals.size());
        for (qsizetype i = 0; i < inputDeals.size(); ++i) {
            QCOMPARE(writtenDeals[i].has_value(), inputDeals[i].has_value());
            // Only readings that hold a deal compare fields; for the rest, only having a reading
            // or not must agree.
            if (inputDeals[i] && inputDeals[i]->deal) {
                QVERIFY(writtenDeals[i]->deal);
                QVERIFY(DealFieldsOf(*writtenDeals[i]->deal) == DealFieldsOf(*inputDeals[i]->deal));
            }
        }
        // Read again, the written text keeps the same elements and commentary, and writing it
        // again gives the same text.
        const PbnDocument again = readDocument(written);
        QCOMPARE(described(again), described(document));
        QCOMPARE(commentaries(again), commentaries(document));
        QCOMPARE(WritePbnDocument(again), written);
    }
};

QTEST_GUILESS_MAIN(TestPbnDocument)
#include "tst_pbndocument.moc"
