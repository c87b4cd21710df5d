// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The games of a file, as the choice lists them, and a file's bytes as text.

#include "deal/gamefile.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BoardSummary)

namespace vedholt::deal {
inline char *toString(const BoardSummary &summary)
{
    return QTest::toString(BoardCaption(summary));
}
} // namespace vedholt::deal

class TestGameFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boards_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<BoardSummary>>("boards");
        const QString deal = u"[Deal \"N:AKQJT98765432... - - -\"]\n"_s;
        QTest::newRow("three games, contract, dealer from the tags or the cycle")
            << u"[Board \"1\"]\n[Dealer \"S\"]\n[Vulnerable \"EW\"]\n"_s + deal + u"[Contract \"4H\"]\n\n"_s
                + u"[Board \"2\"]\n"_s + deal
                + u"[Contract \"?\"]\n\r\n[Board \"17\"]\n[Vulnerable \"All\"]\n"_s + deal
            << QList<BoardSummary> { { 1, u"S/ØV"_s, u"4H"_s }, { 2, u"Ø/NS"_s, QString() },
                   { 17, u"N/Alle"_s, QString() } };
        QTest::newRow("a game without deal or board is no choice")
            << u"[Board \"3\"]\n\n[Event \"x\"]\n"_s + deal + u"\n[Board \"4\"]\n"_s + deal
            << QList<BoardSummary> { { 4, u"V/Alle"_s, QString() } };
        QTest::newRow("no portable notation") << u"md|1SAK,,,|ah|Board 2|"_s << QList<BoardSummary> {};
    }

    void boards()
    {
        QFETCH(QString, text);
        QFETCH(QList<BoardSummary>, boards);
        QCOMPARE(BoardsInFile(text), boards);
    }

    void caption()
    {
        QCOMPARE(BoardCaption({ 7, u"S/Alle"_s, u"4HX"_s }), u"Spil 7   S/Alle   4HX"_s);
        QCOMPARE(BoardCaption({ 2, u"Ø/NS"_s, QString() }), u"Spil 2   Ø/NS"_s);
    }

    void fileText()
    {
        QCOMPARE(GameFileText("[Event \"K\xc3\xb8ge\"]"), u"[Event \"Køge\"]"_s);
        QCOMPARE(GameFileText("[Event \"K\xf8ge\"]"), u"[Event \"Køge\"]"_s); // Latin-1
    }
};

QTEST_GUILESS_MAIN(TestGameFile)
#include "tst_gamefile.moc"
