// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/session.h"
#include "cli/json.h"
#include "cli/sessioncommand.h"
#include "cli/textcommand.h"
#include "formats/session.h"
#include "support/workedexamples.h"

#include "support/files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vedholt::cli;
using namespace Qt::StringLiterals;

namespace {

// Ends every line with breakAfter, the last one too. A non-empty list always gives bytes ending in
// a break, and an empty list gives an empty array. The default CR LF is the break the commands
// write, so expected outputs are built with it.
QByteArray lines(const QStringList &lines, const char *breakAfter = "\r\n")
{
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + breakAfter;
    return text;
}

// The output of a --json command that did its work reads as JSON: the order of the keys is ours, the
// syntax the format's.
void verifyJson(const QStringList &args, int status, const QByteArray &out)
{
    // Only output of a --json command that finished with Done is parsed. Messages and usage errors
    // leave out empty and are not JSON.
    if (!args.contains(u"--json"_s) || status != Done)
        return;
    QJsonParseError error;
    // The parsed document itself is not needed; only the parse error is checked.
    QJsonDocument::fromJson(out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
}

// What the calculator answers to the requests, given line by line as a window writes them.
QByteArray served(const QByteArray &request)
{
    // A request ending in '\n' splits into its lines plus one empty element at the end. removeLast
    // drops that element so the calculator does not see an extra empty line. A request therefore
    // has to end in '\n', or its last real line is lost.
    QList<QByteArray> input = request.split('\n');
    input.removeLast();
    QByteArray answers;
    // The reader hands out one line per call and returns nullopt once the lines run out, which
    // ends ServeCalculations. The writer collects every answer in order.
    vedholt::cli::ServeCalculations(
        [&input]() -> std::optional<QByteArray> {
            if (input.isEmpty())
                return std::nullopt;
            return input.takeFirst();
        },
        [&answers](const QByteArray &answer) {
            answers += answer;
            // Returning true reports each write as done, so the calculator goes on to the next
            // request.
            return true;
        });
    return answers;
}

// A usage error's reason, and the command's usage after it (the whole usage for none).
QByteArray usageError(const QString &command, const char *reason)
{
    // A usage error is the program's name, the reason, a blank line and the command's usage. An
    // empty command name gives the whole usage.
    return "vedholt-text: " + QByteArray(reason) + "\n\n" + commandUsage(command).toUtf8();
}

// One deal in the converter's layouts; each gives convertedDeal.
const QStringList lineOrderDeal = vedholt::testing::lineOrderWorkedExample();

// Each of the four hands comes from its own call, four lines each, so the layouts can be rebuilt
// by concatenating them in the order a layout expects.
const QStringList northLines = vedholt::testing::workedExampleHands().north;
const QStringList westLines = vedholt::testing::workedExampleHands().west;
const QStringList eastLines = vedholt::testing::workedExampleHands().east;
const QStringList southLines = vedholt::testing::workedExampleHands().south;

// The worked example in the diagram layout. The diagram tests cut it to 11 lines to get the "not
// 12 lines" message.
const QStringList diagramDeal = vedholt::testing::diagramWorkedExample();

// South, West, North, East, each from clubs up, one card to a line under its suit symbol.
QByteArray bboDeal(int runs = 16)
{
    // Sixteen runs, each a suit sign followed by that suit's cards. A ten is written "10", the
    // only rank of two characters.
    const QStringList holdings { u"♣J10765"_s, u"♦Q54"_s, u"♥J43"_s, u"♠A62"_s, u"♣K9"_s, u"♦A103"_s,
        u"♥K652"_s, u"♠10984"_s, u"♣AQ43"_s, u"♦J72"_s, u"♥A1098"_s, u"♠KQ5"_s, u"♣J86"_s, u"♦KQ986"_s,
        u"♥Q7"_s, u"♠AJ73"_s };
    // The board and dealer lines come before the runs, as in the copied text.
    QStringList text { u"Spil 14"_s, u"Syd"_s };
    // runs below 16 leaves hands out. bboDeal(15) is how the "fifteen runs" message is reached.
    for (int k = 0; k < runs; ++k) {
        const QString &run = holdings[k];
        // The suit sign is a single QChar, so first(1) takes exactly the sign.
        text << run.first(1);
        for (qsizetype i = 1; i < run.size(); ++i) {
            // A '1' can only begin "10". The line gets "10" and i skips the '0'. For "♣J10765" the
            // lines are ♣, J, 10, 7, 6, 5.
            const bool ten = run[i] == u'1';
            text << (ten ? u"10"_s : run.sliced(i, 1));
            i += ten ? 1 : 0;
        }
    }
    // LF breaks, as text copied from a web page would have, unlike the CR LF default.
    return lines(text, "\n");
}

// The 13 lines "Konvertér" appends, an empty one first, each ending in CR LF in an empty article.
const QStringList convertedDeal = vedholt::testing::convertedWorkedExample();

// The fields are not in number order: the heading fields come first. The diagram command reads
// them in any order.
const QStringList dealFieldLines {
    u"Edit33=22.08.2021"_s,
    u"Edit34=Klubaften"_s,
    u"Edit35=Par 3"_s,
    u"Edit36=Par 6"_s,
    u"Edit37=14"_s,
    u"Edit38=Ø/Ingen"_s,
    u"Edit17=KD5"_s,
    u"Edit18=E843"_s,
    u"Edit19=T72"_s,
    u"Edit20=K96"_s,
    u"Edit21=BT94"_s,
    u"Edit22=K5"_s,
    u"Edit23=EK3"_s,
    u"Edit24=D853"_s,
    u"Edit25=873"_s,
    u"Edit26=DBT62"_s,
    u"Edit27=D9"_s,
    u"Edit28=E74"_s,
    u"Edit29=E62"_s,
    u"Edit30=97"_s,
    u"Edit31=B8654"_s,
    u"Edit32=BT2"_s,
};

// The diagram the diagram command prints for dealFieldLines. Entries 8 to 11 are the rows holding
// West and East, which the "--hands NS" row clears.
const QStringList dealBlock {
    u"<pre>"_s,
    u"22.08.2021 Klubaften"_s,
    u"NS:Par 3"_s,
    u"ØV:Par 6"_s,
    u"14      ♠ KD5"_s,
    u"Ø/Ingen ♥ E843"_s,
    u"        ♦ T72"_s,
    u"        ♣ K96"_s,
    u"♠ BT94          ♠ 873"_s,
    u"♥ K5            ♥ DBT62"_s,
    u"♦ EK3           ♦ D9"_s,
    u"♣ D853          ♣ E74"_s,
    u"        ♠ E62"_s,
    u"        ♥ 97"_s,
    u"        ♦ B8654"_s,
    u"        ♣ BT2"_s,
    QString(),
    u"Ø       S       V       N"_s,
    QString(),
    QString(),
    u"Udspil: "_s,
    u"</pre>"_s,
};

// What follows "<pre>" and the heading lines when every deal field is empty.
const QStringList emptyDealBody { u"        ♠ "_s, u"        ♥ "_s, u"        ♦ "_s, u"        ♣ "_s,
    u"♠               ♠ "_s, u"♥               ♥ "_s, u"♦               ♦ "_s, u"♣               ♣ "_s,
    u"        ♠ "_s, u"        ♥ "_s, u"        ♦ "_s, u"        ♣ "_s, QString(), QString(), QString(),
    u"Udspil: "_s, u"</pre>"_s };

// A deal copied from a web page: a blank line after the dealer line, one of two blanks among the
// hands, West's hearts a void, South's spades in lower case.
const QStringList copiedDeal { u"14"_s, u"Øst / -"_s, QString(), u"♠ KD5"_s, u"♥ E843"_s, u"♦ T72"_s,
    u"♣ K96"_s, u"♠ BT94"_s, u"♥"_s, u"♦ EK53"_s, u"♣ D8543"_s, u"♠ 873"_s, u"♥ KDBT62"_s, u"♦ D9"_s,
    u"♣ E7"_s, u"  "_s, u"♠ e62"_s, u"♥ 975"_s, u"♦ B864"_s, u"♣ BT2"_s };

// What clipboard-deal writes for copiedDeal, without its closing Melding and Udspil lines, which
// the row adds. West's empty heart line becomes "-", and South's lower-case spades come out in
// capitals.
const QStringList copiedDealFields { u"Edit37=14"_s, u"Edit38=Ø/Ingen"_s, u"Edit17=KD5"_s, u"Edit18=E843"_s,
    u"Edit19=T72"_s, u"Edit20=K96"_s, u"Edit21=BT94"_s, u"Edit22=-"_s, u"Edit23=EK53"_s, u"Edit24=D8543"_s,
    u"Edit25=873"_s, u"Edit26=KDBT62"_s, u"Edit27=D9"_s, u"Edit28=E7"_s, u"Edit29=E62"_s, u"Edit30=975"_s,
    u"Edit31=B864"_s, u"Edit32=BT2"_s };

// Appended to expected outputs where invalid input becomes U+FFFD, so the expectations show that
// substitution and not a raw byte.
const QByteArray replacement = "\xEF\xBF\xBD"; // U+FFFD

// South plays 3UT and squeezes West: after ten tricks (NS 8, ØV 2) North holds ♥E2 ♦3, East ♠543,
// South ♥3 ♦D ♣E, West ♥KD ♦K, and South leads the last club.
const QStringList squeezeFields { u"Edit38=S/Ingen"_s, u"Edit17=EKD"_s, u"Edit18=E76542"_s, u"Edit19=632"_s,
    u"Edit20=2"_s, u"Edit21=2"_s, u"Edit22=KDBT98"_s, u"Edit23=EKBT9"_s, u"Edit24=4"_s, u"Edit25=T86543"_s,
    u"Edit26=-"_s, u"Edit27=74"_s, u"Edit28=87653"_s, u"Edit29=B97"_s, u"Edit30=3"_s, u"Edit31=D85"_s,
    u"Edit32=EKDBT9"_s };
// 52 cards, all thirteen tricks, written as suit letter and rank. The position tests stop it after
// trick 10 or run it to the end.
const QString squeezePlay
    = u"Spilforløb=DA D2 D4 D5 DJ D6 D7 D8 S2 SA S6 S7 SK S8 S9 DT SQ ST SJ D9 C2 C3 CK C4 "
      u"CQ H8 H4 C5 CJ H9 H5 C6 CT HT H6 C7 C9 HJ H7 C8 CA DK D3 S3 DQ HQ H2 S4 H3 HK HA S5"_s;
// The fields, a finished auction and the whole play: the input of every position test that expects
// the play to succeed.
const QStringList squeezeInput = squeezeFields + QStringList { u"Melding=3ut p p p"_s, squeezePlay };

} // namespace

// Runs the command-line program's commands in-process through runCommand and, for the rows that
// need a real process, through the built executable. It compares standard output, standard error
// and the status byte for byte.
class TestVedholtText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the arguments, standard input, the exact output and error, and the status. A
    // row that fails must leave output empty, and one that succeeds must leave error empty.
    void commands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expectedOut");
        QTest::addColumn<QByteArray>("expectedErr");
        QTest::addColumn<int>("expectedStatus");

        // Article commands.
        QTest::newRow("html: block lines get no <br>, hearts and diamonds red")
            << QStringList { u"html"_s }
            << lines({ u"Her er dagens spil:"_s, QString(), u"<pre>"_s, u"Ø/Ingen ♥ E843"_s, u"</pre>"_s,
                   u"4♥ efter ♦-udspil."_s })
            << lines({ u"Her er dagens spil:<br>"_s, u"<br>"_s, u"<pre>"_s,
                   u"Ø/Ingen <span style=\"color: #ff0000;\">♥</span> E843"_s, u"</pre>"_s,
                   u"4<span style=\"color: #ff0000;\">♥</span> efter "
                   u"<span style=\"color: #ff0000;\">♦</span>-udspil.<br>"_s })
            << QByteArray() << int(Done);
        // Empty input gives empty output: no "<br>" and no final line break are added.
        QTest::newRow("html: empty article gives nothing")
            << QStringList { u"html"_s } << QByteArray() << QByteArray() << QByteArray() << int(Done);
        // The lengths are given explicitly because a char literal would stop at the NUL. 3 bytes
        // in give 9 out: a, NUL, b, "<br>" and CR LF.
        QTest::newRow("html: NUL is an ordinary character")
            << QStringList { u"html"_s } << QByteArray("a\0b", 3) << QByteArray("a\0b<br>\r\n", 9)
            << QByteArray() << int(Done);
        // The input's LF becomes CR LF, and the last line, which has no break, gets one. "3NT"
        // stays, and only the suit letters in a card context turn into signs.
        QTest::newRow("suits: LF lines come back with CR LF, a final one added")
            << QStringList { u"suits"_s } << QByteArray("Syd spillede 4S og 3NT\nSEK53")
            << lines({ u"Syd spillede 4♠ og 3NT"_s, u"♠EK53"_s }) << QByteArray() << int(Done);
        // The German letters differ from the Danish. The same letter is read as a suit or as a
        // rank depending on whether it comes before a spot or after a sign.
        QTest::newRow("suits: the language's letters, the German K Karo before a spot and König after a sign")
            << QStringList { u"--language"_s, u"de"_s, u"suits"_s }
            << QByteArray("PK5 und 4K\n1SA X XX Passe") << lines({ u"♠K5 und 4♦"_s, u"1SA X XX Passe"_s })
            << QByteArray() << int(Done);
        // The "RD" between calls stays a redouble, while the one after "spillede" becomes a card.
        // The reading depends on the neighbouring words.
        QTest::newRow("suits: a redouble between calls stays, one led is a card")
            << QStringList { u"suits"_s } << QByteArray("1UT D RD pas\nVest spillede RD ud")
            << lines({ u"1UT D RD pas"_s, u"Vest spillede ♦D ud"_s }) << QByteArray() << int(Done);
        // The invalid trailing byte comes out as the replacement character, after the converted
        // suit.
        QTest::newRow("suits: bytes that are not UTF-8 are read as U+FFFD")
            << QStringList { u"suits"_s } << QByteArray("4S\xFF") << "4\xE2\x99\xA0" + replacement + "\r\n"
            << QByteArray() << int(Done);
        // The existing markers are removed and the whole text is wrapped in a single new block.
        QTest::newRow("pre-all: old markers dropped, one block")
            << QStringList { u"pre-all"_s } << lines({ u"x"_s, u"<pre>"_s, u"y"_s, u"</pre>"_s })
            << lines({ u"<pre>"_s, u"x"_s, u"y"_s, u"</pre>"_s }) << QByteArray() << int(Done);
        // The arguments are START and LENGTH in characters. "2 2" on "abcdef" selects "cd", so
        // "ab" and "ef" become lines of their own around the block.
        QTest::newRow("pre: selection inside a line splits it")
            << QStringList { u"pre"_s, u"2"_s, u"2"_s } << QByteArray("abcdef")
            << lines({ u"ab"_s, u"<pre>"_s, u"cd"_s, u"</pre>"_s, u"ef"_s }) << QByteArray() << int(Done);
        // In the editor's text A CR LF B CR LF C the B stands at offset 3, whatever breaks the input had.
        QTest::newRow("pre: LF counted as CR LF")
            << QStringList { u"pre"_s, u"3"_s, u"1"_s } << QByteArray("A\nB\nC")
            << lines({ u"A"_s, QString(), u"<pre>"_s, u"B"_s, u"</pre>"_s, QString(), u"C"_s })
            << QByteArray() << int(Done);
        // A zero-length selection still inserts an empty block at the caret, splitting "abc" after
        // "ab".
        QTest::newRow("pre: caret alone gives an empty block")
            << QStringList { u"pre"_s, u"2"_s, u"0"_s } << QByteArray("abc")
            << lines({ u"ab"_s, u"<pre>"_s, u"</pre>"_s, u"c"_s }) << QByteArray() << int(Done);
        // START 99 on a three-character text is moved to the end, 3. The block then follows "abc",
        // with an empty line after "</pre>".
        QTest::newRow("pre: a start past the end is the end")
            << QStringList { u"pre"_s, u"99"_s, u"5"_s } << QByteArray("abc")
            << lines({ u"abc"_s, u"<pre>"_s, u"</pre>"_s, QString() }) << QByteArray() << int(Done);
        // An edge that falls inside a single character is a usage error, not a cut through it.
        // Nothing is written to standard output.
        QTest::newRow("pre: an edge inside an emoji is refused")
            << QStringList { u"pre"_s, u"1"_s, u"0"_s } << QByteArray("\xF0\x9F\x98\x80x") << QByteArray()
            << usageError(u"pre"_s, "markeringen 1 0 sk\xC3\xA6rer et tegn over") << int(BadUsage);
        // START has to parse as a whole number. The message quotes the bad argument.
        QTest::newRow("pre: a start that is no number")
            << QStringList { u"pre"_s, u"x"_s, u"1"_s } << QByteArray("abc") << QByteArray()
            << usageError(u"pre"_s, "START skal v\xC3\xA6re et helt tal, ikke 'x'") << int(BadUsage);

