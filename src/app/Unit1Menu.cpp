// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu: "Filer", "Sprog", "Spil" and "Hjælp" on the bar, three menus that never show, the
// Input marks and the language marks.

#include "app/Unit1.h"

#include "app/FHelp.h"
#include "app/LanguageChoice.h"
#include "app/UserGuide.h"
#include "ui/messages.h"
#include "ui/shell.h"
#include "ui/translations.h"

#include <QEvent>
#include <QMenuBar>

using namespace Qt::StringLiterals;
using namespace vedholt;

namespace {

// Captions are the window's texts, in the chosen language.
constexpr char context[] = "TForm1";

QAction *item(
    QMenu *menu, const QString &name, const char *caption, bool checkable = false, bool checked = false)
{
    QAction *action = menu->addAction(QString());
    ui::setTranslated(action, "text", context, caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    action->setChecked(checked);
    if (checkable) {
        // Qt flips a checkable item's mark when it is clicked; here a mark changes only when a handler
        // sets it, so the flip is undone first (handlers connected later then write the marks).
        QObject::connect(
            action, &QAction::triggered, action, [action](bool checked) { action->setChecked(!checked); });
    }
    return action;
}

QMenu *menu(QMenuBar *bar, const QString &name, const char *caption)
{
    QMenu *menu = bar->addMenu(QString());
    ui::setTranslated(menu, "title", context, caption);
    menu->setObjectName(name);
    return menu;
}

QMenu *hiddenMenu(QMenuBar *bar, const QString &name, const char *caption)
{
    QMenu *menu = ::menu(bar, name, caption);
    menu->menuAction()->setVisible(false);
    return menu;
}

} // namespace

QKeySequence TForm1::standardShortcut(QKeySequence::StandardKey key, const QString &fallback)
{
    // Some desktops name no key for "Gem som" or "Afslut"; then the keys most editors use.
    const QKeySequence platform(key);
    return platform.isEmpty() ? QKeySequence(fallback) : platform;
}

void TForm1::buildMenu()
{
    QMenuBar *bar = menuBar();

    Filer1 = menu(bar, u"Filer1"_s, QT_TR_NOOP("&Filer"));
    bn1 = item(Filer1, u"bn1"_s, QT_TR_NOOP("&Åbn"));
    Gendankladde1 = item(Filer1, u"Gendankladde1"_s, QT_TR_NOOP("Gendan &kladde"));
    Gem1 = item(Filer1, u"Gem1"_s, QT_TR_NOOP("&Gem"));
    Gemsom1 = item(Filer1, u"Gemsom1"_s, QT_TR_NOOP("Gem &som"));
    Afslut1 = item(Filer1, u"Afslut1"_s, QT_TR_NOOP("&Afslut"));
    bn1->setShortcut(standardShortcut(QKeySequence::Open, u"Ctrl+O"_s));
    Gem1->setShortcut(standardShortcut(QKeySequence::Save, u"Ctrl+S"_s));
    Gemsom1->setShortcut(standardShortcut(QKeySequence::SaveAs, u"Ctrl+Shift+S"_s));
    Afslut1->setShortcut(standardShortcut(QKeySequence::Quit, u"Ctrl+Q"_s));

    // Plain checkable items: the handlers below keep exactly one of them checked.
    Vrktj1 = hiddenMenu(bar, u"Vrktj1"_s, QT_TR_NOOP("Input"));
    NV1 = item(Vrktj1, u"NV1"_s, QT_TR_NOOP("N - V - Ø -S (Skriftretning)"), true, true);
    N1 = item(Vrktj1, u"N1"_s, QT_TR_NOOP("N - Ø - S - V (Kompas)"), true);
    Diagram1 = item(Vrktj1, u"Diagram1"_s, QT_TR_NOOP("Diagram"), true);
    FraBBO1 = item(Vrktj1, u"FraBBO1"_s, QT_TR_NOOP("Fra BBO"), true);

    Sprog1 = menu(bar, u"Sprog1"_s, QT_TR_NOOP("Sprog"));
    Dansk1 = item(Sprog1, u"Dansk1"_s, QT_TR_NOOP("Dansk"), true, true);
    Svensk1 = item(Sprog1, u"Svensk1"_s, QT_TR_NOOP("Svensk"), true);
    Norsk1 = item(Sprog1, u"Norsk1"_s, QT_TR_NOOP("Norsk"), true);
    Engelsk1 = item(Sprog1, u"Engelsk1"_s, QT_TR_NOOP("Engelsk"), true);
    Tysk1 = item(Sprog1, u"Tysk1"_s, QT_TR_NOOP("Tysk"), true);
    Fransk1 = item(Sprog1, u"Fransk1"_s, QT_TR_NOOP("Fransk"), true);
    Spansk1 = item(Sprog1, u"Spansk1"_s, QT_TR_NOOP("Spansk"), true);

    Funktion1 = hiddenMenu(bar, u"Funktion1"_s, QT_TR_NOOP("Program"));
    Konvertr1 = item(Funktion1, u"Konvertr1"_s, QT_TR_NOOP("Konvertér"));
    Journalist1 = item(Funktion1, u"Journalist1"_s, QT_TR_NOOP("Journalist"));
    Dealer1 = item(Funktion1, u"Dealer1"_s, QT_TR_NOOP("Dealer"));

    Journalist2 = hiddenMenu(bar, u"Journalist2"_s, QT_TR_NOOP("Journalist"));
    Diagram2 = item(Journalist2, u"Diagram2"_s, QT_TR_NOOP("Diagram"));

    buildGameMenu();
    Indstdobbeltdummy1 = item(Spil1, u"Indstdobbeltdummy1"_s, QT_TR_NOOP("Indsæt do&bbelt dummy"));
    insertLeadAnalysis = item(Spil1, u"insertLeadAnalysis"_s, QT_TR_NOOP("Indsæt &udspilsanalyse"));
    insertPlay = item(Spil1, u"insertPlay"_s, QT_TR_NOOP("Indsæt &spilforløb"));
    insertEndPosition = item(Spil1, u"insertEndPosition"_s, QT_TR_NOOP("Indsæt slutp&osition"));
    insertEndPositionBest
        = item(Spil1, u"insertEndPositionBest"_s, QT_TR_NOOP("Indsæt slutposition med bedste kor&t"));
    buildPictureMenus();
    buildSessionMenus();
    buildColumnMenus();

    Hjlp1 = menu(bar, u"Hjlp1"_s, QT_TR_NOOP("Hjælp"));
    Hjlp2 = item(Hjlp1, u"Hjlp2"_s, QT_TR_NOOP("Brugsvejledning"));
    Nyhederprogrammeringslog1
        = item(Hjlp1, u"Nyhederprogrammeringslog1"_s, QT_TR_NOOP("Nyheder/programmeringslog"));

    const std::pair<QAction *, void (TForm1::*)()> items[] = {
        { NV1, &TForm1::NV1Click },
        { N1, &TForm1::N1Click },
        { Diagram1, &TForm1::Diagram1Click },
        { FraBBO1, &TForm1::FraBBO1Click },
        { bn1, &TForm1::bn1Click },
        { Gendankladde1, &TForm1::Gendankladde1Click },
        { Gem1, &TForm1::Gem1Click },
        { Gemsom1, &TForm1::Gemsom1Click },
        { Afslut1, &TForm1::Afslut1Click },
        { Indstdobbeltdummy1, &TForm1::Indstdobbeltdummy1Click },
        { insertLeadAnalysis, &TForm1::insertLeadAnalysisClick },
        { insertPlay, &TForm1::insertPlayClick },
        { insertEndPosition, &TForm1::insertEndPositionClick },
        { insertEndPositionBest, &TForm1::insertEndPositionBestClick },
        { Hjlp2, &TForm1::Hjlp2Click },
        { Nyhederprogrammeringslog1, &TForm1::Nyhederprogrammeringslog1Click },
    };
    for (const auto &[action, handler] : items)
        connect(action, &QAction::triggered, this, ui::guarded(this, handler));
    for (const auto &[action, language] : languageItems()) {
        connect(action, &QAction::triggered, this,
            [this, language = language] { ui::runHandler([&] { chooseLanguage(language); }); });
    }
}

std::array<std::pair<QAction *, deal::Language>, 7> TForm1::languageItems() const
{
    return { { { Dansk1, deal::Language::Danish }, { Svensk1, deal::Language::Swedish },
        { Norsk1, deal::Language::Norwegian }, { Engelsk1, deal::Language::English },
        { Tysk1, deal::Language::German }, { Fransk1, deal::Language::French },
        { Spansk1, deal::Language::Spanish } } };
}

void TForm1::chooseLanguage(deal::Language language)
{
    // The catalogues first, so that the windows' texts are in the new language when the panels
    // follow the language change.
    ui::installTranslations(deal::LanguageCode(language));
    showLanguage(language);
    app::storeLanguage(language);
}

void TForm1::showLanguage(deal::Language language)
{
    for (const auto &[action, itemLanguage] : languageItems())
        action->setChecked(itemLanguage == language);
    setLanguage(language);
    captionGameWords();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui::retranslate(this);
        captionGameWords();
    }
    QMainWindow::changeEvent(event);
}

namespace {
// Writes all four Input marks, in menu order, setting only the chosen one.
void markInput(QAction *chosen, std::initializer_list<QAction *> items)
{
    for (QAction *action : items)
        action->setChecked(action == chosen);
}
} // namespace

void TForm1::NV1Click()
{
    markInput(NV1, { NV1, N1, Diagram1, FraBBO1 });
}

void TForm1::N1Click()
{
    markInput(N1, { NV1, N1, Diagram1, FraBBO1 });
}

void TForm1::Diagram1Click()
{
    markInput(Diagram1, { NV1, N1, Diagram1, FraBBO1 });
}

void TForm1::FraBBO1Click()
{
    markInput(FraBBO1, { NV1, N1, Diagram1, FraBBO1 });
}

void TForm1::Hjlp2Click()
{
    ui::OpenWebAddress(app::UserGuideAddress());
}

void TForm1::Nyhederprogrammeringslog1Click()
{
    // The one news window, made when first opened: hidden, not destroyed, when closed, so its text
    // lives on.
    if (!Form2 && NewsWindowMaker)
        Form2 = NewsWindowMaker();
    if (Form2)
        Form2->exec();
}
