// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include "article/blockprint.h"

#include "deal/vocabulary.h"

#include "article/htmlfragment.h"
#include "article/preformat.h"
#include "article/suitsymbols.h"
#include "deal/dealervulnerability.h"
#include "deal/diagramblock.h"
#include "formats/dealforms.h"
#include "handimport/candidates.h"
#include "handimport/handanalysis.h"
#include "text/linelist.h"
#include "text/strings.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/fonts.h"
#include "ui/memo.h"
#include "ui/messages.h"
#include "ui/placement.h"
#include "ui/stringgrid.h"
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLayout>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace vedholt;

namespace {

// The client area below the menu bar, where the screen has room for it. On a shorter screen the window
// is as tall as the screen allows, but never shorter than the smallest height.
constexpr QSize ClientSize(571, 934);
constexpr int MinimumClientHeight = 300;

// How far down a page's controls reach, those hidden for good left out; so also before it is shown.
int controlsBottom(const QWidget &page)
{
    int bottom = 0;
    for (const QWidget *control : page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(&page))
            bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    return bottom;
}

// A page whose tab's caption is a window text, in the chosen language.
ui::TabSheet *addPage(ui::PageControl *pages, const char *caption, bool tabVisible = true,
    ui::PageControl::Scrolling scrolling = ui::PageControl::Scrolling::None)
{
    constexpr char context[] = "TForm1";
    ui::TabSheet *page = pages->addPage(QCoreApplication::translate(context, caption), tabVisible, scrolling);
    ui::setTranslated(page, "caption", context, caption);
    return page;
}

// The editor's lines as its line list gives them: display lines, cut by word wrap.
QStringList displayLines(ui::Memo &memo)
{
    auto lines = memo.Lines();
    QStringList result;
    const int count = lines.Count();
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result << lines[i];
    return result;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(u"Vedholt (2021-08-22)"_s);
    // Fixed border with system menu and close only: ask the window manager for no minimise or
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFont(ui::pixelFont(u"Tahoma"_s, 13));
    dealDocument = new deal::DealDocument(this);

    auto *client = new QWidget(this);
    client->setFixedSize(ClientSize);
    setCentralWidget(client);

    // Under PageControl1, so never seen.
    const deal::Vocabulary &words = deal::Words();
    Label9 = new ui::Label(words.suit(deal::Suit::Spades), ui::pixelFont(u"Courier New"_s, 16), client);
    Label9->move(320, 176);
    Label10 = new ui::Label(words.suit(deal::Suit::Hearts), client);
    Label10->move(320, 229);
    Label11 = new ui::Label(words.suit(deal::Suit::Diamonds), client);
    Label11->move(320, 275);
    Label12 = new ui::Label(words.suit(deal::Suit::Clubs), client);
    Label12->move(320, 302);

    PageControl1 = new ui::PageControl(client);
    PageControl1->fillParent();
    TabSheet1 = addPage(PageControl1, QT_TR_NOOP("Import"));
    TabSheet2 = addPage(PageControl1, QT_TR_NOOP("Journalist"), false);
    Turnering = addPage(PageControl1, QT_TR_NOOP("Turnering"), false);
    for (ui::TabSheet *page : { TabSheet1, TabSheet2, Turnering })
        page->resize(ClientSize.width() - 2 * ui::PageControl::FrameWidth,
            ClientSize.height() - ui::PageControl::StripHeight - ui::PageControl::FrameWidth);

    buildImportControls();

    PageControl2 = new ui::PageControl(TabSheet1);
    PageControl2->fillParent();
    TabSheet3 = addPage(PageControl2, QT_TR_NOOP("Tekst"));
    TabSheet5 = addPage(PageControl2, QT_TR_NOOP("Tekst(kodefri)"), false);
    TabSheet4 = addPage(PageControl2, QT_TR_NOOP("HTML"), false);
    TabSheet6 = addPage(PageControl2, QT_TR_NOOP("PBN 2.1"), false);
    // the deal page keeps all of its controls: in a window shorter than they need, it scrolls
    TabSheet12 = addPage(PageControl2, QT_TR_NOOP("Diagram"), true, ui::PageControl::Scrolling::WhenTaller);
    const QSize innerPage(TabSheet1->width() - 2 * ui::PageControl::FrameWidth,
        TabSheet1->height() - ui::PageControl::StripHeight - ui::PageControl::FrameWidth);
    for (ui::TabSheet *page : { TabSheet3, TabSheet5, TabSheet4, TabSheet6, TabSheet12 })
        page->resize(innerPage);

    buildTextPage();
    buildHiddenTextPages();
    buildDiagramPage();
    buildAuctionFields();
    buildHandBoxes();
    buildDoubleDummy();
    buildJournalistPage();
    buildTournamentPage();
    buildMenu();

    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(TabSheet12);

    bindEvents();
    chainFocusOrder();
    PageControl1->tabBar()->setFocus();

    fitDiagramPage();

    // The window is exactly as large as its menu bar and client area, and cannot be resized. Fixed
    // before the window exists, so the window manager is told once, with the first map.
    setFixedSize(sizeHint());
}

void TForm1::fitDiagramPage()
{
    // The deal page keeps all of its controls: in a window shorter than they need, it scrolls.
    TabSheet12->setMinimumHeight(controlsBottom(*TabSheet12));
}

bool TForm1::fitToScreen()
{
    QWidget *client = centralWidget();
    const int menu = height() - client->height();
    const int room = ui::RoomOnScreen(*this).height() - menu;
    const int clientHeight = std::clamp(room, MinimumClientHeight, ClientSize.height());
    if (clientHeight == client->height())
        return false;
    client->setFixedHeight(clientHeight);
    setFixedSize(width(), menu + clientHeight);
    return true;
}

TForm1::~TForm1() = default;

ui::Edit *TForm1::dealEdit(int number) const
{
    ui::Edit *const edits[]
        = { Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit27, Edit28,
              Edit29, Edit30, Edit31, Edit32, Edit33, Edit34, Edit35, Edit36, Edit37, Edit38 };
    Q_ASSERT(number >= deal::DealFields::First && number <= deal::DealFields::Last);
    return edits[number - deal::DealFields::First];
}

void TForm1::bindEvents()
{
    const auto keyPress
        = [this](ui::Memo &sender, QChar &key) { ui::runHandler([&] { MemoKeyPress(sender, key); }); };
    Memo1->setKeyPressHandler(keyPress);
    Memo2->setKeyPressHandler(keyPress);
    connect(Edit38, &ui::Edit::entered, this, ui::guarded(this, &TForm1::Edit38Enter));

    const std::pair<ui::Button *, void (TForm1::*)()> clicks[] = {
        { Button8, &TForm1::Button8Click },
        { Button11, &TForm1::Button11Click },
        { Button12, &TForm1::Button12Click },
        { Button13, &TForm1::Button13Click },
        { Button14, &TForm1::Button14Click },
        { Button15, &TForm1::Button15Click },
        { Button1, &TForm1::Button1Click },
        { Button2, &TForm1::Button2Click },
        { Button3, &TForm1::Button3Click },
        { Button4, &TForm1::Button4Click },
        { Button5, &TForm1::Button5Click },
    };
    for (const auto &[button, handler] : clicks)
        connectClick(button, handler);
    setUpArticleKeeping();
}

void TForm1::connectClick(ui::Button *button, void (TForm1::*handler)())
{
    // Whatever one click does to the article is one step of the article's undo.
    connect(button, &QAbstractButton::clicked, this, [this, handler] {
        const ui::Memo::UndoStep step(*Memo2);
        ui::runHandler([&] { (this->*handler)(); });
    });
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!shown) {
        shown = true;
        // On a screen shorter than the window; the frame may be told only once the window is shown.
        fitToScreen();
        ui::centreOnScreen(*this);
        fittedFrame = ui::FrameMargins(*this);
        watchForFrame();
        windowHandle()->installEventFilter(this);
    }
    // The set-up only fills the tournament page's grids: until they are built, it is done when they
    // are.
    if (Turnering->isBuilt())
        ui::runHandler([this] { FormShow(); });
    else
        tournamentShowPending = true;
}

