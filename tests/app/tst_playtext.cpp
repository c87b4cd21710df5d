// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The play a pasted record carries, kept with the deal and told in the article: "Spil → Indsæt
// spilforløb" and "Spil → Indsæt slutposition" at the caret as one step of the article's undo, the
// reason in a box when there is nothing to tell, "Nyt spil" and "Fortryd spil" taking the play
// with the deal, and the diagram's picture showing the position after the trick the writer chose in
// the play panel.

#include "app/PlayPanel.h"
#include "app/windowtest.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "picture/diagrampicture.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextCursor>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// South plays 3UT and squeezes West (the hands from South, as the record lists them): after ten
// tricks North holds ♥E2 ♦3, East ♠543, South ♥3 ♦D ♣E, West ♥KD ♦K, and South leads the last club.
const QString squeezeRecord
    = u"md|1SJ97H3DQ85CAKQJT9,S2HKQJT98DAKJT9C4,SAKQHA76542D632C2,ST86543HD74C87653|"
      u"mb|3N|mb|p|mb|p|mb|p|pc|DA|pc|D2|pc|D4|pc|D5|pc|DJ|pc|D6|pc|D7|pc|D8|pc|S2|pc|SA|pc|S6|pc|S7|"
      u"pc|SK|pc|S8|pc|S9|pc|DT|pc|SQ|pc|ST|pc|SJ|pc|D9|pc|C2|pc|C3|pc|CK|pc|C4|pc|CQ|pc|H8|pc|H4|pc|C5|"
      u"pc|CJ|pc|H9|pc|H5|pc|C6|pc|CT|pc|HT|pc|H6|pc|C7|pc|C9|pc|HJ|pc|H7|pc|C8|pc|CA|pc|DK|pc|D3|pc|S3|"
      u"pc|DQ|pc|HQ|pc|H2|pc|S4|pc|H3|pc|HK|pc|HA|pc|S5|"_s;

const QStringList firstTricks { u" 1. V ♦E  N ♦2  Ø ♦4  S ♦5"_s, u" 2. V ♦B  N ♦6  Ø ♦7  S ♦8"_s };

// Set as a problem: the contract, and the three tricks South takes of the last three, in the play
// as double dummy.
const QStringList endPosition { u"<pre>"_s, u"3UT af Syd"_s,
    u"Syd spiller ud og skal tage 3 af de sidste 3 stik"_s, u"        ♠ -"_s, u"        ♥ E2"_s,
    u"        ♦ 3"_s, u"        ♣ -"_s, u"♠ -             ♠ 543"_s, u"♥ KD            ♥ -"_s,
    u"♦ K             ♦ -"_s, u"♣ -             ♣ -"_s, u"        ♠ -"_s, u"        ♥ 3"_s, u"        ♦ D"_s,
    u"        ♣ E"_s, QString(), u"Syd spiller ud; NS har 8 stik, ØV 2"_s, u"Trumf: ingen"_s, u"</pre>"_s };

} // namespace

class TestPlayText : public testing::WindowTest
{
    Q_OBJECT

    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(form->Button8, Qt::LeftButton);
    }

    // The article "Før" and "Efter" on two lines, the caret at the start of the second.
    void articleAround()
    {
        form->Memo2->SetText(u"Før\r\nEfter"_s);
        QTextCursor caret = form->Memo2->textCursor();
        caret.movePosition(QTextCursor::Start);
        caret.movePosition(QTextCursor::NextBlock);
        form->Memo2->setTextCursor(caret);
    }

    QStringList articleLines() const { return form->Memo2->Text().split(u"\r\n"_s); }

