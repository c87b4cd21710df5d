// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls, page by page, with their positions, texts, fonts and focus order.

#include "app/Unit1.h"

#include "deal/vocabulary.h"

#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/fonts.h"
#include "ui/memo.h"
#include "ui/translations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>

#include <tuple>

using namespace Qt::StringLiterals;
using namespace vedholt;

namespace {

const QString courierNew = u"Courier New"_s;

// Captions are the window's texts, in the chosen language.
constexpr char context[] = "TForm1";

ui::Edit *editAt(QWidget *parent, int left, int top, int width, const QString &text = {})
{
    auto *edit = new ui::Edit(parent);
    edit->setGeometry(left, top, width, 24);
    edit->setText(text);
    return edit;
}

ui::Button *buttonAt(QWidget *parent, const char *caption, int left, int top, int width, int height = 25)
{
    auto *button = new ui::Button(QCoreApplication::translate(context, caption), parent);
    ui::setTranslated(button, "text", context, caption);
    button->setGeometry(left, top, width, height);
    return button;
}

ui::Label *labelAt(QWidget *parent, const QString &text, int left, int top)
{
    auto *label = new ui::Label(text, parent);
    label->move(left, top);
    return label;
}

// A label whose caption is a window text, in the chosen language.
ui::Label *captionAt(QWidget *parent, const char *caption, int left, int top)
{
    ui::Label *label = labelAt(parent, QCoreApplication::translate(context, caption), left, top);
    ui::setTranslated(label, "text", context, caption);
    return label;
}

// A suit sign beside a holding field: Courier New 16 px, hearts and diamonds in red.
ui::Label *suitLabelAt(QWidget *parent, const QString &sign, int left, int top)
{
    auto *label = new ui::Label(sign, ui::pixelFont(courierNew, 16), parent);
    label->move(left, top);
    if (sign == deal::Words().suit(deal::Suit::Hearts) || sign == deal::Words().suit(deal::Suit::Diamonds)) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
    return label;
}

ui::Memo *memoAt(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *memo = new ui::Memo(parent);
    memo->setGeometry(geometry);
    memo->setPlainText(text);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

// The instructions the import editor starts with; several lines end in a blank that belongs to them.
const QString importInstructions = u"Indsæt kortfordeling/hånd/NS/ØV\r\n"
                                   u"Ialt 4, 8, 12 eller 16 linier\r\n"
                                   u"Alle andre linier fjernes. Blanke linier dog \r\n"
                                   u"ligegyldige\r\n"
                                   u"Tekst forud for kortfordelingen fjernes, f.eks \r\n"
                                   u"hvis der \r\n"
                                   u"er angivet spilnummer, giver og zonestilling\r\n"
                                   u"på 1. og 2. linie i diagrammet\r\n"
                                   u"Tryk Konvertér\r\n"
                                   u"\r\n"_s;

const QString awaitingProgramming = u"Afventer programmering\r\n"_s;

} // namespace

void TForm1::buildImportControls()
{
    // Beyond the right edge or beneath PageControl2: out of the mouse's reach, in Tab's.
    Memo1 = memoAt(TabSheet1, QRect(679, 22, 273, 465), importInstructions);
    ui::setTranslated(Memo1, "accessibleName", context, QT_TR_NOOP("Import"));
    Button2 = buttonAt(TabSheet1, QT_TR_NOOP("Memo1Clear"), 334, 792, 75);
    Button1 = buttonAt(TabSheet1, QT_TR_NOOP("Konvertér"), 766, 493, 75);
    Button3 = buttonAt(TabSheet1, QT_TR_NOOP("Memo2Clear"), 614, 493, 75);
    Button4 = buttonAt(TabSheet1, QT_TR_NOOP("Analysér"), 766, 524, 75);
    Button5 = buttonAt(TabSheet1, QT_TR_NOOP("Find kandidat"), 575, 524, 177);
}

void TForm1::buildTextPage()
{
    Memo2 = memoAt(TabSheet3, QRect(0, 81, TabSheet3->width(), TabSheet3->height() - 81), QString());
    Memo2->setFont(ui::pixelFont(courierNew, 13));
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setTranslated(Memo2, "accessibleName", context, QT_TR_NOOP("Artikel"));
    // A click on "Tekst" is the writer going back to the article: the caret is where it was.
    PageControl2->setClickFocus(TabSheet3, Memo2);

    Panel4 = new ui::Panel(ui::Panel::Bevel::Raised, TabSheet3);
    Panel4->setGeometry(0, 0, TabSheet3->width(), 81);
    // In a window shorter than the screen's the article is as tall as the page.
    ui::StretchWithParent(*Memo2, Qt::Horizontal | Qt::Vertical);
    ui::StretchWithParent(*Panel4, Qt::Horizontal);
    Button11 = buttonAt(Panel4, QT_TR_NOOP("Indsæt diagram"), 0, 10, 137);
    Button13 = buttonAt(Panel4, QT_TR_NOOP("Indsæt korttegn"), 0, 41, 137);
    Button14 = buttonAt(Panel4, QT_TR_NOOP("Præformattér markeret tekst"), 143, 10, 176);
    Button15 = buttonAt(Panel4, QT_TR_NOOP("Præformattér alt"), 325, 10, 176);
    Button12 = buttonAt(Panel4, QT_TR_NOOP("Send html-kode til clipboard"), 143, 41, 176);
    // The writer goes on typing after a command clicked, as after a tool bar's button.
    for (ui::Button *button : { Button11, Button13, Button14, Button15, Button12 })
        button->leaveKeyboardWith(Memo2);
    // A button that Tab reached holds the focus, so the article's undo and redo keys work there too.
    new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_Z), Panel4, Memo2, &ui::Memo::undo, Qt::WidgetWithChildrenShortcut);
    for (const QKeySequence &keys :
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) })
        new QShortcut(keys, Panel4, Memo2, &ui::Memo::redo, Qt::WidgetWithChildrenShortcut);
}

