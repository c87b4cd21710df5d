// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/UserGuide.h"
#include "app/windowtest.h"
#include "support/guitest.h"
#include "ui/memo.h"
#include "ui/shell.h"

#include <QFontInfo>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// The news window's text as the program starts; the third line has no closing quote.
const QString NewsText = u"2021-08-21\r\n"
                         u"*Indsætter nu korrekt farve på hjertere og rudere\r\n"
                         u"*Præformatteret felt indsættes ved at markere feltet og trykke på knappen "
                         u"\"Præformatter markeret tekst\r\n"
                         u"2021-07-31\r\n"
                         u"*Indsætter nu <br> i html-kode\r\n"_s;

// The entry of a table of named members that has the given name; an empty value for an unknown name.
template <typename T, std::size_t N> T named(const std::pair<QString, T> (&table)[N], const QString &name)
{
    for (const auto &[entryName, value] : table) {
        if (entryName == name)
            return value;
    }
    return {};
}

// The standard shortcuts of "Filer" (the usual keys where the platform names none), F5 for the web
// view and Ctrl+Shift+O for the evening's file; every other item has none.
QKeySequence shortcutOf(const TForm1 &form, const QAction *action)
{
    if (action == form.showWebPage)
        return QKeySequence(Qt::Key_F5);
    if (action == form.openSession)
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    const std::tuple<const QAction *, QKeySequence::StandardKey, QString> keys[] = {
        { form.bn1, QKeySequence::Open, u"Ctrl+O"_s },
        { form.Gem1, QKeySequence::Save, u"Ctrl+S"_s },
        { form.Gemsom1, QKeySequence::SaveAs, u"Ctrl+Shift+S"_s },
        { form.Afslut1, QKeySequence::Quit, u"Ctrl+Q"_s },
    };
    for (const auto &[item, key, usual] : keys) {
        if (item == action)
            return QKeySequence(key).isEmpty() ? QKeySequence(usual) : QKeySequence(key);
    }
    return {};
}

QMenu *menuNamed(const TForm1 &form, const QString &name)
{
    const std::pair<QString, QMenu *> menus[] = {
        { u"Filer1"_s, form.Filer1 },
        { u"Vrktj1"_s, form.Vrktj1 },
        { u"Sprog1"_s, form.Sprog1 },
        { u"Funktion1"_s, form.Funktion1 },
        { u"Journalist2"_s, form.Journalist2 },
        { u"Spil1"_s, form.Spil1 },
        { u"Hjlp1"_s, form.Hjlp1 },
    };
    return named(menus, name);
}

QAction *itemNamed(const TForm1 &form, const QString &name)
{
    const std::pair<QString, QAction *> items[] = {
        { u"bn1"_s, form.bn1 },
        { u"Gendankladde1"_s, form.Gendankladde1 },
        { u"Gem1"_s, form.Gem1 },
        { u"Gemsom1"_s, form.Gemsom1 },
        { u"Afslut1"_s, form.Afslut1 },
        { u"saveAsPbn"_s, form.saveAsPbn },
        { u"openSession"_s, form.openSession },
        { u"showWebPage"_s, form.showWebPage },
        { u"savePdf"_s, form.savePdf },
        { u"NV1"_s, form.NV1 },
        { u"N1"_s, form.N1 },
        { u"Diagram1"_s, form.Diagram1 },
        { u"FraBBO1"_s, form.FraBBO1 },
        { u"Dansk1"_s, form.Dansk1 },
        { u"Svensk1"_s, form.Svensk1 },
        { u"Norsk1"_s, form.Norsk1 },
        { u"Engelsk1"_s, form.Engelsk1 },
        { u"Tysk1"_s, form.Tysk1 },
        { u"Fransk1"_s, form.Fransk1 },
        { u"Spansk1"_s, form.Spansk1 },
        { u"Konvertr1"_s, form.Konvertr1 },
        { u"Journalist1"_s, form.Journalist1 },
        { u"Dealer1"_s, form.Dealer1 },
        { u"Diagram2"_s, form.Diagram2 },
        { u"Indstdobbeltdummy1"_s, form.Indstdobbeltdummy1 },
        { u"Hjlp2"_s, form.Hjlp2 },
        { u"Nyhederprogrammeringslog1"_s, form.Nyhederprogrammeringslog1 },
    };
    return named(items, name);
}

const QStringList InputItems = { u"NV1"_s, u"N1"_s, u"Diagram1"_s, u"FraBBO1"_s };

