// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handimport/handanalysis.h"

#include <QTest>

using namespace vedholt::handimport;
using namespace Qt::StringLiterals;

namespace {

// Separator rules read as repeated edits, to check the single passes against.
QString collapsedSeparators(QString s)
{
    // Each pass deletes the second backslash of the first doubled pair and searches again from the
    // start, so a run of n separators takes n-1 passes to become one; three in a row become two,
    // then one.
    for (qsizetype at = s.indexOf(u"\\\\"_s); at >= 0; at = s.indexOf(u"\\\\"_s))
        s.remove(at + 1, 1);
    return s;
}

// Reference for CompactHandLine: a tab becomes the separator, blanks and hyphens drop, only ASCII
// a to z is upper-cased, and everything else stays as it is, typed backslashes included.
QString compactedByRepeatedEdits(QStringView line)
{
    QString s;
    for (const QChar c : line) {
        if (c == u'\t')
            s += u'\\';
        else if (c == u' ' || c == u'-')
            continue;
        else if (c >= u'a' && c <= u'z')
            s += c.toUpper();
        else
            s += c;
    }
    // Separators at both ends go before runs collapse; "\t\tK\t" builds "\\\\K\\" and ends as "K".
    while (!s.isEmpty() && s.front() == u'\\')
        s.remove(0, 1);
    while (!s.isEmpty() && s.back() == u'\\')
        s.chop(1);
    return collapsedSeparators(s);
}

// Reference for CardString: empty when the last character has CardValue 0, so "K:" gives nothing;
// the backslash has value 1, so "K\\" passes and keeps its final separator, since only leading
// ones are stripped.
QString cardStringByRepeatedEdits(QStringView text)
{
    if (text.isEmpty() || CardValue(text.back()) == 0)
        return {};
    QString s;
    for (const QChar c : text)
        s += CardValue(c) == 0 ? QChar(u'\\') : c;
    while (!s.isEmpty() && s.front() == u'\\')
        s.remove(0, 1);
    return collapsedSeparators(s);
}

// Every string of up to six characters over the alphabet.
QStringList allShortStrings(const QString &alphabet)
{
    // Starting from the empty string makes empty input one of the cases; each length only extends
    // the strings of the previous one, so six characters give 1 + 6 + 36 + 216 + 1296 + 7776 +
    // 46656 = 55987 strings, and four give 5461.
    QStringList all = { QString() };
    QStringList last = all;
    for (int length = 1; length <= 6; ++length) {
        QStringList longer;
        for (const QString &s : std::as_const(last))
            for (const QChar c : alphabet)
                longer.append(s + c);
        all += longer;
        last = longer;
    }
    return all;
}

} // namespace

