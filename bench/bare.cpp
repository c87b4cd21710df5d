// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the editor's start-up and closing: a plain Qt program that shows what the editor's
// first screen shows, built with Qt's own widgets and none of the editor's code: the window of the same
// size, the menu bar with its three menus, the two tab bars, the "Diagram" page's button, fields, labels
// and check boxes, the double-dummy table and the lead table's status line, in the same fonts. It
// reports when it is shown, and takes a deal and closes with Ctrl+Q, exactly as the editor does.

#include "app/StartupReport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QLabel *label(const QString &text, QWidget *parent, int left, int top, const QFont &font = QFont())
{
    auto *label = new QLabel(text, parent);
    if (font != QFont())
        label->setFont(font);
    label->adjustSize();
    label->move(left, top);
    return label;
}

QLineEdit *field(QWidget *parent, int left, int top, int width, const QString &text = {})
{
    auto *edit = new QLineEdit(text, parent);
    edit->setGeometry(left, top, width, 24);
    return edit;
}

void colour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void redden(QLabel *label)
{
    colour(label, Qt::red);
}

// A status line in the quiet colour of disabled text.
QLabel *statusLine(QWidget *parent)
{
    auto *status = new QLabel(u"Der er ingen kort i spillet"_s, parent);
    status->setWordWrap(true);
    colour(status, status->palette().color(QPalette::Disabled, QPalette::WindowText));
    return status;
}

void buildMenus(QMainWindow &window)
{
    const std::pair<QString, QStringList> menus[] = {
        { u"&Filer"_s,
            { u"&Åbn"_s, u"Gendan &kladde"_s, u"&Gem"_s, u"Gem &som"_s, u"Vis som &webside"_s,
                u"Gem som &PDF…"_s, u"&Afslut"_s } },
        { u"Sprog"_s,
            { u"Dansk"_s, u"Svensk"_s, u"Norsk"_s, u"Engelsk"_s, u"Tysk"_s, u"Fransk"_s, u"Spansk"_s } },
        { u"&Spil"_s,
            { u"&Drej med uret"_s, u"Drej &mod uret"_s, u"Kopiér som &PBN"_s, u"Kopiér som &LIN"_s,
                u"Kopiér lin&k til håndviser"_s, u"Kopiér di&agram som billede"_s,
                u"G&em diagram som billede…"_s, u"&Indsæt spil fra fil…"_s, u"Indsæt do&bbelt dummy"_s,
                u"Indsæt &udspilsanalyse"_s } },
        { u"Hjælp"_s, { u"Brugsvejledning"_s, u"Nyheder/programmeringslog"_s } },
    };
    for (const auto &[title, items] : menus) {
        QMenu *menu = window.menuBar()->addMenu(title);
        for (const QString &item : items)
            menu->addAction(item);
    }
    // Ctrl+Q closes the window, as the editor's "Afslut" does.
    QAction *quit = window.menuBar()->actions().first()->menu()->actions().last();
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);
}

// Under the hands: the table's 30 cells in a grid, the par line and the status line; beside it the
// lead table's status line.
void buildTables(QWidget *panel, QWidget *page)
{
    auto *table = new QWidget(panel);
    table->setGeometry(16, 450, 389, 195);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const QFont courier = pixelFont(u"Courier New"_s, 16);
    const QString strains[] = { u"UT"_s, u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s };
    const QString seats[] = { u"N"_s, u"S"_s, u"Ø"_s, u"V"_s };
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            const QString text = row == 0 ? (column == 0 ? QString() : strains[column - 1])
                                          : (column == 0 ? seats[row - 1] : QString());
            auto *cell = new QLabel(text, table);
            cell->setFont(courier);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setMinimumWidth(row > 0 && column > 0 ? 30 : 0);
            if (row == 0 && (column == 3 || column == 4))
                redden(cell);
            grid->addWidget(cell, row, column);
        }
    }
    grid->setColumnStretch(6, 1);
    auto *column = new QVBoxLayout(table);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(grid);
    column->addWidget(new QLabel(table));
    column->addWidget(statusLine(table));
    column->addStretch(1);

    auto *leads = new QWidget(page);
    leads->setGeometry(69 + 216, 209 + 450, page->width() - 69 - 216 - 4, 128);
    auto *lines = new QVBoxLayout(leads);
    lines->setContentsMargins(0, 0, 0, 0);
    QLabel *leadStatus = statusLine(leads);
    leadStatus->setFont(pixelFont(u"DejaVu Sans"_s, 12));
    lines->addWidget(leadStatus);
    lines->addStretch(1);
}