QStringList checkedInputItems(const TForm1 &form)
{
    QStringList checked;
    for (const QString &name : InputItems) {
        if (itemNamed(form, name)->isChecked())
            checked << name;
    }
    return checked;
}

void setInputMark(const TForm1 &form, const QString &chosen)
{
    for (const QString &name : InputItems)
        itemNamed(form, name)->setChecked(name == chosen);
}

void runInputHandler(TForm1 &form, const QString &name)
{
    const std::pair<QString, void (TForm1::*)()> handlers[] = {
        { u"NV1"_s, &TForm1::NV1Click },
        { u"N1"_s, &TForm1::N1Click },
        { u"Diagram1"_s, &TForm1::Diagram1Click },
        { u"FraBBO1"_s, &TForm1::FraBBO1Click },
    };
    if (const auto handler = named(handlers, name))
        (form.*handler)();
}

// Triggers `item`, which is to show `window` modally; once `window` is the modal window on show, runs
// `whileOpen` and closes the window as its close button does. Returns whether the window was seen
// open. A watchdog closes whatever modal window is still open after a few seconds, so a test that
// goes wrong fails instead of hanging.
bool openModally(QAction *item, QWidget *window, const std::function<void()> &whileOpen)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (QApplication::activeModalWidget() != window || !window->isVisible())
            return;
        poll.stop();
        seen = true;
        whileOpen();
        window->close();
    });
    QTimer watchdog;
    watchdog.setInterval(5000);
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            qWarning("a modal window was still open; closing it");
            modal->close();
        }
    });
    poll.start();
    watchdog.start();
    item->trigger();
    return seen;
}

// Where the news window's frame goes: centred on the screen's free area, but never above its top or
// left edge, so the title bar stays in reach on a screen shorter than the window.
QPoint centredOn(const QRect &available, const QSize &frame)
{
    return { std::max(available.left(), available.left() + (available.width() - frame.width()) / 2),
        std::max(available.top(), available.top() + (available.height() - frame.height()) / 2) };
}

// Records the addresses handed to the desktop instead of starting a browser.
class OpenerRecorder
{
public:
    OpenerRecorder()
        : m_previous(ui::setWebAddressOpener([this](const QUrl &address) { addresses.append(address); }))
    { }
    ~OpenerRecorder() { ui::setWebAddressOpener(m_previous); }
    OpenerRecorder(const OpenerRecorder &) = delete;
    OpenerRecorder &operator=(const OpenerRecorder &) = delete;

    QList<QUrl> addresses;

private:
    ui::WebAddressOpener m_previous;
};

} // namespace

