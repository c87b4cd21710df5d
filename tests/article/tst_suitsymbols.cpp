// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/suitsymbols.h"

#include <QTest>

using namespace vedholt::article;
using vedholt::deal::Language;
using namespace Qt::StringLiterals;

// Tests InsertSuitSymbolsInLine, which turns a capital suit letter into its sign when its
// neighbours show it is a suit, and InsertSuitSymbols, which does so for each line of a text; rows
// without a language use the default, whose letters here are S, H, R and K.
class TestSuitSymbols : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A letter changes when a spot digit from 1 to 9 stands directly next to it, and the line's
    // first letter also when a blank or an honour follows it; a capital V on the line keeps that
    // first letter, and a K right after the ace, a sign or a letter that becomes a sign is a king.
    void lineRule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        // Only the first letter is judged by the blank after it; E and K have blanks on both sides
        // and no spot touching them, so they stay.
        QTest::newRow("holding with blanks: only the first letter") << u"S E K 5 3"_s << u"♠ E K 5 3"_s;
        QTest::newRow("holding without blanks: K after the ace stays") << u"SEK53"_s << u"♠EK53"_s;
        // The 1 of 10 is a spot directly after R.
        QTest::newRow("spot digit after the letter") << u"R10"_s << u"♦10"_s;
        QTest::newRow("bids: spot digit before each letter") << u"2H 3R 4K 5S"_s << u"2♥ 3♦ 4♣ 5♠"_s;
        // S followed by a lower-case y has no card beside it, so the word stays.
        QTest::newRow("word starting with S stays, bid changes")
            << u"Syd spillede 4S og 3NT"_s << u"Syd spillede 4♠ og 3NT"_s;
        QTest::newRow("seat line holding V") << u"S V N Ø"_s << u"S V N Ø"_s;
        // H has the spot 5 right after it, yet the V still keeps it a letter.
        QTest::newRow("V wins over a spot after the first letter") << u"H5 V"_s << u"H5 V"_s;
        // Only the first position takes the blank rule; this S is fourth.
        QTest::newRow("S between blanks past position 1") << u"N Ø S V"_s << u"N Ø S V"_s;
        QTest::newRow("honour after symbol and blank") << u"♠ K 5"_s << u"♠ K 5"_s;
        QTest::newRow("king right after a symbol") << u"♠K5"_s << u"♠K5"_s;
        QTest::newRow("K after the ace") << u"EK5"_s << u"EK5"_s;
        QTest::newRow("K without card mark after it, S after honour") << u"KS"_s << u"KS"_s;
        // Each letter is judged against the input line, so S sees the K that stood before it as an
        // honour and stays, though that K becomes ♣; a second call then changes it, as secondPress
        // shows.
        QTest::newRow("S judged after the K of the input line") << u"1KS5"_s << u"1♣S5"_s;
        QTest::newRow("king after a suit letter that becomes a sign") << u"SK5"_s << u"♠K5"_s;
        QTest::newRow("king and queen after a suit letter") << u"HKD9"_s << u"♥KD9"_s;
        QTest::newRow("king one blank after a suit letter that becomes a sign") << u"S K5"_s << u"♠ K5"_s;
        // The first K becomes a sign, so the second is the king of clubs.
        QTest::newRow("king of clubs") << u"KK5"_s << u"♣K5"_s;
        // "S" stays a letter here (the line holds V), so the K after it is a suit letter as ever.
        QTest::newRow("K after a suit letter that stays a letter") << u"SK5 V"_s << u"S♣5 V"_s;
        // Only one blank may stand between a sign and a king; with two, K is judged as a suit
        // letter and the 5 after it makes it clubs.
        QTest::newRow("K two blanks after a sign") << u"♠  K5"_s << u"♠  ♣5"_s;
        QTest::newRow("K after a sign, a tab between") << u"♠\tK5"_s << u"♠\t♣5"_s;
        // The first S is followed by a suit letter, neither a blank nor an honour, so it stays;
        // the second has the 5 after it.
        QTest::newRow("first S followed by a letter S") << u"SS5"_s << u"S♠5"_s;
        QTest::newRow("word in capitals") << u"SKAL"_s << u"♠KAL"_s;
        QTest::newRow("lower-case letters are no card marks") << u"Hjerter"_s << u"Hjerter"_s;
        // 0 is not a spot, whether it comes after the letter or, as in 10, before it.
        QTest::newRow("zero is no spot digit after") << u"S0"_s << u"S0"_s;
        QTest::newRow("zero is no spot digit before") << u"10S"_s << u"10S"_s;
        QTest::newRow("letter at the end after a spot") << u"9K"_s << u"9♣"_s;
        QTest::newRow("lone letter") << u"S"_s << u"S"_s;
        // A leading blank takes the S off the first position.
        QTest::newRow("letter at position 2 between blanks") << u" S 5"_s << u" S 5"_s;
        // Only a capital V protects, so the blank after S changes it.
        QTest::newRow("lower-case v does not protect") << u"S v"_s << u"♠ v"_s;

        QTest::newRow("letters at both ends of a line") << u"K5 4H"_s << u"♣5 4♥"_s;
        QTest::newRow("second press takes the letter after the new symbol") << u"1♣S5"_s << u"1♣♠5"_s;
        // V protects only the line's first letter; the bid 1S still changes.
        QTest::newRow("V keeps only the first letter") << u"S V 1S"_s << u"S V 1♠"_s;
        QTest::newRow("tab after the first letter is no blank") << u"S\t5 K"_s << u"S\t5 K"_s;
        QTest::newRow("no-break space is no blank") << u"S\u00a0E"_s << u"S\u00a0E"_s;
        // The surrogate units on either side of the second S are neither blanks nor card marks,
        // and each pair is copied as it stands.
        QTest::newRow("surrogate pairs pass through between letters")
            << u"4S\U0001F0A1S5\U0001F600"_s << u"4♠\U0001F0A1♠5\U0001F600"_s;
        // Built from a QStringView with an explicit size of 3 so the literal is not cut at the
        // NUL; the same string is the expected value.
        QTest::newRow("NUL is neither blank nor card mark") << QStringView(u"S\0"
                                                                           u"5",
            3)
                                                                   .toString()
                                                            << QStringView(u"S\0"
                                                                           u"5",
                                                                   3)
                                                                   .toString();
        QTest::newRow("empty line") << QString() << QString();

        // A lone letter is a suit only at the start of a line (or beside a card): inside a line "S"
        // between blanks stays a letter, so the K after it is clubs.
        QTest::newRow("S and a blank inside a line: S stays, K is clubs")
            << u"Han har S K5"_s << u"Han har S ♣5"_s;
    }

    // Each suit letter and each sign is one UTF-16 code unit, so a replacement never changes the
    // line's size, which the second compare holds.
    void lineRule()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        const QString result = InsertSuitSymbolsInLine(line);
        QCOMPARE(result, expected);
        QCOMPARE(result.size(), line.size());
    }

    // Each language's letters: its suits, its honours, the words of its prose and its calls. Danish,
    // the editor's own, is the table above; its rows here are the king after a suit's name and the
    // redouble written in prose.
    void languages_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        using enum Language;

        // In Danish a K one blank after a suit's full name is the king.
        QTest::newRow("da: king after a suit word and a blank")
            << Danish << u"hjerter KD9"_s << u"hjerter KD9"_s;
        QTest::newRow("da: king of spades after its word") << Danish << u"spar K5"_s << u"spar K5"_s;
        QTest::newRow("da: suit word with a capital")
            << Danish << u"Spar K5 og klør KB3"_s << u"Spar K5 og klør KB3"_s;
        QTest::newRow("da: suit word without a blank") << Danish << u"ruderK5"_s << u"ruderK5"_s;
        // With two blanks the name is too far away, and K is judged by the 5 after it.
        QTest::newRow("da: two blanks after a suit word: K is clubs")
            << Danish << u"ruder  K5"_s << u"ruder  ♣5"_s;
        // The name must be a whole word: "ekspar" is not "spar".
        QTest::newRow("da: a word ending in a suit's name is none")
            << Danish << u"ekspar K5"_s << u"ekspar ♣5"_s;
        // RD stays a redouble when each side is a call or the line's end and at least one side is
        // a call; otherwise R is diamonds and D the queen after it, as the next rows show.
        QTest::newRow("da: redouble between calls") << Danish << u"1UT D RD pas"_s << u"1UT D RD pas"_s;
        QTest::newRow("da: redouble between bids in letters") << Danish << u"2H D RD 2S"_s << u"2♥ D RD 2♠"_s;
        QTest::newRow("da: redouble ending the line after a double")
            << Danish << u"1♥ D RD"_s << u"1♥ D RD"_s;
        QTest::newRow("da: redouble opening the line before a pass")
            << Danish << u"RD pas pas"_s << u"RD pas pas"_s;
        QTest::newRow("da: RD led is the queen of diamonds")
            << Danish << u"Vest spillede RD ud"_s << u"Vest spillede ♦D ud"_s;
        // A double before RD does not save it when prose follows.
        QTest::newRow("da: RD before a word of prose")
            << Danish << u"1UT D RD og pas"_s << u"1UT D ♦D og pas"_s;
        // Neither side is a call, so R becomes diamonds.
        QTest::newRow("da: RD alone on its line") << Danish << u"RD"_s << u"♦D"_s;

        // The Swedish jack Kn counts as one honour after D, and 105 ends the holding.
        QTest::newRow("sv: holding with the jack Kn") << Swedish << u"SEKDKn105"_s << u"♠EKDKn105"_s;
        QTest::newRow("sv: Kn in prose stays")
            << Swedish << u"Kn var bäst, han spelade Kn"_s << u"Kn var bäst, han spelade Kn"_s;
        QTest::newRow("sv: jack after a suit letter and a blank") << Swedish << u"S Kn5"_s << u"♠ Kn5"_s;
        QTest::newRow("sv: bids in Swedish letters") << Swedish << u"2H 3R 4K 5S"_s << u"2♥ 3♦ 4♣ 5♠"_s;
        QTest::newRow("sv: king after a suit word")
            << Swedish << u"hjärter KD9, klöver K5"_s << u"hjärter KD9, klöver K5"_s;
        QTest::newRow("sv: redouble RD between calls") << Swedish << u"1NT D RD pass"_s << u"1NT D RD pass"_s;
        QTest::newRow("sv: seat line holding V") << Swedish << u"S V N Ö"_s << u"S V N Ö"_s;
        // Swedish has no card B, so S followed by B gets neither the honour nor the blank rule.
        QTest::newRow("sv: the Danish B is no card") << Swedish << u"SB"_s << u"SB"_s;

        QTest::newRow("nb: king after a suit word")
            << Norwegian << u"spar K5, kløver KD"_s << u"spar K5, kløver KD"_s;
        // Kn after a sign is the jack, and R before Kn becomes diamonds.
        QTest::newRow("nb: Kn after a sign") << Norwegian << u"♠Kn5 og RKn"_s << u"♠Kn5 og ♦Kn"_s;

        QTest::newRow("en: holding and bids") << English << u"SAKQ5 4H 3D 2C 1S"_s << u"♠AKQ5 4♥ 3♦ 2♣ 1♠"_s;
        QTest::newRow("en: diamonds before the queen") << English << u"DQ10"_s << u"♦Q10"_s;
        QTest::newRow("en: ace and king stay") << English << u"♦ AK53"_s << u"♦ AK53"_s;
        QTest::newRow("en: Dbl and Rdbl in prose stay")
            << English << u"1NT Dbl Rdbl Pass"_s << u"1NT Dbl Rdbl Pass"_s;
        // A lone D before Pass is a double, not diamonds.
        QTest::newRow("en: a double opening a line before a pass") << English << u"D Pass"_s << u"D Pass"_s;
        QTest::newRow("en: the Danish K and R are no suits") << English << u"4K R10"_s << u"4K R10"_s;
        // In English the seat letter W takes the place of the Danish V.
        QTest::newRow("en: seat line holding W") << English << u"S W N E"_s << u"S W N E"_s;
        QTest::newRow("en: seat word stays, bid changes")
            << English << u"South played 4S"_s << u"South played 4♠"_s;

        // K is both Karo and König: a suit where its neighbours show a suit, the king after a suit's
        // sign, letter or name, as the Danish K is both klør and konge.
        QTest::newRow("de: suits P C K T") << German << u"4P 3C 2K 1T"_s << u"4♠ 3♥ 2♦ 1♣"_s;
        QTest::newRow("de: K before a spot is Karo") << German << u"K5"_s << u"♦5"_s;
        QTest::newRow("de: K after a sign is König") << German << u"PK5 CKD9"_s << u"♠K5 ♥KD9"_s;
        // The first K becomes Karo; the second follows a letter that becomes a sign, so it is
        // König.
        QTest::newRow("de: Karo then König") << German << u"KK5"_s << u"♦K5"_s;
        QTest::newRow("de: König after a suit word")
            << German << u"Karo K5, Treff KB"_s << u"Karo K5, Treff KB"_s;
        QTest::newRow("de: Pik and Treff in prose stay")
            << German << u"Pik ist Trumpf"_s << u"Pik ist Trumpf"_s;
        QTest::newRow("de: ace and king stay") << German << u"♦ AK53"_s << u"♦ AK53"_s;
        QTest::newRow("de: calls and notrump stay")
            << German << u"1SA X XX Passe 3SA"_s << u"1SA X XX Passe 3SA"_s;

        QTest::newRow("fr: suits P C K T") << French << u"4C 3K 2T 1P"_s << u"4♥ 3♦ 2♣ 1♠"_s;
        // V here is a card, so it does not keep the first P from becoming ♠.
        QTest::newRow("fr: holding with the roi and valet") << French << u"PARDV5"_s << u"♠ARDV5"_s;
        // R after K is an honour, so K before it is carreau.
        QTest::newRow("fr: K is carreau before the roi") << French << u"KR10"_s << u"♦R10"_s;
        QTest::newRow("fr: ace and roi stay") << French << u"♦ AR53"_s << u"♦ AR53"_s;
        QTest::newRow("fr: prose and calls stay")
            << French << u"C'est Passe, Personne"_s << u"C'est Passe, Personne"_s;

        QTest::newRow("es: suits P C D T") << Spanish << u"4C 3D 2T 1P"_s << u"4♥ 3♦ 2♣ 1♠"_s;
        QTest::newRow("es: diamonds before the queen") << Spanish << u"DQJ"_s << u"♦QJ"_s;
        QTest::newRow("es: calls and notrump stay")
            << Spanish << u"1ST Doblo Redoblo Paso 3ST"_s << u"1ST Doblo Redoblo Paso 3ST"_s;
        QTest::newRow("es: a double opening a line before a pass") << Spanish << u"D Paso"_s << u"D Paso"_s;
    }

    // The line function and the text function must agree, the text function also ending the line
    // with CR LF.
    void languages()
    {
        QFETCH(Language, language);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        const QString result = InsertSuitSymbolsInLine(line, language);
        QCOMPARE(result, expected);
        QCOMPARE(InsertSuitSymbols(line, language), expected + u"\r\n"_s);
    }

    void secondPress_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("afterTwoPresses");

        // First call: 1♣S5; second: the S now follows a sign and has the 5 after it.
        QTest::newRow("second press changes what the first left") << u"1KS5"_s << u"1♣♠5"_s;
        QTest::newRow("second press changes nothing more") << u"S K5"_s << u"♠ K5"_s;
        // After the first call the K follows ♠ and stays a king on the second.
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

        // An empty text has no line and so gets no CR LF.
        QTest::newRow("empty text stays empty") << QString() << QString();
        QTest::newRow("missing final break is added") << u"4S"_s << u"4♠\r\n"_s;
        // A final CR LF is not read as starting one more empty line.
        QTest::newRow("final break is kept, not doubled") << u"4S\r\n"_s << u"4♠\r\n"_s;
        QTest::newRow("empty lines stay") << u"4S\r\n\r\n2H\r\n\r\n"_s << u"4♠\r\n\r\n2♥\r\n\r\n"_s;
        // Neither letter has a neighbour on its own line; the spots on the other lines do not count.
        QTest::newRow("spot on the next line is not seen") << u"S\r\n5"_s << u"S\r\n5\r\n"_s;
        QTest::newRow("spot on the previous line is not seen") << u"4\r\nS"_s << u"4\r\nS\r\n"_s;
        // The V protects only the first letter of its own line.
        QTest::newRow("V on another line does not protect") << u"S V\r\nS 5"_s << u"S V\r\n♠ 5\r\n"_s;
        // Each lone LF or CR is one break, written as CR LF, and the last line gets its CR LF too.
        QTest::newRow("lone CR and LF become CR LF") << u"2H\n3R\r4K"_s << u"2♥\r\n3♦\r\n4♣\r\n"_s;
    }

    void text()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(InsertSuitSymbols(text), expected);
    }

    // Each letter looks at its neighbouring words and at most a suit's name before it: a search that
    // ran to the line's ends from every letter would not finish on these lines.
    void longLinesOfWordsAreOnePass_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        const qsizetype many = 300'000;
        // Every RD has RD on both sides, so each counts as a call for its neighbours and all stay.
        const QString redoubles = u"RD "_s.repeated(many);
        QTest::newRow("redoubles between redoubles") << redoubles << redoubles;
        // 300000 blanks on each side: the neighbouring call is found across any number of blanks.
        const QString farApart
            = u"1UT D"_s + u" "_s.repeated(many) + u"RD"_s + u" "_s.repeated(many) + u"pas"_s;
        QTest::newRow("a redouble between calls far apart") << farApart << farApart;
        // Each K follows a suit name and one blank, so all stay kings.
        const QString kings = u"hjerter K5 spar KD "_s.repeated(many);
        QTest::newRow("kings after suit names") << kings << kings;
        // A word that long is no call: the R before the queen is diamonds.
        QTest::newRow("a word as long as the line after a suit letter")
            << u"R"_s + u"D"_s.repeated(many) << u"♦"_s + u"D"_s.repeated(many);
    }

    void longLinesOfWordsAreOnePass()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(InsertSuitSymbols(line), expected + u"\r\n"_s);
    }

    // The V at the very end keeps the first S, while each 1S has a spot before it and becomes 1♠
    // wherever it stands.
    void longLineHoldingVIsOnePass()
    {
        // A quadratic search for "V" per position would not finish on this line.
        const qsizetype pairs = 1'000'000;
        const QString line = u"S"_s + u"1S"_s.repeated(pairs) + u"V"_s;
        const QString expected = u"S"_s + u"1♠"_s.repeated(pairs) + u"V\r\n"_s;
        QCOMPARE(InsertSuitSymbols(line), expected);
    }
};

// Builds main without an application object.
QTEST_APPLESS_MAIN(TestSuitSymbols)
#include "tst_suitsymbols.moc"