void TForm1::fitToFrame()
{
    const QMargins frame = ui::FrameMargins(*this);
    if (frame == fittedFrame)
        return;
    fittedFrame = frame;
    if (fitToScreen())
        ui::centreOnScreen(*this);
}

void TForm1::watchForFrame()
{
    // The window system puts its frame round the window a moment after it shows, part by part, and no
    // event says so: for three seconds the window looks every 20 ms, and after that at each move,
    // activation or exposure (a busy machine may put the frame there later still).
    auto *watch = new QTimer(this);
    watch->setInterval(20);
    connect(watch, &QTimer::timeout, this, [this, watch, looks = 0]() mutable {
        fitToFrame();
        if (++looks == 150) {
            watch->stop();
            watch->deleteLater();
        }
    });
    watch->start();
}

bool TForm1::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (shown && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate))
        fitToFrame();
    return handled;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A window manager that frames the window where it stands (one started after the editor, or
    // with another theme) shows it anew, and tells the widget nothing; one that goes away hands the
    // window back to the screen, and the native window may learn of its lost frame a moment after it
    // shows anew. So the window looks at once and once more a little later.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        QTimer::singleShot(0, this, &TForm1::fitToFrame);
        QTimer::singleShot(500, this, &TForm1::fitToFrame);
    }
    if (Memo2 && watched == Memo2->viewport() && takeSessionDrop(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

QString TForm1::NumberOfBlanks(int NoB) const
{
    return deal::NumberOfBlanks(NoB);
}

void TForm1::MemoKeyPress(ui::Memo &Sender, QChar &Key)
{
    if (Key == QChar(0x0001)) { // Ctrl+A selects all and inserts nothing
        Sender.SelectAll();
        Key = QChar(0x0000);
    }
}

void TForm1::Edit38Enter()
{
    // No board number ("Nyt spil" and a pasted deal string leave none, blanks are none either): nothing to
    // work out, and the field stays as it is.
    if (text::TrimmedView(Edit37->Text()).isEmpty())
        return;
    const int board = text::StrToInt(Edit37->Text());
    if (const auto dealerVulnerability = deal::DealerVulnerability(board))
        Edit38->SetText(
            deal::FieldInLanguage(deal::PageField::DealerVulnerability, *dealerVulnerability, language()));
}

void TForm1::Button8Click()
{
    const QString preinput = ui::Clipboard::AsText();
    if (const auto reading = readChosenGame(preinput, tr("Indsæt fra clipboard"), tr("på clipboardet")))
        replaceDeal([&] { applyDealReading(*reading); });
}

void TForm1::Button11Click()
{
    const article::BlockSource source = blockSource(article::BlockKind::Diagram);
    insertLiveBlock(source, article::PrintBlock(source, source.language, language()).lines,
        [this](const QStringList &lines) { Memo2->Lines().AddStrings(lines); });
}

void TForm1::Button12Click()
{
    const QString fragment = article::BuildHtmlFragment(Memo2->Text());
    Memo4->Clear();
    Memo4->SetText(fragment);
    Memo4->SelectAll();
    // The fragment is HTML code: as text for the site's source view, and as HTML for an editor that
    // pastes it formatted. An empty article puts nothing on the clipboard.
    if (const QString selected = Memo4->SelText(); !selected.isEmpty())
        ui::Clipboard::SetAsTextAndHtml(selected, selected);
}

void TForm1::Button13Click()
{
    const ui::Memo::Selection selection = Memo2->GetSelection();
    const QString text = article::InsertSuitSymbols(Memo2->Text(), language());
    Memo2->Clear();
    Memo2->SetText(text);
    // A sign takes the place of a letter, so the caret and the selection keep theirs: the writer goes
    // on where he was.
    Memo2->SetSelection(selection);
}

void TForm1::Button14Click()
{
    const int start = Memo2->SelStart();
    const int length = Memo2->SelLength();
    const QString text = article::WrapSelectionInPre(Memo2->Text(), start, length);
    Memo2->Clear();
    // Appended line by line to the emptied editor, which gives back exactly the text (it ends in a
    // break) and leaves the caret after it, where the user goes on writing.
    Memo2->Lines().AddStrings(text::splitLines(text));
    Memo2->SetFocus();
}

void TForm1::Button15Click()
{
    const QString text = Memo2->Text();
    const ui::Memo::Selection selection = Memo2->GetSelection();
    Memo2->SetText(article::WrapAllInPre(text));
    // The caret stays with the characters it stood by, now inside the block.
    Memo2->SetSelection({ article::OffsetAfterWrapAll(text, selection.anchor),
        article::OffsetAfterWrapAll(text, selection.caret) });
}

void TForm1::Button3Click()
{
    Memo2->Clear();
    Memo2->SetFocus();
}

void TForm1::Button1Click()
{
    const auto layout
        = handimport::ChooseInputLayout(NV1->isChecked(), Diagram1->isChecked(), FraBBO1->isChecked());
    // The BBO layout reads the whole text and the others only the lines: laying out a long paste for
    // display lines that are not read would cost more than the conversion.
    const bool bbo = layout == handimport::InputLayout::Bbo;
    const auto conversion = handimport::ConvertCardDistribution(
        bbo ? QStringList() : displayLines(*Memo1), bbo ? Memo1->Text() : QString(), layout);
    if (conversion.message) {
        ui::ShowMessage(*conversion.message);
        return;
    }
    if (conversion.holdings)
        Easydeal = *conversion.holdings;
    Memo2->Lines().AddStrings(conversion.lines);
}

void TForm1::Button2Click()
{
    Memo1->Clear();
    Memo1->SetFocus();
}

void TForm1::Button4Click()
{
    QStringList analysed;
    for (const QString &line : displayLines(*Memo1))
        analysed << handimport::AnalyseHandLine(line);
    Memo2->Clear();
    Memo2->Lines().AddStrings(analysed);
}

void TForm1::Button5Click()
{
    QStringList found;
    for (const QString &line : displayLines(*Memo1)) {
        if (auto candidate = handimport::FindCandidateLine(line))
            found << *candidate;
    }
    Memo2->Lines().AddStrings(found);
}
