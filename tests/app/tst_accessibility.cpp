// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WebPageWindow.h"
#include "app/windowtest.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTabBar>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// What a screen reader would speak as the control's name.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls Tab and Shift+Tab can reach while the window shows what it shows now: the focus chain
// from the outer tab strip once round, without the controls on pages that are not showing.
QList<QWidget *> reachableControls(TForm1 *form)
{
    QList<QWidget *> reachable;
    QWidget *const start = form->PageControl1->tabBar();
    QWidget *widget = start;
    do {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && form->isAncestorOf(widget))
            reachable << widget;
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    return reachable;
}

} // namespace

class TestAccessibility : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void everyReachableControlHasAName_data()
    {
        QTest::addColumn<QString>("innerPage");
        QTest::addColumn<int>("expectedCount");
        // outer strip, import editor and five import buttons, inner strip: 8; then the page's own
        QTest::newRow("Diagram showing: 16 holdings, board, dealer, Button8, 4 event fields, auction, lead, "
                      "the 4 boxes of the hands shown")
            << u"Diagram"_s << 8 + 16 + 2 + 1 + 4 + 2 + 4;
        QTest::newRow("Tekst showing: the article and its five buttons") << u"Tekst"_s << 8 + 6;
    }

    void everyReachableControlHasAName()
    {
        QFETCH(QString, innerPage);
        QFETCH(int, expectedCount);
        form->PageControl2->setActivePage(innerPage == u"Tekst"_s ? form->TabSheet3 : form->TabSheet12);

        const QList<QWidget *> reachable = reachableControls(form);
        // the walk itself must see the page: a broken chain would pass the loop below vacuously
        QCOMPARE(reachable.size(), expectedCount);
        for (QWidget *widget : reachable) {
            const QString name = spokenName(widget);
            QVERIFY2(!name.trimmed().isEmpty(),
                qPrintable(u"no spoken name for "_s + QString::fromLatin1(widget->metaObject()->className())
                    + u" at "_s + QString::number(widget->mapTo(form, QPoint()).x()) + u","_s
                    + QString::number(widget->mapTo(form, QPoint()).y())));
        }
    }

    void fieldsAreNamedBySeatSuitOrPrompt_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("name");
        // Holding fields: North, West, East, South, each spades to clubs (the compass of the page).
        const QString seats[] = { u"Nord"_s, u"Vest"_s, u"Øst"_s, u"Syd"_s };
        const QString suits[] = { u"spar"_s, u"hjerter"_s, u"ruder"_s, u"klør"_s };
        for (int seat = 0; seat < 4; ++seat) {
            for (int suit = 0; suit < 4; ++suit) {
                const int field = 17 + seat * 4 + suit;
                const QString name = seats[seat] + u' ' + suits[suit];
                QTest::addRow("Edit%d is %s", field, qPrintable(name)) << field << name;
            }
        }
        QTest::newRow("Edit33 by its label") << 33 << u"Dato"_s;
        QTest::newRow("Edit34 by its label") << 34 << u"Begivenhed"_s;
        QTest::newRow("Edit35 by its label") << 35 << u"NS"_s;
        QTest::newRow("Edit36 by its label") << 36 << u"ØV"_s;
        QTest::newRow("Edit37 by its prompt") << 37 << u"Spil nummer"_s;
        QTest::newRow("Edit38 by its prompt") << 38 << u"Giver/zone"_s;
    }

    void fieldsAreNamedBySeatSuitOrPrompt()
    {
        QFETCH(int, field);
        QFETCH(QString, name);
        QCOMPARE(spokenName(form->dealEdit(field)), name);
    }

    void nameStaysWhenTheTextChanges()
    {
        // the prompt is only the field's first text; what the user types must not rename the field
        form->Edit37->SetText(u"14"_s);
        form->Edit38->SetText(u"Ø/Ingen"_s);
        QCOMPARE(spokenName(form->Edit37), u"Spil nummer"_s);
        QCOMPARE(spokenName(form->Edit38), u"Giver/zone"_s);
    }

    void editorsAndButtons_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("article editor") << u"Memo2"_s << u"Artikel"_s;
        QTest::newRow("import editor") << u"Memo1"_s << u"Import"_s;
        QTest::newRow("button by its caption") << u"Button8"_s << u"Indsæt fra clipboard"_s;
        QTest::newRow("off-screen import button by its caption") << u"Button5"_s << u"Find kandidat"_s;
    }

    void editorsAndButtons()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget *widget = controlNamed(control);
        QVERIFY(widget);
        QCOMPARE(spokenName(widget), name);
    }

    // "Vis som webside" is told as a window that holds a read-only document with the page's text, as
    // the page shows it, rather than an empty filler.
    void webViewIsAWindowWithTheArticlesText()
    {
        form->Memo2->SetText(u"Syd spillede 4♥.\r\n<pre>\r\n♠ KD5\r\n</pre>\r\n"_s);
        form->showWebPage->trigger();
        app::WebPageWindow *web = form->webPage;
        QTRY_VERIFY(web->page() && !web->isRefreshing());
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(web);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Artiklen som webside"_s);
        QCOMPARE(window->childCount(), 1);
        QAccessibleInterface *page = window->child(0);
        QCOMPARE(page->role(), QAccessible::Document);
        QCOMPARE(page->text(QAccessible::Name), u"Artiklen"_s);
        QVERIFY(page->state().readOnly && page->state().focusable);
        QAccessibleTextInterface *text = page->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), web->page()->toPlainText());
        QVERIFY(text->text(0, text->characterCount()).startsWith(u"Syd spillede 4♥.\n♠ KD5"_s));

        // it follows the article
        form->Memo2->SetText(u"Nord meldte 3UT."_s);
        QTRY_COMPARE(text->text(0, text->characterCount()), u"Nord meldte 3UT."_s);
    }

private:
    QWidget *controlNamed(const QString &control) const
    {
        const std::pair<QString, QWidget *> controls[] = { { u"Memo2"_s, form->Memo2 },
            { u"Memo1"_s, form->Memo1 }, { u"Button8"_s, form->Button8 }, { u"Button5"_s, form->Button5 } };
        for (const auto &[name, widget] : controls) {
            if (name == control)
                return widget;
        }
        return nullptr;
    }
};

VEDHOLT_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
