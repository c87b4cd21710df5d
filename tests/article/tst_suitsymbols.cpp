// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/suitsymbols.h"

#include <QTest>

using namespace vedholt::article;
using namespace Qt::StringLiterals;

class TestSuitSymbols : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineRule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        QTest::newRow("holding with blanks: only the first letter") << u"S E K 5 3"_s << u"♠ E K 5 3"_s;
        QTest::newRow("holding without blanks: K after the ace stays") << u"SEK53"_s << u"♠EK53"_s;
        QTest::newRow("spot digit after the letter") << u"R10"_s << u"♦10"_s;
        QTest::newRow("bids: spot digit before each letter") << u"2H 3R 4K 5S"_s << u"2♥ 3♦ 4♣ 5♠"_s;
        QTest::newRow("word starting with S stays, bid changes")
            << u"Syd spillede 4S og 3NT"_s << u"Syd spillede 4♠ og 3NT"_s;
        QTest::newRow("seat line holding V") << u"S V N Ø"_s << u"S V N Ø"_s;
        QTest::newRow("V wins over a spot after the first letter") << u"H5 V"_s << u"H5 V"_s;
        QTest::newRow("S between blanks past position 1") << u"N Ø S V"_s << u"N Ø S V"_s;
        QTest::newRow("honour after symbol and blank") << u"♠ K 5"_s << u"♠ K 5"_s;
        QTest::newRow("king right after a symbol") << u"♠K5"_s << u"♠K5"_s;
        QTest::newRow("K after the ace") << u"EK5"_s << u"EK5"_s;
        QTest::newRow("K without card mark after it, S after honour") << u"KS"_s << u"KS"_s;
        QTest::newRow("S judged after the K of the input line") << u"1KS5"_s << u"1♣S5"_s;
        QTest::newRow("king after a suit letter that becomes a sign") << u"SK5"_s << u"♠K5"_s;
        QTest::newRow("king and queen after a suit letter") << u"HKD9"_s << u"♥KD9"_s;
        QTest::newRow("king one blank after a suit letter that becomes a sign") << u"S K5"_s << u"♠ K5"_s;
        // The first K becomes a sign, so the second is the king of clubs.
        QTest::newRow("king of clubs") << u"KK5"_s << u"♣K5"_s;
        // "S" stays a letter here (the line holds V), so the K after it is a suit letter as ever.
        QTest::newRow("K after a suit letter that stays a letter") << u"SK5 V"_s << u"S♣5 V"_s;
        QTest::newRow("K two blanks after a sign") << u"♠  K5"_s << u"♠  ♣5"_s;
        QTest::newRow("K after a sign, a tab between") << u"♠\tK5"_s << u"♠\t♣5"_s;
        QTest::newRow("first S followed by a letter S") << u"SS5"_s << u"S♠5"_s;
        QTest::newRow("word in capitals") << u"SKAL"_s << u"♠KAL"_s;
        QTest::newRow("lower-case letters are no card marks") << u"Hjerter"_s << u"Hjerter"_s;
        QTest::newRow("zero is no spot digit after") << u"S0"_s << u"S0"_s;
        QTest::newRow("zero is no spot digit before") << u"10S"_s << u"10S"_s;
        QTest::newRow("letter at the end after a spot") << u"9K"_s << u"9♣"_s;
        QTest::newRow("lone letter") << u"S"_s << u"S"_s;
        QTest::newRow("letter at position 2 between blanks") << u" S 5"_s << u" S 5"_s;
        QTest::newRow("lower-case v does not protect") << u"S v"_s << u"♠ v"_s;

        QTest::newRow("letters at both ends of a line") << u"K5 4H"_s << u"♣5 4♥"_s;
        QTest::newRow("second press takes the letter after the new symbol") << u"1♣S5"_s << u"1♣♠5"_s;
        QTest::newRow("V keeps only the first letter") << u"S V 1S"_s << u"S V 1♠"_s;
        QTest::newRow("tab after the first letter is no blank") << u"S\t5 K"_s << u"S\t5 K"_s;
        QTest::newRow("no-break space is no blank") << u"S\u00a0E"_s << u"S\u00a0E"_s;
        QTest::newRow("surrogate pairs pass through between letters")
            << u"4S\U0001F0A1S5\U0001F600"_s << u"4♠\U0001F0A1♠5\U0001F600"_s;
        QTest::newRow("NUL is neither blank nor card mark") << QStringView(u"S\0"
                                                                           u"5",
            3)
                                                                   .toString()
                                                            << QStringView(u"S\0"
                                                                           u"5",
                                                                   3)
                                                                   .toString();
        QTest::newRow("empty line") << QString() << QString();
    }

    void lineRule()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        const QString result = InsertSuitSymbolsInLine(line);
        QCOMPARE(result, expected);
        QCOMPARE(result.size(), line.size());
    }

    void secondPress_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("afterTwoPresses");

        QTest::newRow("second press changes what the first left") << u"1KS5"_s << u"1♣♠5"_s;
        QTest::newRow("second press changes nothing more") << u"S K5"_s << u"♠ K5"_s;
        QTest::newRow("a king stays a king on the second press") << u"SK5"_s << u"♠K5"_s;
    }

    void secondPress()
    {
        QFETCH(QString, line);
        QFETCH(QString, afterTwoPresses);
        const QString text = line + u"\r\n"_s;
        QCOMPARE(InsertSuitSymbols(InsertSuitSymbols(text)), afterTwoPresses + u"\r\n"_s);
    }

    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty text stays empty") << QString() << QString();
        QTest::newRow("missing final break is added") << u"4S"_s << u"4♠\r\n"_s;
        QTest::newRow("final break is kept, not doubled") << u"4S\r\n"_s << u"4♠\r\n"_s;
        QTest::newRow("empty lines stay") << u"4S\r\n\r\n2H\r\n\r\n"_s << u"4♠\r\n\r\n2♥\r\n\r\n"_s;
        // Neither letter has a neighbour on its own line; the spots on the other lines do not count.
        QTest::newRow("spot on the next line is not seen") << u"S\r\n5"_s << u"S\r\n5\r\n"_s;
        QTest::newRow("spot on the previous line is not seen") << u"4\r\nS"_s << u"4\r\nS\r\n"_s;
        QTest::newRow("V on another line does not protect") << u"S V\r\nS 5"_s << u"S V\r\n♠ 5\r\n"_s;
        QTest::newRow("lone CR and LF become CR LF") << u"2H\n3R\r4K"_s << u"2♥\r\n3♦\r\n4♣\r\n"_s;
    }

    void text()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(InsertSuitSymbols(text), expected);
    }

    void longLineHoldingVIsOnePass()
    {
        // A quadratic search for "V" per position would not finish on this line.
        const qsizetype pairs = 1'000'000;
        const QString line = u"S"_s + u"1S"_s.repeated(pairs) + u"V"_s;
        const QString expected = u"S"_s + u"1♠"_s.repeated(pairs) + u"V\r\n"_s;
        QCOMPARE(InsertSuitSymbols(line), expected);
    }
};

QTEST_APPLESS_MAIN(TestSuitSymbols)
#include "tst_suitsymbols.moc"