// Data-driven QtTest slots: each name_data slot fills rows with QTest::newRow, and the slot of the
// same name runs once per row, reading the columns back with QFETCH.
class TestHandAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Suits score 18 to 15, the Danish letters E, K, D and B score 14 to 11 and T scores 10,
    // digits 2 to 9 score their face value, and the separator scores 1; the English letters, lower
    // case, 0, 1, blanks and other symbols score 0.
    void cardValue_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<int>("value");
        QTest::newRow("spades") << QChar(0x2660) << 18;
        QTest::newRow("hearts") << QChar(0x2665) << 17;
        QTest::newRow("diamonds") << QChar(0x2666) << 16;
        QTest::newRow("clubs") << QChar(0x2663) << 15;
        QTest::newRow("E ace") << QChar(u'E') << 14;
        QTest::newRow("K king") << QChar(u'K') << 13;
        QTest::newRow("D queen") << QChar(u'D') << 12;
        QTest::newRow("B jack") << QChar(u'B') << 11;
        QTest::newRow("T ten") << QChar(u'T') << 10;
        QTest::newRow("9") << QChar(u'9') << 9;
        QTest::newRow("2") << QChar(u'2') << 2;
        QTest::newRow("separator") << QChar(u'\\') << 1;
        QTest::newRow("1 is no card") << QChar(u'1') << 0;
        QTest::newRow("0 is no card") << QChar(u'0') << 0;
        QTest::newRow("English A") << QChar(u'A') << 0;
        QTest::newRow("English Q") << QChar(u'Q') << 0;
        QTest::newRow("English J") << QChar(u'J') << 0;
        QTest::newRow("lower-case k") << QChar(u'k') << 0;
        QTest::newRow("blank") << QChar(u' ') << 0;
        QTest::newRow("tab") << QChar(u'\t') << 0;
        QTest::newRow("white heart suit") << QChar(0x2661) << 0;
        QTest::newRow("NUL") << QChar(u'\0') << 0;
    }

    void cardValue()
    {
        QFETCH(QChar, c);
        QFETCH(int, value);
        QCOMPARE(CardValue(c), value);
    }

    void compactHandLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks and hyphens go") << u"A - K 5"_s << u"AK5"_s;
        QTest::newRow("a to z upper-cased") << u"akq"_s << u"AKQ"_s;
        QTest::newRow("other lower-case letters stay") << u"æøå"_s << u"æøå"_s;
        QTest::newRow("tabs at both ends go") << u"\t\tK\t"_s << u"K"_s;
        QTest::newRow("typed separators count too") << u"\\K\\\t\\5\\"_s << u"K\\5"_s;
        // Only the ASCII blank and hyphen are dropped, so the no-break space and the en dash are
        // kept.
        QTest::newRow("no-break space and en dash stay") << u"K\u00a05\u2013"_s << u"K\u00a05\u2013"_s;
        QTest::newRow("tabs only") << u"\t\t"_s << QString();
    }

    void compactHandLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(CompactHandLine(line), expected);
    }

    void translateHonours_data()
    {
        QTest::addColumn<QString>("compact");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English honours") << u"AKQJ"_s << u"EKDB"_s;
        QTest::newRow("ten") << u"109"_s << u"T9"_s;
        // A 1 counts as a ten only directly before a 0; every 0 is then dropped, so "100" gives
        // one T and a 1 after a 0 disappears.
        QTest::newRow("every zero goes") << u"100"_s << u"T"_s;
        QTest::newRow("only the 1 before a 0 is a ten") << u"110"_s << u"T"_s;
        QTest::newRow("zero before one") << u"01"_s << QString();
        QTest::newRow("Danish letters pass") << u"EKDBT"_s << u"EKDBT"_s;
    }

    void translateHonours()
    {
        QFETCH(QString, compact);
        QFETCH(QString, expected);
        QCOMPARE(TranslateHonours(compact), expected);
    }

    void analyseHandLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks dropped, A to E, 10 to T") << u"♠ A K 10 5"_s << u"♠EKT5"_s;
        QTest::newRow("leading non-cards go") << u"S: A K J 10 4 3"_s << u"EKBT43"_s;
        // Non-cards inside the line become separators rather than vanishing; in "Nord: K 9 5" the
        // D survives, and o, r and the colon collapse into one separator.
        QTest::newRow("card letters inside words survive") << u"Nord: K 9 5"_s << u"D\\K95"_s;
        QTest::newRow("E and T inside a word") << u"Vest"_s << u"E\\T"_s;
        QTest::newRow("last character no card") << u"Nord:"_s << QString();
        QTest::newRow("tab becomes the separator") << u"AK5\tQJ4"_s << u"EK5\\DB4"_s;
        QTest::newRow("runs of separators collapse") << u"K\t\t5"_s << u"K\\5"_s;
        QTest::newRow("a to z upper-cased before translation") << u"akq"_s << u"EKD"_s;
        QTest::newRow("ten") << u"10"_s << u"T"_s;
        QTest::newRow("every zero dropped") << u"100"_s << u"T"_s;
        QTest::newRow("lone 1 leaves nothing") << u"1"_s << QString();
        // After the 1 drops, the line ends in the separator, whose value of 1 lets it through the
        // last-character check.
        QTest::newRow("dropped 1 leaves a final separator") << u"K\\1"_s << u"K\\"_s;
        QTest::newRow("no-break space is a separator") << u"K\u00a05"_s << u"K\\5"_s;
        // The playing-card symbol is two UTF-16 code units, and each counts as a non-card on its
        // own.
        QTest::newRow("surrogate pair is two separators, collapsed") << u"K🂡5"_s << u"K\\5"_s;
        QTest::newRow("blanks, hyphens and tabs only") << u" - \t -\t "_s << QString();
        QTest::newRow("empty line") << QString() << QString();
        // 39 kings pass the gate; the 40th shuts it.
        QTest::newRow("39 translated characters are analysed") << QString(39, u'K') << QString(39, u'K');
        QTest::newRow("40 translated characters give an empty line") << QString(40, u'K') << QString();
        // "1 0 " is four characters as typed but one T once translated.
        QTest::newRow("gate measures the translated text") << u"1 0 "_s.repeated(39) << QString(39, u'T');
        QTest::newRow("gate counts translated tens") << u"10"_s.repeated(40) << QString();
    }

    void analyseHandLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(AnalyseHandLine(line), expected);
    }

    void singlePassesMatchRepeatedEdits()
    {
        // Every string of up to six characters is checked, with both alphabets holding the
        // separator, and the characters that are dropped, replaced or upper-cased.
        for (const QString &s : allShortStrings(u"K\\\t -a"_s))
            QCOMPARE(CompactHandLine(s), compactedByRepeatedEdits(s));
        for (const QString &s : allShortStrings(u"K\\x:"_s))
            QCOMPARE(CardString(s), cardStringByRepeatedEdits(s));
    }

    void megabyteLine()
    {
        // Each piece is eight UTF-16 units, so the line holds 1,200,001 of them, far beyond the
        // 40-character gate.
        const QString line = u"\t- 🂡\u0000K "_s.repeated(150000) + u"5"_s;
        // Long lines never pass the gate, however they are made.
        QCOMPARE(AnalyseHandLine(line), QString());
        // Each piece keeps a separator, the two halves of the surrogate pair, the NUL and the K; the
        // first separator goes as a leading one and the final 5 comes on top.
        QCOMPARE(CompactHandLine(line).size(), 150000 * 5 - 1 + 1);
    }
};

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestHandAnalysis)
#include "tst_handanalysis.moc"
