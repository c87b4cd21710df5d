// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "vedholt-text handrecord" on a real evening's file, read back from the PDF with pdftotext: each
// page's numbers are exactly those of its board as "session --json" gives them (board, par, the
// results and how many tables had each, and the ranking's reasons, every word of them), the hands'
// points counted here from the file's cards, and the levels the solver's table makes. One board a
// page, so that a page is a board.

#include "analysis/solver.h"
#include "deal/vocabulary.h"
#include "formats/dealstring.h"
#include "formats/session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Runs the program; its standard output, or a null array when it failed.
QByteArray run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << program << args << process.readAllStandardError();
        return {};
    }
    QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

// Every whole number the text shows outside the hands, signs read ("+420", "-50", "×3" is 3), in
// rising order. A suit's holding is its sign and the cards ("♦ KB63", "♣4" as pdftotext may join
// them), whose spots are no numbers of ours; in a contract a seat letter follows the sign ("4♠S").
QList<int> numbersIn(QString text)
{
    static const QRegularExpression holding(u"[♠♥♦♣] *[2-9TEKDB]+(?=\\s|$)"_s);
    static const QRegularExpression number(u"[+-]?[0-9]+"_s);
    text.remove(holding);
    QList<int> numbers;
    for (auto match = number.globalMatch(text); match.hasNext();)
        numbers << match.next().captured().toInt();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Counted here from the cards, not by the code that draws them.
int pointsOf(const deal::Hand &hand)
{
    int points = 0;
    for (const QString &suit : hand.suits)
        for (const QChar rank : suit)
            points += rank == u'A' ? 4 : rank == u'K' ? 3 : rank == u'Q' ? 2 : rank == u'J' ? 1 : 0;
    return points;
}

} // namespace

class TestHandRecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNumberOnThePage()
    {
        const QString path = QStringLiteral(VEDHOLT_SESSION_FILES) + u"/mcf_open2dn1_s1.pbn"_s;
        if (!QFile::exists(path))
            QSKIP("the real session files are not beside the checkout");
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: scripts/dev.sh installs it");
        const QString program = QStringLiteral(VEDHOLT_TEXT_EXECUTABLE);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath(u"haandkort.pdf"_s);
        QVERIFY(!run(program, { u"handrecord"_s, path, u"--pdf"_s, pdf, u"--per-page"_s, u"1"_s }).isNull());
        const QByteArray text = run(pdftotext, { u"-layout"_s, pdf, u"-"_s });
        QVERIFY(!text.isNull());
        QStringList pages = QString::fromUtf8(text).split(u'\f');
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();

        const QJsonArray boards
            = QJsonDocument::fromJson(run(program, { u"session"_s, path, u"--json"_s })).array();
        QVERIFY(!boards.isEmpty());
        QCOMPARE(pages.size(), boards.size());

        // The tables the records show, by the solver here.
        const formats::Session session = formats::ReadSessionFile(path).session;
        QCOMPARE(session.boards.size(), boards.size());
        QList<deal::Deal> deals;
        for (const formats::SessionBoard &board : session.boards) {
            deal::Deal dealt = board.deal;
            dealt.dealer = board.dealer();
            dealt.vulnerable = board.vulnerability();
            deals << dealt;
        }
        const QList<analysis::DoubleDummy> tables = analysis::SolveTables(deals);
        QCOMPARE(tables.size(), deals.size());

        const deal::Vocabulary &words = deal::Words();
        for (qsizetype i = 0; i < boards.size(); ++i) {
            const QJsonObject board = boards[i].toObject();
            const QString &page = pages[i];
            const int number = board[u"board"].toInt();
            QVERIFY2(page.contains(u"Spil "_s + QString::number(number)), qPrintable(page));
            const deal::Seat dealer = *formats::SeatByLetter(board[u"dealer"].toString().front());
            const QStringList zones { u"None"_s, u"NS"_s, u"EW"_s, u"All"_s };
            const auto zone
                = static_cast<deal::Vulnerability>(zones.indexOf(board[u"vulnerable"].toString()));
            QVERIFY2(
                page.contains(words.seatLetter(dealer) + u'/' + words.vulnerability(zone)), qPrintable(page));

            QList<int> expected { number };
            for (const deal::Seat seat : deal::Seats)
                expected << pointsOf(*deals[i].hand(seat));
            for (const deal::Seat seat : analysis::TableSeats) {
                for (const deal::Strain strain : analysis::TableStrains) {
                    if (const int tricks = tables[i].table.at(seat, strain); tricks > 6)
                        expected << tricks - 6;
                }
            }
            const QJsonObject par = board[u"par"].toObject();
            QCOMPARE(par[u"score_ns"].toInt(), tables[i].par.score);
            expected << par[u"score_ns"].toInt();
            const QJsonArray parContracts = par[u"contracts"].toArray();
            QCOMPARE(parContracts.size(), tables[i].par.contracts.size());
            for (qsizetype c = 0; c < parContracts.size(); ++c) {
                expected << parContracts[c].toString().left(1).toInt();
                // the tricks over or under, which the JSON does not give
                if (const int result = tables[i].par.contracts[c].result; result != 0)
                    expected << result;
            }

            // the distinct results, each once with how many tables had it
            QList<QJsonObject> distinct;
            QList<int> tablesOf;
            for (const QJsonValue &value : board[u"results"].toArray()) {
                QJsonObject result = value.toObject();
                if (result.contains(u"artificial") || result[u"contract"].isNull())
                    continue;
                result.remove(u"lead");
                result.remove(u"declarer_name");
                if (const qsizetype at = distinct.indexOf(result); at >= 0) {
                    ++tablesOf[at];
                } else {
                    distinct << result;
                    tablesOf << 1;
                }
            }
            for (qsizetype r = 0; r < distinct.size(); ++r) {
                const QJsonObject &result = distinct[r];
                if (result[u"contract"].toString() != u"Pass") {
                    const int level = result[u"contract"].toString().left(1).toInt();
                    expected << level;
                    // the tricks as over or under the contract; made exactly is "="
                    if (!result[u"tricks"].isNull() && result[u"tricks"].toInt() != level + 6)
                        expected << result[u"tricks"].toInt() - level - 6;
                }
                if (!result[u"score_ns"].isNull())
                    expected << result[u"score_ns"].toInt();
                expected << tablesOf[r];
            }
            // the ranking's reasons under the board, as "session" gives them
            QStringList why;
            for (const QJsonValue &reason : board[u"why"].toArray())
                why << reason.toString();
            for (const QString &word : why.join(u' ').split(u' ', Qt::SkipEmptyParts))
                QVERIFY2(page.contains(word),
                    qPrintable(
                        u"board %1: no \"%2\" of the reasons on the page\n%3"_s.arg(number).arg(word, page)));
            expected << numbersIn(why.join(u"; "_s));

            std::sort(expected.begin(), expected.end());
            QVERIFY2(numbersIn(page) == expected,
                qPrintable(u"board %1: the page shows %2, the data %3\n%4"_s.arg(number).arg(
                    QDebug::toString(numbersIn(page)), QDebug::toString(expected), page)));
        }
    }
};

QTEST_GUILESS_MAIN(TestHandRecordFile)
#include "tst_handrecordfile.moc"
