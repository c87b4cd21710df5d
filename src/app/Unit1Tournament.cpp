// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tournament page: start list, movement guide and round sheets. Its tab never shows, so its
// controls are built when first asked for; the show-time set-up, due at every showing of the window,
// waits for them, and the handlers work on the hidden controls.

#include "app/Unit1.h"

#include "text/strings.h"
#include "tournament/movement.h"
#include "tournament/texts.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/stringgrid.h"

#include <QGroupBox>

#include <utility>

using namespace Qt::StringLiterals;
using namespace vedholt;
using tournament::Side;

namespace {

constexpr int TitleHeight = 58;
constexpr int GroupBoxHeight = 321;

// A round sheet: five header rows over the round's ten boards, and a pair list beside the tables.
constexpr int SheetCols = 13;
constexpr int SheetRows = 15;
constexpr int SheetFixedRows = 5;
constexpr int SheetHeight = 400;
constexpr int TableColWidth = 75;
constexpr int PairListColWidth = 150;
constexpr int TablesRow = 1;
constexpr int NorthSouthRow = 2;
constexpr int EastWestRow = 3;
constexpr int SidesRow = 4;
// The tables take columns 1 to 6; the pair list follows in the sides row, pair k in column 6 + k.
constexpr int PairListCol = 6;

// Each table takes two columns, North-South then East-West: table t starts in column 2t - 1.
constexpr int TableCol(int table)
{
    return 2 * table - 1;
}

// The round's number as the one character a sheet's title takes.
QChar RoundDigit(int round)
{
    return text::IntToStr(round).front();
}

} // namespace

void TForm1::buildTournamentPage()
{
    Turnering->setBuilder([this] {
        buildTournamentControls();
        if (std::exchange(tournamentShowPending, false))
            ui::runHandler([this] { FormShow(); });
    });
}

void TForm1::buildTournamentControls()
{
    const int pageWidth = Turnering->width();

    Label21 = new ui::Label(tr("Turnering"), Turnering);
    Label21->setFont(ui::pixelFont(u"Tahoma"_s, 48));
    Label21->setGeometry(0, 0, pageWidth, TitleHeight);

    // Made before GroupBox1, so the group box covers them.
    Label22 = new ui::Label(tr("Startliste"), Turnering);
    Label22->move(24, 64);
    Label23 = new ui::Label(tr("Skiftevejledning"), Turnering);
    Label23->move(496, 64);

    GroupBox1 = new QGroupBox(u"GroupBox1"_s, Turnering);
    GroupBox1->setGeometry(0, TitleHeight, pageWidth, GroupBoxHeight);

    ASG1 = new ui::StringGrid(GroupBox1);
    ASG1->setGeometry(24, 83, 400, 162);
    ASG1->SetColCount(3);
    ASG1->SetRowCount(1 + tournament::PairCount);
    ASG1->SetFixedRows(1);

    Button6 = new ui::Button(tr("Start turnering"), GroupBox1);
    Button6->setGeometry(24, 270, 400, 25);

    ASG2 = new ui::StringGrid(GroupBox1);
    ASG2->setGeometry(384, 83, 489, 162);
    ASG2->SetColCount(1 + 2 * tournament::TableCount);
    ASG2->SetRowCount(2 + tournament::RoundCount);
    ASG2->SetFixedRows(2);
    ASG2->SetEditable(false);

    Button7 = new ui::Button(tr("Beregn"), GroupBox1);
    Button7->setGeometry(712, 280, 217, 25);

    // The round sheets fill what the title and the group box leave of the page.
    PageControl3 = new ui::PageControl(Turnering);
    const int sheetsTop = TitleHeight + GroupBoxHeight;
    PageControl3->setGeometry(0, sheetsTop, pageWidth, Turnering->height() - sheetsTop);
    TabSheet7 = PageControl3->addPage(tr("Runde %1").arg(1));
    TabSheet8 = PageControl3->addPage(tr("Runde %1").arg(2));
    TabSheet9 = PageControl3->addPage(tr("Runde %1").arg(3));
    TabSheet10 = PageControl3->addPage(tr("Runde %1").arg(4));
    TabSheet11 = PageControl3->addPage(tr("Runde %1").arg(5));
    // The page stack sizes only the current page, and a page that is never shown never is; the sheets
    // align to their page, so every page gets its size now.
    const QSize sheetPage(PageControl3->width() - 2 * ui::PageControl::FrameWidth,
        PageControl3->height() - ui::PageControl::StripHeight - ui::PageControl::FrameWidth);
    for (ui::TabSheet *page : { TabSheet7, TabSheet8, TabSheet9, TabSheet10, TabSheet11 })
        page->resize(sheetPage);
    PageControl3->setActivePage(TabSheet11);

    ASG3 = new ui::StringGrid(TabSheet7);
    ASG3->SetColCount(SheetCols);
    ASG3->SetRowCount(SheetRows);
    ASG3->SetFixedRows(SheetFixedRows);
    ASG4 = new ui::StringGrid(TabSheet8);
    ASG5 = new ui::StringGrid(TabSheet9);
    ASG6 = new ui::StringGrid(TabSheet10);
    ASG7 = new ui::StringGrid(TabSheet11);

    connectClick(Button6, &TForm1::Button6Click);
    connectClick(Button7, &TForm1::Button7Click);
    // Only the first round's sheet answers a click on a board number.
    connect(ASG3.get(), &ui::StringGrid::fixedCellClicked, this,
        [this](int col, int row) { ui::runHandler([&] { ASG3FixedCellClick(col, row); }); });
}

