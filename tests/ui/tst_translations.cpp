// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/translations.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTranslator>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Checks that texts registered through ui::setTranslated change with ui::retranslate as catalogues
// are installed and removed, while texts the program later sets itself are left alone. Brackets is
// the catalogue, installed inside a test and removed by cleanup. It puts only texts of the Context
// context in brackets, so a bracketed text proves it was translated. markIn builds one kind of
// marked object in a window and returns closures that read and write its text, so one data-driven
// test covers every kind. Other tests cover refitting label sizes and objects deleted during the
// walk.
constexpr char Context[] = "tst_translations";

// A catalogue that puts each text of the test's context in brackets, so that a test sees which texts
// followed the language and which did not.
class Brackets : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // An empty result for other contexts means no translation, so texts outside this test are
        // left to other catalogues or to their source.
        return qstrcmp(context, Context) == 0 ? u'[' + QString::fromUtf8(source) + u']' : QString();
    }
    // Reports itself as non-empty because it holds no loaded file yet answers every lookup in its
    // context.
    bool isEmpty() const override { return false; }
};

// One object with a text the window marks, inside a window as the program has them.
struct Marked
{
    // read gives the text as it stands now; write sets it directly, as program code would,
    // bypassing the translation mark.
    std::function<QString()> read;
    std::function<void(const QString &)> write;
};

Marked markIn(QWidget &window, const QString &kind)
{
    if (kind == u"label") {
        auto *label = new QLabel(&window);
        // Each kind marks the same source text "Dato" in Context; the property name chooses which
        // text of the object is marked.
        ui::setTranslated(label, "text", Context, "Dato");
        return { [label] { return label->text(); }, [label](const QString &text) { label->setText(text); } };
    }
    if (kind == u"placeholder") {
        auto *edit = new QLineEdit(&window);
        ui::setTranslated(edit, "placeholderText", Context, "Dato");
        return { [edit] { return edit->placeholderText(); },
            [edit](const QString &text) { edit->setPlaceholderText(text); } };
    }
    if (kind == u"accessible name") {
        auto *edit = new QLineEdit(&window);
        ui::setTranslated(edit, "accessibleName", Context, "Dato");
        return { [edit] { return edit->accessibleName(); },
            [edit](const QString &text) { edit->setAccessibleName(text); } };
    }
    if (kind == u"menu title") {
        auto *menu = new QMenu(&window);
        ui::setTranslated(menu, "title", Context, "Dato");
        return { [menu] { return menu->title(); }, [menu](const QString &text) { menu->setTitle(text); } };
    }
    if (kind == u"menu item") {
        auto *menu = new QMenu(&window);
        QAction *action = menu->addAction(QString());
        ui::setTranslated(action, "text", Context, "Dato");
        return { [action] { return action->text(); },
            [action](const QString &text) { action->setText(text); } };
    }
    if (kind == u"tab") {
        auto *pages = new ui::PageControl(&window);
        // The first page stays unmarked, so the marked page is tab 1, and read looks that tab up
        // in the tab bar.
        pages->addPage(u"Tekst"_s);
        ui::TabSheet *page = pages->addPage(QString());
        ui::setTranslated(page, "caption", Context, "Dato");
        return { [pages] { return pages->tabBar()->tabText(1); },
            [page](const QString &text) { page->setCaption(text); } };
    }
    if (kind == u"window title") {
        ui::setTranslated(&window, "windowTitle", Context, "Dato");
        // The closures hold the window by reference and are valid only while the caller's window
        // lives.
        return { [&window] { return window.windowTitle(); },
            [&window](const QString &text) { window.setWindowTitle(text); } };
    }
    // An unknown kind returns empty functions, which the test's QVERIFY(marked.read) catches.
    return {};
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // cleanup runs after every test function, even one that failed early, so no later test starts
    // with the catalogue installed.
    void cleanup() { QCoreApplication::removeTranslator(&brackets); }

    void markedTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("programWrites");
        const QString kinds[] = { u"label"_s, u"placeholder"_s, u"accessible name"_s, u"menu title"_s,
            u"menu item"_s, u"tab"_s, u"window title"_s };
        for (const QString &kind : kinds) {
            // Each kind gets two rows: left as marked, and overwritten by the program before the
            // language changes.
            QTest::newRow(qPrintable(kind + u" follows"_s)) << kind << false;
            QTest::newRow(qPrintable(kind + u" the program wrote itself stays"_s)) << kind << true;
        }
    }

    void markedTextsFollowTheLanguage()
    {
        QFETCH(QString, kind);
        QFETCH(bool, programWrites);

        QWidget window;
        const Marked marked = markIn(window, kind);
        QVERIFY(marked.read);
        QCOMPARE(marked.read(), u"Dato"_s); // the source is the Danish text, shown as it is
        if (programWrites)
            marked.write(u"artikel.txt"_s);

        QCoreApplication::installTranslator(&brackets);
        ui::retranslate(&window);
        QCOMPARE(marked.read(), programWrites ? u"artikel.txt"_s : u"[Dato]"_s);

        // and back to Danish
        QCoreApplication::removeTranslator(&brackets);
        ui::retranslate(&window);
        // With the catalogue removed, retranslating restores the source text.
        QCOMPARE(marked.read(), programWrites ? u"artikel.txt"_s : u"Dato"_s);
    }

    void aLabelFittedToItsCaptionIsFittedAgain()
    {
        QWidget window;
        auto *fitted = new QLabel(&window);
        ui::setTranslated(fitted, "text", Context, "Begivenhed");
        // fitted is sized to its caption, while sized gets an explicit rectangle.
        fitted->adjustSize();
        auto *sized = new QLabel(&window);
        ui::setTranslated(sized, "text", Context, "Begivenhed");
        sized->setGeometry(0, 40, 300, 20);

        QCoreApplication::installTranslator(&brackets);
        ui::retranslate(&window);
        // The fitted label must take the size hint of the longer "[Begivenhed]", while the
        // explicitly sized label keeps its rectangle.
        QCOMPARE(fitted->size(), fitted->sizeHint());
        QCOMPARE(sized->geometry(), QRect(0, 40, 300, 20));
    }

    // Setting a text may take objects away that the walk has yet to reach (a panel lays out its rich
    // text again); the walk passes over them and still sets the texts after them.
    void objectsGoneWhileTextsAreSet()
    {
        QWidget window;
        QMenu *menu = new QMenu(&window);
        QAction *action = menu->addAction(QString());
        ui::setTranslated(action, "text", Context, "Dato");
        auto *doomed = new QWidget(&window);
        for (int i = 0; i < 3; ++i)
            ui::setTranslated(new QLabel(doomed), "text", Context, "Dato");
        auto *survivor = new QLabel(&window);
        ui::setTranslated(survivor, "text", Context, "Begivenhed");
        // Setting the action's text emits changed, which deletes doomed and its three marked
        // labels in the middle of the retranslation.
        QObject::connect(action, &QAction::changed, &window, [&doomed] {
            delete doomed;
            doomed = nullptr;
        });

        QCoreApplication::installTranslator(&brackets);
        ui::retranslate(&window);
        // A null doomed shows the deletion really happened during retranslate; the survivor after
        // it must still get its text.
        QVERIFY(!doomed);
        QCOMPARE(action->text(), u"[Dato]"_s);
        QCOMPARE(survivor->text(), u"[Begivenhed]"_s);
    }

private:
    // A single catalogue is kept for the whole test object and is installed only within the tests
    // that need it.
    Brackets brackets;
};

VEDHOLT_GUI_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
