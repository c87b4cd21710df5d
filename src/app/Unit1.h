// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window is a switchboard. It owns every control of the editor (built page by page in
// Unit1Layout.cpp, the menus in Unit1Menu.cpp, the tournament page in Unit1Tournament.cpp) and binds
// their events to the handlers below. A handler reads control texts, calls one pure function from
// src/deal, src/article, src/handimport or src/tournament, and writes the result back. The controls'
// own semantics (CR LF texts, the append rule, display lines, boxes, the clipboard) come from our
// toolkit layer in src/ui, and every handler runs through ui::runHandler, which turns a failure into
// the application's error box.

#include "app/ArticleBlocks.h"
#include "article/liveblocks.h"
#include "deal/dealdocument.h"
#include "deal/dealfields.h"
#include "deal/dealhistory.h"
#include "deal/fieldlanguage.h"
#include "deal/playblock.h"
#include "deal/shownhands.h"
#include "deal/vocabulary.h"
#include "formats/dealforms.h"
#include "handimport/conversion.h"
#include "ui/deferred.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMargins>
#include <QTextCursor>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QGroupBox;
class QMenu;

namespace vedholt::ui {
class Edit;
class Memo;
class StringGrid;
} // namespace vedholt::ui

class TForm2;

namespace vedholt::article {
enum class BlockKind;
struct BlockSource;
struct Column;
} // namespace vedholt::article

