// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The deal page's table of which fields each form fills or empties, held against what the readers
// really give: a page full of the deal shown before is pasted over with a text that gives all a form
// can give, and with one that gives as little as it can; every field must then be what the table
// says, so that nothing of the earlier deal stays beside the new one.

#include "formats/exampledeal.h"

#include "formats/dealforms.h"
#include "formats/pagefields.h"

#include <QTest>

using namespace vedholt::deal;
using namespace vedholt::formats;
using namespace vedholt::testing;
using namespace Qt::StringLiterals;

namespace {

const QString earlier = u"tidligere spil"_s;

DealFields earlierPage()
{
    DealFields page;
    for (int edit = DealFields::First; edit <= DealFields::Last; ++edit)
        page[edit] = earlier;
    page.auction = earlier;
    page.lead = earlier;
    return page;
}

// The page after the paste, as the window writes it.
DealFields pasted(const QString &text)
{
    const ClipboardDealReading change = PageChange(ReadClipboardDeal(text, std::nullopt));
    DealFields page = earlierPage();
    for (const FieldAssignment &assignment : change.fields)
        page[assignment.edit] = assignment.text;
    if (change.auction)
        page.auction = *change.auction;
    if (change.lead)
        page.lead = *change.lead;
    return page;
}

QStringList valuesOf(const DealFields &page, PageField field)
{
    if (field == PageField::Auction)
        return { page.auction };
    if (field == PageField::Lead)
        return { page.lead };
    QStringList values;
    const EditRange edits = EditsOf(field);
    for (int edit = edits.first; edit <= edits.last; ++edit)
        values << page[edit];
    return values;
}

const QString pbnGame = u"[Event \"Klubaften\"]\n[Date \"2026.11.21\"]\n[Board \"14\"]\n[West \"Vera\"]\n"
                        u"[North \"Niels\"]\n[East \"Ole\"]\n[South \"Sofie\"]\n[Dealer \"E\"]\n"
                        u"[Vulnerable \"None\"]\n[Deal \""_s
    + examplePbnDeal + u"\"]\n[Auction \"E\"]\n1H Pass 2H AP\n[Play \"S\"]\nS2 - - -\n"_s;
const QString linRecord = u"pn|Sofie,Vera,Niels,Ole|md|4"_s + exampleLinDeal
    + u"|sv|o|ah|Board 14|vg|Klubaften,Runde 1|mb|1H|mb|p|mb|2H|mb|p|mb|p|mb|p|pc|S2|"_s;
const QString copiedDeal = u"14\nØst / -\n♠ KD5\n♥ E843\n♦ T72\n♣ K96\n♠ BT94\n♥\n♦ EK53\n♣ D8543\n♠ 873\n"
                           u"♥ KDBT62\n♦ D9\n♣ E7\n♠ E62\n♥ 975\n♦ B864\n♣ BT2\nD 22.08.2021\n"_s;

} // namespace

Q_DECLARE_METATYPE(DealSource)

class TestPageFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsAsTheTableSays_data()
    {
        QTest::addColumn<DealSource>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("givesAll"); // all the form can give, or as little as it can

        QTest::newRow("PBN game with every tag") << DealSource::Pbn << pbnGame << true;
        QTest::newRow("PBN game of a Deal tag alone")
            << DealSource::Pbn << u"[Deal \""_s + examplePbnDeal + u"\"]\n"_s << false;
        QTest::newRow("LIN record with every key") << DealSource::Lin << linRecord << true;
        QTest::newRow("LIN record of md| alone")
            << DealSource::Lin << u"md|"_s + exampleLinDeal + u"|"_s << false;
        QTest::newRow("hand viewer address carrying the record")
            << DealSource::HandViewer
            << u"https://example.org/v?lin="_s + QString(linRecord).replace(u' ', u"%20"_s) << true;
        QTest::newRow("hand viewer address of two hands")
            << DealSource::HandViewer << u"https://example.org/v?n=skq5ha843dt72ck96&s=sa62h975dj864cjt2"_s
            << false;
        QTest::newRow("deal string") << DealSource::DealString << examplePbnDeal << true;
        QTest::newRow("dealer's hands, two of them")
            << DealSource::DealString << u"n KQ5.A843.T72.K96 s A62.975.J864.JT2"_s << false;
        QTest::newRow("copied text of nineteen lines") << DealSource::CopiedText << copiedDeal << true;
        QTest::newRow("copied text of a board and a dealer line")
            << DealSource::CopiedText << u"7\nNord / -\n"_s << false;
    }

    void fieldsAsTheTableSays()
    {
        QFETCH(DealSource, source);
        QFETCH(QString, text);
        QFETCH(bool, givesAll);
        const ClipboardDealReading reading = ReadClipboardDeal(text, std::nullopt);
        QVERIFY(!reading.message());
        QCOMPARE(reading.source, source);

        const DealFields page = pasted(text);
        for (const PageFieldFates &row : FieldFates) {
            const QStringList values = valuesOf(page, row.field);
            const QString label = row.label.toString();
            const auto all = [&](auto test) { return std::all_of(values.begin(), values.end(), test); };
            const auto isEarlier = [](const QString &value) { return value == earlier; };
            const auto isEmpty = [](const QString &value) { return value.isEmpty(); };
            const auto isNew = [](const QString &value) { return !value.isEmpty() && value != earlier; };
            switch (row.fates[static_cast<std::size_t>(source)]) {
            case FieldFate::Filled:
                QVERIFY2(all([&](const QString &value) { return !isEarlier(value); }), qPrintable(label));
                QVERIFY2(!givesAll || all(isNew), qPrintable(label));
                break;
            case FieldFate::FilledOrEmptied:
                QVERIFY2(givesAll ? all(isNew) : all(isEmpty), qPrintable(label));
                break;
            case FieldFate::Emptied:
                QVERIFY2(all(isEmpty), qPrintable(label));
                break;
            case FieldFate::FilledOrKept:
                // The short text reaches the board and the dealer only; the fields after them stay.
                QVERIFY2(givesAll ? all(isNew) : all([&](const QString &value) { return !isEmpty(value); }),
                    qPrintable(label));
                if (!givesAll && row.field >= PageField::Holdings)
                    QVERIFY2(all(isEarlier), qPrintable(label));
                break;
            case FieldFate::Kept:
                QVERIFY2(all(isEarlier), qPrintable(label));
                break;
            }
        }
    }

    // A deal copied as text that gives no field is no deal: even "Melding" and "Udspil" stay.
    void copiedTextOfNothingChangesNothing() { QCOMPARE(pasted(u" \r\n\t\r\n"_s), earlierPage()); }

    // A deal that cannot be used changes nothing at all.
    void refusedDealChangesNothing()
    {
        QCOMPARE(pasted(u"[Deal \"N:AKQ.JT9.8765.432 AKQ.JT9.8765.432 - -\"]"_s), earlierPage());
    }
};

QTEST_APPLESS_MAIN(TestPageFields)
#include "tst_pagefields.moc"