void buildDiagramPage(QWidget *page)
{
    auto *top = new QFrame(page);
    top->setFrameStyle(QFrame::Panel | QFrame::Raised);
    top->setGeometry(0, 0, page->width(), 57);
    (new QPushButton(u"Indsæt fra clipboard"_s, top))->setGeometry(0, 16, 163, 25);

    auto *names = new QFrame(page);
    names->setGeometry(57, 57, 433, 155);
    const QString captions[] = { u"Dato"_s, u"Begivenhed"_s, u"NS"_s, u"ØV"_s };
    const int labelTops[] = { 19, 46, 84, 109 };
    for (int i = 0; i < 4; ++i) {
        label(captions[i], names, 24, labelTops[i]);
        field(names, 95, 16 + 30 * i, 271);
    }

    auto *hands = new QFrame(page);
    hands->setGeometry(69, 209, 421, 654);
    field(hands, 16, 16, 94, u"Spil nummer"_s);
    field(hands, 16, 46, 94, u"Giver/zone"_s);
    // North, West, East, South, spades to clubs: the field's place and its suit sign's.
    const int places[][5] = { { 146, 19, 121, 130, 21 }, { 146, 46, 121, 130, 45 }, { 146, 76, 121, 130, 76 },
        { 146, 103, 121, 130, 106 }, { 32, 133, 108, 16, 135 }, { 32, 163, 108, 16, 163 },
        { 32, 193, 108, 16, 193 }, { 32, 223, 108, 16, 223 }, { 281, 131, 121, 265, 133 },
        { 281, 161, 121, 265, 163 }, { 281, 191, 121, 265, 191 }, { 281, 221, 121, 265, 223 },
        { 146, 253, 121, 130, 253 }, { 146, 283, 121, 130, 283 }, { 146, 313, 121, 130, 313 },
        { 146, 343, 121, 130, 343 } };
    const QString signs[] = { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s };
    const QString seatNames[] = { u"Nord"_s, u"Vest"_s, u"Øst"_s, u"Syd"_s };
    const QString suitNames[] = { u"spar"_s, u"hjerter"_s, u"ruder"_s, u"klør"_s };
    const QFont courier = pixelFont(u"Courier New"_s, 16);
    for (int n = 0; n < 16; ++n) {
        QLabel *sign = label(signs[n % 4], hands, places[n][3], places[n][4], courier);
        if (n % 4 == 1 || n % 4 == 2)
            redden(sign);
        // named as the editor names them, so that the closing benchmark finds them alike
        field(hands, places[n][0], places[n][1], places[n][2])
            ->setAccessibleName(seatNames[n / 4] + u' ' + suitNames[n % 4]);
    }
    // Right of North: the hands the diagram shows.
    const QString shown[] = { u"Vis N"_s, u"Vis Ø"_s, u"Vis S"_s, u"Vis V"_s };
    const int boxTops[] = { 21, 48, 78, 105 };
    for (int i = 0; i < 4; ++i) {
        auto *box = new QCheckBox(shown[i], hands);
        box->setChecked(true);
        box->setGeometry(290, boxTops[i], 80, 20);
    }
    label(u"Melding"_s, hands, 16, 386);
    field(hands, 80, 382, 322);
    label(u"Udspil"_s, hands, 16, 416);
    field(hands, 80, 412, 60);
    buildTables(hands, page);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Tahoma as the editor finds it: Debian keeps it out of fontconfig's path.
    if (!QFontDatabase::families().contains(u"Tahoma"_s)) {
        for (const QString &path :
            { u"/usr/share/wine/fonts/tahoma.ttf"_s, u"/usr/share/wine/fonts/tahomabd.ttf"_s }) {
            if (QFile::exists(path))
                QFontDatabase::addApplicationFont(path);
        }
    }

    QMainWindow window;
    window.setWindowTitle(u"Vedholt (2021-08-22)"_s);
    window.setFont(pixelFont(u"Tahoma"_s, 13));
    auto *client = new QWidget(&window);
    client->setFixedSize(571, 934);
    window.setCentralWidget(client);
    buildMenus(window);

    auto *outer = new QTabWidget(client);
    outer->setGeometry(client->rect());
    auto *import = new QWidget;
    outer->addTab(import, u"Import"_s);
    auto *inner = new QTabWidget(import);
    inner->setGeometry(0, 0, 571 - 8, 934 - 31);
    inner->addTab(new QWidget, u"Tekst"_s);
    auto *diagram = new QWidget;
    diagram->resize(571 - 16, 934 - 62);
    buildDiagramPage(diagram);
    inner->addTab(diagram, u"Diagram"_s);
    inner->setCurrentWidget(diagram);

    window.setFixedSize(window.sizeHint());
    window.show();
    vedholt::app::reportWhenShownIfAsked(window);
    return QApplication::exec();
}
