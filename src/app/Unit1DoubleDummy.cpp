// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The double-dummy table and the lead table under the deal, "Spil → Indsæt dobbelt dummy" and
// "Spil → Indsæt udspilsanalyse".

#include "app/Calculator.h"
#include "app/DoubleDummyPanel.h"
#include "app/LeadPanel.h"
#include "app/PlayPanel.h"
#include "app/Unit1.h"
#include "article/blockprint.h"
#include "deal/playblock.h"
#include "deal/position.h"

#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/messages.h"

#include <QTextCursor>

using namespace vedholt;

namespace {

// The deal's block that a calculation answered: its answer goes with it, so that the article can word
// it again; the reason there is none when it has none.
std::optional<article::BlockSource> calculatedSource(
    article::BlockSource source, const app::CalculatedBlock &block)
{
    if (block.lines.isEmpty() || !block.answer) {
        ui::ShowMessage(block.reason);
        return std::nullopt;
    }
    source.answer = analysis::WriteAnswer(*block.answer);
    return source;
}

} // namespace

void TForm1::insertCalculatedBlock(const article::BlockSource &source, const QTextCursor &askedAt, bool late)
{
    // A block that had to wait goes where the caret was when it was asked for (the document moves that
    // place along with the writer's typing), and leaves the writer's caret and selection as they are.
    const article::PrintedBlock printed = article::PrintBlock(source, source.language, language());
    if (printed.lines.isEmpty()) {
        ui::ShowMessage(printed.problem);
        return;
    }
    if (!late || askedAt.isNull() || askedAt.document() != Memo2->document()) {
        insertLiveBlock(
            source, printed.lines, [this](const QStringList &lines) { Memo2->InsertBlockAtCaret(lines); });
        return;
    }
    insertLiveBlock(
        source, printed.lines, [&](const QStringList &lines) { Memo2->InsertBlockAt(askedAt, lines); });
}

void TForm1::buildDoubleDummy()
{
    // The free part of the deal page, under the hands; labels only, so the focus order stays as it is.
    calculator = new app::Calculator(this);
    DoubleDummy1 = new app::DoubleDummyPanel(*calculator, Panel1);
    DoubleDummy1->setGeometry(16, 450, 389, 195);
    // Right of the table's columns and above its par line, reaching past Panel1 to the page's edge.
    leadTable = new app::LeadPanel(*calculator, TabSheet12);
    const QRect beside(Panel1->x() + 216, Panel1->y() + 450, 0, 128);
    leadTable->setGeometry(beside.adjusted(0, 0, TabSheet12->width() - beside.left() - 4, 0));
    // The page is narrower by its scroll bar when it scrolls (a play under the tables): the heading
    // then wraps instead of running under the bar ("Leads against 3NT by South (West on lead)").
    ui::StretchWithParent(*leadTable, Qt::Horizontal);
    bindDealDocument();
    connect(dealDocument, &deal::DealDocument::changed, this, ui::guarded(this, &TForm1::DealChanged));
    // A new language words the document's messages and the tables anew; the fields show the same
    // deal in its words.
    connect(this, &TForm1::languageChanged, dealDocument, &deal::DealDocument::setLanguage);
    connect(this, &TForm1::languageChanged, this, ui::guarded(this, &TForm1::showDealPageLanguage));
    connect(this, &TForm1::languageChanged, DoubleDummy1, &app::CalculatedPanel::setLanguage);
    connect(this, &TForm1::languageChanged, leadTable, &app::CalculatedPanel::setLanguage);
    connect(DoubleDummy1, &app::DoubleDummyPanel::blockDone, this, [this](const app::CalculatedBlock &block) {
        ui::runHandler([&] {
            if (const auto source = calculatedSource(blockSource(article::BlockKind::DoubleDummy), block))
                insertCalculatedBlock(*source, doubleDummyBlockPlace, block.late);
        });
    });
    connect(leadTable, &app::LeadPanel::blockDone, this, [this](const app::CalculatedBlock &block) {
        ui::runHandler([&] {
            if (const auto source = calculatedSource(blockSource(article::BlockKind::Leads), block))
                insertCalculatedBlock(*source, leadBlockPlace, block.late);
        });
    });
    DealChanged();
}

