// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu: "Filer", "Spil" and "Hjælp" on the bar, four menus that never show, and the Input marks.

#include "app/Unit1.h"

#include "app/FHelp.h"
#include "app/UserGuide.h"
#include "ui/messages.h"
#include "ui/shell.h"

#include <QMenuBar>

using namespace Qt::StringLiterals;
using namespace vedholt;

namespace {

QAction *item(
    QMenu *menu, const QString &name, const QString &caption, bool checkable = false, bool checked = false)
{
    QAction *action = menu->addAction(caption);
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

QMenu *menu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QMenu *hiddenMenu(QMenuBar *bar, const QString &name, const QString &caption)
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

    Filer1 = menu(bar, u"Filer1"_s, u"&Filer"_s);
    bn1 = item(Filer1, u"bn1"_s, u"&Åbn"_s);
    Gendankladde1 = item(Filer1, u"Gendankladde1"_s, u"Gendan &kladde"_s);
    Gem1 = item(Filer1, u"Gem1"_s, u"&Gem"_s);
    Gemsom1 = item(Filer1, u"Gemsom1"_s, u"Gem &som"_s);
    Afslut1 = item(Filer1, u"Afslut1"_s, u"&Afslut"_s);
    bn1->setShortcut(standardShortcut(QKeySequence::Open, u"Ctrl+O"_s));
    Gem1->setShortcut(standardShortcut(QKeySequence::Save, u"Ctrl+S"_s));
    Gemsom1->setShortcut(standardShortcut(QKeySequence::SaveAs, u"Ctrl+Shift+S"_s));
    Afslut1->setShortcut(standardShortcut(QKeySequence::Quit, u"Ctrl+Q"_s));

    // Plain checkable items: the handlers below keep exactly one of them checked.
    Vrktj1 = hiddenMenu(bar, u"Vrktj1"_s, u"Input"_s);
    NV1 = item(Vrktj1, u"NV1"_s, u"N - V - Ø -S (Skriftretning)"_s, true, true);
    N1 = item(Vrktj1, u"N1"_s, u"N - Ø - S - V (Kompas)"_s, true);
    Diagram1 = item(Vrktj1, u"Diagram1"_s, u"Diagram"_s, true);
    FraBBO1 = item(Vrktj1, u"FraBBO1"_s, u"Fra BBO"_s, true);

    Sprog1 = hiddenMenu(bar, u"Sprog1"_s, u"Sprog"_s);
    Dansk1 = item(Sprog1, u"Dansk1"_s, u"Dansk"_s, true, true);
    Svensk1 = item(Sprog1, u"Svensk1"_s, u"Svensk"_s, true);
    Engelsk1 = item(Sprog1, u"Engelsk1"_s, u"Engelsk"_s, true);
    Fransk1 = item(Sprog1, u"Fransk1"_s, u"Fransk"_s, true);
    Spansk1 = item(Sprog1, u"Spansk1"_s, u"Spansk"_s, true);

    Funktion1 = hiddenMenu(bar, u"Funktion1"_s, u"Program"_s);
    Konvertr1 = item(Funktion1, u"Konvertr1"_s, u"Konvertér"_s);
    Journalist1 = item(Funktion1, u"Journalist1"_s, u"Journalist"_s);
    Dealer1 = item(Funktion1, u"Dealer1"_s, u"Dealer"_s);

    Journalist2 = hiddenMenu(bar, u"Journalist2"_s, u"Journalist"_s);
    Diagram2 = item(Journalist2, u"Diagram2"_s, u"Diagram"_s);

    buildGameMenu();
    Indstdobbeltdummy1 = item(Spil1, u"Indstdobbeltdummy1"_s, u"Indsæt do&bbelt dummy"_s);
    insertLeadAnalysis = item(Spil1, u"insertLeadAnalysis"_s, u"Indsæt &udspilsanalyse"_s);
    buildPictureMenus();
    buildSessionMenus();

    Hjlp1 = menu(bar, u"Hjlp1"_s, u"Hjælp"_s);
    Hjlp2 = item(Hjlp1, u"Hjlp2"_s, u"Brugsvejledning"_s);
    Nyhederprogrammeringslog1 = item(Hjlp1, u"Nyhederprogrammeringslog1"_s, u"Nyheder/programmeringslog"_s);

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
        { Hjlp2, &TForm1::Hjlp2Click },
        { Nyhederprogrammeringslog1, &TForm1::Nyhederprogrammeringslog1Click },
    };
    for (const auto &[action, handler] : items)
        connect(action, &QAction::triggered, this, ui::guarded(this, handler));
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