void TForm1::buildHiddenTextPages()
{
    TabSheet5->setBuilder([this] { Memo5 = memoAt(TabSheet5, TabSheet5->rect(), awaitingProgramming); });

    TabSheet4->setBuilder([this] {
        Panel5 = new ui::Panel(ui::Panel::Bevel::Raised, TabSheet4, u"Panel5"_s);
        Panel5->setGeometry(0, 0, TabSheet4->width(), 41);
        Memo4 = memoAt(TabSheet4, QRect(0, 41, TabSheet4->width(), TabSheet4->height() - 41), u"Memo4\r\n"_s);
        Memo4->setFont(ui::pixelFont(courierNew, 11));
        // it only holds the last fragment sent: nothing to take back
        Memo4->setUndoLimit(0);
    });

    TabSheet6->setBuilder([this] { Memo6 = memoAt(TabSheet6, TabSheet6->rect(), awaitingProgramming); });
}

void TForm1::buildDiagramPage()
{
    Panel2 = new ui::Panel(ui::Panel::Bevel::Raised, TabSheet12);
    Panel2->setGeometry(0, 0, TabSheet12->width(), 57);
    // the page is narrower by its scroll bar when it scrolls
    ui::StretchWithParent(*Panel2, Qt::Horizontal);
    Button8 = buttonAt(Panel2, QT_TR_NOOP("Indsæt fra clipboard"), 0, 16, 163);
    Button9 = buttonAt(Panel2, QT_TR_NOOP("Rotér"), 169, 16, 75);
    Button9->hide();
    Button10 = buttonAt(Panel2, QT_TR_NOOP("Udfyld diagram"), 250, 16, 145);
    Button10->hide();

    Panel3 = new ui::Panel(ui::Panel::Bevel::None, TabSheet12);
    Panel3->setGeometry(57, 57, 433, 155);
    Label40 = captionAt(Panel3, QT_TR_NOOP("Dato"), 24, 19);
    Label41 = captionAt(Panel3, QT_TR_NOOP("Begivenhed"), 24, 46);
    const QString &northSouth = deal::Words().pair(deal::Seat::North);
    const QString &eastWest = deal::Words().pair(deal::Seat::East);
    Label42 = labelAt(Panel3, northSouth, 24, 84);
    Label43 = labelAt(Panel3, eastWest, 24, 109);
    Edit33 = editAt(Panel3, 95, 16, 271);
    Edit34 = editAt(Panel3, 95, 46, 271);
    Edit35 = editAt(Panel3, 95, 76, 271);
    Edit36 = editAt(Panel3, 95, 106, 271);
    // A screen reader cannot see which label stands beside a field, so each field carries its label's
    // text; the board and dealer fields have no label and are named by their prompts.
    ui::setTranslated(Edit33, "accessibleName", context, QT_TR_NOOP("Dato"));
    ui::setTranslated(Edit34, "accessibleName", context, QT_TR_NOOP("Begivenhed"));
    Edit35->setAccessibleName(northSouth);
    Edit36->setAccessibleName(eastWest);

    Panel1 = new ui::Panel(ui::Panel::Bevel::None, TabSheet12);
    Panel1->setGeometry(69, 209, 421, 654);
    Edit37 = editAt(Panel1, 16, 16, 94, u"Spil nummer"_s);
    Edit38 = editAt(Panel1, 16, 46, 94, u"Giver/zone"_s);
    ui::setTranslated(Edit37, "accessibleName", context, QT_TR_NOOP("Spil nummer"));
    ui::setTranslated(Edit38, "accessibleName", context, QT_TR_NOOP("Giver/zone"));
    // Emptied for a new deal, they still say what they are for.
    ui::setTranslated(Edit37, "placeholderText", context, QT_TR_NOOP("Spil nummer"));
    ui::setTranslated(Edit38, "placeholderText", context, QT_TR_NOOP("Giver/zone"));

    // The compass: North top centre, West left, East right, South bottom centre; spades to clubs.
    struct Holding
    {
        ui::Edit *&edit;
        int left, top, width;
        int labelLeft, labelTop;
    };
    const Holding holdings[] = {
        { Edit17, 146, 19, 121, 130, 21 },
        { Edit18, 146, 46, 121, 130, 45 },
        { Edit19, 146, 76, 121, 130, 76 },
        { Edit20, 146, 103, 121, 130, 106 },
        { Edit21, 32, 133, 108, 16, 135 },
        { Edit22, 32, 163, 108, 16, 163 },
        { Edit23, 32, 193, 108, 16, 193 },
        { Edit24, 32, 223, 108, 16, 223 },
        { Edit25, 281, 131, 121, 265, 133 },
        { Edit26, 281, 161, 121, 265, 163 },
        { Edit27, 281, 191, 121, 265, 191 },
        { Edit28, 281, 221, 121, 265, 223 },
        { Edit29, 146, 253, 121, 130, 253 },
        { Edit30, 146, 283, 121, 130, 283 },
        { Edit31, 146, 313, 121, 130, 313 },
        { Edit32, 146, 343, 121, 130, 343 },
    };
    // Their spoken names follow the language (captionGameWords).
    const deal::Vocabulary &words = deal::Words();
    int n = 0;
    for (const Holding &h : holdings) {
        suitLabelAt(Panel1, words.suitSigns[n % 4], h.labelLeft, h.labelTop);
        h.edit = editAt(Panel1, h.left, h.top, h.width);
        ++n;
    }
}