namespace vedholt::app {
class ArticleBlocks;
class ArticleKeeper;
class Calculator;
class DoubleDummyPanel;
class LeadPanel;
class PlayPanel;
class SessionWindow;
class WebPageWindow;
} // namespace vedholt::app

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The news window that "Nyheder/programmeringslog" shows: the one given, or the one the maker
    // makes when it is first asked for; either way one window for the whole run.
    void setNewsWindow(TForm2 *form) { Form2 = form; }
    void setNewsWindowMaker(std::function<TForm2 *()> maker) { NewsWindowMaker = std::move(maker); }

    // Event handlers.
    void FormShow();
    void MemoKeyPress(vedholt::ui::Memo &Sender, QChar &Key);
    void Edit38Enter();
    void Button8Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void ASG3FixedCellClick(int ACol, int ARow);
    void NV1Click();
    void N1Click();
    void Diagram1Click();
    void FraBBO1Click();
    void Hjlp2Click();
    void Nyhederprogrammeringslog1Click();
    // "Filer" (Unit1File.cpp).
    void bn1Click();
    void Gendankladde1Click();
    void Gem1Click();
    void Gemsom1Click();
    void Afslut1Click();
    void saveAsPbnClick();
    void DealChanged();
    // The play panel, made the first time a deal has a play.
    vedholt::app::PlayPanel &madePlayPanel();
    void Indstdobbeltdummy1Click();
    void insertLeadAnalysisClick();
    void insertPlayClick();
    void insertEndPositionClick();
    void insertEndPositionBestClick();
    void Drejmeduret1Click();
    void Drejmoduret1Click();
    void KopirsomPBN1Click();
    void KopirsomLIN1Click();
    void Kopirlinktilhndviser1Click();
    void Indstspilfrafil1Click();
    void insertDiagramHereClick();
    // The evening's file: its list of boards beside the editor, and a board's results in the article.
    void openSessionClick();
    void openSessionFile(const QString &path);
    void takeSessionBoard(qsizetype board, std::optional<qsizetype> table = std::nullopt);
    void insertResultsClick();
    // The column's live blocks (Unit1Column.cpp): a block's deal back on the page, the blocks of that
    // deal written again, and every block written in the article's language.
    void fetchDealClick();
    void updateDealClick();
    void newDealClick();
    void undoDealClick();
    void redoDealClick();
    // The diagram as a picture, and the article as its HTML renders (Unit1Picture.cpp).
    void copyPictureClick();
    void savePictureClick();
    void showWebPageClick();
    void savePdfClick();
    // The column as the web page its readers read (Unit1WebPage.cpp).
    void saveWebPageClick();
    void copyWebPageClick();

    // Controls. They are public so that the window's tests drive them as a user would.
    vedholt::ui::Label *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    vedholt::ui::PageControl *PageControl1 = nullptr;
    vedholt::ui::TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *Turnering = nullptr;

    // Import page, all of it out of view but in the focus order.
    vedholt::ui::Memo *Memo1 = nullptr;
    vedholt::ui::Button *Button2 = nullptr, *Button1 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                        *Button5 = nullptr;
    vedholt::ui::PageControl *PageControl2 = nullptr;
    vedholt::ui::TabSheet *TabSheet3 = nullptr, *TabSheet5 = nullptr, *TabSheet4 = nullptr,
                          *TabSheet6 = nullptr, *TabSheet12 = nullptr;

    // "Tekst": the article and its buttons.
    vedholt::ui::Memo *Memo2 = nullptr;
    vedholt::ui::Panel *Panel4 = nullptr;
    vedholt::ui::Button *Button11 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr,
                        *Button12 = nullptr;

    // Hidden pages of the inner page control, and below the hidden pages of the outer one: their
    // controls are built the first time they are needed.
    template <typename T> using Deferred = vedholt::ui::Deferred<T>;
    Deferred<vedholt::ui::Memo *> Memo5 { TabSheet5 }, Memo4 { TabSheet4 }, Memo6 { TabSheet6 };
    Deferred<vedholt::ui::Panel *> Panel5 { TabSheet4 };

    // "Diagram": the deal.
    vedholt::ui::Panel *Panel2 = nullptr, *Panel3 = nullptr, *Panel1 = nullptr;
    vedholt::ui::Button *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr;
    vedholt::ui::Label *Label40 = nullptr, *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr;
    // Edit17 .. Edit38, by the number in their names: dealEdit(17) is Edit17.
    vedholt::ui::Edit *dealEdit(int number) const;
    vedholt::ui::Edit *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
                      *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr,
                      *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr,
                      *Edit29 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr,
                      *Edit33 = nullptr, *Edit34 = nullptr, *Edit35 = nullptr, *Edit36 = nullptr,
                      *Edit37 = nullptr, *Edit38 = nullptr;
    // Below the hands: the auction ("Melding") and the opening lead ("Udspil").
    vedholt::ui::Label *Label44 = nullptr, *Label45 = nullptr;
    vedholt::ui::Edit *Edit39 = nullptr, *Edit40 = nullptr;
    // Right of North: the hands the diagram and its picture show ("Vis N" .. "Vis V").
    QCheckBox *showNorth = nullptr, *showEast = nullptr, *showSouth = nullptr, *showWest = nullptr;
    vedholt::deal::ShownHands shownHands() const;
    // Checks all four boxes again, as a fresh deal starts with every hand shown.
    void showAllHands();
    void setShownHands(const vedholt::deal::ShownHands &shown);

    // The deal as data: the fields above are its view and its input, and everything that needs the
    // deal (the tables under it, its picture, the exports, "Fortryd spil") reads it here.
    vedholt::deal::DealDocument *dealDocument = nullptr;

    // The language the "Sprog" menu chose: the window's texts and every block, table and picture we
    // print follow it; Danish until it is changed.
    vedholt::deal::Language language() const { return chosenLanguage; }
    // Chooses the language; everything that prints in it follows at once, through languageChanged.
    void setLanguage(vedholt::deal::Language language);
    // What a "Sprog" item does: the window's texts and Qt's own in the language, its item marked, the
    // language set as above and kept for the next start.
    void chooseLanguage(vedholt::deal::Language language);
    // The window in a language whose catalogues are installed already, as at start: its item marked
    // and the language set as above.
    void showLanguage(vedholt::deal::Language language);

Q_SIGNALS:
    void languageChanged(vedholt::deal::Language language);