        // Import page commands.
        QTest::newRow("analyse: one output line per input line, empty ones too")
            << QStringList { u"analyse"_s } << QByteArray("\xE2\x99\xA0 A K 10 5\r\nNord:\nK\t\t5")
            << lines({ u"♠EKT5"_s, QString(), u"K\\5"_s }) << QByteArray() << int(Done);
        // Empty input gives no output line at all, not one empty line.
        QTest::newRow("analyse: empty input leaves the article empty")
            << QStringList { u"analyse"_s } << QByteArray() << QByteArray() << QByteArray() << int(Done);
        // Lines read as cards get the "<test>" mark and the card string. The 30-character line is
        // dropped, so four lines answer five.
        QTest::newRow("candidates: marked, card string, too long skipped")
            << QStringList { u"candidates"_s }
            << lines({ u"♠ A K 10 5"_s, u"K D 9"_s, u"KD9"_s, QString(30, u'K'), u"EK"_s })
            << lines({ u"<test>♠AK105"_s, u"K\\D\\9"_s, u"<test>KD9"_s, u"EK"_s }) << QByteArray()
            << int(Done);
        // Without --layout, convert reads the lines in the line-order layout.
        QTest::newRow("convert: line order is the default layout")
            << QStringList { u"convert"_s } << lines(lineOrderDeal) << lines(convertedDeal) << QByteArray()
            << int(Done);
        // With 16 lines the hands' order tells the two line orders apart.
        QTest::newRow("convert --layout nv: 16 lines in the order N, V, Ø, S")
            << QStringList { u"convert"_s, u"--layout"_s, u"nv"_s }
            << lines(northLines + westLines + eastLines + southLines) << lines(convertedDeal) << QByteArray()
            << int(Done);
        // The same four hands in the order N, Ø, S, V. Only --layout says which order it is, and
        // the result is the same deal.
        QTest::newRow("convert --layout n: 16 lines in the order N, Ø, S, V")
            << QStringList { u"convert"_s, u"--layout"_s, u"n"_s }
            << lines(northLines + eastLines + southLines + westLines) << lines(convertedDeal) << QByteArray()
            << int(Done);
        // The "=" form of the option is accepted as well as the separate value.
        QTest::newRow("convert --layout=diagram")
            << QStringList { u"convert"_s, u"--layout=diagram"_s } << lines(diagramDeal)
            << lines(convertedDeal) << QByteArray() << int(Done);
        // bboDeal's one card per line is read back into the same 13 lines as the other layouts.
        QTest::newRow("convert --layout bbo")
            << QStringList { u"convert"_s, u"--layout"_s, u"bbo"_s } << bboDeal() << lines(convertedDeal)
            << QByteArray() << int(Done);
        // Four lines are read as North alone: the blank line and North's four lines, the first
        // five of the converted deal.
        QTest::newRow("convert: four lines are one hand")
            << QStringList { u"convert"_s } << lines(northLines) << lines(convertedDeal.first(5))
            << QByteArray() << int(Done);
        // A plain message box: shown as it is, without the error box's added ".".
        QTest::newRow("convert diagram: not 12 lines is the box's message")
            << QStringList { u"convert"_s, u"--layout"_s, u"diagram"_s } << lines(diagramDeal.first(11))
            << QByteArray()
            << QByteArray("Et diagram skal indeholde pr\xC3\xA6"
                          "cis 12 linier med indhold\n")
            << int(Message);
        // Nine lines is not 4, 8, 12 or 16, so nothing is converted. The message goes to standard
        // error with status Message.
        QTest::newRow("convert nv: nine lines are no deal")
            << QStringList { u"convert"_s } << lines(lineOrderDeal.first(9)) << QByteArray()
            << QByteArray("Inds\xC3\xA6t 4, 8, 12 eller 16 linier med indhold\n") << int(Message);
        // With one suit run missing, the message counts the runs found.
        QTest::newRow("convert bbo: fifteen runs are too few")
            << QStringList { u"convert"_s, u"--layout"_s, u"bbo"_s } << bboDeal(15) << QByteArray()
            << QByteArray("Fra BBO: fandt kun 15 af 16 farver\n") << int(Message);
        // An unknown layout is a usage error listing the four accepted names.
        QTest::newRow("convert: unknown layout")
            << QStringList { u"convert"_s, u"--layout"_s, u"pbn"_s } << QByteArray() << QByteArray()
            << usageError(u"convert"_s, "--layout tager ikke 'pbn', kun nv, n, diagram, bbo")
            << int(BadUsage);

