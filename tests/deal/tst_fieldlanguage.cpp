// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal page's fields in the window's language: the document's Danish texts as each language shows
// them, and what a writer of the language types, in the Danish form the document keeps.

#include "deal/dealdocument.h"
#include "deal/fieldlanguage.h"

#include <QTest>

using namespace vedholt::deal;
using namespace Qt::StringLiterals;

// Registered so that QTest::addColumn and QFETCH can carry these two enums as row data.
Q_DECLARE_METATYPE(vedholt::deal::PageField)
Q_DECLARE_METATYPE(vedholt::deal::Language)

class TestFieldLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The Danish texts a paste, a file or the deal history put in the document, shown in a language,
    // and read back from the field as the same Danish texts.
    void shownAndReadBack_data()
    {
        QTest::addColumn<PageField>("field");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("danish");
        QTest::addColumn<QString>("shown");
        // Each row pushes its values in the order of the four columns above, so every row gets a
        // name, a field kind, a language and the two texts in that order.
        const auto row
            = [](const char *name, PageField field, Language language, const QString &danish,
                  const QString &shown) { QTest::newRow(name) << field << language << danish << shown; };
        // Danish E, D and B become A, Q and J; K and the digits are the same in both languages.
        row("English ranks", PageField::Holding, Language::English, u"ED96"_s, u"AQ96"_s);
        row("every rank in English", PageField::Holding, Language::English, u"EKDBT98765432"_s,
            u"AKQJT98765432"_s);
        // The Swedish jack takes two letters, so reading "KKnT2" back must take Kn as one jack,
        // not as a second king.
        row("the Swedish jack is Kn", PageField::Holding, Language::Swedish, u"KBT2"_s, u"KKnT2"_s);
        // Here K and Kn stand side by side, so "EKKn" must split as king then jack.
        row("the Norwegian king before the jack", PageField::Holding, Language::Norwegian, u"EKB"_s,
            u"EKKn"_s);
        // French uses R for the king and V for the jack, so D is the only Danish rank letter kept.
        row("French ranks", PageField::Holding, Language::French, u"EKDB"_s, u"ARDV"_s);
        row("German ranks", PageField::Holding, Language::German, u"EKDB7"_s, u"AKDB7"_s);
        // Case survives both ways: "ed9" shows as "aq9" and reads back as "ed9".
        row("a small letter stays small", PageField::Holding, Language::English, u"ed9"_s, u"aq9"_s);
        row("a void", PageField::Holding, Language::English, u"-"_s, u"-"_s);
        row("the ten as 10", PageField::Holding, Language::Spanish, u"E109"_s, u"A109"_s);
        // X is no rank in either language, so it passes unchanged while the E beside it is
        // changed.
        row("a letter that is no rank stays", PageField::Holding, Language::English, u"EX"_s, u"AX"_s);
        // The dealer letter and the zone word on either side of the slash are each changed on
        // their own.
        row("dealer and zone in English", PageField::DealerVulnerability, Language::English, u"V/Ingen"_s,
            u"W/None"_s);
        row("dealer and zone in German", PageField::DealerVulnerability, Language::German, u"Ø/ØV"_s,
            u"O/OW"_s);
        // French O is west, while German O two rows up is east, so a letter's meaning depends on
        // the language given.
        row("dealer and zone in French", PageField::DealerVulnerability, Language::French, u"V/Alle"_s,
            u"O/Tous"_s);
        // Without a slash the whole text is read as the zone.
        row("the zone alone in Spanish", PageField::DealerVulnerability, Language::Spanish, u"Alle"_s,
            u"Todos"_s);
        row("dealer and zone that are no words stay", PageField::DealerVulnerability, Language::English,
            u"X/Nogle"_s, u"X/Nogle"_s);
        // Each call is changed by itself: pas to Pass, D to Dbl, UT to NT, while levels and suit
        // signs stay.
        row("the auction in English", PageField::Auction, Language::English,
            u"2♥ pas pas D pas 3UT pas pas pas"_s, u"2♥ Pass Pass Dbl Pass 3NT Pass Pass Pass"_s);
        row("the auction in French, redoubled", PageField::Auction, Language::French, u"1♠ D Rd"_s,
            u"1♠ X XX"_s);
        // The comma and the run of two blanks come out exactly as they went in.
        row("the auction keeps its commas and blanks", PageField::Auction, Language::German, u"1UT,  pas"_s,
            u"1SA,  Passe"_s);
        row("a word that is no call stays", PageField::Auction, Language::English, u"1UT hmm"_s,
            u"1NT hmm"_s);
        // A lead keeps its suit sign; only the rank letter after it is changed.
        row("the lead in French", PageField::Lead, Language::French, u"♠B"_s, u"♠V"_s);
        row("the Swedish lead", PageField::Lead, Language::Swedish, u"♥B"_s, u"♥Kn"_s);
        row("a lead that is no card stays", PageField::Lead, Language::English, u"xx"_s, u"xx"_s);
        row("the event in any language", PageField::Other, Language::English, u"DM for hold"_s,
            u"DM for hold"_s);
        // Danish is the document's own form: the fields hold its texts word for word.
        row("Danish lead as typed", PageField::Lead, Language::Danish, u"r3"_s, u"r3"_s);
        // With Danish as the language nothing is changed, even forms such as p and 1h that English
        // reads as calls.
        row("Danish auction as typed", PageField::Auction, Language::Danish, u"1k p 1h"_s, u"1k p 1h"_s);
        row("Danish holding as typed", PageField::Holding, Language::Danish, u"e d 9"_s, u"e d 9"_s);
    }

    // Each row is checked both ways, so every text here must survive FieldInLanguage and then
    // FieldInDanish unchanged.
    void shownAndReadBack()
    {
        QFETCH(PageField, field);
        QFETCH(Language, language);
        QFETCH(QString, danish);
        QFETCH(QString, shown);
        QCOMPARE(FieldInLanguage(field, danish, language), shown);
        QCOMPARE(FieldInDanish(field, shown, language), danish);
    }

    // What a writer of the language types, in the document's Danish form: the language's own letters
    // and words first, then those every language takes.
    void typedInTheLanguage_data()
    {
        QTest::addColumn<PageField>("field");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("danish");
        const auto row
            = [](const char *name, PageField field, Language language, const QString &typed,
                  const QString &danish) { QTest::newRow(name) << field << language << typed << danish; };
        row("English letters", PageField::Holding, Language::English, u"AQJ96"_s, u"EDB96"_s);
        // E is no English rank, so it is kept as the Danish ace it already is.
        row("a Danish letter in English is kept", PageField::Holding, Language::English, u"E9"_s, u"E9"_s);
        row("the French king", PageField::Holding, Language::French, u"R96"_s, u"K96"_s);
        // Lower case is kept: e stays e, and kn, the Swedish jack, becomes b.
        row("the Swedish jack in small letters", PageField::Holding, Language::Swedish, u"ekn"_s, u"eb"_s);
        row("the zone in small letters", PageField::DealerVulnerability, Language::English, u"w/none"_s,
            u"V/Ingen"_s);
        row("the German east", PageField::DealerVulnerability, Language::German, u"O/Keiner"_s, u"Ø/Ingen"_s);
        // The same O that is east in German is west in French, so here it becomes V.
        row("the French west", PageField::DealerVulnerability, Language::French, u"O/Personne"_s,
            u"V/Ingen"_s);
        // English suit letters after a level become signs, p becomes pas and x the Danish D.
        row("letters for a suit", PageField::Auction, Language::English, u"1h p 2c x"_s, u"1♥ pas 2♣ D"_s);
        // German K is Karo, so k3 becomes ♦3: the language's own letters are tried before those
        // every language takes.
        row("the German K is Karo", PageField::Lead, Language::German, u"k3"_s, u"♦3"_s);
        row("the Danish K is klør", PageField::Lead, Language::Danish, u"k3"_s, u"k3"_s);
    }

    void typedInTheLanguage()
    {
        QFETCH(PageField, field);
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, danish);
        // Only the reading way is checked, since typed forms such as "w/none" differ from what
        // FieldInLanguage shows.
        QCOMPARE(FieldInDanish(field, typed, language), danish);
    }

    void kindOfField()
    {
        // The numbers on each side of 32/33 and 37/38 fix where a field's kind changes.
        QCOMPARE(PageFieldOf(17), PageField::Holding);
        QCOMPARE(PageFieldOf(32), PageField::Holding);
        QCOMPARE(PageFieldOf(33), PageField::Other);
        QCOMPARE(PageFieldOf(37), PageField::Other);
        QCOMPARE(PageFieldOf(38), PageField::DealerVulnerability);
    }

    // The document keeps the Danish form, so it reads its fields in Danish letters whatever the
    // language its messages are in: "K3" stays the ♣3 in German.
    void documentReadsDanishInAnyLanguage()
    {
        DealDocument document;
        // Set in Danish letters, where K is clubs; the language is changed only afterwards.
        document.setLead(u"K3"_s);
        document.setAuction(u"1K pas"_s);
        document.setLanguage(Language::German);
        QVERIFY(document.reading().lead);
        // Though German reads K as diamonds, the document still reads its lead as a club.
        QCOMPARE(document.reading().lead->suit, Suit::Clubs);
        QCOMPARE(document.reading().calls.size(), 2);
        QCOMPARE(document.reading().calls.front().strain, Strain::Clubs);
        // The reading reports the language set, while its contents stay read in Danish.
        QCOMPARE(document.reading().language, Language::German);
    }
};

// Runs the tests without a GUI application; none of them draws anything.
QTEST_GUILESS_MAIN(TestFieldLanguage)
#include "tst_fieldlanguage.moc"