public:
    // Under the deal: its double-dummy table and par line, and beside them the opening lead analysed
    // for the contract of "Melding"; both calculated by one process of the solver's.
    vedholt::app::DoubleDummyPanel *DoubleDummy1 = nullptr;
    vedholt::app::LeadPanel *leadTable = nullptr;
    vedholt::app::PlayPanel *playPanel = nullptr; // made with the first deal that has a play
    vedholt::app::Calculator *calculator = nullptr;

    // "Journalist" (tab hidden, no handler uses it).
    Deferred<std::array<vedholt::ui::Edit *, 16>> journalistEdits { TabSheet2 };

    // "Turnering" (tab hidden).
    Deferred<vedholt::ui::Label *> Label21 { Turnering }, Label22 { Turnering }, Label23 { Turnering };
    Deferred<QGroupBox *> GroupBox1 { Turnering };
    Deferred<vedholt::ui::StringGrid *> ASG1 { Turnering }, ASG2 { Turnering };
    Deferred<vedholt::ui::Button *> Button6 { Turnering }, Button7 { Turnering };
    Deferred<vedholt::ui::PageControl *> PageControl3 { Turnering };
    Deferred<vedholt::ui::TabSheet *> TabSheet7 { Turnering }, TabSheet8 { Turnering },
        TabSheet9 { Turnering }, TabSheet10 { Turnering }, TabSheet11 { Turnering };
    Deferred<vedholt::ui::StringGrid *> ASG3 { Turnering }, ASG4 { Turnering }, ASG5 { Turnering },
        ASG6 { Turnering }, ASG7 { Turnering };

    // Main menu: hidden menus and their items, and "Hjælp".
    QMenu *Filer1 = nullptr, *Vrktj1 = nullptr, *Sprog1 = nullptr, *Funktion1 = nullptr,
          *Journalist2 = nullptr, *Hjlp1 = nullptr;
    QAction *bn1 = nullptr, *Gendankladde1 = nullptr, *Gem1 = nullptr, *Gemsom1 = nullptr, *Afslut1 = nullptr;
    QAction *NV1 = nullptr, *N1 = nullptr, *Diagram1 = nullptr, *FraBBO1 = nullptr;
    QAction *Dansk1 = nullptr, *Svensk1 = nullptr, *Norsk1 = nullptr, *Engelsk1 = nullptr, *Tysk1 = nullptr,
            *Fransk1 = nullptr, *Spansk1 = nullptr;
    QAction *Konvertr1 = nullptr, *Journalist1 = nullptr, *Dealer1 = nullptr;
    QAction *Diagram2 = nullptr;
    QAction *Hjlp2 = nullptr, *Nyhederprogrammeringslog1 = nullptr;
    // "Spil": the deal turned, copied out in a file form, read from a file, and what it makes.
    QMenu *Spil1 = nullptr;
    QAction *Indstdobbeltdummy1 = nullptr, *insertLeadAnalysis = nullptr;
    QAction *insertPlay = nullptr, *insertEndPosition = nullptr, *insertEndPositionBest = nullptr;
    QAction *insertDiagramHere = nullptr;
    QAction *newDeal = nullptr, *undoDeal = nullptr, *redoDeal = nullptr;
    QAction *Drejmeduret1 = nullptr, *Drejmoduret1 = nullptr, *KopirsomPBN1 = nullptr,
            *KopirsomLIN1 = nullptr, *Kopirlinktilhndviser1 = nullptr, *Indstspilfrafil1 = nullptr;
    QAction *copyPicture = nullptr, *savePicture = nullptr;
    // "Filer": the article as its HTML renders, in a window beside the editor and as a PDF.
    QAction *showWebPage = nullptr, *savePdf = nullptr;
    QAction *saveWebPage = nullptr, *copyWebPage = nullptr;
    // The web view, made when first opened.
    vedholt::app::WebPageWindow *webPage = nullptr;
    // "Filer": the evening's file in a list beside the editor, made when first opened; "Spil": the
    // results of its board in the article.
    QAction *openSession = nullptr, *insertResults = nullptr;
    // "Spil": the deal of the block at the caret back on the page, and the blocks made from it written
    // again; "Sprog → Artiklens sprog": the language the article's blocks are printed in.
    QAction *fetchDeal = nullptr, *updateDeal = nullptr;
    // "Filer": the column as a PBN document.
    QAction *saveAsPbn = nullptr;
    QMenu *articleLanguageMenu = nullptr;
    std::array<std::pair<QAction *, vedholt::deal::Language>, 7> articleLanguageItems {};
    // Which ranges of the article are blocks of ours, and what made each.
    vedholt::app::ArticleBlocks *articleBlocks = nullptr;
    // The language the article's blocks are printed in: the one chosen for the article, else the
    // window's. Choosing one writes every block of ours again in it, as one step of the undo.
    vedholt::deal::Language articleLanguage() const { return chosenArticleLanguage.value_or(chosenLanguage); }
    void chooseArticleLanguage(vedholt::deal::Language language);
    // An article put in the editor, its blocks alive, as one step of the undo.
    void putArticle(const vedholt::article::Column &column);

    vedholt::app::SessionWindow *sessionWindow = nullptr;

    // The last conversion's holdings, kept between presses of "Konvertér".
    const vedholt::handimport::Holdings &easydeal() const { return Easydeal; }

    // The platform's shortcut for a standard command, or the fallback where the platform has none.
    static QKeySequence standardShortcut(QKeySequence::StandardKey key, const QString &fallback);

    // The article's file and drafts.
    vedholt::app::ArticleKeeper &keeper() const { return *Keeper; }

    // The trick whose position "Indsæt slutposition" inserts: the whole tricks played before it, as
    // the writer chose it in the play panel with a click or the keys; nothing for the last whole
    // trick. While a trick is chosen, "Kopiér diagram som billede" and "Gem diagram som billede…" draw
    // the same position instead of the whole deal. A new play forgets it.
    std::optional<int> chosenTrick;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The window's texts follow the language chosen.
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    vedholt::deal::Language chosenLanguage = vedholt::deal::Language::Danish;
    std::optional<vedholt::deal::Language> chosenArticleLanguage;
    // The deal the page holds as the article's blocks know it: the deal of the block fetched last or of
    // the newest block inserted, whose blocks "Opdatér spillet i artiklen" writes again; another deal
    // put on the page whole is the article's only where a block was made from it as it stands.
    std::optional<vedholt::deal::DealFields> dealInArticle;
    // The trick of the end position whose best cards are being calculated.
    std::optional<int> positionBlockTrick;
    // The deal as it was when the play panel last looked at it, so that only a change of the deal
    // forgets the trick chosen.
    vedholt::deal::DealFields trickChosenIn;

    QString NumberOfBlanks(int NoB) const;
    void SetUpStringgrid(vedholt::ui::StringGrid &asg, QChar rnr);

    void buildImportControls();
    void buildTextPage();
    void buildHiddenTextPages();
    void buildDiagramPage();
    void buildDoubleDummy();
    void buildJournalistPage();
    void buildTournamentPage();
    void buildTournamentControls();
    void connectClick(vedholt::ui::Button *button, void (TForm1::*handler)());
    void buildMenu();
    // The "Sprog" items and the language of each, in menu order.
    std::array<std::pair<QAction *, vedholt::deal::Language>, 7> languageItems() const;
    void buildGameMenu();
    void buildAuctionFields();
    void buildHandBoxes();
    // The captions that hold the game's words: "Vis N" .. "Vis V" with the seat letters, and the
    // pairs beside the names, "NS" and "ØV", in the chosen language.
    void captionGameWords();
    void buildPictureMenus();
    void buildWebPageMenu();
    // The article's blocks of ours, each with what made it, for the web page; and the page.
    QList<vedholt::article::LiveBlock> liveBlocks() const;
    QString articleWebPage() const;
    void bindEvents();
    void chainFocusOrder();
    void setUpArticleKeeping();
    bool saveArticle(bool askForName);
    // The article as its file holds it: the text (CR LF breaks) and, with blocks, what made them.
    QString articleFileText(const QString &rawText) const;
    // The article as a PBN document, as "Gem som PBN…" writes it.
    QByteArray pbnDocumentBytes() const;
    // The "%" lines of the PBN document the article was opened from, and its games after the last
    // deal, written back with it.
    QStringList pbnDirectives;
    QString pbnTail;
    bool mayReplaceArticle();
    // Where a save dialog starts: the article's folder, or the documents folder when it has no file.
    QString startFolder() const;
    void updateCaption();
    // Makes the window no taller than the screen has room for; true when its height changed.
    bool fitToScreen();
    // Makes the deal page as tall as its shown controls, so that it scrolls when the window is shorter.
    void fitDiagramPage();
    // Fits the window again when the window system's frame round it differs from the one last fitted to.
    void fitToFrame();
    // Fits the window again once the window system has put its frame round it.
    void watchForFrame();
    void attachFileNameToUndo(const QString &before, const QString &after);

    // The deal page's fields as the pure functions take them, and written back (through the document).
    const vedholt::deal::DealFields &dealFields() const;
    void setDealFields(const vedholt::deal::DealFields &fields);
    // The fields and boxes show the document's deal; the document takes what the writer types.
    void bindDealDocument();
    void showDealDocument();
    // A field shows the document's Danish text in the window's language; what the writer types there
    // goes into the document in the Danish form (deal/fieldlanguage.h). A field that says the same as
    // the document already keeps its text, caret and undo, unless `again`, as for a new language.
    void showDealField(
        vedholt::ui::Edit *edit, vedholt::deal::PageField field, const QString &danish, bool again = false);
    QString typedDealField(vedholt::deal::PageField field, const QString &typed) const;
    // Every field of the deal page shown again in the language now chosen; the document is unchanged.
    void showDealPageLanguage();
    // While the fields are written from the document, what they say is not the writer's typing.
    bool showingDealFields = false;
    // A deal read from the clipboard or a file: its message, or its fields filled in.
    void applyDealReading(const vedholt::formats::ClipboardDealReading &reading,
        vedholt::formats::TextOrigin origin = vedholt::formats::TextOrigin::Clipboard);
    // A text's deal for the fields: of several games (a result file, a play record of several boards)
    // the one the writer chooses from a list, the board typed in "Spil nummer" chosen first when the
    // text has it; nothing when the writer cancels. `where` ends the sentence "Spil 9 findes ikke …".
    // A file of games as text, read as "Åbn" reads an article; nothing, and the reason said, when it
    // cannot be read.
    std::optional<QString> readGameFile(const QString &path);
    // The file of a drag that the list of the evening takes: one local PBN or LIN file.
    static QString droppedSessionFile(const QMimeData *data);
    // Takes a drag or drop of such a file (on the window or on the article); false for any other.
    bool takeSessionDrop(QEvent *event);
    void buildSessionMenus();
    void buildColumnMenus();
    void updateColumnItems();
    void setArticleLanguage(std::optional<vedholt::deal::Language> language);
    // Says which blocks a rewrite left as they were, and why.
    void tellLeftBlocks(const QList<vedholt::app::ArticleBlocks::Left> &left);
    // The block a command inserts, made from the deal as the page holds it now, in the article's
    // language; and inserted by the editor's insertion given, remembered as a live block.
    vedholt::article::BlockSource blockSource(vedholt::article::BlockKind kind) const;
    void insertLiveBlock(const vedholt::article::BlockSource &source, const QStringList &lines,
        const std::function<void(const QStringList &)> &insertion);
    void insertLiveBlockAtCaret(const vedholt::article::BlockSource &source);
    // A block whose calculation was asked for at askedAt: there when it had to wait, else at the caret.
    void insertCalculatedBlock(
        const vedholt::article::BlockSource &source, const QTextCursor &askedAt, bool late);
    // A menu item before another (at the end for none), its handler run as every handler is; its
    // caption, marked with QT_TR_NOOP, follows the language chosen.
    QAction *insertMenuItem(QMenu *menu, QAction *before, const QString &name, const char *caption,
        void (TForm1::*handler)(), const QKeySequence &shortcut = {});
    std::optional<vedholt::formats::ClipboardDealReading> readChosenGame(
        const QString &text, const QString &caption, const QString &where);
    // The deal as the page holds it, and written back.
    vedholt::deal::DealState dealState() const;
    void setDealState(const vedholt::deal::DealState &state);
    // Runs a change that replaces the deal at once as one step that "Fortryd spil" takes back. Another
    // deal on the page is the one the article's blocks were made from only if one was made from it as
    // it stands; the same deal changed (turned) stays the article's, for "Opdatér spillet i artiklen".
    enum class DealChange { Another, Same };
    void replaceDeal(const std::function<void()> &change, DealChange kind = DealChange::Another);
    void linkDealToArticle();
    // Whether a live block of the article was made from the deal of these fields.
    bool articleHasBlocksOf(const vedholt::deal::DealFields &fields) const;
    // Empties the deal for the next one: the place for everything that belongs to one deal.
    void startFreshDeal();
    void updateDealHistoryItems();
    void copyDealAs(vedholt::formats::DealForm form);

    vedholt::handimport::Holdings Easydeal {};
    vedholt::deal::DealHistory dealHistory;
    TForm2 *Form2 = nullptr;
    std::function<TForm2 *()> NewsWindowMaker;
    vedholt::app::ArticleKeeper *Keeper = nullptr;
    // Where the article's caret was when "Indsæt dobbelt dummy" or "Indsæt udspilsanalyse" was chosen:
    // a block that has to wait for its calculation goes there, moved along with the writer's typing.
    QTextCursor doubleDummyBlockPlace, leadBlockPlace, positionBlockPlace;
    QString Caption;
    bool shown = false;
    // The window system's frame the window was last fitted to.
    QMargins fittedFrame;
    // The show-time set-up of the tournament page waits for the page's controls.
    bool tournamentShowPending = false;
};