void TForm1::buildAuctionFields()
{
    // Under South's clubs, in the part of Panel1 that nothing else uses; named, so that a draft keeps
    // them by their names.
    Label44 = captionAt(Panel1, QT_TR_NOOP("Melding"), 16, 386);
    Edit39 = editAt(Panel1, 80, 382, 322);
    Edit39->setObjectName(u"Edit39"_s);
    ui::setTranslated(Edit39, "accessibleName", context, QT_TR_NOOP("Melding"));
    Label45 = captionAt(Panel1, QT_TR_NOOP("Udspil"), 16, 416);
    Edit40 = editAt(Panel1, 80, 412, 60);
    Edit40->setObjectName(u"Edit40"_s);
    ui::setTranslated(Edit40, "accessibleName", context, QT_TR_NOOP("Udspil"));
}

void TForm1::buildHandBoxes()
{
    // Right of North's suits, one box on each of its rows, in the part of Panel1 nothing else uses;
    // named, so that a draft keeps them by their names.
    struct Box
    {
        QCheckBox *&box;
        const char16_t *name;
        deal::Seat seat;
        int top;
    };
    const Box boxes[] = {
        { showNorth, u"showNorth", deal::Seat::North, 21 },
        { showEast, u"showEast", deal::Seat::East, 48 },
        { showSouth, u"showSouth", deal::Seat::South, 78 },
        { showWest, u"showWest", deal::Seat::West, 105 },
    };
    for (const Box &b : boxes) {
        b.box = new QCheckBox(Panel1);
        b.box->setObjectName(QString::fromUtf16(b.name));
        b.box->setChecked(true);
        b.box->setGeometry(290, b.top, 80, 20);
    }
    captionGameWords();
}