private Q_SLOTS:
    void insertThePlay()
    {
        paste(squeezeRecord);
        QVERIFY(boxes->boxes.isEmpty());
        articleAround();
        form->insertPlay->trigger();
        QVERIFY(boxes->boxes.isEmpty());
        const QStringList lines = articleLines();
        QCOMPARE(lines.first(), u"Før"_s);
        QCOMPARE(lines.at(1), u"<pre>"_s);
        QCOMPARE(lines.mid(2, 2), firstTricks);
        QCOMPARE(lines.at(14), u"13. S ♥3  V ♥K  N ♥E  Ø ♠5"_s);
        QCOMPARE(lines.at(15), u"</pre>"_s);
        QVERIFY(lines.contains(u"Efter"_s));
        // one step of the article's undo takes the whole block back
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), u"Før\r\nEfter"_s);
    }

    // A real board, once the play panel has its values: the block marks the cards the panel marks
    // and says where the play turned. West plays 2♠ and South's ♦D on the first trick lets declarer's
    // 9 tricks rise to 10; East's ♥B and North's ♥7 give and take back one more.
    void insertThePlayWithItsValues()
    {
        QFile file(QStringLiteral(VEDHOLT_PLAY_FILES "/endplay_example1.lin"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("the real play records are not on this machine");
        QString board;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.contains(u"|ah|Board 2|"_s))
                board = line;
        }
        QVERIFY(!board.isEmpty());
        paste(board);
        QVERIFY(form->playPanel);
        QSignalSpy calculated(form->playPanel, &app::PlayPanel::calculated);
        QVERIFY(form->playPanel->table().start || calculated.wait(60000));
        QVERIFY(form->playPanel->table().start);
        QStringList marked; // the cards the panel shows as costly, "S ♦D"
        for (const analysis::TrickRow &row : form->playPanel->table().rows) {
            for (const analysis::PlayedCardValue &card : row.cards) {
                if (card.costly)
                    marked << deal::Words().seatLetter(card.seat) + u' ' + deal::Words().card(card.card);
            }
        }
        QCOMPARE(marked, (QStringList { u"S ♦D"_s, u"Ø ♥B"_s, u"N ♥7"_s }));
        articleAround();
        form->insertPlay->trigger();
        QVERIFY(boxes->boxes.isEmpty());
        const QStringList lines = articleLines();
        QCOMPARE(lines.mid(1, 9),
            (QStringList { u"<pre>"_s, u" 1. N ♦2   Ø ♦8   S ♦D*  V ♦K"_s, u" 2. V ♠3   N ♠4   Ø ♠B   S ♠E"_s,
                u" 3. S ♦E   V ♠2   N ♦T   Ø ♦6"_s, u" 4. V ♠6   N ♠K   Ø ♠5   S ♣2"_s,
                u" 5. N ♦3   Ø ♦B   S ♦4   V ♥T"_s, u" 6. Ø ♥B*  S ♥E   V ♥D   N ♥2"_s,
                u" 7. S ♦9   V ♠9   N ♥7*  Ø ♦7"_s, u" 8. V ♥K   N ♥8   Ø ♥3   S ♥4"_s }));
        QCOMPARE(lines.mid(14, 5),
            (QStringList { u"13. V ♣4   N ♠8   Ø ♠T   S ♦5"_s, u"Stik 1: ♦D kostede et stik (9 → 10)"_s,
                u"* kostede et stik"_s, u"</pre>"_s, u"Efter"_s }));
    }

    void insertThePosition_data()
    {
        QTest::addColumn<int>("chosen"); // -1 for none chosen
        QTest::addColumn<QStringList>("block");
        QTest::newRow("the trick chosen") << 10 << endPosition;
        // no trick left to ask for
        QStringList lastTrick { u"<pre>"_s, u"3UT af Syd"_s };
        for (int line = 0; line < 3; ++line) {
            for (const QString &sign : { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s })
                lastTrick << (line == 1 ? QString(sign + u" -             "_s + sign + u" -"_s)
                                        : QString(u"        "_s + sign + u" -"_s));
        }
        lastTrick << QString() << u"Nord spiller ud; NS har 11 stik, ØV 2"_s << u"Trumf: ingen"_s
                  << u"</pre>"_s;
        QTest::newRow("none chosen: after the last whole trick") << -1 << lastTrick;
    }

    void insertThePosition()
    {
        QFETCH(int, chosen);
        QFETCH(QStringList, block);
        paste(squeezeRecord);
        if (chosen >= 0)
            form->chosenTrick = chosen;
        articleAround();
        form->insertEndPosition->trigger();
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(articleLines().mid(1, block.size()), block);
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), u"Før\r\nEfter"_s);
    }

    // The "Vis" boxes hide hands in the position as in the diagram.
    void hiddenHandsStayHidden()
    {
        paste(squeezeRecord);
        form->chosenTrick = 10;
        form->showEast->setChecked(false);
        form->showWest->setChecked(false);
        articleAround();
        form->insertEndPosition->trigger();
        QStringList block = endPosition;
        for (int i = 7; i <= 10; ++i)
            block[i].clear();
        QCOMPARE(articleLines().mid(1, block.size()), block);
    }

    // Nothing to tell: the reason in a box, the article as it was.
    void reasonInABox_data()
    {
        QTest::addColumn<QString>("auction"); // typed over the record's; empty to keep it
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("reason");
        QTest::newRow("an auction not ended") << u"3UT pas pas"_s << -1 << u"Meldingen er ikke slut"_s;
        QTest::newRow("a trick past the play")
            << QString() << 14 << u"Stikket skal være fra 0 til 13, ikke 14"_s;
    }

    void reasonInABox()
    {
        QFETCH(QString, auction);
        QFETCH(int, chosen);
        QFETCH(QString, reason);
        paste(squeezeRecord);
        if (!auction.isEmpty())
            form->Edit39->SetText(auction);
        if (chosen >= 0)
            form->chosenTrick = chosen;
        articleAround();
        form->insertEndPosition->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().text, reason);
        QCOMPARE(form->Memo2->Text(), u"Før\r\nEfter"_s);
    }

    void noPlayNoBlock()
    {
        articleAround();
        form->insertPlay->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().text, u"Der er ingen kort i spillet"_s);
        QCOMPARE(form->Memo2->Text(), u"Før\r\nEfter"_s);
    }

    // The picture commands draw the position the play panel shows once the writer chose a trick there
    // with the keys or a click, and the same position "Indsæt slutposition" inserts; the whole deal
    // while the panel is untouched and again after a new play. Hiding a hand keeps the trick.
    void pictureFollowsThePanel_data()
    {
        QTest::addColumn<QString>("steps"); // d: Down, u: Up, c: a click on the fourth trick
        QTest::addColumn<QString>("hidden"); // the "Vis" boxes cleared afterwards
        QTest::addColumn<bool>("newPlay"); // a play of its first two tricks pasted afterwards
        QTest::addColumn<int>("after"); // the whole tricks before the position drawn; -1 the deal
        QTest::newRow("panel untouched") << QString() << QString() << false << -1;
        QTest::newRow("two tricks down") << u"dd"_s << QString() << false << 3;
        QTest::newRow("down and up again") << u"ddu"_s << QString() << false << 2;
        QTest::newRow("back to the first trick") << u"du"_s << QString() << false << 1;
        QTest::newRow("a click") << u"c"_s << QString() << false << 4;
        QTest::newRow("a hand hidden keeps the trick") << u"dd"_s << u"Ø"_s << false << 3;
        QTest::newRow("a new play starts over") << u"dd"_s << QString() << true << -1;
    }

    void pictureFollowsThePanel()
    {
        QFETCH(QString, steps);
        QFETCH(QString, hidden);
        QFETCH(bool, newPlay);
        QFETCH(int, after);
        paste(squeezeRecord);
        testing::clickTab(form->PageControl2, u"Diagram"_s);
        QTableWidget *view = form->playPanel->tricksView();
        view->setFocus();
        for (const QChar step : steps) {
            if (step == u'c') {
                const QRect cell = view->visualItemRect(view->item(3, 1));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            } else {
                QTest::keyClick(view, step == u'd' ? Qt::Key_Down : Qt::Key_Up);
            }
        }
        if (hidden.contains(u'Ø'))
            form->showEast->setChecked(false);
        if (newPlay)
            paste(squeezeRecord.left(squeezeRecord.indexOf(u"pc|S2|"_s)));
        QGuiApplication::clipboard()->setText(u"før"_s);
        form->copyPicture->trigger();
        QVERIFY(boxes->boxes.isEmpty());
        const deal::DealDocument &document = *form->dealDocument;
        std::optional<deal::Position> position;
        if (after >= 0) {
            position = deal::ReadDealPosition(document.reading(), after).position;
            QVERIFY(position);
        }
        // a position with its heading, as the block has it
        const std::optional<deal::PositionTask> task
            = position ? std::optional(deal::DealPositionTask(document.reading(), *position)) : std::nullopt;
        const picture::DiagramLayout layout = position
            ? picture::LayOutPosition(*position, document.shown(), {}, deal::Language::Danish, task)
            : picture::LayOutDiagram(document.fields(), document.shown());
        const QImage expected = picture::DiagramImage(layout);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), expected.size());
        QCOMPARE(
            copied.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        if (position) {
            articleAround();
            form->insertEndPosition->trigger();
            const QStringList block
                = deal::BuildPositionBlock(*position, document.shown(), {}, deal::Language::Danish, task)
                      .lines();
            QCOMPARE(articleLines().mid(1, block.size()), block);
        }
    }

    // "Indsæt slutposition med bedste kort" asks the calculator what wins and inserts the position with
    // those cards when it has answered, where the caret stood when asked, as one step of the article's
    // undo; a position with no cards left gives the reason in a box. After ten tricks only the ♣E
    // squeezes West for the last three; after twelve South's ♥3 is all there is to lead.
    void insertThePositionWithBestCards_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("best"); // the best cards' line; empty for a reason in a box
        QTest::addColumn<QString>("reason");
        QTest::newRow("the squeeze card") << 10 << u"Bedste kort: ♣E"_s << QString();
        QTest::newRow("one card each") << 12 << u"Bedste kort: ♥3"_s << QString();
        QTest::newRow("every card played") << 13 << QString() << u"Der er ingen kort at spille"_s;
    }

    void insertThePositionWithBestCards()
    {
        QFETCH(int, chosen);
        QFETCH(QString, best);
        QFETCH(QString, reason);
        paste(squeezeRecord);
        form->chosenTrick = chosen;
        articleAround();
        QSignalSpy done(form->playPanel, &app::PlayPanel::positionBlockDone);
        form->insertEndPositionBest->trigger();
        // the writer types on at the end while the calculator works
        form->Memo2->moveCursor(QTextCursor::End);
        form->Memo2->insertPlainText(u"!"_s);
        QVERIFY(done.size() > 0 || done.wait(60000));
        if (!reason.isEmpty()) {
            QCOMPARE(boxes->boxes.size(), 1);
            QCOMPARE(boxes->boxes.front().text, reason);
            QCOMPARE(form->Memo2->Text(), u"Før\r\nEfter!"_s);
            return;
        }
        QVERIFY(boxes->boxes.isEmpty());
        QStringList block
            = deal::DealPositionBlock(form->dealDocument->reading(), chosen, {}, {}, deal::Language::Danish)
                  .block.lines();
        block.insert(block.size() - 1, best);
        if (chosen == 10)
            QCOMPARE(block.mid(0, endPosition.size() - 1), endPosition.mid(0, endPosition.size() - 1));
        QCOMPARE(articleLines().first(), u"Før"_s);
        QCOMPARE(articleLines().mid(1, block.size()), block);
        QCOMPARE(articleLines().last(), u"Efter!"_s);
        form->Memo2->undo();
        QCOMPARE(form->Memo2->Text(), u"Før\r\nEfter!"_s);
    }

    // The play goes with the deal: "Nyt spil" drops it, "Fortryd spil" brings it back.
    void thePlayGoesWithTheDeal()
    {
        paste(squeezeRecord);
        QVERIFY(form->dealDocument->fields().play);
        form->newDeal->trigger();
        QVERIFY(!form->dealDocument->fields().play);
        form->undoDeal->trigger();
        QVERIFY(form->dealDocument->fields().play);
        QCOMPARE(form->dealDocument->fields().play->cards.size(), 52);
        articleAround();
        form->insertPlay->trigger();
        QCOMPARE(articleLines().mid(2, 2), firstTricks);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestPlayText)
#include "tst_playtext.moc"
