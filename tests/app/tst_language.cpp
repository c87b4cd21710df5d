// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Sprog" menu: the window's texts and Qt's own in the language chosen, at once and back again,
// and the choice kept for the next start.

#include "app/DoubleDummyPanel.h"
#include "app/LanguageChoice.h"
#include "app/LeadPanel.h"
#include "app/windowtest.h"
#include "formats/exampledeal.h"
#include "support/files.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/translations.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// Maps each language to its checkable item in the "Sprog" menu. The tests trigger these items and
// read their checked state, and choose() calls trigger() on the result without checking for null.
QAction *languageItem(const TForm1 &form, deal::Language language)
{
    switch (language) {
    case deal::Language::Danish:
        return form.Dansk1;
    case deal::Language::Swedish:
        return form.Svensk1;
    case deal::Language::Norwegian:
        return form.Norsk1;
    case deal::Language::English:
        return form.Engelsk1;
    case deal::Language::German:
        return form.Tysk1;
    case deal::Language::French:
        return form.Fransk1;
    case deal::Language::Spanish:
        return form.Spansk1;
    }
    // Reached only for a value that matches no enumerator, since every case above returns.
    return nullptr;
}

// Chooses the language as the menu does, and lets the windows take the language change.
void choose(TForm1 &form, deal::Language language)
{
    // Triggering the action runs whatever the menu item is connected to, so the test goes through
    // the menu's own wiring rather than a setter.
    languageItem(form, language)->trigger();
    // Delivers any language-change events still waiting in the queue, so the widgets have
    // retranslated before the test reads their texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Then runs the remaining pending events, including any queued while the widgets retranslated.
    QCoreApplication::processEvents();
}

// Every text of the window and the windows under it that a language could change, by object.
QStringList texts(const QWidget &window)
{
    // The property names looked up on each object. An object that lacks one is simply skipped, so
    // the same list serves buttons, menus, labels and windows.
    static const char *const properties[]
        = { "text", "title", "toolTip", "placeholderText", "accessibleName", "windowTitle", "caption" };
    // The window itself is added because findChildren returns only its descendants, and the
    // window's own title is one of the texts compared.
    QObjectList objects { const_cast<QWidget *>(&window) };
    objects += window.findChildren<QObject *>();
    QStringList all;
    for (const QObject *object : std::as_const(objects)) {
        // Each entry is prefixed by class and object name, so when two snapshots are compared
        // entry by entry, a failure shows which object's text differs.
        const QString who
            = QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName();
        for (const char *property : properties) {
            // indexOfProperty checks that the property is declared, not that it has a value. A
            // declared but empty property still gives an entry, which keeps the list the same
            // length across languages.
            if (object->metaObject()->indexOfProperty(property) >= 0)
                all << who + u' ' + QString::fromLatin1(property) + u'='
                        + object->property(property).toString();
        }
        // Tab captions are not a property of QTabBar, so each tab's text is read by index.
        if (const auto *tabs = qobject_cast<const QTabBar *>(object)) {
            for (int i = 0; i < tabs->count(); ++i)
                all << who + u" tab=" + tabs->tabText(i);
        }
    }
    // The order follows the object tree, so two calls on an unchanged window give lists that can
    // be compared position by position.
    return all;
}

// The captions a writer sees at start: the menu bar, the items of its menus, the tabs shown and the
// controls of the pages shown.
QStringList firstScreenCaptions(const TForm1 &form)
{
    // Filled in a fixed order: menus, then tabs, then page controls. This lets
    // everyCaptionOfTheFirstScreenChanges pair the Danish and English entries by index.
    QStringList captions;
    for (const QAction *menu : form.menuBar()->actions()) {
        // Hidden menu-bar entries are left out. Inside a shown menu only separators are skipped,
        // so a hidden item there is still listed.
        if (!menu->isVisible())
            continue;
        captions << menu->text();
        // menu->menu() is used without a check, so every visible menu-bar action must carry a
        // submenu.
        for (const QAction *item : menu->menu()->actions()) {
            if (!item->isSeparator())
                captions << item->text();
        }
    }
    // Tabs hidden from the strip are skipped, since a writer at the first screen cannot see them.
    for (const ui::PageControl *pages : { form.PageControl1, form.PageControl2 }) {
        for (int i = 0; i < pages->tabBar()->count(); ++i) {
            if (pages->tabBar()->isTabVisible(i))
                captions << pages->tabBar()->tabText(i);
        }
    }
    // The static_cast lets both sheets sit in one initializer list of QWidget pointers.
    for (const QWidget *page :
        { static_cast<QWidget *>(form.TabSheet3), static_cast<QWidget *>(form.TabSheet12) }) {
        for (const QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            // isVisibleTo(page) asks whether the button would show whenever the page shows. It
            // therefore works even while the page is not the current tab.
            if (button->isVisibleTo(page))
                captions << button->text();
        }
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            // the suit signs beside the hands, and the tables under the deal, are the game's words
            const bool table = form.DoubleDummy1->isAncestorOf(label) || form.leadTable->isAncestorOf(label);
            // size() > 1 drops a one-character text such as "♠" (size 1). "NS" (size 2) is kept,
            // which is why it appears in the test's list of words that stay the same.
            if (label->isVisibleTo(page) && label->text().size() > 1 && !table)
                captions << label->text();
        }
    }
    return captions;
}