void TForm1::captionGameWords()
{
    const deal::Vocabulary &words = deal::Words(language());
    const std::pair<QCheckBox *, deal::Seat> boxes[] = { { showNorth, deal::Seat::North },
        { showEast, deal::Seat::East }, { showSouth, deal::Seat::South }, { showWest, deal::Seat::West } };
    for (const auto &[box, seat] : boxes)
        box->setText(tr("Vis %1").arg(words.seatLetter(seat)));
    const std::tuple<ui::Label *, ui::Edit *, deal::Seat> pairs[]
        = { { Label42, Edit35, deal::Seat::North }, { Label43, Edit36, deal::Seat::East } };
    for (const auto &[label, edit, seat] : pairs) {
        // Room above and below the line for the marks over a capital ("ÖV"), the text where it was.
        const int middle = label->y() + label->height() / 2;
        label->setText(words.pair(seat));
        label->adjustSize();
        label->resize(label->width(), label->height() + 6);
        label->move(label->x(), middle - label->height() / 2);
        edit->setAccessibleName(words.pair(seat));
    }
    // Spoken names of the holding fields ("Nord spar"): the suit signs beside them say nothing to a
    // screen reader. The fields go North, West, East, South; spades to clubs.
    const deal::Seat fieldSeats[]
        = { deal::Seat::North, deal::Seat::West, deal::Seat::East, deal::Seat::South };
    for (int n = 0; n < 16; ++n) {
        dealEdit(deal::DealFields::First + n)
            ->setAccessibleName(words.seatName(fieldSeats[n / 4]) + u' ' + words.suitNames[n % 4]);
    }
}

void TForm1::showDealField(ui::Edit *edit, deal::PageField field, const QString &danish, bool again)
{
    const QString shown = deal::FieldInLanguage(field, danish, language());
    const QString text = edit->Text();
    if (text == shown || (!again && deal::FieldInDanish(field, text, language()) == danish))
        return;
    const QScopedValueRollback showing(showingDealFields, true);
    edit->SetText(shown);
}

QString TForm1::typedDealField(deal::PageField field, const QString &typed) const
{
    return deal::FieldInDanish(field, typed, language());
}

void TForm1::showDealPageLanguage()
{
    captionGameWords();
    const deal::DealFields &fields = dealDocument->fields();
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        showDealField(dealEdit(n), deal::PageFieldOf(n), fields[n], true);
    showDealField(Edit39, deal::PageField::Auction, fields.auction, true);
    showDealField(Edit40, deal::PageField::Lead, fields.lead, true);
}

void TForm1::buildJournalistPage()
{
    TabSheet2->setBuilder([this] {
        const int lefts[] = { 456, 720, 456, 224 };
        const int tops[][4] = { { 191, 218, 245, 272 }, { 264, 291, 318, 345 }, { 509, 536, 563, 590 },
            { 327, 354, 381, 408 } };
        std::array<ui::Edit *, 16> edits {};
        for (int column = 0; column < 4; ++column) {
            for (int suit = 0; suit < 4; ++suit) {
                const int n = column * 4 + suit;
                labelAt(TabSheet2, deal::Words().suitSigns[static_cast<std::size_t>(suit)],
                    lefts[column] - 16, tops[column][suit]);
                edits[static_cast<std::size_t>(n)] = editAt(
                    TabSheet2, lefts[column], tops[column][suit], 121, u"Edit"_s + QString::number(n + 1));
            }
        }
        journalistEdits = edits;
    });
}

void TForm1::chainFocusOrder()
{
    // Container by container, depth first: the outer tabs, the import controls, the inner tabs,
    // then the page showing. Controls on pages not showing are skipped by Tab on their own.
    QList<QWidget *> order { PageControl1->tabBar(), Memo1, Button2, Button1, Button3, Button4, Button5,
        PageControl2->tabBar() };
    for (int n = 17; n <= 32; ++n)
        order << dealEdit(n);
    order << Edit37 << Edit38 << Button8 << Button9 << Button10 << Edit33 << Edit34 << Edit35 << Edit36;
    order << Edit39 << Edit40 << showNorth << showEast << showSouth << showWest;
    order << Memo2 << Button11 << Button13 << Button14 << Button15 << Button12;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