void TForm1::FormShow()
{
    for (int col = 0; col < int(tournament::StartListHeaders.size()); ++col)
        ASG1->SetCells(col, 0, tournament::StartListHeaders[col].toString());
    for (int pair = 1; pair <= tournament::PairCount; ++pair)
        ASG1->SetCells(0, pair, text::IntToStr(pair));

    for (int table = 1; table <= tournament::TableCount; ++table)
        ASG2->MergeCells(TableCol(table), 0, 2, 1);
    for (int table = 1; table <= tournament::TableCount; ++table)
        ASG2->SetCells(TableCol(table), 0, tournament::TableCaption(table));
    ASG2->SetCells(0, 1, tournament::RoundHeader.toString());
    for (int table = 1; table <= tournament::TableCount; ++table) {
        ASG2->SetCells(TableCol(table), 1, tournament::SideCaption(Side::NorthSouth));
        ASG2->SetCells(TableCol(table) + 1, 1, tournament::SideCaption(Side::EastWest));
    }
    for (int round = 1; round <= tournament::RoundCount; ++round) {
        const int row = round + 1;
        ASG2->SetCells(0, row, text::IntToStr(round));
        for (int table = 1; table <= tournament::TableCount; ++table) {
            ASG2->SetCells(
                TableCol(table), row, text::IntToStr(tournament::PairAt(round, table, Side::NorthSouth)));
            ASG2->SetCells(
                TableCol(table) + 1, row, text::IntToStr(tournament::PairAt(round, table, Side::EastWest)));
        }
    }
}

void TForm1::SetUpStringgrid(vedholt::ui::StringGrid &asg, QChar rnr)
{
    asg.SetColCount(SheetCols);
    asg.SetRowCount(SheetRows);
    asg.SetHeight(SheetHeight);
    for (int col = 0; col < SheetCols; ++col)
        asg.SetColWidths(col, col <= PairListCol ? TableColWidth : PairListColWidth);
    asg.AlignTop();
    asg.SetFixedRows(SheetFixedRows);

    asg.MergeCells(0, 0, asg.ColCount(), 1);
    asg.SetCells(0, 0, tournament::RoundSheetTitle(rnr));
    for (int row : { TablesRow, NorthSouthRow, EastWestRow }) {
        for (int table = 1; table <= tournament::TableCount; ++table)
            asg.MergeCells(TableCol(table), row, 2, 1);
    }
    for (int table = 1; table <= tournament::TableCount; ++table)
        asg.SetCells(TableCol(table), TablesRow, tournament::TableCaption(table));
    for (int table = 1; table <= tournament::TableCount; ++table)
        asg.SetCells(TableCol(table), SidesRow, tournament::SideCaption(Side::NorthSouth));
    for (int table = 1; table <= tournament::TableCount; ++table)
        asg.SetCells(TableCol(table) + 1, SidesRow, tournament::SideCaption(Side::EastWest));
    for (int pair = 1; pair <= tournament::PairCount; ++pair)
        asg.SetCells(PairListCol + pair, SidesRow,
            tournament::PairListText(pair, ASG1->Cells(1, pair), ASG1->Cells(2, pair)));
}

void TForm1::Button6Click()
{
    ui::StringGrid *const sheets[tournament::RoundCount] = { ASG3, ASG4, ASG5, ASG6, ASG7 };
    for (int round = 1; round <= tournament::RoundCount; ++round)
        SetUpStringgrid(*sheets[round - 1], RoundDigit(round));

    for (int round = 1; round <= tournament::RoundCount; ++round) {
        ui::StringGrid &sheet = *sheets[round - 1];
        for (int table = 1; table <= tournament::TableCount; ++table) {
            for (const auto &[side, row] : { std::pair { Side::NorthSouth, NorthSouthRow },
                     std::pair { Side::EastWest, EastWestRow } }) {
                const int pair = tournament::PairAt(round, table, side);
                sheet.SetCells(TableCol(table), row,
                    tournament::PairingText(side, pair, ASG1->Cells(1, pair), ASG1->Cells(2, pair)));
            }
        }
    }

    for (int i = 1; i <= tournament::BoardsPerRound; ++i) {
        for (int round = 1; round <= tournament::RoundCount; ++round)
            sheets[round - 1]->SetCells(0, SidesRow + i, text::IntToStr(tournament::BoardNumber(round, i)));
    }
}

void TForm1::Button7Click()
{
    // "Beregn" has nothing to compute yet.
}

void TForm1::ASG3FixedCellClick(int ACol, int ARow)
{
    if (ACol != 0 || ARow <= SidesRow)
        return;
    ui::ShowMessage(text::IntToStr(text::StrToInt(ASG3->Cells(0, ARow))));
}