// A throwaway button box takes its Cancel caption from Qt's own translations rather than the
// program's. This shows whether the Qt translator followed the language change.
QString qtCancel()
{
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}

} // namespace

// Each test gets a freshly opened window, because init opens it and cleanup closes it. Cleanup
// also puts the Danish translations back, so no language choice leaks from one test into the next.
class TestLanguage : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Deletes the kept settings file so every test starts with no stored choice. It then installs
    // Qt's translations before the window is opened.
    void init()
    {
        QFile::remove(
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/vedholt.conf"_s);
        QVERIFY(ui::installQtTranslations());
        openWindow();
    }

    void cleanup()
    {
        closeWindow();
        // Danish again for the next test, as the program starts
        QVERIFY(ui::installTranslations(u"da"_s));
    }

    // Each row names texts from different parts of the window, plus Qt's own Cancel, so a part
    // that misses the change fails its own compare.
    void eachLanguageSpeaksAtOnce_data()
    {
        QTest::addColumn<deal::Language>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("textTab");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("showEast");
        QTest::addColumn<QString>("cancel"); // Qt's own

        // the guide is Danish, and in another language its item says so
        QTest::newRow("Dansk") << deal::Language::Danish << u"&Filer"_s << u"Tekst"_s << u"Brugsvejledning"_s
                               << u"Vis Ø"_s << u"Annuller"_s;
        QTest::newRow("Svensk") << deal::Language::Swedish << u"&Arkiv"_s << u"Text"_s
                                << u"Bruksanvisning (på danska)"_s << u"Visa Ö"_s << u"Avbryt"_s;
        // Qt has no Bokmål of its own here: its Nynorsk stands in
        QTest::newRow("Norsk") << deal::Language::Norwegian << u"&Fil"_s << u"Tekst"_s
                               << u"Brukerveiledning (på dansk)"_s << u"Vis Ø"_s << u"Avbryt"_s;
        QTest::newRow("Engelsk") << deal::Language::English << u"&File"_s << u"Text"_s
                                 << u"User guide (in Danish)"_s << u"Show E"_s << u"Cancel"_s;
        QTest::newRow("Tysk") << deal::Language::German << u"&Datei"_s << u"Text"_s
                              << u"Benutzerhandbuch (auf Dänisch)"_s << u"Zeige O"_s << u"Abbrechen"_s;
        QTest::newRow("Fransk") << deal::Language::French << u"&Fichier"_s << u"Texte"_s
                                << u"Guide d'utilisation (en danois)"_s << u"Voir E"_s << u"Annuler"_s;
        QTest::newRow("Spansk") << deal::Language::Spanish << u"&Archivo"_s << u"Texto"_s
                                << u"Guía del usuario (en danés)"_s << u"Ver E"_s << u"Cancelar"_s;
    }

    void eachLanguageSpeaksAtOnce()
    {
        QFETCH(deal::Language, language);
        QFETCH(QString, fileMenu);
        QFETCH(QString, textTab);
        QFETCH(QString, guide);
        QFETCH(QString, showEast);
        QFETCH(QString, cancel);

        // Choosing Danish while Danish is already active must emit nothing, which is why the
        // expected count is 0 for that row and 1 for every other.
        QSignalSpy changed(form, &TForm1::languageChanged);
        choose(*form, language);

        QCOMPARE(form->language(), language);
        QCOMPARE(changed.size(), language == deal::Language::Danish ? 0 : 1);
        // Checks every language item, so the chosen one must be the only checked item in the menu.
        for (const deal::Language other : deal::Languages)
            QCOMPARE(languageItem(*form, other)->isChecked(), other == language);
        QCOMPARE(form->Filer1->title(), fileMenu);
        QCOMPARE(form->PageControl2->tabBar()->tabText(0), textTab);
        QCOMPARE(form->Hjlp2->text(), guide);
        QCOMPARE(form->showEast->text(), showEast);
        QCOMPARE(qtCancel(), cancel);
    }

    void everyCaptionOfTheFirstScreenChanges()
    {
        const QStringList danish = firstScreenCaptions(*form);
        choose(*form, deal::Language::English);
        const QStringList english = firstScreenCaptions(*form);
        // Equal sizes are needed because captions are paired by position. A caption that appears
        // or vanishes with the language would shift every pair after it.
        QCOMPARE(english.size(), danish.size());
        // two tabs are the same word in English, and so is North-South's pair beside the names
        const QStringList same = { u"Import"_s, u"Diagram"_s, u"NS"_s };
        // A caption left unchanged counts as untranslated unless its Danish text is one of the
        // words spelled alike in both languages.
        for (qsizetype i = 0; i < danish.size(); ++i) {
            if (!same.contains(danish.at(i)) && english.at(i) == danish.at(i))
                QFAIL(qPrintable(u"not translated: "_s + danish.at(i)));
        }
    }

    void danishAgainIsTheWindowAsItStarted()
    {
        // A snapshot of every translatable property before any change. Comparing it after a round
        // trip catches texts that are not restored on the way back.
        const QStringList atStart = texts(*form);
        choose(*form, deal::Language::English);
        // The inequality proves the switch reached at least one text, so the final equality cannot
        // pass simply because nothing ever changed.
        QVERIFY(texts(*form) != atStart);
        // The news window is checked while English is active, so the windows under the main one
        // follow the change too.
        QCOMPARE(news->windowTitle(), u"News/Development log"_s);
        choose(*form, deal::Language::Danish);
        QCOMPARE(texts(*form), atStart);
    }

    void theWindowsOwnTextsStayTheirs()
    {
        // a caption the program writes (the article's file name) is not a text to translate
        form->setWindowTitle(u"artikel.txt[*] – Vedholt (2021-08-22)"_s);
        // If retranslating rebuilt the window title from a translated caption, the file name and
        // date set above would be lost; the compare checks that they survive.
        choose(*form, deal::Language::French);
        QCOMPARE(form->windowTitle(), u"artikel.txt[*] – Vedholt (2021-08-22)"_s);
    }

    void theChoiceIsKeptForTheNextStart()
    {
        // This holds only because init deleted vedholt.conf before the window opened.
        QCOMPARE(app::storedLanguage(), deal::Language::Danish); // nothing kept yet
        choose(*form, deal::Language::German);
        QCOMPARE(app::storedLanguage(), deal::Language::German);
        // Choosing Danish again must overwrite the kept German.
        choose(*form, deal::Language::Danish);
        QCOMPARE(app::storedLanguage(), deal::Language::Danish);
    }

    // The messages the program builds below its windows come in the chosen language too, as whole
    // sentences; German keeps the capital of a reason after a colon, where English lowers it.
    void messagesFromBelowTheWindow_data()
    {
        QTest::addColumn<deal::Language>("language");
        // "open", "games", "session", "paste", "paste, play" (the play pasted, then inserted), "play",
        // "leads" or "import"
        QTest::addColumn<QString>("action");
        // the clipboard's text to paste, the auction typed, the file's text or the import page's lines
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message"); // %1 is the file's path

        QTest::newRow("a missing article")
            << deal::Language::English << u"open"_s << QString()
            << u"The file \"%1\" could not be opened: The file does not exist."_s;
        QTest::newRow("a missing game file") << deal::Language::English << u"games"_s << QString()
                                             << u"The file cannot be read: the file does not exist."_s;
        QTest::newRow("a missing game file, in German")
            << deal::Language::German << u"games"_s << QString()
            << u"Die Datei kann nicht gelesen werden: Die Datei existiert nicht."_s;
        QTest::newRow("a deal on the clipboard that is none")
            << deal::Language::English << u"paste"_s
            << u"Hej Ole,\r\n\r\nJeg sender spillet fra i går.\r\nMed venlig hilsen\r\nNiels\r\n"_s
            << u"The text on the clipboard is not a deal: "_s;
        // Each hand one whole suit: North spades, East hearts, South diamonds, West clubs.
        const QString oneSuitEach = u"[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. "
                                    u"...AKQJT98765432\"]\r\n"_s;
        // East's spades are "A" while North holds every spade, so the ace is dealt twice.
        QTest::newRow("a card twice, named as English prints it")
            << deal::Language::English << u"paste"_s
            << u"[Deal \"N:AKQJT98765432... A.AKQJT9876543.. - -\"]\r\n"_s
            << u"The deal on the clipboard cannot be used: ♠A appears twice"_s;
        // The same clash with the king, which the French message prints as R.
        QTest::newRow("a card twice, named as French prints it")
            << deal::Language::French << u"paste"_s
            << u"[Deal \"N:AKQJT98765432... K.AKQJT9876543.. - -\"]\r\n"_s
            << u"La donne du presse-papiers est inutilisable : ♠R figure deux fois"_s;
        // South lists AKQJT9876543 in diamonds, twelve cards, and West is empty; the count in the
        // message is that twelve.
        QTest::newRow("a hand short, named as German prints it")
            << deal::Language::German << u"paste"_s
            << u"[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT9876543. -\"]\r\n"_s
            << u"Das Board in der Zwischenablage ist nicht verwendbar: Süd hat 12 Karten"_s;
        // "N:AKQ" has no suit separators and no other hands, so the tag cannot be read as a deal.
        QTest::newRow("a deal tag that is none")
            << deal::Language::English << u"paste"_s << u"[Deal \"N:AKQ\"]\r\n"_s
            << u"The deal on the clipboard cannot be used: the PBN deal's Deal tag cannot be read"_s;
        // West leads SA while North holds all thirteen spades, so the play fails on the first
        // trick.
        const QString ledFromTheWrongHand = u"[Dealer \"S\"]\r\n[Vulnerable \"None\"]\r\n"_s + oneSuitEach
            + u"[Declarer \"S\"]\r\n[Contract \"1NT\"]\r\n[Auction \"S\"]\r\n1NT Pass Pass Pass\r\n"
              u"[Play \"W\"]\r\nSA - - -\r\n*\r\n"_s;
        QTest::newRow("a card played that is not held")
            << deal::Language::English << u"paste, play"_s << ledFromTheWrongHand
            << u"Trick 1: West does not hold ♠A"_s;
        QTest::newRow("a card played that is not held, in German")
            << deal::Language::German << u"paste, play"_s << ledFromTheWrongHand
            << u"Stich 1: West hat ♠A nicht"_s;
        QTest::newRow("a deal without a play")
            << deal::Language::English << u"play"_s << u"1nt p p p"_s << u"The deal has no play"_s;
        QTest::newRow("a call not read for the lead table")
            << deal::Language::English << u"leads"_s << u"1h zz p p p"_s << u"The call 'zz' cannot be read"_s;
        QTest::newRow("an evening's file without boards")
            << deal::Language::English << u"session"_s << u"Kære Ole\r\nspil 2 var flot\r\n"_s
            << u"The file \"%1\" could not be opened: it has no deals in PBN or LIN form."_s;
        QTest::newRow("lines that are no diagram") << deal::Language::English << u"import"_s << u"Hej\r\n"_s
                                                   << u"Paste 4, 8, 12 or 16 lines with content"_s;
        QTest::newRow("the play of no cards")
            << deal::Language::English << u"play"_s << QString() << u"There are no cards in the deal"_s;
        QTest::newRow("an auction not over") << deal::Language::English << u"leads"_s
                                             << u"2h p p x p 3nt p p"_s << u"The auction is not over"_s;
        QTest::newRow("a double out of turn")
            << deal::Language::English << u"leads"_s << u"1h x x p p p"_s
            << u"Dbl is only allowed after an undoubled bid by the opponents"_s;
        QTest::newRow("a bid too low, named as English prints it")
            << deal::Language::English << u"leads"_s << u"1nt 1s p p p"_s << u"1♠ cannot be bid after 1NT"_s;
        // North's part "AKQ.J" has a single dot, so it has two suit groups instead of four.
        QTest::newRow("a hand of no four suits, its seat named in English")
            << deal::Language::English << u"paste"_s << u"[Deal \"N:AKQ.J - - -\"]\r\n"_s
            << u"The deal on the clipboard cannot be used: North's hand does not have four suits"_s;
    }
    void messagesFromBelowTheWindow()
    {
        QFETCH(deal::Language, language);
        QFETCH(QString, action);
        QFETCH(QString, input);
        QFETCH(QString, message);
        // The temporary directory exists, but ingen.txt is only written by the "session" row.
        // "open" and "games" therefore meet a missing file.
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"ingen.txt"_s);
        // Every file dialog now answers with that path without being shown. The previous presenter
        // is restored below, before the compares.
        const ui::FileDialogPresenter previous
            = ui::setFileDialogPresenter([&](const ui::FileDialogRequest &) { return missing; });
        // The language is chosen before acting, so the message is built in it.
        choose(*form, language);
        // Both "paste" and "paste, play" paste first. The latter then also triggers insertPlay
        // below, since it ends in "play".
        if (action.startsWith(u"paste"_s)) {
            QGuiApplication::clipboard()->setText(input);
            QTest::mouseClick(form->Button8, Qt::LeftButton);
        } else if (action == u"session"_s) {
            QVERIFY(testing::writeBytes(missing, input.toUtf8()));
        } else if (action == u"import"_s) {
            form->Memo1->SetText(input);
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        } else if (!input.isEmpty()) {
            // For "play" and "leads" with an auction, a known board and its holdings are filled in
            // first, so only the typed auction can be at fault. An empty input skips this and
            // leaves the deal without cards, which is the "no cards" row.
            for (const deal::FieldAssignment &field : testing::exampleBoardAndHoldings())
                form->dealEdit(field.edit)->SetText(field.text);
            form->Edit39->SetText(input);
        }
        // Picks the menu action to run. "paste" and "import" have already acted through their
        // buttons, so they get none.
        QAction *item = action == u"paste"_s || action == u"import"_s ? nullptr
            : action == u"open"_s                                     ? form->bn1
            : action == u"games"_s                                    ? form->Indstspilfrafil1
            : action == u"session"_s                                  ? form->openSession
            : action.endsWith(u"play"_s)                              ? form->insertPlay
                                                                      : form->insertLeadAnalysis;
        if (item)
            item->trigger();
        ui::setFileDialogPresenter(previous);
        QCOMPARE(boxes->boxes.size(), 1);
        // front() is read only after the compare above has proved that exactly one box was
        // recorded.
        const QString shown = boxes->boxes.front().text;
        // A message that ends at its colon is a sentence whose reason is not looked at here.
        if (message.endsWith(u": "_s))
            QVERIFY2(shown.startsWith(message), qPrintable(shown));
        else
            QCOMPARE(
                shown, message.contains(u"%1"_s) ? message.arg(QDir::toNativeSeparators(missing)) : message);
        // Clears the recorded box so it cannot count in a later check.
        boxes->boxes.clear();
    }

    // The list of a file's games is written in the chosen language: the board, the dealer and zone, the
    // room, the contract, the hands and the points.
    void gamesListedInTheLanguage()
    {
        // The board string is written into the file twice. Each copy is followed by its own
        // auction: a 1NT contract in the open room and four passes in the closed room, as the
        // expected list shows.
        const QString board
            = u"md|1SA62H975DJ864CJT2,SJT94HDAK53CQ8543,SKQ5HA843DT72CK96,S873HKQJT62DQ9CA7|ah|Board 1|"_s;
        QTemporaryDir dir;
        // The file dialog answers with this path, so the menu item opens the file written below.
        unansweredDialogs->file = dir.filePath(u"kamp.lin"_s);
        QVERIFY(testing::writeBytes(unansweredDialogs->file,
            (u"pn|Ann,Bo,Cy,Di,Eva,Finn,Gro,Hans|qx|o1|"_s + board + u"mb|1N|mb|p|mb|p|mb|p|mc|8|qx|c1|"_s
                + board + u"mb|p|mb|p|mb|p|mb|p|"_s)
                .toUtf8()));
        choose(*form, deal::Language::English);
        form->Indstspilfrafil1->trigger();
        // The list offered for choosing is recorded in listed rather than shown, so each game's
        // line can be compared in full.
        QCOMPARE(unansweredDialogs->listed,
            (QStringList {
                u"Board 1  S/None  Open room    1NTS +1  N ♠KQ5 ♥A843 ♦1072 ♣K96  S ♠A62 ♥975 ♦J864 ♣J102  HCP N 12 E 12 S  6 W 10  NS Cy - Ann  EW Di - Bo"_s,
                u"Board 1  S/None  Closed room  Pass     N ♠KQ5 ♥A843 ♦1072 ♣K96  S ♠A62 ♥975 ♦J864 ♣J102  HCP N 12 E 12 S  6 W 10  NS Gro - Eva  EW Hans - Finn"_s,
            }));
    }

    void anUnknownKeptLanguageIsDanish()
    {
        // Writes an unknown language code into the same settings file that init deletes, bypassing
        // the menu.
        QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/vedholt.conf"_s,
            QSettings::IniFormat)
            .setValue(u"language"_s, u"xx"_s);
        // A code that names no language falls back to Danish, the language the program starts in.
        QCOMPARE(app::storedLanguage(), deal::Language::Danish);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