        // Deal page commands.
        QTest::newRow("diagram: every field given")
            << QStringList { u"diagram"_s } << lines(dealFieldLines, "\n") << lines(dealBlock) << QByteArray()
            << int(Done);
        // 18 lines: "<pre>" and the 17 lines of emptyDealBody. The heading and name lines are left
        // out because those fields are empty.
        QTest::newRow("diagram: no fields gives the 18 lines of an empty deal")
            << QStringList { u"diagram"_s } << QByteArray()
            << lines(QStringList { u"<pre>"_s } + emptyDealBody) << QByteArray() << int(Done);
        // Only the event given: the date/event line starts with the blank that separates them.
        QTest::newRow("diagram: a field's text keeps its blanks and any '='")
            << QStringList { u"diagram"_s } << QByteArray("Edit34= a=b \n")
            << lines(QStringList { u"<pre>"_s, u"  a=b "_s } + emptyDealBody) << QByteArray() << int(Done);
        // Field numbers outside 17 to 38 are refused, and the line number in the message counts
        // from 1.
        QTest::newRow("diagram: a line that names no field")
            << QStringList { u"diagram"_s } << QByteArray("Edit17=KD5\nEdit16=x\n") << QByteArray()
            << usageError(u"diagram"_s, "linje 2 i inputtet er ikke EditNN=text (NN 17-38)") << int(BadUsage);
        // A field given twice is refused, not overwritten, and the message names its second line.
        QTest::newRow("diagram: a field named twice")
            << QStringList { u"diagram"_s } << QByteArray("Edit17=KD5\nEdit17=AKQ\n") << QByteArray()
            << usageError(u"diagram"_s, "linje 2 i inputtet angiver Edit17 en gang til") << int(BadUsage);
        // The hands' lines of the block with only North and South shown: East and West's are empty.
        QStringList northSouthBlock = dealBlock;
        for (qsizetype i = 8; i < 12; ++i)
            northSouthBlock[i].clear();
        QTest::newRow("diagram --hands NS leaves East and West out")
            << QStringList { u"diagram"_s, u"--hands"_s, u"NS"_s } << lines(dealFieldLines, "\n")
            << lines(northSouthBlock) << QByteArray() << int(Done);
        // The English seat letters in lower case select all four hands, the same as no --hands.
        QTest::newRow("diagram --hands=nesw in English letters is the whole block")
            << QStringList { u"diagram"_s, u"--hands=nesw"_s } << lines(dealFieldLines, "\n")
            << lines(dealBlock) << QByteArray() << int(Done);
        // Any letter that is not a seat in either alphabet refuses the whole option.
        QTest::newRow("diagram --hands with a letter that is no seat")
            << QStringList { u"diagram"_s, u"--hands"_s, u"NX"_s } << QByteArray() << QByteArray()
            << usageError(u"diagram"_s, "--hands tager ikke 'NX', kun N \xC3\x98 S V, N E S W")
            << int(BadUsage);
        // An option at the end of the arguments has no value, which is a usage error naming it.
        QTest::newRow("diagram --hands without its letters")
            << QStringList { u"diagram"_s, u"--hands"_s } << QByteArray() << QByteArray()
            << usageError(u"diagram"_s, "tilvalget --hands mangler sin v\xC3\xA6rdi") << int(BadUsage);
        // diagram writes only text, so the picture options are unknown to it.
        QTest::newRow("diagram takes no other option")
            << QStringList { u"diagram"_s, u"--png"_s, u"x.png"_s } << QByteArray() << QByteArray()
            << usageError(u"diagram"_s, "diagram kender ikke tilvalget --png") << int(BadUsage);
        // picture writes a file and has no text output, so one of the two file options is
        // required.
        QTest::newRow("picture needs a file")
            << QStringList { u"picture"_s, u"--hands"_s, u"NS"_s } << QByteArray() << QByteArray()
            << usageError(u"picture"_s, "picture skal have --png OUT.png eller --svg OUT.svg")
            << int(BadUsage);
        // Both file options together are refused.
        QTest::newRow("picture takes one file")
            << QStringList { u"picture"_s, u"--png"_s, u"a.png"_s, u"--svg"_s, u"a.svg"_s } << QByteArray()
            << QByteArray() << usageError(u"picture"_s, "kun \xC3\xA9t af --png og --svg") << int(BadUsage);
        // As with picture, handrecord must be told what file to write.
        QTest::newRow("handrecord needs a file to write")
            << QStringList { u"handrecord"_s, u"aften.pbn"_s, u"--per-page"_s, u"6"_s } << QByteArray()
            << QByteArray()
            << usageError(u"handrecord"_s, "handrecord skal have --pdf OUT.pdf eller --html OUT.html")
            << int(BadUsage);
        // --per-page accepts only the listed counts, so 3 is refused.
        QTest::newRow("handrecord: pages of 1, 2, 4 or 6 boards")
            << QStringList { u"handrecord"_s, u"aften.pbn"_s, u"--pdf"_s, u"a.pdf"_s, u"--per-page"_s,
                   u"3"_s }
            << QByteArray() << QByteArray()
            << usageError(u"handrecord"_s, "--per-page tager ikke '3', kun 1, 2, 4, 6") << int(BadUsage);
        // The file is opened only after the arguments pass. The failure is a Message naming the
        // path.
        QTest::newRow("handrecord of a file that is not there")
            << QStringList { u"handrecord"_s, u"/nonexistent/aften.pbn"_s, u"--pdf"_s, u"a.pdf"_s }
            << QByteArray() << QByteArray()
            << QByteArray("Filen \"/nonexistent/aften.pbn\" kunne ikke åbnes: Filen findes ikke.\n")
            << int(Message);
        // The output lines end in LF, unlike the article commands. Melding and Udspil are always
        // written, empty when the text gives none.
        QTest::newRow("clipboard-deal: a copied deal, blank lines skipped")
            << QStringList { u"clipboard-deal"_s } << lines(copiedDeal)
            << lines(copiedDealFields, "\n") + "Melding=\nUdspil=\n"
            << QByteArray() << int(Done);
        // "x" and the first half of the emoji are the two-character prefix that is dropped; the half
        // left is no card, and the message names it.
        QTest::newRow("clipboard-deal: half a character left is written as U+FFFD")
            << QStringList { u"clipboard-deal"_s } << QByteArray("1\nNord\nx\xF0\x9F\x98\x80\n")
            << QByteArray()
            << "Teksten fra standardinput er ikke et spil: Nord \xE2\x99\xA0 '" + replacement + "'\n"
            << int(Message);
        // Sixteen lines, each holding only a suit sign with no cards, so every holding field is
        // read as a void.
        QByteArray sixteenVoids;
        for (int holding = 0; holding < 16; ++holding)
            sixteenVoids += "\xE2\x99\xA3\n";
        // The sixteen holding fields 17 to 32, each "-", as clipboard-deal writes a void.
        QByteArray sixteenVoidFields;
        for (int edit = 17; edit <= 32; ++edit)
            sixteenVoidFields += "Edit" + QByteArray::number(edit) + "=-\n";
        // After the sixteen holdings the next line goes to the date field 33. The broken character
        // there becomes U+FFFD, with no message this time.
        QTest::newRow("clipboard-deal: half a character left in the date is written as U+FFFD")
            << QStringList { u"clipboard-deal"_s } << "1\nNord\n" + sixteenVoids + "x\xF0\x9F\x98\x80\n"
            << "Edit37=1\nEdit38=N/\n" + sixteenVoidFields + "Edit33=" + replacement + "\nMelding=\nUdspil=\n"
            << QByteArray() << int(Done);
        // A letter's text: the first line that should be a holding is not one. The message quotes
        // the part that could not be read as cards.
        QTest::newRow("clipboard-deal: an e-mail is no deal")
            << QStringList { u"clipboard-deal"_s }
            << QByteArray("Hej Ole,\n\nher er spillet fra i aftes.\n\nMed venlig hilsen\nNiels\n")
            << QByteArray()
            << QByteArray("Teksten fra standardinput er ikke et spil: Nord \xE2\x99\xA0 'D VENLIG HILSEN'\n")
            << int(Message);
        // A sign with no blank before the cards and a sign after leading blanks are both read. The
        // diamond line with no cards becomes "-".
        QTest::newRow("clipboard-deal: cards right after the suit sign, or blanks before it")
            << QStringList { u"clipboard-deal"_s }
            << QByteArray("1\nNord\n\xE2\x99\xA0KD5\n  \xE2\x99\xA5 E843\n \xE2\x99\xA6\n")
            << QByteArray("Edit37=1\nEdit38=N/\nEdit17=KD5\nEdit18=E843\nEdit19=-\nMelding=\nUdspil=\n")
            << QByteArray() << int(Done);
        // Input of blank lines only writes nothing and still ends with Done.
        QTest::newRow("clipboard-deal: blank lines only fill nothing")
            << QStringList { u"clipboard-deal"_s } << QByteArray(" \r\n\t\r\n") << QByteArray()
            << QByteArray() << int(Done);
        // A deal read from a form replaces the whole deal: what it does not give follows, emptied.
        const QByteArray emptiedByAForm = "Edit33=\nEdit34=\nEdit35=\nEdit36=\nMelding=\nUdspil=\n";
        // Two PBN games; --board stands in for the number typed into "Spil nummer".
        const QByteArray twoGames = "[Board \"1\"]\n[Deal \"N:AKQ... - - -\"]\n\n[Board \"2\"]\n"
                                    "[Deal \"S:- 432... - -\"]\n";
        // Only North's fields carry values, with "-" for its empty suits. Fields 21 to 32 are
        // written empty, which clears what was there before.
        QTest::newRow("clipboard-deal: the first PBN game without --board, unknown hands emptied")
            << QStringList { u"clipboard-deal"_s } << twoGames
            << QByteArray("Edit37=1\nEdit38=N/Ingen\nEdit17=EKD\nEdit18=-\nEdit19=-\nEdit20=-\n"
                          "Edit21=\nEdit22=\nEdit23=\nEdit24=\nEdit25=\nEdit26=\n"
                          "Edit27=\nEdit28=\nEdit29=\nEdit30=\nEdit31=\nEdit32=\n"
                   + emptiedByAForm)
            << QByteArray() << int(Done);
        // Game 2 gives South's fields, and its board number sets dealer and vulnerability.
        QTest::newRow("clipboard-deal --board 2 takes that game")
            << QStringList { u"clipboard-deal"_s, u"--board"_s, u"2"_s } << twoGames
            << QByteArray("Edit37=2\nEdit38=\xC3\x98/NS\nEdit17=\nEdit18=\nEdit19=\nEdit20=\n"
                          "Edit21=432\nEdit22=-\nEdit23=-\nEdit24=-\n"
                          "Edit25=\nEdit26=\nEdit27=\nEdit28=\nEdit29=\nEdit30=\nEdit31=\nEdit32=\n"
                   + emptiedByAForm)
            << QByteArray() << int(Done);
        // When the file has no game with the asked number, the message says how many games it has.
        QTest::newRow("clipboard-deal --board=7 that no game of several has")
            << QStringList { u"clipboard-deal"_s, u"--board=7"_s } << twoGames << QByteArray()
            << QByteArray("Spillet fra standardinput kan ikke bruges: spil 7 findes ikke blandt de 2 spil\n")
            << int(Message);
        // A LIN hand with a card twice fails the deal's check, and the message quotes the card.
        QTest::newRow("clipboard-deal: a LIN deal that fails the check is the message")
            << QStringList { u"clipboard-deal"_s } << QByteArray("md|3SA,SA,,|") << QByteArray()
            << QByteArray(
                   "Spillet fra standardinput kan ikke bruges: \xE2\x99\xA0\x45 st\xC3\xA5r to gange\n")
            << int(Message);
        // The hand viewer's query gives North's and South's cards and the board number. East and
        // West stay empty.
        QTest::newRow("clipboard-deal: a hand viewer address")
            << QStringList { u"clipboard-deal"_s } << QByteArray("https://example.org/v?n=sa&s=hk&b=3\n")
            << QByteArray("Edit37=3\nEdit38=S/\xC3\x98V\nEdit17=E\nEdit18=-\nEdit19=-\nEdit20=-\n"
                          "Edit21=\nEdit22=\nEdit23=\nEdit24=\nEdit25=\nEdit26=\nEdit27=\nEdit28=\n"
                          "Edit29=-\nEdit30=K\nEdit31=-\nEdit32=-\n"
                   + emptiedByAForm)
            << QByteArray() << int(Done);
        // South deals and plays 1♠; West leads and holds the ♥6 but not the ♠9.
        const QByteArray playDeal = "md|1S765HT987DQJT9CT9,S432H6D8765C87654,SAKQJH5432D432C32,"
                                    "ST98HAKQJDAKCAKQJ|mb|1S|mb|p|mb|p|mb|p|";
        // Fields as clipboard-deal writes them for playDeal. Field 37 comes out empty because the
        // record has no board number.
        const QByteArray playFields = "Edit38=S/\nEdit17=EKDB\nEdit18=5432\nEdit19=432\nEdit20=32\n"
                                      "Edit21=432\nEdit22=6\nEdit23=8765\nEdit24=87654\nEdit25=T98\n"
                                      "Edit26=EKDB\nEdit27=EK\nEdit28=EKDB\nEdit29=765\nEdit30=T987\n"
                                      "Edit31=DBT9\nEdit32=T9\nEdit37=\nEdit33=\nEdit34=\nEdit35=\nEdit36=\n"
                                      "Melding=1\xe2\x99\xa0 pas pas pas\n";
        // The cards are written in playing order, and "mc|9|" becomes a claim of 9 written at the
        // end of the play line.
        QTest::newRow("clipboard-deal: the play in playing order, then the claim")
            << QStringList { u"clipboard-deal"_s } << playDeal + "pc|H6|pc|H2|pc|HA|pc|H7|pc|HK|mc|9|"
            << playFields
                + "Udspil=\xe2\x99\xa5"
                  "6\nSpilforl\xc3\xb8"
                  "b=H6 H2 HA H7 HK 9\n"
            << QByteArray() << int(Done);
        // The lead is still written as Udspil. The play is refused alone, as a Spilforløbsfejl
        // line, while the deal and auction are kept.
        QTest::newRow("clipboard-deal: a lead the leader does not hold refuses the play only")
            << QStringList { u"clipboard-deal"_s } << playDeal + "pc|S9|"
            << playFields
                + "Udspil=\xe2\x99\xa0"
                  "9\nSpilforl\xc3\xb8"
                  "bsfejl=Stik 1: Vest har ikke \xe2\x99\xa0"
                  "9\n"
            << QByteArray() << int(Done);
        // --board takes only a whole number.
        QTest::newRow("clipboard-deal: a board that is no number")
            << QStringList { u"clipboard-deal"_s, u"--board"_s, u"x"_s } << QByteArray() << QByteArray()
            << usageError(u"clipboard-deal"_s, "--board skal v\xC3\xA6re et helt tal, ikke 'x'")
            << int(BadUsage);
        // An option that is nearly right is refused, not guessed at.
        QTest::newRow("clipboard-deal: another option")
            << QStringList { u"clipboard-deal"_s, u"--bord"_s, u"2"_s } << QByteArray() << QByteArray()
            << usageError(u"clipboard-deal"_s, "clipboard-deal kender ikke tilvalget --bord")
            << int(BadUsage);
        // The date is turned into PBN's year.month.day. Names that are not given, and the tags
        // with no field, are written as "?".
        QTest::newRow("export pbn: one game, unknown names as ?")
            << QStringList { u"export"_s, u"pbn"_s } << lines(dealFieldLines, "\n")
            << QByteArray(
                   "[Event \"Klubaften\"]\r\n[Site \"?\"]\r\n[Date \"2021.08.22\"]\r\n[Board \"14\"]\r\n"
                   "[West \"?\"]\r\n[North \"Par 3\"]\r\n[East \"Par 6\"]\r\n[South \"?\"]\r\n"
                   "[Dealer \"E\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"E:873.QJT62.Q9.A74 A62.97.J8654.JT2 "
                   "JT94.K5.AK3.Q853 KQ5.A843.T72.K96\"]\r\n[Scoring \"?\"]\r\n[Declarer \"?\"]\r\n"
                   "[Contract \"?\"]\r\n[Result \"?\"]\r\n")
            << QByteArray() << int(Done);
        // LIN lists the hands starting from South, and its pn list is written in that order too.
        QTest::newRow("export lin: names and hands from South")
            << QStringList { u"export"_s, u"lin"_s } << lines(dealFieldLines, "\n")
            << QByteArray("pn|,,Par 3,Par 6|md|4SA62H97DJ8654CJT2,SJT94HK5DAK3CQ853,SKQ5HA843DT72CK96,"
                          "S873HQJT62DQ9CA74|sv|o|ah|Board 14|\n")
            << QByteArray() << int(Done);
        // The viewer's address is set when the program is built. Blanks in the names are encoded
        // as %20.
        QTest::newRow("export url: the hand viewer set when building, the deal in its query")
            << QStringList { u"export"_s, u"url"_s } << lines(dealFieldLines, "\n")
            << QByteArray(
                   VEDHOLT_HAND_VIEWER_URL "?n=skq5ha843dt72ck96&e=s873hqjt62dq9ca74&s=sa62h97dj8654cjt2"
                                           "&w=sjt94hk5dak3cq853&d=e&v=-&b=14&nn=Par%203&en=Par%206\n")
            << QByteArray() << int(Done);
        // The check runs before anything is written. An unreadable card in West's spades gives a
        // Message and no output.
        QTest::newRow("export: a deal that fails the check")
            << QStringList { u"export"_s, u"lin"_s } << QByteArray("Edit17=EK\nEdit21=x\n") << QByteArray()
            << QByteArray("Spillet kan ikke skrives ud: ukendt kort 'X' hos Vest\n") << int(Message);
        // The expected bytes of a diagram whose only heading is "N/NS". The auction is in rows
        // under the seat header and the lead follows "Udspil: ".
        const QByteArray auctionDiagram(
            "<pre>\r\n        \xe2\x99\xa0 \r\nN/NS    \xe2\x99\xa5 \r\n        \xe2\x99\xa6 \r\n"
            "        \xe2\x99\xa3 \r\n\xe2\x99\xa0               \xe2\x99\xa0 \r\n"
            "\xe2\x99\xa5               \xe2\x99\xa5 \r\n\xe2\x99\xa6               \xe2\x99\xa6 \r\n"
            "\xe2\x99\xa3               \xe2\x99\xa3 \r\n        \xe2\x99\xa0 \r\n"
            "        \xe2\x99\xa5 \r\n        \xe2\x99\xa6 \r\n        \xe2\x99\xa3 \r\n\r\n"
            "N       \xc3\x98       S       V\r\n1\xe2\x99\xa5      pas\r\n\r\n"
            "Udspil: \xe2\x99\xa0T\r\n</pre>\r\n");
        // "1h p" is written with the language's words. "s10" is read as a card and printed in the
        // diagram's rank letters.
        QTest::newRow("diagram: the auction in rows under the header, the lead after Udspil")
            << QStringList { u"diagram"_s } << QByteArray("Edit38=N/NS\nMelding=1h p\nUdspil=s10\n")
            << auctionDiagram << QByteArray() << int(Done);
        // what clipboard-deal writes of the play holds no field
        QTest::newRow("diagram: the play's lines passed over")
            << QStringList { u"diagram"_s }
            << QByteArray("Edit38=N/NS\nMelding=1h p\nSpilforl\xc3\xb8"
                          "b=ST 9\n"
                          "Spilforl\xc3\xb8"
                          "bsfejl=Stik 1: Vest har ikke \xe2\x99\xa0"
                          "9\nUdspil=s10\n")
            << auctionDiagram << QByteArray() << int(Done);
        // Melding is one field like the others, so a second one is refused.
        QTest::newRow("diagram: Melding named twice")
            << QStringList { u"diagram"_s } << QByteArray("Melding=1h\nMelding=p\n") << QByteArray()
            << usageError(u"diagram"_s, "linje 2 i inputtet angiver Melding en gang til") << int(BadUsage);
        // After ten tricks the diagram keeps only the cards still held. The heading lines say who
        // leads and how many tricks each side has.
        QTest::newRow("position --after 10: the squeeze's end position set as a problem")
            << QStringList { u"position"_s, u"--after"_s, u"10"_s } << lines(squeezeInput, "\n")
            << lines({ u"<pre>"_s, u"3UT af Syd"_s, u"Syd spiller ud og skal tage 3 af de sidste 3 stik"_s,
                   u"        ♠ -"_s, u"        ♥ E2"_s, u"        ♦ 3"_s, u"        ♣ -"_s,
                   u"♠ -             ♠ 543"_s, u"♥ KD            ♥ -"_s, u"♦ K             ♦ -"_s,
                   u"♣ -             ♣ -"_s, u"        ♠ -"_s, u"        ♥ 3"_s, u"        ♦ D"_s,
                   u"        ♣ E"_s, QString(), u"Syd spiller ud; NS har 8 stik, ØV 2"_s, u"Trumf: ingen"_s,
                   u"</pre>"_s })
            << QByteArray() << int(Done);
        // Hands are in PBN order, spades to clubs, with an empty part for each void suit. The
        // trick counts are by side.
        QTest::newRow("position --json --after=10: the same as data")
            << QStringList { u"position"_s, u"--json"_s, u"--after=10"_s } << lines(squeezeInput, "\n")
            << QByteArray(
                   "{\"after\": 10, \"leader\": \"S\", \"hands\": {\"N\": \".A2.3.\", \"E\": \"543...\", "
                   "\"S\": \".3.Q.A\", \"W\": \".KQ.K.\"}, \"tricks_ns\": 8, \"tricks_ew\": 2}\n")
            << QByteArray() << int(Done);
        // Without --after the position is after the last whole trick.
        QTest::newRow("position --json: after the last whole trick, North won it")
            << QStringList { u"position"_s, u"--json"_s } << lines(squeezeInput, "\n")
            << QByteArray("{\"after\": 13, \"leader\": \"N\", \"hands\": {\"N\": \"...\", \"E\": \"...\", "
                          "\"S\": \"...\", \"W\": \"...\"}, \"tricks_ns\": 11, \"tricks_ew\": 2}\n")
            << QByteArray() << int(Done);
        // The auction stops after two passes; the contract comes from the line beside it.
        QTest::newRow("position: the contract a form named beside an auction not ended")
            << QStringList { u"position"_s, u"--json"_s, u"--after"_s, u"0"_s }
            << lines(squeezeFields + QStringList { u"Melding=3ut p p"_s, u"Kontrakt=3NT S"_s, squeezePlay },
                   "\n")
            << QByteArray(
                   "{\"after\": 0, \"leader\": \"W\", \"hands\": {\"N\": \"AKQ.A76542.632.2\", "
                   "\"E\": \"T86543..74.87653\", \"S\": \"J97.3.Q85.AKQJT9\", \"W\": \"2.KQJT98.AKJT9.4\"}, "
                   "\"tricks_ns\": 0, \"tricks_ew\": 0}\n")
            << QByteArray() << int(Done);
        // Without a finished auction or a Kontrakt line there is no contract and no position.
        QTest::newRow("position: an auction not ended and no contract beside it")
            << QStringList { u"position"_s }
            << lines(squeezeFields + QStringList { u"Melding=3ut p p"_s, squeezePlay }, "\n") << QByteArray()
            << QByteArray("Meldingen er ikke slut\n") << int(Message);
        // A position needs a play.
        QTest::newRow("position: a deal without a play")
            << QStringList { u"position"_s }
            << lines(squeezeFields + QStringList { u"Melding=3ut p p p"_s }, "\n") << QByteArray()
            << QByteArray("Spillet har intet spilforl\xc3\xb8"
                          "b\n")
            << int(Message);
        // A LIN record is read as a paste, with its own deal and play. After one trick East, who
        // won it, leads next.
        QTest::newRow("position: a LIN record read as a paste reads it")
            << QStringList { u"position"_s, u"--json"_s } << playDeal + "pc|H6|pc|H2|pc|HA|pc|H7|"
            << QByteArray("{\"after\": 1, \"leader\": \"E\", \"hands\": {\"N\": \"AKQJ.543.432.32\", \"E\": "
                          "\"T98.KQJ.AK.AKQJ\", \"S\": \"765.T98.QJT9.T9\", \"W\": \"432..8765.87654\"}, "
                          "\"tricks_ns\": 0, \"tricks_ew\": 1}\n")
            << QByteArray() << int(Done);
        // The play is checked against the deal card by card, and the first card that fails is
        // named with its trick.
        QTest::newRow("position: a play that does not fit the deal")
            << QStringList { u"position"_s }
            << lines(squeezeFields + QStringList { u"Melding=3ut p p p"_s, u"Spilforløb=D2"_s }, "\n")
            << QByteArray()
            << QByteArray("Stik 1: Vest har ikke \xe2\x99\xa6"
                          "2\n")
            << int(Message);
        // The deal is checked before the play, so the duplicated card is reported even though a
        // play is given.
        QTest::newRow("position: a deal that fails its check")
            << QStringList { u"position"_s }
            << QByteArray("Edit17=EK\nEdit21=K\nMelding=1s p p p\nSpilforl\xc3\xb8"
                          "b=SA\n")
            << QByteArray() << QByteArray("\xE2\x99\xA0K st\xC3\xA5r to gange\n") << int(Message);
        // Six cards are one whole trick and two cards of the next, so --after 2 is beyond what was
        // played.
        QTest::newRow("position --after past the whole tricks played")
            << QStringList { u"position"_s, u"--after"_s, u"2"_s }
            << lines(
                   squeezeFields + QStringList { u"Melding=3ut p p p"_s, u"Spilforløb=DA D2 D4 D5 DJ D6"_s },
                   "\n")
            << QByteArray()
            << QByteArray("Spilforl\xc3\xb8"
                          "bet har kun 1 hele stik\n")
            << int(Message);
        // --after takes 0 to 13. 14 is refused as a Message, not as a usage error.
        QTest::newRow("position --after beyond the last trick")
            << QStringList { u"position"_s, u"--after"_s, u"14"_s } << lines(squeezeInput, "\n")
            << QByteArray() << QByteArray("Stikket skal v\xc3\xa6re fra 0 til 13, ikke 14\n") << int(Message);
        // position writes text only, so --png is unknown to it.
        QTest::newRow("position draws no picture")
            << QStringList { u"position"_s, u"--png"_s, u"x.png"_s } << QByteArray() << QByteArray()
            << usageError(u"position"_s, "position kender ikke tilvalget --png") << int(BadUsage);
        // "9" between cards is not a card, so the play line cannot be read. The message shows the
        // form a play line must take.
        QTest::newRow("position: a play line that is no play")
            << QStringList { u"position"_s }
            << QByteArray("Spilforl\xc3\xb8"
                          "b=SA 9 SK\n")
            << QByteArray()
            << usageError(u"position"_s,
                   "linje 1 i inputtet er ikke Spilforl\xC3\xB8"
                   "b=SQ SA S2 D3 9")
            << int(BadUsage);
        // A contract line must name the contract and the declarer's seat.
        QTest::newRow("position: a contract line that is no contract")
            << QStringList { u"position"_s } << QByteArray("Kontrakt=3NT\n") << QByteArray()
            << usageError(u"position"_s, "linje 1 i inputtet er ikke Kontrakt=CONTRACT SEAT (4HX S)")
            << int(BadUsage);
        // The auction stops after the double, as solver programs write it; the tags say what was played.
        QTest::newRow("clipboard-deal: the contract of the tags beside an auction not ended")
            << QStringList { u"clipboard-deal"_s }
            << QByteArray(
                   "[Deal \"S:765.T987.QJT9.T9 432.6.8765.87654 AKQJ.5432.432.32 T98.AKQJ.AK.AKQJ\"]\n"
                   "[Dealer \"S\"]\n[Auction \"S\"]\n1S Pass Pass X\n[Declarer \"S\"]\n[Contract \"1SX\"]\n"
                   "[Play \"W\"]\nH6 H2 HA H7\n*\n")
            << lines({ u"Edit38=S/"_s, u"Edit17=EKDB"_s, u"Edit18=5432"_s, u"Edit19=432"_s, u"Edit20=32"_s,
                         u"Edit21=432"_s, u"Edit22=6"_s, u"Edit23=8765"_s, u"Edit24=87654"_s, u"Edit25=T98"_s,
                         u"Edit26=EKDB"_s, u"Edit27=EK"_s, u"Edit28=EKDB"_s, u"Edit29=765"_s,
                         u"Edit30=T987"_s, u"Edit31=DBT9"_s, u"Edit32=T9"_s, u"Edit37="_s, u"Edit33="_s,
                         u"Edit34="_s, u"Edit35="_s, u"Edit36="_s, u"Melding=1♠ pas pas D"_s, u"Udspil=♥6"_s,
                         u"Kontrakt=1SX S"_s, u"Spilforløb=H6 H2 HA H7"_s },
                   "\n")
            << QByteArray() << int(Done);
        // A PBN game's "AP" ends the auction with the needed passes: "1S AP" is written as three
        // passes.
        QTest::newRow("clipboard-deal: a PBN game's auction and lead after the fields")
            << QStringList { u"clipboard-deal"_s }
            << QByteArray("[Deal \"N:AKQJT98765432... - - -\"]\n[Auction \"N\"]\n1S AP\n[Play \"E\"]\nHA\n")
            << QByteArray("Edit17=EKDBT98765432\nEdit18=-\nEdit19=-\nEdit20=-\nEdit21=\nEdit22=\nEdit23=\n"
                          "Edit24=\nEdit25=\nEdit26=\nEdit27=\nEdit28=\nEdit29=\nEdit30=\nEdit31=\nEdit32=\n"
                          "Edit37=\nEdit38=\nEdit33=\nEdit34=\nEdit35=\nEdit36=\n"
                          "Melding=1\xe2\x99\xa0 pas pas pas\nUdspil=\xe2\x99\xa5\x45\n")
            << QByteArray() << int(Done);
        // A hand with all thirteen spades and empty suits, exported to LIN with the auction as mb
        // and the lead as pc entries.
        QTest::newRow("export lin: the calls as mb|, the lead as pc|")
            << QStringList { u"export"_s, u"lin"_s }
            << QByteArray("Edit17=EKDBT98765432\nEdit38=N/Ingen\nMelding=1s p p p\nUdspil=hE\n")
            << QByteArray("md|3,,SAKQJT98765432HDC,|sv|o|mb|1S|mb|p|mb|p|mb|p|pc|HA|\n") << QByteArray()
            << int(Done);
        // Any call that cannot be read refuses the export, and the message quotes it.
        QTest::newRow("export: a call that cannot be read")
            << QStringList { u"export"_s, u"pbn"_s } << QByteArray("Edit17=EK\nMelding=1s Stayman\n")
            << QByteArray()
            << QByteArray("Spillet kan ikke skrives ud: meldingen 'Stayman' kan ikke l\xc3\xa6ses\n")
            << int(Message);
        // html is not one of export's forms.
        QTest::newRow("export: an unknown form")
            << QStringList { u"export"_s, u"html"_s } << QByteArray() << QByteArray()
            << usageError(u"export"_s, "export tager ikke 'html', kun pbn, lin, url") << int(BadUsage);
        // The table in one block with the par line, seat rows in the order N, S, Ø, V.
        QTest::newRow("dd: the table and the par line in one block")
            << QStringList { u"dd"_s } << lines(copiedDealFields, "\n")
            << lines({ u"<pre>"_s, u"    UT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s, u" S   4  4  4  6  5"_s,
                   u" Ø   7  8  9  7  8"_s, u" V   8  8  9  7  8"_s, u" Par: 1♥+2 ØV, -140"_s, u"</pre>"_s })
            << QByteArray() << int(Done);
        // --raw gives the twenty numbers on one line in the same order as the block's rows, then
        // the par line.
        QTest::newRow("dd --raw: the numbers and the par line for the window")
            << QStringList { u"dd"_s, u"--raw"_s, u"--timeout"_s, u"600"_s } << lines(copiedDealFields, "\n")
            << QByteArray("4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8\nPar: 1\xE2\x99\xA5+2 \xC3\x98V, -140\n")
            << QByteArray() << int(Done);
        // mid(0, 17) keeps every field but the last, Edit32. The two-card Edit32 added in its
        // place leaves South with 12 cards, which is refused before any solving.
        QTest::newRow("dd: a hand of 12 never reaches the solver")
            << QStringList { u"dd"_s }
            << lines(copiedDealFields.mid(0, 17) + QStringList { u"Edit32=BT"_s }, "\n") << QByteArray()
            << QByteArray("Syd har 12 kort\n") << int(Message);
        // Only North's and East's hands are given, and the first hand with no cards named is
        // South.
        QTest::newRow("dd: three hands only")
            << QStringList { u"dd"_s } << QByteArray("Edit17=EKDBT98765432\nEdit26=EKDBT98765432\n")
            << QByteArray() << QByteArray("Syd har ingen kort\n") << int(Message);
        QTest::newRow("dd: a card twice")
            << QStringList { u"dd"_s } << QByteArray("Edit17=EK\nEdit21=K\n") << QByteArray()
            << QByteArray("\xE2\x99\xA0K st\xC3\xA5r to gange\n") << int(Message);
        // --timeout must be a positive number of seconds, and 0 is refused.
        QTest::newRow("dd: a timeout of no time")
            << QStringList { u"dd"_s, u"--timeout"_s, u"0"_s } << QByteArray() << QByteArray()
            << usageError(u"dd"_s, "--timeout skal have et antal sekunder over 0") << int(BadUsage);
        QTest::newRow("dd: an unknown option")
            << QStringList { u"dd"_s, u"--fast"_s } << QByteArray() << QByteArray()
            << usageError(u"dd"_s, "dd kender ikke tilvalget --fast") << int(BadUsage);
        // East opens 2♥ and South ends in 3NT, so West is on lead against 3UT.
        const QStringList withAuction = copiedDealFields + QStringList { u"Melding=2h p p x p 3nt p p p"_s };
        // Cards of equal value are shown in one group with its tricks and the tricks under the
        // contract. The lead played is in brackets, and "*" marks leads that beat the contract.
        QTest::newRow("leads: West's leads against 3UT, the lead typed marked")
            << QStringList { u"leads"_s } << lines(withAuction + QStringList { u"Udspil=r3"_s }, "\n")
            << lines({ u"<pre>"_s, u"Udspil mod 3UT af Syd (Vest spiller ud)"_s, u" ♠ BT94  5 -4*"_s,
                   u" ♥ -"_s, u" ♦ EK    5 -4*  [♦ 53    4 -5*]"_s, u" ♣ D8543 6 -3*"_s,
                   u"* sætter kontrakten, [ ] er spillet ud"_s, u"</pre>"_s })
            << QByteArray() << int(Done);
        // For --raw every card gets its tricks, listed suit by suit. Only the void heart suit is
        // missing.
        QTest::newRow("leads --raw: the contract and each card's tricks for the window")
            << QStringList { u"leads"_s, u"--raw"_s, u"--timeout"_s, u"600"_s } << lines(withAuction, "\n")
            << lines({ u"3UT S"_s, u"♠B=5 ♠T=5 ♠9=5 ♠4=5 ♦E=5 ♦K=5 ♦5=4 ♦3=4 ♣D=6 ♣8=6 ♣5=6 ♣4=6 ♣3=6"_s },
                   "\n")
            << QByteArray() << int(Done);
        // Four passes have no contract, so there are no leads to search.
        QTest::newRow("leads: no contract")
            << QStringList { u"leads"_s }
            << lines(copiedDealFields + QStringList { u"Melding=p p p p"_s }, "\n") << QByteArray()
            << QByteArray("Ingen kontrakt i meldingen\n") << int(Message);
        // The deal check comes before the auction is looked at.
        QTest::newRow("leads: a deal that fails the check")
            << QStringList { u"leads"_s } << QByteArray("Edit17=EK\nEdit21=K\nMelding=1s p p p\n")
            << QByteArray() << QByteArray("\xE2\x99\xA0K st\xC3\xA5r to gange\n") << int(Message);
        // --serve belongs to dd, not to leads.
        QTest::newRow("leads: an unknown option")
            << QStringList { u"leads"_s, u"--serve"_s } << QByteArray() << QByteArray()
            << usageError(u"leads"_s, "leads kender ikke tilvalget --serve") << int(BadUsage);
        // South plays 1UT. North holds twelve spades and the ♣2, West twelve clubs and the ♠2, East all
        // the hearts, South all the diamonds. West leading clubs keeps North out until the last trick
        // (declarer takes one trick); the ♠2 lets North in to run the spades (twelve tricks).
        const QStringList spadesAndClubs { u"Edit38=S/Ingen"_s, u"Edit17=EKDBT9876543"_s, u"Edit18=-"_s,
            u"Edit19=-"_s, u"Edit20=2"_s, u"Edit21=2"_s, u"Edit22=-"_s, u"Edit23=-"_s,
            u"Edit24=EKDBT9876543"_s, u"Edit25=-"_s, u"Edit26=EKDBT98765432"_s, u"Edit27=-"_s, u"Edit28=-"_s,
            u"Edit29=-"_s, u"Edit30=-"_s, u"Edit31=EKDBT98765432"_s, u"Edit32=-"_s,
            u"Melding=1ut pas pas pas"_s };
        // The ♠2 lead gives North the entry and costs eleven tricks, 1 → 12. The claim of 12 is
        // shown and agrees with that.
        QTest::newRow("play: the lead that costs eleven tricks marked and named, the claim")
            << QStringList { u"play"_s }
            << lines(spadesAndClubs + QStringList { u"Spilforløb=S2 SA H2 D2 12"_s }, "\n")
            << lines({ u"<pre>"_s, u"1. V ♠2*  N ♠E   Ø ♥2   S ♦2"_s, u"Krav: spilfører får 12 stik i alt"_s,
                   u"Stik 1: ♠2 kostede et stik (1 → 12)"_s, u"* kostede et stik"_s, u"</pre>"_s })
            << QByteArray() << int(Done);
        // The second trick has two cards, so its winner is null and its dd list holds two values,
        // one per card.
        QTest::newRow("play --json: the clubs led, a trick not finished, no claim")
            << QStringList { u"play"_s, u"--json"_s }
            << lines(spadesAndClubs + QStringList { u"Spilforløb=CA C2 H2 D2 CK S3"_s }, "\n")
            << QByteArray(
                   "{\"declarer\": \"S\", \"strain\": \"NT\", \"dd_start\": 1, \"claim\": null, \"tricks\": "
                   "[{\"leader\": \"W\", \"cards\": [\"CA\", \"C2\", \"H2\", \"D2\"], \"winner\": \"W\", "
                   "\"dd\": [1, 1, 1, 1]}, {\"leader\": \"W\", \"cards\": [\"CK\", \"S3\"], \"winner\": "
                   "null, "
                   "\"dd\": [1, 1]}]}\n")
            << QByteArray() << int(Done);
        // In English the seats are W, N, E, S. With no card that cost a trick, no "*" legend
        // appears.
        QTest::newRow("play: in English")
            << QStringList { u"--language"_s, u"en"_s, u"play"_s }
            << lines(spadesAndClubs + QStringList { u"Spilforløb=CA C2 H2 D2"_s }, "\n")
            << lines({ u"<pre>"_s, u"1. W ♣A  N ♣2  E ♥2  S ♦2"_s, u"No card cost a trick"_s, u"</pre>"_s })
            << QByteArray() << int(Done);
        // North still holds a club, the ♣2, so playing a spade to the club lead is refused with
        // the trick number.
        QTest::newRow("play: a revoke refused, naming the trick and the card")
            << QStringList { u"play"_s }
            << lines(spadesAndClubs + QStringList { u"Spilforløb=CA S3"_s }, "\n") << QByteArray()
            << QByteArray("Stik 1: Nord spiller ♠3, men har klør og skal bekende\n") << int(Message);
        // After one trick declarer has 0 tricks and 12 are left, so a claim of 13 cannot fit.
        QTest::newRow("play: a claim of more tricks than are left")
            << QStringList { u"play"_s }
            << lines(spadesAndClubs + QStringList { u"Spilforløb=CA C2 H2 D2 13"_s }, "\n") << QByteArray()
            << QByteArray("Stik 2: kravet på 13 stik passer ikke, da spilfører har 0 og 12 stik er tilbage\n")
            << int(Message);
        // A play that clipboard-deal refused is passed on as this command's message.
        QTest::newRow("play: a play clipboard-deal refused")
            << QStringList { u"play"_s }
            << lines(spadesAndClubs + QStringList { u"Spilforløbsfejl=Stik 1: Vest har ikke ♠9"_s }, "\n")
            << QByteArray() << QByteArray("Stik 1: Vest har ikke ♠9\n") << int(Message);
        // The fields and auction alone, with no play line.
        QTest::newRow("play: a deal without play")
            << QStringList { u"play"_s } << lines(spadesAndClubs, "\n") << QByteArray()
            << QByteArray("Spillet har intet spilforløb\n") << int(Message);
        // mid(0, 17) drops the Melding line of spadesAndClubs, and the all-pass auction takes its
        // place.
        QTest::newRow("play: no contract")
            << QStringList { u"play"_s }
            << lines(spadesAndClubs.mid(0, 17)
                       + QStringList { u"Melding=pas pas pas pas"_s, u"Spilforløb=CA"_s },
                   "\n")
            << QByteArray() << QByteArray("Ingen kontrakt i meldingen\n") << int(Message);
        // Declarer takes four tricks, as deal's solver says too.
        QTest::newRow("play: a LIN record read as a paste reads it")
            << QStringList { u"play"_s, u"--json"_s } << playDeal + "pc|H6|pc|H2|pc|HA|pc|H7|"
            << QByteArray(
                   "{\"declarer\": \"S\", \"strain\": \"S\", \"dd_start\": 4, \"claim\": null, \"tricks\": "
                   "[{\"leader\": \"W\", \"cards\": [\"H6\", \"H2\", \"HA\", \"H7\"], \"winner\": \"E\", "
                   "\"dd\": [4, 4, 4, 4]}]}\n")
            << QByteArray() << int(Done);
        QTest::newRow("play: a card that is none")
            << QStringList { u"play"_s }
            << lines(spadesAndClubs + QStringList { u"Spilforløb=CA X9"_s }, "\n") << QByteArray()
            << usageError(u"play"_s,
                   "linje 19 i inputtet er ikke Spilforl\xC3\xB8"
                   "b=SQ SA S2 D3 9")
            << int(BadUsage);
        QTest::newRow("play: an unknown option")
            << QStringList { u"play"_s, u"--raw"_s } << QByteArray() << QByteArray()
            << usageError(u"play"_s, "play kender ikke tilvalget --raw") << int(BadUsage);
        // Dealer and vulnerability repeat every sixteen boards, so board 17 is read as board 1.
        QTest::newRow("dealer: board 17 starts the cycle again")
            << QStringList { u"dealer"_s, u"17"_s } << QByteArray() << QByteArray("N/Ingen\n") << QByteArray()
            << int(Done);
        // A leading "$" reads the number as hexadecimal, so "$10" is board 16.
        QTest::newRow("dealer: hexadecimal board $10")
            << QStringList { u"dealer"_s, u"$10"_s } << QByteArray() << QByteArray("V/\xC3\x98V\n")
            << QByteArray() << int(Done);
        // Board 0 prints nothing, with Done, so the field keeps what it held.
        QTest::newRow("dealer: board 0 has none, the field keeps its text") << QStringList { u"dealer"_s,
            u"0"_s } << QByteArray() << QByteArray() << QByteArray() << int(Done);
        // The error box adds the "." that the conversion message lacks.
        QTest::newRow("dealer: the field's prompt is no number")
            << QStringList { u"dealer"_s, u"Spil nummer"_s } << QByteArray() << QByteArray()
            << QByteArray("'Spil nummer' is not a valid integer value.\n") << int(Message);
        // A trailing blank makes the whole text not a number.
        QTest::newRow("dealer: a blank after the number")
            << QStringList { u"dealer"_s, u"5 "_s } << QByteArray() << QByteArray()
            << QByteArray("'5 ' is not a valid integer value.\n") << int(Message);

