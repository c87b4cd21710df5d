// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealfields.h"

#include <QTest>

#include <climits>
#include <stdexcept>

using namespace vedholt::deal;

class TestDealFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEditNumberHasItsOwnText()
    {
        DealFields fields;
        // Each slot gets a text unique to its number. If two numbers shared a slot, the later
        // write would overwrite the earlier and the comparison would fail.
        for (int edit = DealFields::First; edit <= DealFields::Last; ++edit)
            fields[edit] = QString::number(edit);
        // A const reference makes the comparison go through the const operator[].
        const DealFields &readOnly = fields;
        for (int edit = DealFields::First; edit <= DealFields::Last; ++edit)
            QCOMPARE(readOnly[edit], QString::number(edit));
    }

    void equalityLooksAtEveryField()
    {
        for (int edit = DealFields::First; edit <= DealFields::Last; ++edit) {
            // A fresh DealFields for each number means only one field differs from the default.
            DealFields changed;
            changed[edit] = QStringLiteral("x");
            // The failure message names the edit number that == missed.
            QVERIFY2(!(changed == DealFields()), qPrintable(QString::number(edit)));
        }
        QVERIFY(DealFields() == DealFields());
    }

    void numberOutsideTheFieldsThrows_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("just below Edit17") << 16;
        QTest::newRow("just above Edit38") << 39;
        QTest::newRow("zero") << 0;
        QTest::newRow("smallest int") << INT_MIN;
        QTest::newRow("largest int") << INT_MAX;
    }

    void numberOutsideTheFieldsThrows()
    {
#ifdef QT_NO_DEBUG
        QFETCH(int, edit);
        DealFields fields;
        const DealFields &readOnly = fields;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, fields[edit] = QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)readOnly[edit]);
        // A write that throws leaves every field at its default.
        QVERIFY(fields == DealFields());
#else
        QSKIP("a debug build asserts instead of throwing");
#endif
    }
};

// APPLESS_MAIN creates no application object, and DealFields needs none.
QTEST_APPLESS_MAIN(TestDealFields)
#include "tst_dealfields.moc"