class TestMenus : public testing::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QCOMPARE(boxes->boxes.size(), 0);
        closeWindow();
    }

    void menuBarShowsFilerLanguageGameAndHelp()
    {
        QMenuBar *bar = form->menuBar();
        const QList<QAction *> expected = { form->Filer1->menuAction(), form->Vrktj1->menuAction(),
            form->Sprog1->menuAction(), form->Funktion1->menuAction(), form->Journalist2->menuAction(),
            form->Spil1->menuAction(), form->Hjlp1->menuAction() };
        QCOMPARE(bar->actions(), expected);
        for (QAction *menu : expected) {
            const bool shown = menu == form->Hjlp1->menuAction() || menu == form->Filer1->menuAction()
                || menu == form->Sprog1->menuAction() || menu == form->Spil1->menuAction();
            QCOMPARE(menu->isVisible(), shown);
            // what the bar actually lays out: nothing for a hidden menu
            QCOMPARE(bar->actionGeometry(menu).isEmpty(), !shown);
        }
        QVERIFY(bar->actionGeometry(form->Filer1->menuAction()).right()
            < bar->actionGeometry(form->Hjlp1->menuAction()).left());
    }

    void menuTree_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("checkedAtStart");

        // "Filer" shows, with access keys and the platform's shortcuts
        QTest::newRow("Filer") << 0 << u"Filer1"_s << u"&Filer"_s
                               << QStringList { u"bn1"_s, u"Gendankladde1"_s, u"Gem1"_s, u"Gemsom1"_s,
                                      u"saveAsPbn"_s, u"openSession"_s, u"showWebPage"_s, u"savePdf"_s, u"Afslut1"_s }
                               << QStringList { u"&Åbn"_s, u"Gendan &kladde"_s, u"&Gem"_s, u"Gem &som"_s,
                                      u"Gem som P&BN…"_s, u"Åbn a&ftenens spil…"_s, u"Vis som &webside"_s, u"Gem som &PDF…"_s,
                                      u"&Afslut"_s }
                               << QStringList {};
        // the first two captions name the order of the hands; the first lacks a space before S
        QTest::newRow("Input") << 1 << u"Vrktj1"_s << u"Input"_s << InputItems
                               << QStringList { u"N - V - Ø -S (Skriftretning)"_s,
                                      u"N - Ø - S - V (Kompas)"_s, u"Diagram"_s, u"Fra BBO"_s }
                               << QStringList { u"NV1"_s };
        QTest::newRow("Sprog") << 2 << u"Sprog1"_s << u"Sprog"_s
                               << QStringList { u"Dansk1"_s, u"Svensk1"_s, u"Norsk1"_s, u"Engelsk1"_s,
                                      u"Tysk1"_s, u"Fransk1"_s, u"Spansk1"_s }
                               << QStringList { u"Dansk"_s, u"Svensk"_s, u"Norsk"_s, u"Engelsk"_s, u"Tysk"_s,
                                      u"Fransk"_s, u"Spansk"_s }
                               << QStringList { u"Dansk1"_s };
        QTest::newRow("Program") << 3 << u"Funktion1"_s << u"Program"_s
                                 << QStringList { u"Konvertr1"_s, u"Journalist1"_s, u"Dealer1"_s }
                                 << QStringList { u"Konvertér"_s, u"Journalist"_s, u"Dealer"_s }
                                 << QStringList {};
        QTest::newRow("Journalist") << 4 << u"Journalist2"_s << u"Journalist"_s
                                    << QStringList { u"Diagram2"_s } << QStringList { u"Diagram"_s }
                                    << QStringList {};
        // "Spil" (position 5) has a test of its own, with its shortcuts
        QTest::newRow("Hjælp") << 6 << u"Hjlp1"_s << u"Hjælp"_s
                               << QStringList { u"Hjlp2"_s, u"Nyhederprogrammeringslog1"_s }
                               << QStringList { u"Brugsvejledning"_s, u"Nyheder/programmeringslog"_s }
                               << QStringList {};
    }

    void menuTree()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, checkedAtStart);

        QMenu *menu = form->menuBar()->actions().at(position)->menu();
        QCOMPARE(menu, menuNamed(*form, name));
        QCOMPARE(menu->objectName(), name);
        QCOMPARE(menu->title(), caption);

        QList<QAction *> actions = menu->actions();
        // "Sprog" ends with a line and the article's own language, a menu of its own (tst_column)
        if (menu == form->Sprog1) {
            QCOMPARE(actions.size(), items.size() + 2);
            QVERIFY(actions.at(items.size())->isSeparator());
            QCOMPARE(actions.at(items.size() + 1)->menu(), form->articleLanguageMenu);
            actions.resize(items.size());
        }
        QCOMPARE(actions.size(), items.size());
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QAction *action = actions.at(i);
            QCOMPARE(action, itemNamed(*form, items.at(i)));
            QCOMPARE(action->objectName(), items.at(i));
            QCOMPARE(action->text(), captions.at(i));
            QCOMPARE(action->isChecked(), checkedAtStart.contains(items.at(i)));
            QCOMPARE(action->shortcut(), shortcutOf(*form, action));
            // exclusivity is the handlers' work alone, not an automatic group's
            QCOMPARE(action->actionGroup(), nullptr);
        }
    }

    void inputMarksAreARadioGroup_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clicked");
        for (const QString &clicked : InputItems) {
            for (const QString &before : InputItems) {
                const QByteArray row = (clicked + u" after "_s + before).toUtf8();
                QTest::newRow(row.constData()) << before << clicked;
            }
        }
    }

    void inputMarksAreARadioGroup()
    {
        QFETCH(QString, before);
        QFETCH(QString, clicked);

        // the handler on its own
        setInputMark(*form, before);
        runInputHandler(*form, clicked);
        QCOMPARE(checkedInputItems(*form), QStringList { clicked });

        // a click as the menu delivers it: Qt flips a checkable item's mark before the handler runs
        setInputMark(*form, before);
        itemNamed(*form, clicked)->trigger();
        QCOMPARE(checkedInputItems(*form), QStringList { clicked });

        // the language marks are no part of the group
        QVERIFY(form->Dansk1->isChecked());
    }

    void languageMarksAreARadioGroup()
    {
        // a click as the menu delivers it: Qt flips the mark first, the handler writes all seven
        form->Svensk1->trigger();
        QVERIFY(form->Svensk1->isChecked());
        QVERIFY(!form->Dansk1->isChecked());
        form->Svensk1->trigger(); // the language chosen already stays chosen
        QVERIFY(form->Svensk1->isChecked());
        form->Dansk1->trigger();
        QVERIFY(form->Dansk1->isChecked());
        QVERIFY(!form->Svensk1->isChecked());
        // the Input marks are no part of the group
        QCOMPARE(checkedInputItems(*form), QStringList { u"NV1"_s });
    }

    void userGuideGoesToTheDesktopsOpener()
    {
        OpenerRecorder opener;
        form->Hjlp2->trigger();

        QCOMPARE(opener.addresses.size(), 1);
        const QUrl address = opener.addresses.constFirst();
        QCOMPARE(address.toString(QUrl::FullyEncoded), app::UserGuideAddress());
        QVERIFY(address.isValid());
        QCOMPARE(address.query(), u"page_id=4325"_s);
        QVERIFY(address.toString().endsWith(u"?page_id=4325"_s));
        if (address.isLocalFile()) {
            // no site set when building: the guide beside this program or the installed one
            QVERIFY(address.path().endsWith(u"/brugsvejledning.html"_s));
        } else {
            QVERIFY(address.scheme() == u"https"_s || address.scheme() == u"http"_s);
            QVERIFY(!address.host().isEmpty());
        }
        // the program goes on at once: nothing modal, nothing reported
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void newsWindowAtStart()
    {
        QVERIFY(!news->isVisible());
        QCOMPARE(news->parentWidget(), form);
        QCOMPARE(news->windowTitle(), u"Nyheder/Programmeringslog"_s);
        QCOMPARE(news->size(), QSize(682, 849));
        QCOMPARE(news->minimumSize(), QSize(682, 849));
        QCOMPARE(news->maximumSize(), QSize(682, 849));
        const Qt::WindowFlags flags = news->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(news->font().pixelSize(), 13);
        QCOMPARE(news->font().family(), u"Tahoma"_s);

        ui::Memo *memo = news->Memo1;
        QCOMPARE(memo->parentWidget(), news);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->Text(), NewsText);
    }

    void newsWindowIsModalCentredAndFilled()
    {
        const QPointer<TForm2> before = news;
        const bool opened = openModally(form->Nyhederprogrammeringslog1, news, [&] {
            QVERIFY(news->isModal());
            QCOMPARE(news->size(), QSize(682, 849));
            QCOMPARE(news->Memo1->geometry(), news->rect());
            const QRect available = news->screen()->availableGeometry();
            QCOMPARE(news->frameGeometry().topLeft(), centredOn(available, news->frameGeometry().size()));
            // Escape is typed into the editor; it does not close the window
            QTest::keyClick(news->Memo1, Qt::Key_Escape);
            QVERIFY(news->isVisible());
        });
        QVERIFY(opened);
        QVERIFY(!news->isVisible());
        // closing hides the one news window; it is not destroyed
        QCOMPARE(before.data(), news);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void newsWindowMadeWhenFirstOpened()
    {
        // the program's own window hands over a maker instead of a made window
        auto *made = new TForm2(form);
        int makes = 0;
        form->setNewsWindow(nullptr);
        form->setNewsWindowMaker([&] {
            ++makes;
            return made;
        });
        QCOMPARE(makes, 0);
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(openModally(form->Nyhederprogrammeringslog1, made, [] {}));
            QCOMPARE(makes, 1);
        }
    }

    void typedTextIsThereAtTheNextOpening()
    {
        const QString typed = u"2021-09-01 Nu også på dansk: æøå"_s;
        QString afterTyping;
        QVERIFY(openModally(form->Nyhederprogrammeringslog1, news, [&] {
            QCOMPARE(news->Memo1->Text(), NewsText);
            news->Memo1->moveCursor(QTextCursor::End);
            QTest::keyClicks(news->Memo1, typed);
            afterTyping = news->Memo1->Text();
            // moved away by the user; the next opening centres it again
            news->move(news->pos() + QPoint(40, 30));
        }));
        QCOMPARE(afterTyping, NewsText + typed);

        QString atSecondOpening;
        QPoint secondPosition;
        QVERIFY(openModally(form->Nyhederprogrammeringslog1, news, [&] {
            atSecondOpening = news->Memo1->Text();
            secondPosition = news->frameGeometry().topLeft();
        }));
        QCOMPARE(atSecondOpening, afterTyping);
        QCOMPARE(
            secondPosition, centredOn(news->screen()->availableGeometry(), news->frameGeometry().size()));
    }
};

VEDHOLT_GUI_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