        // Usage.
        QTest::newRow("--help prints the usage")
            << QStringList { u"--help"_s } << QByteArray() << usage().toUtf8() << QByteArray() << int(Done);
        // With no arguments, the usage error is followed by the whole usage.
        QTest::newRow("no command") << QStringList() << QByteArray() << QByteArray()
                                    << usageError(u""_s, "ingen kommando er givet") << int(BadUsage);
        QTest::newRow("unknown command") << QStringList { u"pbn"_s } << QByteArray() << QByteArray()
                                         << usageError(u""_s, "ukendt kommando 'pbn'") << int(BadUsage);
        // An unknown language is a Message, not a usage error, and no output is written.
        QTest::newRow("an unknown language: a message with the codes")
            << QStringList { u"--language"_s, u"dk"_s, u"diagram"_s } << QByteArray("Edit17=KD5\n")
            << QByteArray() << QByteArray("ukendt sprog 'dk'; koderne er da, sv, nb, en, de, fr, es\n")
            << int(Message);
        // --language as the last argument has no code to take.
        QTest::newRow("a language without its code")
            << QStringList { u"--language"_s } << QByteArray() << QByteArray()
            << usageError(u""_s, "--language skal have en sprogkode: da, sv, nb, en, de, fr, es")
            << int(BadUsage);
        // After a valid language, no command is still the "no command" usage error.
        QTest::newRow("a language and no command")
            << QStringList { u"--language"_s, u"en"_s } << QByteArray() << QByteArray()
            << usageError(u""_s, "ingen kommando er givet") << int(BadUsage);
        // Two files for one command: the first extra argument is the one named.
        QTest::newRow("html takes one file")
            << QStringList { u"html"_s, u"a.txt"_s, u"b.txt"_s } << QByteArray() << QByteArray()
            << usageError(u"html"_s, "for mange argumenter til html: a.txt") << int(BadUsage);
        // dealer needs its board number, and the message names it N.
        QTest::newRow("dealer needs its board number")
            << QStringList { u"dealer"_s } << QByteArray() << QByteArray()
            << usageError(u"dealer"_s, "dealer mangler N") << int(BadUsage);
    }

    // The commands' JSON writer: strings escaped so that any JSON reader gets the text back, members in
    // the order given rather than sorted.
    void jsonString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // PBN's dots and letters need no escaping.
        QTest::newRow("a PBN hand as it is") << u"AK.Q2.."_s << u"\"AK.Q2..\""_s;
        // An empty string is still written as its two quotes.
        QTest::newRow("empty, as an undoubled contract's doubling") << QString() << u"\"\""_s;
        QTest::newRow("a quote and a backslash escaped")
            << u"4Z \"S\" a\\b"_s << u"\"4Z \\\"S\\\" a\\\\b\""_s;
        QTest::newRow("control characters as their codes")
            << u"a\tb\nc\u001f"_s << u"\"a\\u0009b\\u000ac\\u001f\""_s;
        QTest::newRow("a NUL from a file as its code") << QString(QChar(u'\0')) << u"\"\\u0000\""_s;
        // Characters above ASCII go out as they are, not escaped.
        QTest::newRow("letters and suit signs beyond ASCII as they are") << u"Øst ♠E"_s << u"\"Øst ♠E\""_s;
    }

    void jsonString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(json::String(text), expected);
        // a reader gets the text back
        QJsonParseError error;
        // The string is wrapped in an array because QJsonDocument::fromJson parses an object or
        // array at the top, not a bare string.
        const QJsonDocument read = QJsonDocument::fromJson((u'[' + expected + u']').toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(read.array().at(0).toString(), text);
    }

    // The members stay where they are put, null and nested values included.
    void jsonObjectKeepsOrder()
    {
        // Keys given out of alphabetical order show that json::Object keeps them as given.
        // json::Number of nullopt gives null, as the expected text shows.
        const QString written = json::Object({ { u"declarer", json::String(u"S") },
            { u"claim", json::Number(std::nullopt) }, { u"dd_start", json::Number(-9) },
            { u"tricks", json::Array({ json::Object({ { u"winner", json::Null() } }), json::Array({}) }) } });
        QCOMPARE(written,
            u"{\"declarer\": \"S\", \"claim\": null, \"dd_start\": -9, \"tricks\": [{\"winner\": null}, []]}"_s);
        QJsonParseError error;
        // The writer's text is read back with Qt's JSON reader, so its syntax is valid JSON as
        // well as the expected string.
        const QJsonObject read = QJsonDocument::fromJson(written.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(read.value(u"dd_start").toInt(), -9);
        QVERIFY(read.value(u"claim").isNull());
    }

    // Runs each row in-process with its standard input as bytes and compares all three outputs.
    // Any --json output that succeeded must also parse.
    void commands()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedOut);
        QFETCH(QByteArray, expectedErr);
        QFETCH(int, expectedStatus);

        QByteArray out;
        QByteArray err;
        // runCommand fills out and err and returns the status; the process exit is not involved.
        const int status = runCommand(args, input, out, err);
        QCOMPARE(out, expectedOut);
        QCOMPARE(err, expectedErr);
        QCOMPARE(status, expectedStatus);
        verifyJson(args, status, out);
    }

    // "--language CODE" before the command: the worked example (East opens 2♥, South plays 3UT, West
    // leads a low diamond) in each language, its diagram and its double-dummy table; the fields are
    // typed in Danish whatever the language.
    void languages_data()
    {
        // Every row reads the same input, given by languages(), so only the arguments differ.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expectedOut");

        // The auction has four columns from the dealer, East. The ten is "T" here and "10" in the
        // other languages below.
        QTest::newRow("da diagram") << QStringList { u"--language"_s, u"da"_s, u"diagram"_s }
                                    << lines({ u"<pre>"_s, u"14      ♠ KD5"_s, u"Ø/Ingen ♥ E843"_s,
                                           u"        ♦ T72"_s, u"        ♣ K96"_s, u"♠ BT94          ♠ 873"_s,
                                           u"♥ -             ♥ KDBT62"_s, u"♦ EK53          ♦ D9"_s,
                                           u"♣ D8543         ♣ E7"_s, u"        ♠ E62"_s, u"        ♥ 975"_s,
                                           u"        ♦ B864"_s, u"        ♣ BT2"_s, QString(),
                                           u"Ø       S       V       N"_s, u"2♥      pas     pas     D"_s,
                                           u"pas     3UT     pas     pas"_s, u"pas"_s, QString(),
                                           u"Udspil: ♦3"_s, u"</pre>"_s });
        QTest::newRow("da dd") << QStringList { u"--language"_s, u"da"_s, u"dd"_s }
                               << lines({ u"<pre>"_s, u"    UT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                                      u" S   4  4  4  6  5"_s, u" Ø   7  8  9  7  8"_s,
                                      u" V   8  8  9  7  8"_s, u" Par: 1♥+2 ØV, -140"_s, u"</pre>"_s });
        // The Swedish ranks stretch the hand columns, so the diagram's left and right columns move
        // further apart.
        QTest::newRow("sv diagram") << QStringList { u"--language"_s, u"sv"_s, u"diagram"_s }
                                    << lines({ u"<pre>"_s, u"14       ♠ KD5"_s, u"Ö/Ingen  ♥ E843"_s,
                                           u"         ♦ 1072"_s, u"         ♣ K96"_s,
                                           u"♠ Kn1094          ♠ 873"_s, u"♥ -               ♥ KDKn1062"_s,
                                           u"♦ EK53            ♦ D9"_s, u"♣ D8543           ♣ E7"_s,
                                           u"         ♠ E62"_s, u"         ♥ 975"_s, u"         ♦ Kn864"_s,
                                           u"         ♣ Kn102"_s, QString(), u"Ö       S       V       N"_s,
                                           u"2♥      pass    pass    D"_s, u"pass    3NT     pass    pass"_s,
                                           u"pass"_s, QString(), u"Utspel: ♦3"_s, u"</pre>"_s });
        QTest::newRow("sv dd") << QStringList { u"--language"_s, u"sv"_s, u"dd"_s }
                               << lines({ u"<pre>"_s, u"    NT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                                      u" S   4  4  4  6  5"_s, u" Ö   7  8  9  7  8"_s,
                                      u" V   8  8  9  7  8"_s, u" Par: 1♥+2 ÖV, -140"_s, u"</pre>"_s });
        QTest::newRow("nb diagram") << QStringList { u"--language"_s, u"nb"_s, u"diagram"_s }
                                    << lines({ u"<pre>"_s, u"14       ♠ KD5"_s, u"Ø/Ingen  ♥ E843"_s,
                                           u"         ♦ 1072"_s, u"         ♣ K96"_s,
                                           u"♠ Kn1094          ♠ 873"_s, u"♥ -               ♥ KDKn1062"_s,
                                           u"♦ EK53            ♦ D9"_s, u"♣ D8543           ♣ E7"_s,
                                           u"         ♠ E62"_s, u"         ♥ 975"_s, u"         ♦ Kn864"_s,
                                           u"         ♣ Kn102"_s, QString(), u"Ø       S       V       N"_s,
                                           u"2♥      pass    pass    D"_s, u"pass    3NT     pass    pass"_s,
                                           u"pass"_s, QString(), u"Utspill: ♦3"_s, u"</pre>"_s });
        QTest::newRow("nb dd") << QStringList { u"--language"_s, u"nb"_s, u"dd"_s }
                               << lines({ u"<pre>"_s, u"    NT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                                      u" S   4  4  4  6  5"_s, u" Ø   7  8  9  7  8"_s,
                                      u" V   8  8  9  7  8"_s, u" Par: 1♥+2 ØV, -140"_s, u"</pre>"_s });
        // In English the honours are A K Q J and the double is "Dbl".
        QTest::newRow("en diagram")
            << QStringList { u"--language"_s, u"en"_s, u"diagram"_s }
            << lines({ u"<pre>"_s, u"14      ♠ KQ5"_s, u"E/None  ♥ A843"_s, u"        ♦ 1072"_s,
                   u"        ♣ K96"_s, u"♠ J1094          ♠ 873"_s, u"♥ -              ♥ KQJ1062"_s,
                   u"♦ AK53           ♦ Q9"_s, u"♣ Q8543          ♣ A7"_s, u"        ♠ A62"_s,
                   u"        ♥ 975"_s, u"        ♦ J864"_s, u"        ♣ J102"_s, QString(),
                   u"E       S       W       N"_s, u"2♥      Pass    Pass    Dbl"_s,
                   u"Pass    3NT     Pass    Pass"_s, u"Pass"_s, QString(), u"Lead: ♦3"_s, u"</pre>"_s });
        QTest::newRow("en dd") << QStringList { u"--language"_s, u"en"_s, u"dd"_s }
                               << lines({ u"<pre>"_s, u"    NT  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                                      u" S   4  4  4  6  5"_s, u" E   7  8  9  7  8"_s,
                                      u" W   8  8  9  7  8"_s, u" Par: 1♥+2 EW, -140"_s, u"</pre>"_s });
        // In German, East is "O" and the dealer line says "Keiner".
        QTest::newRow("de diagram") << QStringList { u"--language"_s, u"de"_s, u"diagram"_s }
                                    << lines({ u"<pre>"_s, u"14       ♠ KD5"_s, u"O/Keiner ♥ A843"_s,
                                           u"         ♦ 1072"_s, u"         ♣ K96"_s,
                                           u"♠ B1094           ♠ 873"_s, u"♥ -               ♥ KDB1062"_s,
                                           u"♦ AK53            ♦ D9"_s, u"♣ D8543           ♣ A7"_s,
                                           u"         ♠ A62"_s, u"         ♥ 975"_s, u"         ♦ B864"_s,
                                           u"         ♣ B102"_s, QString(), u"O       S       W       N"_s,
                                           u"2♥      Passe   Passe   X"_s, u"Passe   3SA     Passe   Passe"_s,
                                           u"Passe"_s, QString(), u"Ausspiel: ♦3"_s, u"</pre>"_s });
        QTest::newRow("de dd") << QStringList { u"--language"_s, u"de"_s, u"dd"_s }
                               << lines({ u"<pre>"_s, u"    SA  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                                      u" S   4  4  4  6  5"_s, u" O   7  8  9  7  8"_s,
                                      u" W   8  8  9  7  8"_s, u" Par: 1♥+2 OW, -140"_s, u"</pre>"_s });
        // In French the wider "Personne" widens the first column, and every hand line moves right
        // with it.
        QTest::newRow("fr diagram")
            << QStringList { u"--language"_s, u"fr"_s, u"diagram"_s }
            << lines({ u"<pre>"_s, u"14         ♠ RD5"_s, u"E/Personne ♥ A843"_s, u"           ♦ 1072"_s,
                   u"           ♣ R96"_s, u"♠ V1094               ♠ 873"_s,
                   u"♥ -                   ♥ RDV1062"_s, u"♦ AR53                ♦ D9"_s,
                   u"♣ D8543               ♣ A7"_s, u"           ♠ A62"_s, u"           ♥ 975"_s,
                   u"           ♦ V864"_s, u"           ♣ V102"_s, QString(), u"E       S       O       N"_s,
                   u"2♥      Passe   Passe   X"_s, u"Passe   3SA     Passe   Passe"_s, u"Passe"_s, QString(),
                   u"Entame: ♦3"_s, u"</pre>"_s });
        QTest::newRow("fr dd") << QStringList { u"--language"_s, u"fr"_s, u"dd"_s }
                               << lines({ u"<pre>"_s, u"    SA  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                                      u" S   4  4  4  6  5"_s, u" E   7  8  9  7  8"_s,
                                      u" O   8  8  9  7  8"_s, u" Par: 1♥+2 EO, -140"_s, u"</pre>"_s });
        QTest::newRow("es diagram")
            << QStringList { u"--language"_s, u"es"_s, u"diagram"_s }
            << lines({ u"<pre>"_s, u"14      ♠ KQ5"_s, u"E/Nadie ♥ A843"_s, u"        ♦ 1072"_s,
                   u"        ♣ K96"_s, u"♠ J1094          ♠ 873"_s, u"♥ -              ♥ KQJ1062"_s,
                   u"♦ AK53           ♦ Q9"_s, u"♣ Q8543          ♣ A7"_s, u"        ♠ A62"_s,
                   u"        ♥ 975"_s, u"        ♦ J864"_s, u"        ♣ J102"_s, QString(),
                   u"E       S       O       N"_s, u"2♥      Paso    Paso    Doblo"_s,
                   u"Paso    3ST     Paso    Paso"_s, u"Paso"_s, QString(), u"Salida: ♦3"_s, u"</pre>"_s });
        QTest::newRow("es dd") << QStringList { u"--language"_s, u"es"_s, u"dd"_s }
                               << lines({ u"<pre>"_s, u"    ST  ♠  ♥  ♦  ♣"_s, u" N   4  4  4  5  5"_s,
                                      u" S   4  4  4  6  5"_s, u" E   7  8  9  7  8"_s,
                                      u" O   8  8  9  7  8"_s, u" Par: 1♥+2 EO, -140"_s, u"</pre>"_s });
        // "--language=en" works like the two-argument form, and --raw's par line does not change
        // with the language.
        QTest::newRow("the option's other spelling")
            << QStringList { u"--language=en"_s, u"dd"_s, u"--raw"_s }
            << QByteArray("4 4 4 5 5 4 4 4 6 5 7 8 9 7 8 8 8 9 7 8\nPar: 1\xE2\x99\xA5+2 \xC3\x98V, -140\n");
        // dealer prints no game words, so the French choice does not change its output.
        QTest::newRow("a command that prints none of the game's words") << QStringList { u"--language"_s,
            u"fr"_s, u"dealer"_s, u"14"_s } << QByteArray("\xC3\x98/Ingen\n");
    }

    void languages()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expectedOut);
        // The worked example's fields with the auction and the lead "r3", typed in Danish whatever
        // language is asked for.
        const QByteArray input = lines(
            copiedDealFields + QStringList { u"Melding=2h p p x p 3nt p p p"_s, u"Udspil=r3"_s }, "\n");
        QByteArray out;
        QByteArray err;
        const int status = runCommand(args, input, out, err);
        QCOMPARE(out, expectedOut);
        QCOMPARE(err, QByteArray());
        QCOMPARE(status, int(Done));
    }

    // Rows where reading standard input would block a user at a terminal. Commands that need no
    // text must never call the reader.
    void inputReadOnlyWhenNeeded_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("reads");
        QTest::newRow("dealer reads no input") << QStringList { u"dealer"_s, u"5"_s } << false;
        QTest::newRow("--help reads no input") << QStringList { u"--help"_s } << false;
        // its file is named; a terminal must not make it wait
        QTest::newRow("session reads no input")
            << QStringList { u"session"_s, u"/nonexistent/aften.pbn"_s } << false;
        // A usage error is found from the arguments alone, before any input is read.
        QTest::newRow("bad usage reads no input") << QStringList { u"html"_s, u"x"_s } << false;
        // html reads its text, and reads it once.
        QTest::newRow("html reads it once") << QStringList { u"html"_s } << true;
    }

    void inputReadOnlyWhenNeeded()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, reads);
        // The reader counts its calls and returns a byte. A command that read more than once would
        // make calls above 1.
        int calls = 0;
        QByteArray out;
        QByteArray err;
        runCommand(
            args,
            [&calls] {
                ++calls;
                return QByteArray("x");
            },
            out, err);
        // No read for the commands that need none, and exactly one for the rest.
        QCOMPARE(calls, reads ? 1 : 0);
    }

    // Every command that reads a text takes it from FILE as from standard input, with the same result;
    // given a FILE it reads no standard input.
    void fileOrStandardInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        // One set of inputs, one per command that reads a text, used for the file, "-" and
        // standard input runs.
        const QByteArray fields = lines(dealFieldLines, "\n");
        const QByteArray session
            = "[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
              "[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
              "[ScoreTable \"Table;Contract;Declarer;Result;Lead;Score_NS\"]\n1 2H E 8 SA -110\n";
        const QByteArray play = "md|1S765HT987DQJT9CT9,S432H6D8765C87654,SAKQJH5432D432C32,"
                                "ST98HAKQJDAKCAKQJ|mb|1S|mb|p|mb|p|mb|p|pc|H6|pc|H2|pc|HA|pc|H7|";
        QTest::newRow("html") << QStringList { u"html"_s } << QByteArray("4H<pre>x</pre>\n");
        QTest::newRow("suits") << QStringList { u"suits"_s } << QByteArray("Syd spillede 4S\n");
        QTest::newRow("pre-all") << QStringList { u"pre-all"_s } << QByteArray("a\nb\n");
        QTest::newRow("pre") << QStringList { u"pre"_s, u"2"_s, u"2"_s } << QByteArray("abcdef");
        QTest::newRow("analyse") << QStringList { u"analyse"_s } << QByteArray("\xE2\x99\xA0 A K 10 5\n");
        QTest::newRow("candidates") << QStringList { u"candidates"_s } << QByteArray("KD9\n");
        QTest::newRow("convert") << QStringList { u"convert"_s } << lines(lineOrderDeal);
        QTest::newRow("diagram") << QStringList { u"diagram"_s, u"--hands"_s, u"NS"_s } << fields;
        QTest::newRow("position of a LIN record")
            << QStringList { u"position"_s, u"--after"_s, u"1"_s } << play;
        QTest::newRow("clipboard-deal") << QStringList { u"clipboard-deal"_s } << lines(copiedDeal);
        QTest::newRow("export") << QStringList { u"export"_s, u"lin"_s } << fields;
        QTest::newRow("dd") << QStringList { u"dd"_s, u"--raw"_s } << fields;
        QTest::newRow("leads") << QStringList { u"leads"_s, u"--raw"_s } << fields;
        QTest::newRow("play of a LIN record") << QStringList { u"play"_s, u"--json"_s } << play;
        // The session row's input is a PBN file, read the same way as the other texts.
        QTest::newRow("session") << QStringList { u"session"_s, u"--json"_s } << session;
        QTest::newRow("webpage") << QStringList { u"webpage"_s } << QByteArray("Syd spillede 4S.\n");
        QTest::newRow("article") << QStringList { u"article"_s } << QByteArray("Syd spillede 4S.\n");
        // A text that is no deal gives a Message naming its source, which the file run changes.
        QTest::newRow("a deal that cannot be read, named by where it came from")
            << QStringList { u"clipboard-deal"_s }
            << QByteArray("Hej Ole,\n\nher er spillet fra i aftes.\n\nMed venlig hilsen\nNiels\n");
    }

    void fileOrStandardInput()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        // The input is written to a temporary file, so the same bytes reach the command as a FILE
        // argument.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"input.txt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(input);
        file.close();

        QByteArray out, err;
        // The standard-input run is the reference for both other runs.
        const int status = runCommand(args, input, out, err);
        QByteArray fileOut, fileErr;
        bool read = false;
        // With a path given, the reader must never be called. It records any call and returns
        // nothing.
        const int fileStatus = runCommand(
            args + QStringList { path },
            [&read] {
                read = true;
                return QByteArray();
            },
            fileOut, fileErr);
        // A file argument is not read and then mixed with standard input: the reader was never
        // called.
        QVERIFY(!read);
        QCOMPARE(fileStatus, status);
        QCOMPARE(fileOut, out);
        // a message names where the text came from
        QCOMPARE(fileErr, err.replace("fra standardinput", "i filen"));
        QByteArray dashOut, dashErr;
        // "-" names standard input, so it must give what the plain standard-input run gave.
        QCOMPARE(runCommand(args + QStringList { u"-"_s }, input, dashOut, dashErr), status);
        QCOMPARE(dashOut, out);
        // Each successful command prints something, except session, whose output is not required
        // here.
        if (status == Done)
            QVERIFY(!out.isEmpty() || args.front() == u"session");
    }

    // A FILE that cannot be read is the message that names it; "dealer" reads no text and takes none.
    void fileProblems_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expectedErr");
        QTest::addColumn<int>("expectedStatus");
        // A missing file gives a Message naming the path, and nothing on standard output.
        QTest::newRow("a file that is not there")
            << QStringList { u"diagram"_s, u"/nonexistent/spil.txt"_s }
            << QByteArray("Filen \"/nonexistent/spil.txt\" kunne ikke \xC3\xA5"
                          "bnes: Filen findes ikke.\n")
            << int(Message);
        // dealer takes no text, so a file name after its number is an extra argument.
        QTest::newRow("dealer takes no file")
            << QStringList { u"dealer"_s, u"5"_s, u"spil.txt"_s }
            << usageError(u"dealer"_s, "for mange argumenter til dealer: spil.txt") << int(BadUsage);
        // Only one file per command, and the first extra one is named.
        QTest::newRow("one file only")
            << QStringList { u"play"_s, u"a.lin"_s, u"b.lin"_s }
            << usageError(u"play"_s, "for mange argumenter til play: a.lin") << int(BadUsage);
    }

    void fileProblems()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expectedErr);
        QFETCH(int, expectedStatus);
        QByteArray out, err;
        // No input is given, and none is needed to reach these messages.
        QCOMPARE(runCommand(args, QByteArray(), out, err), expectedStatus);
        QCOMPARE(out, QByteArray());
        QCOMPARE(err, expectedErr);
    }

    // "COMMAND --help" is the command's part of the help, which the whole help holds too; every option
    // its synopsis names is one the command takes.
    void commandHelp_data()
    {
        QTest::addColumn<QString>("command");
        // The commands listed here are those whose help is checked. Each must pass isCommand, so a
        // name dropped from the program fails here.
        for (const QString &command :
            { u"html"_s, u"suits"_s, u"pre-all"_s, u"pre"_s, u"article"_s, u"webpage"_s, u"analyse"_s,
                u"candidates"_s, u"convert"_s, u"diagram"_s, u"picture"_s, u"position"_s, u"clipboard-deal"_s,
                u"export"_s, u"dd"_s, u"leads"_s, u"play"_s, u"session"_s, u"handrecord"_s, u"dealer"_s })
            QTest::newRow(qPrintable(command)) << command;
    }

    void commandHelp()
    {
        QFETCH(QString, command);
        QVERIFY(isCommand(command));
        QByteArray out, err;
        bool read = false;
        // The help must come without reading standard input; the reader only records a call.
        const auto input = [&read] {
            read = true;
            return QByteArray();
        };
        QCOMPARE(runCommand({ command, u"--help"_s }, input, out, err), int(Done));
        QVERIFY(!read);
        QCOMPARE(err, QByteArray());
        const QString help = QString::fromUtf8(out);
        // The synopsis begins with the program, the optional language and the command itself.
        QVERIFY2(help.startsWith(u"Usage: vedholt-text [--language CODE] "_s + command), qPrintable(help));
        // The command's help is exactly what commandUsage gives for it.
        QCOMPARE(help, commandUsage(command));
        // The synopsis is the first line. The second paragraph is the command's part of the whole
        // usage.
        const QString synopsis = help.section(u'\n', 0, 0);
        // Each line of that part must appear in the whole help, so the two stay in step.
        for (const QString &line : help.section(u"\n\n"_s, 1, 1).split(u'\n'))
            QVERIFY2(usage().contains(line), qPrintable(line));
        static const QRegularExpression option(u"--[a-z-]+"_s);
        for (const QRegularExpressionMatch &match : option.globalMatch(synopsis)) {
            // A match of --language is skipped unless the synopsis holds "[--language CODE] [",
            // and only the remaining options are tried.
            if (match.captured() == u"--language" && !synopsis.contains(u"[--language CODE] ["_s))
                continue; // the one before the command
            out.clear();
            err.clear();
            // Each option is tried alone, with no value and no input. A missing value or a Message
            // may follow; only the "unknown option" message counts as failure.
            runCommand({ command, match.captured() }, QByteArray(), out, err);
            QVERIFY2(!err.contains("kender ikke tilvalget"), err.constData());
        }
    }

    // Usage errors, an unknown language, a calculation past its time and the messages about standard
    // input are worded in the language the program is given.
    void usageErrorsInTheLanguage_data()
    {
        // These run the built program, because the wording depends on the language chosen on its
        // command line.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<int>("expectedStatus");
        QTest::newRow("English: --after that is no number")
            << QStringList { u"--language"_s, u"en"_s, u"position"_s, u"--after"_s, u"abc"_s } << QByteArray()
            << QByteArray("vedholt-text: --after must be a whole number, not 'abc'") << int(BadUsage);
        QTest::newRow("Danish: --after that is no number")
            << QStringList { u"position"_s, u"--after"_s, u"abc"_s } << QByteArray()
            << QByteArray("vedholt-text: --after skal v\xC3\xA6re et helt tal, ikke 'abc'") << int(BadUsage);
        QTest::newRow("German: an option without its value")
            << QStringList { u"--language"_s, u"de"_s, u"diagram"_s, u"--hands"_s } << QByteArray()
            << QByteArray("vedholt-text: der Option --hands fehlt ihr Wert") << int(BadUsage);
        QTest::newRow("Swedish: an unknown command")
            << QStringList { u"--language=sv"_s, u"pbn"_s } << QByteArray()
            << QByteArray("vedholt-text: ok\xC3\xA4nt kommando 'pbn'") << int(BadUsage);
        QTest::newRow("French: an unknown option")
            << QStringList { u"--language"_s, u"fr"_s, u"dd"_s, u"--fast"_s } << QByteArray()
            << QByteArray("vedholt-text: dd ne conna\xC3\xAEt pas l'option --fast") << int(BadUsage);
        QTest::newRow("Norwegian: no command")
            << QStringList { u"--language"_s, u"nb"_s } << QByteArray()
            << QByteArray("vedholt-text: ingen kommando er gitt") << int(BadUsage);
        QTest::newRow("Spanish: a form export does not write")
            << QStringList { u"--language"_s, u"es"_s, u"export"_s, u"html"_s } << QByteArray()
            << QByteArray("vedholt-text: export no admite 'html', solo pbn, lin, url") << int(BadUsage);
        QTest::newRow("English: an input line in no form")
            << QStringList { u"--language"_s, u"en"_s, u"diagram"_s } << QByteArray("Nord=KD5\n")
            << QByteArray("vedholt-text: input line 1 is not EditNN=text (NN 17-38)") << int(BadUsage);
        QTest::newRow("English: the language after the page's command")
            << QStringList { u"webpage"_s, u"--language"_s, u"en"_s, u"a.txt"_s, u"b.txt"_s } << QByteArray()
            << QByteArray("vedholt-text: too many arguments for webpage: a.txt") << int(BadUsage);
        QTest::newRow("Danish: a language without its code")
            << QStringList { u"--language"_s } << QByteArray()
            << QByteArray("vedholt-text: --language skal have en sprogkode: da, sv, nb, en, de, fr, es")
            << int(BadUsage);
        QTest::newRow("Danish: an unknown language")
            << QStringList { u"--language"_s, u"xx"_s, u"html"_s } << QByteArray()
            << QByteArray("ukendt sprog 'xx'; koderne er da, sv, nb, en, de, fr, es") << int(Message);
        // A 0.001-second timeout on a real solve ends with TimeOut and a message in the chosen
        // language.
        QTest::newRow("English: a calculation past its time")
            << QStringList { u"--language"_s, u"en"_s, u"dd"_s, u"--timeout"_s, u"0.001"_s }
            << lines(copiedDealFields, "\n") << QByteArray("The calculation took more than 0.001 seconds")
            << int(TimeOut);
        // A standard-input message in English names where the text came from in the same way the
        // Danish one does.
        QTest::newRow("English: a text on standard input that is no deal")
            << QStringList { u"--language"_s, u"en"_s, u"clipboard-deal"_s }
            << QByteArray("Hej Ole,\n\nher er spillet fra i aftes.\n\nMed venlig hilsen\nNiels\n")
            << QByteArray("The text from standard input is not a deal: North \xE2\x99\xA0 'D VENLIG HILSEN'")
            << int(Message);
    }

    void usageErrorsInTheLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, firstLine);
        QFETCH(int, expectedStatus);
        // Runs the built executable, writes the input and closes the channel, so a command that
        // reads sees the input end.
        QProcess program;
        program.start(QStringLiteral(VEDHOLT_TEXT_EXECUTABLE), args);
        program.write(input);
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        // Only the first line of standard error is checked, because a usage error goes on with the
        // command's usage.
        QCOMPARE(program.readAllStandardError().split('\n').front(), firstLine);
        // A failure writes nothing on standard output.
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        // The exit code is the same status runCommand returns.
        QCOMPARE(program.exitCode(), expectedStatus);
    }

    // The calculator the window keeps: request after request, each ended by an empty line, until the
    // input ends; each answered as data. A deal that is not complete, or lines of no request, are
    // answered with "failure" and why.
    void serveCalculations()
    {
        // Only "dd --serve" makes the program serve requests; "--raw" does not.
        QVERIFY(ServesCalculations({ u"dd"_s, u"--serve"_s }));
        QVERIFY(!ServesCalculations({ u"dd"_s, u"--raw"_s }));
        // The worked example in PBN deal form, used by most requests below.
        const QByteArray example
            = "deal N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\n";
        // Five requests, each ended by an empty line, and a sixth with no empty line. The second
        // deal's North is one club short, and "dd" with a field line is not a request.
        const QByteArray request = "table\n" + example
            + "dealer E\nvulnerable None\n\n" // each deal on its own
            + "table\ndeal N:KQ5.A843.T72.K9 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\n"
              "dealer E\nvulnerable None\n\n"
            + "dd\nEdit17=KD5\n\n" // the fields the calculator once read
            + "table\n" + example + "dealer N\nvulnerable All\n\n" // par for another dealer
            + "leads\n" + example + "dealer E\nvulnerable None\ncontract 3 NT 0 S\n\n" + "table\n"
            + example; // no empty line: no answer
        // Six requests give five answers: the last, not ended, is never answered.
        const QByteArray answers = served(request);
        // Twenty numbers, four seats by five strains, in the order the calculator writes them.
        const QByteArray tricks = "tricks 4 4 5 5 4 8 9 7 8 7 4 4 6 5 4 8 9 7 8 8\n";
        // A failing request is answered with "failure" and the reason, then the empty line. The
        // leads answer repeats the contract and gives one line per card.
        QCOMPARE(answers,
            tricks + "par -140\ncontract 1 H EW 2\n\n" // Par: 1♥+2 ØV, -140
                + "failure " + u"Nord har 12 kort"_s.toUtf8() + "\n\n"
                + "failure the request cannot be read\n\n" + tricks + "par -140\ncontract 1 H EW 2\n\n"
                + "contract 3 NT 0 S\nlead SJ 5\nlead ST 5\nlead S9 5\nlead S4 5\nlead DA 5\nlead DK 5\n"
                  "lead D5 4\nlead D3 4\nlead CQ 6\nlead C8 6\nlead C5 6\nlead C4 6\nlead C3 6\n\n");
    }

    // "tables": a session's deals in one request, answered in one; a deal not complete fails it whole.
    void serveTables()
    {
        // One request holding two deals, and a second holding one deal that is not complete.
        const QByteArray example
            = "deal N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\n";
        // "tables 2" is followed by two deals with no empty line between them; the empty line ends
        // the whole request.
        const QByteArray request = "tables 2\n" + example + "dealer E\nvulnerable None\n" + example
            + "dealer N\nvulnerable All\n\n" + "tables 1\n"
            + "deal N:KQ5.A843.T72.K9 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\n"
              "dealer E\nvulnerable None\n\n";
        // Both tables come in one answer headed "tables 2". The deal that is not complete fails
        // its request, not one line of an answer.
        const QByteArray answers = served(request);
        const QByteArray tricks = "tricks 4 4 5 5 4 8 9 7 8 7 4 4 6 5 4 8 9 7 8 8\n";
        QCOMPARE(answers,
            "tables 2\n" + tricks + "par -140\ncontract 1 H EW 2\n" + tricks
                + "par -140\ncontract 1 H EW 2\n\n" + "failure " + u"Nord har 12 kort"_s.toUtf8() + "\n\n");
    }

    // "session FILE": the example deal as board 1 of a club's file, two tables' results; its list, its
    // data and the filter. The file's name stands as FILE in the arguments.
    void session_data()
    {
        // the reason the results table gives a row it cannot read
        const QString UnreadReason
            = u"Feltet »4Z« i kolonnen Contract kan ikke læses som kontrakt; ret det, eller "
              u"skriv - for intet eller ? for ukendt"_s;
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expectedOut");
        QTest::addColumn<QByteArray>("expectedErr");
        QTest::addColumn<int>("expectedStatus");

        // Par 1♥+2 by East-West, -140. East made 4♥ where double dummy beats it by a trick: the play
        // changed the result at one table of three (the artificial score is none), and the three
        // scores spread by 310, a game's worth.
        QTest::newRow("json")
            << QStringList { u"session"_s, u"FILE"_s, u"--json"_s }
            << QByteArray("[{\"board\": 1, \"dealer\": \"E\", \"vulnerable\": \"None\", \"par\": "
                          "{\"score_ns\": -140, "
                          "\"contracts\": [\"1HEW\"]}, \"optimum_score_ns\": -140, \"results\": "
                          "[{\"contract\": \"2H\", "
                          "\"declarer\": \"E\", \"doubled\": \"\", \"tricks\": 8, \"score_ns\": -110, "
                          "\"lead\": \"SA\"}, "
                          "{\"contract\": \"3NT\", \"declarer\": \"S\", \"doubled\": \"X\", \"tricks\": 7, "
                          "\"score_ns\": "
                          "-300, \"lead\": null}, {\"contract\": null, \"declarer\": null, \"doubled\": "
                          "\"\", \"tricks\": "
                          "null, \"score_ns\": null, \"lead\": null, \"artificial\": \"A+\"}, "
                          "{\"contract\": \"4H\", \"declarer\": \"E\", \"doubled\": \"\", \"tricks\": 10, "
                          "\"score_ns\": -420, \"lead\": \"SA\"}], \"flags\": [\"swing\", \"tricks\"], "
                          "\"interest\": 22, \"why\": [\"sving på 310\", \"4♥ vandt ved det ene bord, "
                          "dobbelt dummy går den ned\"], \"unread\": [{\"line\": \"4 4Z S 10 - 420\", "
                          "\"reason\": \"")
                + UnreadReason.toUtf8() + QByteArray(".\"}]}]\n")
            << QByteArray() << int(Done);
        // The list on one line per board, and the row it could not read on an indented line below
        // it. The last line counts the boards with each flag.
        QTest::newRow("the list") << QStringList { u"session"_s, u"FILE"_s }
                                  << u"Spil 1  Ø/Ingen  N 4♥ 12 · Ø 6♥ 12 · S 4♦ 6 · V 4♠ 4♦ 5♣ 10  Par: "
                                     u"1♥+2 ØV, -140  2♥Ø ×1, 3UTDS ×1, 4♥Ø ×1"
                                     u"  -420 .. -110  swing tricks  22: sving på 310; 4♥ vandt ved det ene "
                                     u"bord, dobbelt dummy går den ned\n"
                                     u"    4 4Z S 10 - 420  ("_s.toUtf8()
                + UnreadReason.toUtf8()
                + u".)\nslam 0, par-missed 0, swing 1, lead 0, tricks 1, shape 0, strength 0\n"_s.toUtf8()
                                  << QByteArray() << int(Done);
        // "ok" is a marker, not output. session() then checks only that the JSON starts with board
        // 1.
        QTest::newRow("the best board")
            << QStringList { u"session"_s, u"FILE"_s, u"--top"_s, u"1"_s, u"--json"_s } << QByteArray("ok")
            << QByteArray() << int(Done);
        // --top must be at least 1.
        QTest::newRow("no boards at the top")
            << QStringList { u"session"_s, u"FILE"_s, u"--top=0"_s } << QByteArray()
            << usageError(u"session"_s, "--top skal have et antal spil p\xC3\xA5 1 eller flere")
            << int(BadUsage);
        // The filter keeps a board that has at least one of the flags. This board has neither slam
        // nor strength, so the list is empty.
        QTest::newRow("filtered to a flag the board lacks")
            << QStringList { u"session"_s, u"--flags"_s, u"slam,strength"_s, u"FILE"_s, u"--json"_s }
            << QByteArray("[]\n") << QByteArray() << int(Done);
        // The board has tricks, so one flag matching is enough to keep it.
        QTest::newRow("filtered to one of its flags")
            << QStringList { u"session"_s, u"--flags=slam,tricks"_s, u"FILE"_s, u"--json"_s }
            << QByteArray("ok") << QByteArray() << int(Done);
        QTest::newRow("a flag that is none")
            << QStringList { u"session"_s, u"FILE"_s, u"--flags"_s, u"top"_s } << QByteArray()
            << usageError(u"session"_s,
                   "--flags tager ikke 'top', kun slam, par-missed, swing, lead, tricks, shape, strength")
            << int(BadUsage);
        // With no file, standard input is read. Empty input has no boards in either form, which is
        // a Message.
        QTest::newRow("no file: standard input, which has no boards")
            << QStringList { u"session"_s, u"--json"_s } << QByteArray()
            << QByteArray("Standardinput kan ikke bruges: den har ingen spil i PBN- eller LIN-form.\n")
            << int(Message);
    }

    void session()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expectedOut);
        QFETCH(QByteArray, expectedErr);
        QFETCH(int, expectedStatus);

        // Five results: a part score, a doubled 3NT, an artificial score, a row with an unreadable
        // contract and 4H made. The file is written again for each row.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"aften.pbn"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
                   "[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
                   "[OptimumScore \"EW 140\"]\n"
                   "[ScoreTable \"Table;Contract;Declarer;Result;Lead;Score_NS\"]\n"
                   "1 2H E 8 SA -110\n2 3NTX S 7 - -300\n3 - - - - A+\n4 4Z S 10 - 420\n5 4H E 10 SA -420\n");
        file.close();
        // "FILE" is the marker for the temporary file's path, which is only known at run time.
        for (QString &arg : args) {
            if (arg == u"FILE")
                arg = path;
        }
        QByteArray out;
        QByteArray err;
        const int status = runCommand(args, QByteArray(), out, err);
        // "ok" rows only check the start, because --top and --flags keep the same board with the
        // whole JSON.
        if (expectedOut == "ok")
            QVERIFY(out.startsWith("[{\"board\": 1,"));
        else
            QCOMPARE(out, expectedOut);
        QCOMPARE(err, expectedErr);
        QCOMPARE(status, expectedStatus);
        verifyJson(args, status, out);
    }

    // The command searches the leads the Lead flag needs, each deal and contract once: against a
    // contract that fails double dummy and that tables played with a lead the file gives. 2♥ by East
    // fails double dummy (7 tricks); South led ♠A at both tables of the file, which lists the board
    // twice, as a congress file does for its two sections.
    void sessionLeadsAsTheFlagNeeds_data()
    {
        // The columns are East's tricks as played, the tricks after ♠A, the tricks after ♦4, and
        // whether the Lead flag is set.
        QTest::addColumn<int>("tricks"); // East's tricks at the tables
        QTest::addColumn<int>("afterTheLead"); // East's tricks after ♠A
        QTest::addColumn<int>("afterAnother"); // after ♦4; every other card leaves 8
        QTest::addColumn<bool>("flagged");

        // East made 8 tricks in a contract that fails double dummy, and the lead left 8, so the
        // lead gave it away.
        QTest::newRow("the lead gave it away") << 8 << 8 << 8 << true;
        // The lead left 8 but East took 7, so declarer lost a trick the lead did not, and no flag.
        QTest::newRow("the lead let it make, and declarer went down all the same") << 7 << 8 << 8 << false;
        // East took 7 and only ♠A holds East to 7, so the lead alone beat it.
        QTest::newRow("the lead alone beat it") << 7 << 7 << 8 << true;
        // ♦4 also leaves 7, so ♠A was not the only beating lead, and no flag.
        QTest::newRow("a diamond beat it too") << 7 << 7 << 7 << false;
    }

    void sessionLeadsAsTheFlagNeeds()
    {
        QFETCH(int, tricks);
        QFETCH(int, afterTheLead);
        QFETCH(int, afterAnother);
        QFETCH(bool, flagged);

        using namespace vedholt;
        // The same board with two tables, each leading ♠A, and East's tricks from the row.
        const QString board
            = u"[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
              u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
              u"[ScoreTable \"Table;Contract;Declarer;Result;Lead\"]\n1 2H E %1 SA\n2 2H E %1 SA\n"_s.arg(
                  tricks);
        // The board is read twice under two events. One board remains, so the leads are searched
        // once for the one deal and contract.
        const formats::Session session
            = formats::ReadSession(QString(board + u"\n[Event \"B\"]\n"_s + board));
        QCOMPARE(session.boards.size(), 1);
        const auto tables = [](const QList<deal::Deal> &deals) {
            analysis::DoubleDummy one;
            one.table.at(deal::Seat::East, deal::Strain::Hearts) = 7;
            return QList<analysis::DoubleDummy>(deals.size(), one);
        };
        int searches = 0;
        const auto leads = [&](const deal::Deal &dealt, const deal::Contract &contract) {
            ++searches;
            analysis::LeadResult result { contract, {} };
            const deal::Hand &south = *dealt.hand(deal::Seat::South);
            for (const deal::Suit suit : deal::Suits) {
                for (const QChar rank : south.suits[deal::IndexOf(suit)]) {
                    // A card's rank is its index in deal::Ranks. Index 0 is the card the test
                    // treats as the ace, and index 10 in diamonds the four.
                    const deal::Card card { suit, static_cast<int>(deal::Ranks.indexOf(rank)) };
                    const bool spadeAce = card == deal::Card { deal::Suit::Spades, 0 };
                    const bool diamondFour = card == deal::Card { deal::Suit::Diamonds, 10 };
                    result.leads << analysis::LeadTricks { card,
                        spadeAce          ? afterTheLead
                            : diamondFour ? afterAnother
                                          : 8 };
                }
            }
            return result;
        };
        const QList<analysis::BoardAnalysis> analyses = cli::AnalyseSession(session, tables, leads);
        // Two tables and a repeated board make one search: the search is by deal and contract, not
        // by table.
        QCOMPARE(searches, 1);
        // The flag is read from the board's summary row, which uses the lead result.
        const analysis::SessionRow row = analysis::SummariseBoard(session.boards[0], analyses[0]);
        QCOMPARE(row.flags.contains(analysis::BoardFlag::Lead), flagged);
    }

    // A congress says how far its tables and its leads have come, however few distinct deals it has;
    // an evening is done before it matters and says nothing.
    void sessionProgress_data()
    {
        QTest::addColumn<int>("boards");
        // The callback's arguments in the order they arrived: done, wanted, done, wanted.
        QTest::addColumn<QList<qsizetype>>("tablesTold"); // done and wanted, by turns
        QTest::addColumn<QList<qsizetype>>("leadsTold");
        // One board: no progress is reported at all.
        QTest::newRow("an evening of one board") << 1 << QList<qsizetype> {} << QList<qsizetype> {};
        // one deal under 201 numbers: one table, one lead search
        QTest::newRow("a congress of 201 boards of one deal")
            << 201 << QList<qsizetype> { 0, 1, 1, 1 } << QList<qsizetype> { 1 };
    }

    void sessionProgress()
    {
        QFETCH(int, boards);
        QFETCH(QList<qsizetype>, tablesTold);
        QFETCH(QList<qsizetype>, leadsTold);
        using namespace vedholt;
        QString file;
        // Every board holds the same deal and the same 2H made by East, so only one table and one
        // lead search are needed.
        for (int board = 1; board <= boards; ++board)
            file += u"[Board \"%1\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
                    u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
                    u"[ScoreTable \"Table;Contract;Declarer;Result;Lead\"]\n1 2H E 8 SA\n\n"_s.arg(board);
        const formats::Session session = formats::ReadSession(file);
        QCOMPARE(session.boards.size(), boards);
        // East makes seven tricks in hearts: the 2H made beat the table, and its lead is searched
        const auto tables = [](const QList<deal::Deal> &deals) {
            analysis::DoubleDummy one;
            one.table.at(deal::Seat::East, deal::Strain::Hearts) = 7;
            return QList<analysis::DoubleDummy>(deals.size(), one);
        };
        // The search returns no leads; only the number of calls to the progress callback matters
        // here.
        const auto leads = [](const deal::Deal &, const deal::Contract &contract) {
            return analysis::LeadResult { contract, {} };
        };
        QList<qsizetype> tablesSaid, leadsSaid;
        // The tables callback receives done and wanted, the leads callback the count still left.
        cli::AnalyseSession(
            session, tables, leads, [&](qsizetype done, qsizetype wanted) { tablesSaid << done << wanted; },
            [&](qsizetype left) { leadsSaid << left; });
        QCOMPARE(tablesSaid, tablesTold);
        QCOMPARE(leadsSaid, leadsTold);
    }

    void sessionFileMissing()
    {
        QByteArray out;
        QByteArray err;
        // A missing file is a Message naming the path. The system's reason after it is not
        // checked.
        QCOMPARE(
            runCommand({ u"session"_s, u"/nonexistent/aften.pbn"_s }, QByteArray(), out, err), int(Message));
        QVERIFY(out.isEmpty());
        QVERIFY(err.startsWith("Filen \"/nonexistent/aften.pbn\" kunne ikke åbnes: "));
    }

    // "webpage": the article of a file or of standard input as the readers' web page. FILE in the
    // arguments stands for a file holding `file`.
    void webPage_data()
    {
        // file is written to a temporary file when "FILE" appears in args. Otherwise its empty
        // content is never read.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("expectedStatus");
        // what the page holds, or how the message begins
        QTest::addColumn<QStringList>("expected");

        // The ampersand and "<b>" must come out escaped, and the heart sign as a marked-up span.
        const QByteArray article = "Klemt\r\n\r\nSyd vandt 4\u2665 & <b>\r\n";
        // The first line becomes both the title and the heading. Without a language the page is
        // Danish.
        QTest::newRow("standard input, in Danish")
            << QStringList { u"webpage"_s } << QByteArray() << article << int(Done)
            << QStringList {
                   u"<html lang=\"da\">"_s, u"<title>Klemt</title>"_s, u"<h1>Klemt</h1>"_s,
                   u"<p>Syd vandt 4<span class=h role=img aria-label=hjerter>♥</span> &amp; &lt;b&gt;</p>"_s
               };
        QTest::newRow("the language after the command")
            << QStringList { u"webpage"_s, u"--language"_s, u"en"_s } << QByteArray() << article << int(Done)
            << QStringList { u"<html lang=\"en\">"_s, u"aria-label=hearts>"_s };
        QTest::newRow("the language before the command")
            << QStringList { u"--language"_s, u"nb"_s, u"webpage"_s } << QByteArray() << article << int(Done)
            << QStringList { u"<html lang=\"nb\">"_s };
        // A --language after the command wins over one before it.
        QTest::newRow("the language after the command wins")
            << QStringList { u"--language"_s, u"de"_s, u"webpage"_s, u"--language=fr"_s } << QByteArray()
            << article << int(Done) << QStringList { u"<html lang=\"fr\">"_s, u"aria-label=cœur>"_s };
        // The file is read and standard input is not: "Ikke denne" must not appear in the page.
        QTest::newRow("a file, standard input left alone")
            << QStringList { u"webpage"_s, u"FILE"_s } << article << QByteArray("Ikke denne") << int(Done)
            << QStringList { u"<h1>Klemt</h1>"_s };
        // A byte that is not UTF-8 is read as Windows-1252, as the expected heading shows.
        QTest::newRow("a file of Windows-1252, as Åbn reads it")
            << QStringList { u"webpage"_s, u"FILE"_s } << QByteArray("\xd8st spillede\n") << QByteArray()
            << int(Done) << QStringList { u"<h1>Øst spillede</h1>"_s };
        QTest::newRow("a file that is not there")
            << QStringList { u"webpage"_s, u"/nonexistent/klumme.txt"_s } << QByteArray() << QByteArray()
            << int(Message) << QStringList { u"Filen \"/nonexistent/klumme.txt\" kunne ikke åbnes: "_s };
        // A NUL is no text for webpage, which gives a Message. The empty expected prefix only
        // checks that err is not empty.
        QTest::newRow("bytes that are no text")
            << QStringList { u"webpage"_s } << QByteArray() << QByteArray("a\0b", 3) << int(Message)
            << QStringList { QString() };
        QTest::newRow("an unknown language")
            << QStringList { u"webpage"_s, u"--language"_s, u"xx"_s } << QByteArray() << article
            << int(Message) << QStringList { u"ukendt sprog 'xx'; koderne er da, sv, nb, en, de, fr, es"_s };
        // After the command, --language missing its code is a usage error, while the same thing
        // before the command got a different message.
        QTest::newRow("a language without its code")
            << QStringList { u"webpage"_s, u"--language"_s } << QByteArray() << article << int(BadUsage)
            << QStringList { u"vedholt-text: tilvalget --language mangler sin værdi\n"_s };
        QTest::newRow("an option it does not take")
            << QStringList { u"webpage"_s, u"--pbn"_s } << QByteArray() << article << int(BadUsage)
            << QStringList { u"vedholt-text: webpage kender ikke tilvalget --pbn\n"_s };
        QTest::newRow("two files") << QStringList { u"webpage"_s, u"a.txt"_s, u"b.txt"_s } << QByteArray()
                                   << article << int(BadUsage)
                                   << QStringList {
                                          u"vedholt-text: for mange argumenter til webpage: a.txt\n"_s
                                      };
    }

    void webPage()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, input);
        QFETCH(int, expectedStatus);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"klumme.txt"_s);
        // The file is written even for rows without "FILE", and those rows never read it.
        QVERIFY(vedholt::testing::writeBytes(path, file));
        // replaceInStrings only changes "FILE" where it appears.
        args.replaceInStrings(u"FILE"_s, path);
        QByteArray out;
        QByteArray err;
        QCOMPARE(runCommand(args, input, out, err), expectedStatus);
        // A failure must leave standard output empty and standard error starting with the expected
        // text.
        if (expectedStatus != Done) {
            QVERIFY(out.isEmpty());
            QVERIFY(!err.isEmpty());
            QVERIFY2(QString::fromUtf8(err).startsWith(expected.front()), err.constData());
            return;
        }
        QVERIFY(err.isEmpty());
        const QString page = QString::fromUtf8(out);
        // Every page starts with its doctype line.
        QVERIFY(page.startsWith(u"<!DOCTYPE html>\n"_s));
        for (const QString &part : expected)
            QVERIFY2(page.contains(part), qPrintable(part));
        // Proves that the file row did not mix in standard input.
        QVERIFY(!page.contains(u"Ikke denne"_s));
    }

    // An article file of ours or a PBN document with commentary, read as "Åbn" reads it: written as
    // the editor shows it, in a language, or as a PBN document again.
    void article_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("expectedStatus");
        // what the output holds, or how the message begins
        QTest::addColumn<QStringList>("expected");

        // A PBN document with header lines, comments before and after the board, and a tag the
        // diagram does not show.
        const QByteArray document
            = "% PBN 2.1\r\n% EXPORT\r\n%BCOptions Center\r\n\r\n"
              "{Syd spiller \\S-slem.}\r\n[Board \"14\"]\r\n[Dealer \"E\"]\r\n"
              "[Vulnerable \"None\"]\r\n"
              "[Deal \"E:873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543 KQ5.A843.T72.K96\"]\r\n"
              "[BCFlags \"1f\"]\r\n{Hvad nu?}\r\n";
        // The comment's "\S" becomes a spade sign, the board a "<pre>" block with the diagram, and
        // the comments the prose around it.
        QTest::newRow("a PBN document as the editor opens it")
            << QStringList { u"article"_s } << document << int(Done)
            << QStringList { u"Syd spiller ♠-slem.\r\n\r\n<pre>\r\n"_s, u"Ø/Ingen ♥ E843\r\n"_s,
                   u"</pre>\r\nHvad nu?\r\n"_s };
        QTest::newRow("its deals in English") << QStringList { u"article"_s, u"--language"_s,
            u"en"_s } << document << int(Done) << QStringList { u"E/None  ♥ A843\r\n"_s };
        QTest::newRow("the language before the command") << QStringList { u"--language"_s, u"de"_s,
            u"article"_s } << document << int(Done) << QStringList { u"O/Keiner"_s };
        // --pbn writes the document back, keeping the header, the comments with their escapes and
        // the tags the editor does not show.
        QTest::newRow("written back as PBN, what it does not show kept")
            << QStringList { u"article"_s, u"--pbn"_s } << document << int(Done)
            << QStringList { u"% PBN 2.1\r\n% EXPORT\r\n%BCOptions Center\r\n"_s,
                   u"{Syd spiller \\S-slem.}\r\n[Board \"14\"]"_s, u"[BCFlags \"1f\"]"_s, u"{Hvad nu?}"_s };
        // Text that is not PBN becomes prose with CR LF breaks and no blocks.
        QTest::newRow("plain text is an article without blocks")
            << QStringList { u"article"_s } << QByteArray("Klemt\nSyd vandt.") << int(Done)
            << QStringList { u"Klemt\r\nSyd vandt."_s };
        // A "{" with no "}" is a Message naming the line where the comment began.
        QTest::newRow("a comment never closed")
            << QStringList { u"article"_s } << QByteArray("% PBN 2.1\n{Syd spiller\n[Board \"1\"]\n")
            << int(Message) << QStringList { u"Kommentaren, der begynder i linje 2"_s };
        QTest::newRow("bytes that are no text") << QStringList { u"article"_s } << QByteArray("a\0b", 3)
                                                << int(Message) << QStringList { QString() };
        QTest::newRow("an option it does not take")
            << QStringList { u"article"_s, u"--json"_s } << document << int(BadUsage)
            << QStringList { u"vedholt-text: article kender ikke tilvalget --json\n"_s };
    }

    void article()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, expectedStatus);
        QFETCH(QStringList, expected);
        QByteArray out;
        QByteArray err;
        QCOMPARE(runCommand(args, input, out, err), expectedStatus);
        if (expectedStatus != Done) {
            QVERIFY(out.isEmpty());
            QVERIFY2(QString::fromUtf8(err).startsWith(expected.front()), err.constData());
            return;
        }
        QVERIFY(err.isEmpty());
        const QString text = QString::fromUtf8(out);
        for (const QString &part : expected)
            QVERIFY2(text.contains(part), qPrintable(text));
        if (args.contains(u"--pbn"_s)) {
            // written from what it wrote, the same bytes
            QByteArray again;
            // The document written is read again and must give the same bytes, so a round trip
            // loses nothing.
            QCOMPARE(runCommand(args, out, again, err), int(Done));
            QCOMPARE(again, out);
        }
    }

    // A deal of a document that the check refuses is said on standard error, its prose kept.
    void articleWithARefusedDeal()
    {
        // The deal fails the check, so the prose is kept and the board is left out. Only a message
        // on standard error names it.
        const QByteArray document = "{Et spil med en fejl.}\r\n[Board \"3\"]\r\n"
                                    "[Deal \"N:A2.KQ2.AK2.AQ432 QJ7.JT2.QJT3.KJ5 T9876.876.987.T6 "
                                    "K543.A9543.654.987\"]\r\n";
        QByteArray out;
        QByteArray err;
        // A refused deal still ends with Done, because the article can be shown without it.
        QCOMPARE(runCommand({ u"article"_s }, document, out, err), int(Done));
        // Only the prose remains, with the break the board would have followed.
        QCOMPARE(out, "Et spil med en fejl.\r\n\r\n");
        QVERIFY2(err.startsWith("Spil 3 kan ikke vises: "), err.constData());
    }

    // The calculator asked for a play's values and a position's cards. North holds twelve spades and the
    // ♣2, West twelve clubs and the ♠2; West's ♠2 lets North run the spades. In the two-card ending
    // North's ♠A drops East's king and the ♠Q wins too; the ♠Q led loses both tricks to the king and
    // East's ♥2. A play that does not fit its deal, or a position whose hands do not fit the trick,
    // never reaches the solver.
    void servePlayAndPosition_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        // The same layout as the play rows above: North's twelve spades and ♣2, West's ♠2 and
        // twelve clubs, 1NT by South.
        const QByteArray spadesAndClubs = "deal N:AKQJT9876543...2 .AKQJT98765432.. ..AKQJT98765432. "
                                          "2...AKQJT9876543\ndealer S\nvulnerable None\ncontract 1 NT 0 S\n";
        const QByteArray ending = "dealer N\nvulnerable None\n";
        // The values are one before the lead and one after each card: 1, then 12 after ♠2 and 12
        // after ♠A.
        QTest::newRow("a play: one trick before the lead, twelve after the ♠2") << "play\n" + spadesAndClubs
                + "cards S2 SA\n\n" << QByteArray("contract 1 NT 0 S\nvalues 1 12 12\n\n");
        // An empty "cards" line asks only for the value before the lead.
        QTest::newRow("a play of no cards: the value before the lead") << "play\n" + spadesAndClubs
                + "cards\n\n" << QByteArray("contract 1 NT 0 S\nvalues 1\n\n");
        // A card the player does not hold is a "failure" naming the trick and the card.
        QTest::newRow("a card West does not hold")
            << "play\n" + spadesAndClubs + "cards S3\n\n"
            << "failure " + u"Stik 1: Vest har ikke ♠3"_s.toUtf8() + "\n\n";
        // North leads in no trumps. ♠A fells East's king and takes both tricks, while ♠Q takes
        // none.
        QTest::newRow("a position: the ace drops the king")
            << "position\ndeal N:AQ... K.2.. ..AK. ...AK\n" + ending + "leader N\ntrumps NT\ntrick\n\n"
            << QByteArray("position N\ncard SA 2\ncard SQ 0\n\n");
        // In the trick after the ♠Q, East is to play. Only the king is left, and it wins both
        // tricks.
        QTest::newRow("a position in the trick: East's king after the queen")
            << "position\ndeal N:A... K.2.. ..AK. ...AK\n" + ending + "leader N\ntrumps NT\ntrick SQ\n\n"
            << QByteArray("position E\ncard SK 2\n\n");
        // ♠J is not in North's hand, so the hands do not fit the trick and the solver is not
        // asked.
        QTest::newRow("a position whose hands do not fit the trick")
            << "position\ndeal N:AQ... K.2.. ..AK. ...AK\n" + ending + "leader N\ntrumps NT\ntrick SJ\n\n"
            << "failure " + u"Hænderne passer ikke til stikket under vejs"_s.toUtf8() + "\n\n";
        // East's ace is also North's, so the duplicate is refused before solving.
        QTest::newRow("a position with a card twice")
            << "position\ndeal N:AQ... A.2.. ..AK. ...AK\n" + ending + "leader N\ntrumps NT\ntrick\n\n"
            << "failure " + u"♠E er med to gange"_s.toUtf8() + "\n\n";
    }
    void servePlayAndPosition()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        // The same reading as served(): the trailing empty element left by the request's final
        // '\n' is dropped.
        QList<QByteArray> input = request.split('\n');
        input.removeLast();
        QByteArray answers;
        ServeCalculations(
            [&input]() -> std::optional<QByteArray> {
                if (input.isEmpty())
                    return std::nullopt;
                return input.takeFirst();
            },
            [&answers](const QByteArray &written) {
                answers += written;
                return true;
            });
        QCOMPARE(answers, answer);
    }

    // The program itself: bytes through standard input and output unchanged, the status passed on.
    void builtProgram_data()
    {
        // These rows run the built program through pipes, so the status must come through as the
        // exit code and the bytes must be unchanged.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expectedOut");
        QTest::addColumn<QByteArray>("expectedErr");
        QTest::addColumn<int>("expectedStatus");
        // Output through a real pipe keeps the UTF-8 signs and the CR LF break.
        QTest::newRow("suits through a pipe")
            << QStringList { u"suits"_s } << QByteArray("2H 3R\n")
            << QByteArray("2\xE2\x99\xA5 3\xE2\x99\xA6\r\n") << QByteArray() << int(Done);
        // A Message exits with a status that is not 0, as status 1.
        QTest::newRow("a message on standard error, status 1")
            << QStringList { u"dealer"_s, u"x"_s } << QByteArray() << QByteArray()
            << QByteArray("'x' is not a valid integer value.\n") << int(Message);
        // The solver cannot be stopped: the process ends without it, at once.
        QTest::newRow("dd: a calculation longer than allowed, status 3")
            << QStringList { u"dd"_s, u"--timeout"_s, u"0.001"_s } << lines(copiedDealFields, "\n")
            << QByteArray() << QByteArray("Beregningen tog mere end 0.001 sekunder\n") << int(TimeOut);
        // The same time limit holds for leads, with the same message and status.
        QTest::newRow("leads: a calculation longer than allowed, status 3")
            << QStringList { u"leads"_s, u"--timeout"_s, u"0.001"_s }
            << lines(copiedDealFields + QStringList { u"Melding=1nt p p p"_s }, "\n") << QByteArray()
            << QByteArray("Beregningen tog mere end 0.001 sekunder\n") << int(TimeOut);
        QTest::newRow("an unknown language, status 1")
            << QStringList { u"--language"_s, u"xx"_s, u"dd"_s } << lines(copiedDealFields, "\n")
            << QByteArray() << QByteArray("ukendt sprog 'xx'; koderne er da, sv, nb, en, de, fr, es\n")
            << int(Message);
        // The argument's non-ASCII letters arrive decoded and are quoted back as UTF-8.
        QTest::newRow("Danish arguments decoded")
            << QStringList { u"convert"_s, u"--layout"_s, u"dårlig"_s } << QByteArray() << QByteArray()
            << usageError(u"convert"_s, "--layout tager ikke 'd\xC3\xA5rlig', kun nv, n, diagram, bbo")
            << int(BadUsage);
    }

    // "picture" through the program itself, which sets up the fonts: a PNG at twice 96 dpi and an SVG
    // with the shown hands' cards as text, each file written whole; a file that cannot be written is
    // the editor's message.
    void pictureFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Runs the program with dealFieldLines on standard input. It returns -1 when anything was
        // printed on standard output, so every check below also proves the output was empty.
        const auto run = [&](const QStringList &args, QByteArray &err) {
            QProcess program;
            program.start(QStringLiteral(VEDHOLT_TEXT_EXECUTABLE), args);
            program.write(lines(dealFieldLines, "\n"));
            program.closeWriteChannel();
            program.waitForFinished(30000);
            err = program.readAllStandardError();
            // nothing on standard output, whatever happens
            return program.readAllStandardOutput().isEmpty() ? program.exitCode() : -1;
        };
        QByteArray err;
        const QString png = folder.filePath(u"spil.png"_s);
        QCOMPARE(run({ u"picture"_s, u"--png"_s, png }, err), int(Done));
        QCOMPARE(err, QByteArray());
        // The first eight bytes are the PNG file signature, so the file was written as a PNG.
        QCOMPARE(vedholt::testing::readBytes(png).first(8), QByteArray("\x89PNG\r\n\x1a\n"));

        const QString svg = folder.filePath(u"spil.svg"_s);
        QCOMPARE(run({ u"picture"_s, u"--svg"_s, svg, u"--hands"_s, u"NS"_s }, err), int(Done));
        const QByteArray written = vedholt::testing::readBytes(svg);
        // With "--hands NS" the SVG holds North's and South's cards as text.
        QVERIFY(written.contains(">KD5</text>") && written.contains(">BT2</text>"));
        // East's and West's cards must be absent.
        QVERIFY(!written.contains(">873</text>") && !written.contains(">BT94</text>"));

        // The language comes before the command, and the picture still gets its fonts.
        const QString english = folder.filePath(u"board.svg"_s);
        QCOMPARE(run({ u"--language"_s, u"en"_s, u"picture"_s, u"--svg"_s, english }, err), int(Done));
        const QByteArray board = vedholt::testing::readBytes(english);
        // The cards and the heading are in English, and the Danish spelling of North's spades is
        // missing.
        QVERIFY(board.contains(">KQ5</text>") && board.contains(">J102</text>")
            && board.contains(">Board 14</text>"));
        QVERIFY(board.contains(">E/None</text>") && !board.contains(">KD5</text>"));

        // The folder "ingen" does not exist, so the file cannot be written.
        const QString nowhere = folder.filePath(u"ingen/spil.png"_s);
        QCOMPARE(run({ u"picture"_s, u"--png"_s, nowhere }, err), int(Message));
        const QByteArray message = "Billedet kunne ikke gemmes i \"" + nowhere.toUtf8() + "\": ";
        QVERIFY2(err.startsWith(message), err.constData());
        // After the failure no file is left at that path.
        QVERIFY(!QFile::exists(nowhere));
    }

    // With a language chosen, the messages below the command come from its catalogue, as in the
    // window, and not as Danish sentences around the language's seat names ("Süd har 12 kort").
    void messagesInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("message");
        // The last field cut to two cards, leaving South with 12.
        QByteArray southShort = lines(dealFieldLines, "\n");
        southShort.replace("Edit32=BT2", "Edit32=BT");
        // North holds the spades and East the hearts; the others are unknown
        const QByteArray twoHands = "Edit17=EKDBT98765432\nEdit26=EKDBT98765432\n";
        // The messages are the catalogue's own sentences, not Danish text with a German seat name
        // in it.
        QTest::newRow("a hand short, in German")
            << u"de"_s << southShort << QByteArray("Süd hat 12 Karten\n");
        QTest::newRow("a hand short, in English")
            << u"en"_s << southShort << QByteArray("South has 12 cards\n");
        QTest::newRow("a hand short, in Danish") << u"da"_s << southShort << QByteArray("Syd har 12 kort\n");
        QTest::newRow("a hand unknown, in French")
            << u"fr"_s << twoHands << QByteArray("Sud n'a aucune carte\n");
    }
    void messagesInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, message);
        QProcess program;
        // dd is the command whose check gives these messages.
        program.start(QStringLiteral(VEDHOLT_TEXT_EXECUTABLE), { u"--language"_s, code, u"dd"_s });
        program.write(input);
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        // The whole of standard error is compared, so nothing else may be printed.
        QCOMPARE(program.readAllStandardError(), message);
        QCOMPARE(program.exitCode(), int(Message));
    }

    // "picture --after N" draws the position: the cards still held and the lines under them.
    void positionPicture()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString svg = folder.filePath(u"slut.svg"_s);
        QProcess program;
        // Drawn after trick 10 with North, East and South shown, from the squeeze input.
        program.start(QStringLiteral(VEDHOLT_TEXT_EXECUTABLE),
            { u"picture"_s, u"--svg"_s, svg, u"--after"_s, u"10"_s, u"--hands"_s, u"NØS"_s });
        program.write(lines(squeezeInput, "\n"));
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), int(Done));
        const QByteArray drawn = vedholt::testing::readBytes(svg);
        // East's spades and South's three cards; West hidden; North's full spades gone
        QVERIFY(drawn.contains(">543</text>") && drawn.contains(">E2</text>") && drawn.contains(">D</text>"));
        // West's hearts must not be drawn, and neither may North's spades held at the start.
        QVERIFY(!drawn.contains(">KD</text>") && !drawn.contains(">EKD</text>"));
        // The lines under the diagram are the same as the text position's.
        QVERIFY(drawn.contains(u">Syd spiller ud; NS har 8 stik, ØV 2</text>"_s.toUtf8()));
        QVERIFY(drawn.contains(">Trumf: ingen</text>"));

        // A position the play does not reach is the message, and no file.
        const QString none = folder.filePath(u"ingen.svg"_s);
        // The same QProcess is started again once the first run has finished.
        program.start(QStringLiteral(VEDHOLT_TEXT_EXECUTABLE),
            { u"picture"_s, u"--svg"_s, none, u"--after"_s, u"3"_s });
        program.write(lines(squeezeFields + QStringList { u"Melding=3ut p p p"_s }, "\n"));
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), int(Message));
        QCOMPARE(program.readAllStandardError(),
            QByteArray("Spillet har intet spilforl\xc3\xb8"
                       "b\n"));
        // A failure leaves no file at all, not an empty one.
        QVERIFY(!QFile::exists(none));
    }

    // The commands that write files read their input from FILE as from standard input: the position's
    // picture of a LIN record, and the hand records of a session, titled by the file read or, from
    // standard input, by the file written.
    void filesWrittenFromFileOrStandardInput()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // One folder for the file runs and one for standard input, so outputs of the same name can
        // sit side by side.
        QVERIFY(QDir(folder.path()).mkpath(u"fil"_s) && QDir(folder.path()).mkpath(u"standardinput"_s));
        const QByteArray record = "md|1S765HT987DQJT9CT9,S432H6D8765C87654,SAKQJH5432D432C32,"
                                  "ST98HAKQJDAKCAKQJ|mb|1S|mb|p|mb|p|mb|p|pc|H6|pc|H2|pc|HA|pc|H7|";
        const QByteArray session
            = "[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"None\"]\n"
              "[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
              "[ScoreTable \"Table;Contract;Declarer;Result;Lead;Score_NS\"]\n1 2H E 8 SA -110\n";
        // Writes the input to a named file and passes its path, or pipes it when no name is given.
        // It returns -1 if the file fails or anything reaches standard error.
        const auto run = [&folder](QStringList args, const QByteArray &input, const QString &inputName) {
            QProcess program;
            if (!inputName.isEmpty()) {
                QFile file(folder.filePath(inputName));
                // Returns -1 when the file cannot be opened or is written only in part.
                if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
                    return -1;
                args << file.fileName();
            }
            program.start(QStringLiteral(VEDHOLT_TEXT_EXECUTABLE), args);
            if (inputName.isEmpty())
                program.write(input);
            program.closeWriteChannel();
            return program.waitForFinished(60000) && program.readAllStandardError().isEmpty()
                ? program.exitCode()
                : -1;
        };
        // Each pair of commands runs once from a file and once from standard input.
        for (const QString &kind : { u"fil"_s, u"standardinput"_s }) {
            const bool file = kind == u"fil";
            QCOMPARE(run({ u"picture"_s, u"--after"_s, u"1"_s, u"--svg"_s,
                             folder.filePath(kind + u"/slut.svg"_s) },
                         record, file ? u"spil.lin"_s : QString()),
                int(Done));
            QCOMPARE(run({ u"handrecord"_s, u"--html"_s, folder.filePath(kind + u"/aften.html"_s) }, session,
                         file ? u"aften.pbn"_s : QString()),
                int(Done));
        }
        // Both outputs must be non-empty and identical byte for byte, whichever way the input
        // came.
        for (const QString &name : { u"slut.svg"_s, u"aften.html"_s }) {
            const QByteArray fromFile = vedholt::testing::readBytes(folder.filePath(u"fil/"_s + name));
            QVERIFY(!fromFile.isEmpty());
            QCOMPARE(vedholt::testing::readBytes(folder.filePath(u"standardinput/"_s + name)), fromFile);
        }
        // The file run's title is "aften", from the file read.
        QVERIFY(vedholt::testing::readBytes(folder.filePath(u"fil/aften.html"_s))
                    .contains("<title>aften</title>"));
    }

    void builtProgram()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expectedOut);
        QFETCH(QByteArray, expectedErr);
        QFETCH(int, expectedStatus);

        // Runs the built program with the row's arguments and compares both streams and the exit
        // code.
        QProcess program;
        program.start(QStringLiteral(VEDHOLT_TEXT_EXECUTABLE), args);
        // If the executable cannot be started, the row fails here with the reason.
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        program.write(input);
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        // The program must exit normally; a crash gives no status to compare.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.readAllStandardOutput(), expectedOut);
        QCOMPARE(program.readAllStandardError(), expectedErr);
        QCOMPARE(program.exitCode(), expectedStatus);
    }
};

// No application object is created, so the in-process tests run without one. The picture tests
// start the built program, which sets up the fonts itself.
QTEST_APPLESS_MAIN(TestVedholtText)
#include "tst_vedholttext.moc"