app::PlayPanel &TForm1::madePlayPanel()
{
    // Made for the first deal with a play, so that the window starts without it: most deals have none.
    if (playPanel)
        return *playPanel;
    // Under the deal and its tables, across the page: a row per trick, the position under them.
    playPanel = new app::PlayPanel(*calculator, TabSheet12);
    playPanel->hide();
    playPanel->setLanguage(language());
    // As tall as the rows, the position, the claim and the status line need: the page scrolls when
    // the window is shorter.
    playPanel->setGeometry(Panel1->x() + 16, Panel1->geometry().bottom() + 4,
        TabSheet12->width() - Panel1->x() - 20, playPanel->sizeHint().height());
    connect(this, &TForm1::languageChanged, playPanel, &app::CalculatedPanel::setLanguage);
    // A trick the writer chooses is the one the end position and the pictures show.
    connect(
        playPanel, &app::PlayPanel::trickChosen, this, [this] { chosenTrick = playPanel->chosenPosition(); });
    connect(playPanel, &app::PlayPanel::positionBlockDone, this, [this](const app::CalculatedBlock &block) {
        ui::runHandler([&] {
            article::BlockSource asked = blockSource(article::BlockKind::EndPositionBest);
            asked.trick = positionBlockTrick;
            if (const auto source = calculatedSource(asked, block))
                insertCalculatedBlock(*source, positionBlockPlace, block.late);
        });
    });
    return *playPanel;
}

void TForm1::DealChanged()
{
    DoubleDummy1->setDeal(*dealDocument);
    leadTable->setDeal(*dealDocument);
    const std::optional<deal::CardPlay> &play = dealDocument->fields().play;
    if (play && !play->cards.isEmpty())
        madePlayPanel();
    if (playPanel)
        playPanel->setDeal(*dealDocument);
    // The trick chosen is the one the panel shows as long as the panel keeps it: new values or a new
    // claim for the same tricks keep it, a new play starts over with the whole deal. The hands shown
    // change what the pictures hide, not which trick they show.
    if (dealDocument->fields() != trickChosenIn) {
        trickChosenIn = dealDocument->fields();
        chosenTrick = playPanel && playPanel->chosenByWriter() ? playPanel->chosenPosition() : std::nullopt;
    }
    if (playPanel && playPanel->hasPlay() != playPanel->isVisibleTo(TabSheet12)) {
        playPanel->setVisible(playPanel->hasPlay());
        fitDiagramPage();
    }
}

void TForm1::Indstdobbeltdummy1Click()
{
    // The window never waits for the solver: the block comes when its table is there, to the caret of
    // this moment.
    doubleDummyBlockPlace = Memo2->textCursor();
    DoubleDummy1->requestBlock(*dealDocument);
}

void TForm1::insertLeadAnalysisClick()
{
    // As for the table: the block comes when the analysis is there, to the caret of this moment.
    leadBlockPlace = Memo2->textCursor();
    leadTable->requestBlock(*dealDocument);
}

void TForm1::insertPlayClick()
{
    // The cards that cost a trick are marked from the values the play panel has on screen.
    article::BlockSource source = blockSource(article::BlockKind::Play);
    if (playPanel && !playPanel->calculating() && playPanel->answer())
        source.answer = analysis::WriteAnswer(*playPanel->answer());
    insertLiveBlockAtCaret(source);
}

void TForm1::insertEndPositionClick()
{
    article::BlockSource source = blockSource(article::BlockKind::EndPosition);
    source.trick = chosenTrick;
    insertLiveBlockAtCaret(source);
}

void TForm1::insertEndPositionBestClick()
{
    // The position at once, what wins in it when the calculator has said, to the caret of this moment.
    const deal::PositionReading read = deal::ReadDealPosition(dealDocument->reading(), chosenTrick);
    if (!read.position) {
        ui::ShowMessage(read.problem);
        return;
    }
    positionBlockPlace = Memo2->textCursor();
    positionBlockTrick = chosenTrick;
    madePlayPanel().requestPositionBlock(
        *read.position, shownHands(), deal::DealPositionTask(dealDocument->reading(), *read.position));
}
