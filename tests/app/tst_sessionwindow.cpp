// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Åbn aftenens spil…": the list of a session's boards beside the editor, driven by keys and clicks:
// sorted, filtered by flag, a board taken to the deal page and back with "Fortryd spil", its results
// put into the article, and the tables calculated in the background once.

#include "app/SessionWindow.h"
#include "app/windowtest.h"

#include "analysis/session.h"
#include "article/htmlfragment.h"
#include "article/preformat.h"
#include "article/suitsymbols.h"
#include "support/files.h"
#include "support/guitest.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/translations.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <array>
#include <numeric>

using namespace vedholt;
using namespace Qt::StringLiterals;
using testing::DialogRecorder;

namespace {

// Three boards of a club evening, each with its tables' results. Board 1: West void in hearts; board 2:
// North holds 26 points; board 3's second row has a contract no table can play.
const QString eveningFile
    = u"[Event \"Klubaften\"]\n[Date \"2026.12.01\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
      u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
      u"[Contract \"4H\"]\n[Declarer \"E\"]\n[Result \"10\"]\n"
      u"[ScoreTable \"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Lead\\3L;Score_NS\\6R\"]\n"
      u" 1 4H   E 10 SK    -420\n"
      u" 2 4H   E  9 CA      50\n"
      u" 3 3N   S  9 HK     400\n"
      u"\n"
      u"[Event \"Klubaften\"]\n[Date \"2026.12.01\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
      u"[Deal \"N:AKQJ.AKQ.AK2.432 T98.JT9.QJT.AKQJ 765.876.9876.T98 432.5432.543.765\"]\n"
      u"[ScoreTable \"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\6R\"]\n"
      u" 1 3N   N  9    600\n"
      u" 2 2N   N  9    150\n"
      u"\n"
      u"[Event \"Klubaften\"]\n[Board \"3\"]\n[Dealer \"S\"]\n[Vulnerable \"EW\"]\n"
      u"[Deal \"N:JT94..AK53.Q8543 KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2\"]\n"
      u"[ScoreTable \"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\6R\"]\n"
      u" 1 2S   N  8    110\n"
      u" 2 9Z   N  8    110\n"_s;

// A file of that many boards, dealt at random from a fixed seed, so that every one is a table of its own.
QString dealtBoards(int count)
{
    QRandomGenerator random(20261213);
    QString file;
    for (int board = 1; board <= count; ++board) {
        std::array<int, 52> cards {};
        std::iota(cards.begin(), cards.end(), 0);
        std::shuffle(cards.begin(), cards.end(), random);
        // a card's seat by its place; each hand's suits from spades, ranks falling
        std::array<std::array<QString, 4>, 4> hands;
        std::array<int, 52> seatOf {};
        for (int place = 0; place < 52; ++place)
            seatOf[static_cast<std::size_t>(cards[static_cast<std::size_t>(place)])] = place / 13;
        for (int card = 0; card < 52; ++card)
            hands[static_cast<std::size_t>(seatOf[static_cast<std::size_t>(card)])]
                 [static_cast<std::size_t>(card / 13)]
                += deal::Ranks[card % 13];
        QStringList written;
        for (const auto &hand : hands)
            written << QStringList(hand.begin(), hand.end()).join(u'.');
        file += u"[Board \"%1\"]\n[Deal \"N:%2\"]\n\n"_s.arg(board).arg(written.join(u' '));
    }
    return file;
}

// The board numbers in the order the list shows them.
QList<int> shownBoards(const app::SessionWindow &window)
{
    QList<int> boards;
    for (int row = 0; row < window.sorted->rowCount(); ++row)
        boards << window.sorted->index(row, app::SessionWindow::Board).data().toInt();
    return boards;
}

// The list's filter entry's count: "Slem (2)" gives 2.
int countInEntry(const QString &entry)
{
    const qsizetype open = entry.lastIndexOf(u'(');
    return entry.sliced(open + 1, entry.size() - open - 2).toInt();
}

} // namespace

class TestSessionWindow : public testing::WindowTest
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString writtenFile(const QString &name, const QString &text)
    {
        const QString path = folder.filePath(name);
        if (!testing::writeBytes(path, text.toUtf8()))
            return {};
        return path;
    }

    // Opens the file by the menu, as the writer does, and gives the list.
    app::SessionWindow *openByMenu(const QString &path)
    {
        DialogRecorder dialogs;
        dialogs.file = path;
        form->openSession->trigger();
        return form->sessionWindow;
    }

    static bool waitForTables(app::SessionWindow *window)
    {
        return QTest::qWaitFor([window] { return !window->calculating(); }, 120000);
    }

private Q_SLOTS:
    void openedBesideWithOneRowABoard()
    {
        const QString path = writtenFile(u"aften.pbn"_s, eveningFile);
        app::SessionWindow *window = openByMenu(path);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->model->rowCount(), 3);
        QList<int> boards = shownBoards(*window);
        std::sort(boards.begin(), boards.end());
        QCOMPARE(boards, (QList<int> { 1, 2, 3 }));
        // the list is there at once, the tables come in the background
        QVERIFY(window->calculating());
        QVERIFY(window->progress->isVisible());
        QVERIFY(waitForTables(window));
        QVERIFY(!window->progress->isVisible());
        // the list opens sorted by interest, the best first, and keeps that order as the tables come
        for (int row = 1; row < 3; ++row) {
            const auto interest = [&](int at) {
                return window->sorted->index(at, app::SessionWindow::Interest)
                    .data()
                    .toString()
                    .section(u' ', 0, 0)
                    .toInt();
            };
            QVERIFY(interest(row - 1) >= interest(row));
        }
        for (int row = 0; row < 3; ++row) {
            const QString par = window->sorted->index(row, app::SessionWindow::Par).data().toString();
            QVERIFY2(!par.startsWith(u'?'), qPrintable(par));
        }
        // the contracts in the diagrams' words, never the file's
        const QString played = window->sorted->index(0, app::SessionWindow::Contracts).data().toString();
        QVERIFY2(played.contains(u"4♥Ø"_s) && played.contains(u"3UTS"_s), qPrintable(played));
        QVERIFY(!played.contains(u"4H"_s));
        // a row no table can have is said, not skipped
        QVERIFY(window->sorted->index(2, app::SessionWindow::Contracts)
                    .data()
                    .toString()
                    .contains(u"1 række kan ikke læses"_s));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The list lays each cell's text out once and paints it itself; what it paints is what Qt's own
    // item painting gives, a selected row, a bold par and a text cut short with an ellipsis included.
    void cellsPaintAsQtPaintsThem()
    {
        // board 2's par is not the file's optimum score, and is shown in bold
        const QString path = writtenFile(u"optimum.pbn"_s,
            QString(eveningFile).replace(u"[Board \"2\"]"_s, u"[Board \"2\"]\n[OptimumScore \"NS 2220\"]"_s));
        app::SessionWindow *window = openByMenu(path);
        QVERIFY(window);
        QVERIFY(waitForTables(window));
        QVERIFY(window->sorted->index(1, app::SessionWindow::Par).data(Qt::FontRole).value<QFont>().bold());
        // wide enough for the other columns' texts, so that these two are the ones cut
        window->resize(1600, window->height());
        QTest::qWait(50);
        window->list->setColumnWidth(app::SessionWindow::Hands, 90);
        window->list->setColumnWidth(app::SessionWindow::Contracts, 70);
        QTest::qWait(0);
        const QImage painted = window->list->viewport()->grab().toImage();
        QAbstractItemDelegate *own = window->list->itemDelegate();
        QStyledItemDelegate qts;
        window->list->setItemDelegate(&qts);
        const QImage byQt = window->list->viewport()->grab().toImage();
        window->list->setItemDelegate(own);
        QCOMPARE(painted, byQt);
    }

    // Beside the editor on a laptop's screen the list is narrow: every column stays in view without a
    // scroll to the side, the long texts cut and whole in their tooltips, the headings' too; a wider
    // window gives the room back.
    void columnsFitTheWindow()
    {
        const QString path = writtenFile(u"aften.pbn"_s, eveningFile);
        app::SessionWindow *window = openByMenu(path);
        QVERIFY(window);
        QVERIFY(waitForTables(window));
        QTableView *list = window->list;
        const auto columnsInView = [&] {
            int total = 0;
            for (int column = 0; column < app::SessionWindow::ColumnCount; ++column)
                total += list->columnWidth(column);
            return total <= list->viewport()->width() && !list->horizontalScrollBar()->isVisible();
        };
        // 560 is what a screen 1280 wide leaves beside the editor's window
        window->resize(560, window->height());
        QTest::qWait(50);
        QVERIFY(columnsInView());
        const int narrow = list->columnWidth(app::SessionWindow::Interest);
        const QModelIndex best = window->sorted->index(0, app::SessionWindow::Interest);
        QVERIFY(list->fontMetrics().horizontalAdvance(best.data().toString()) > narrow);
        for (const QString &reason : best.data(Qt::ToolTipRole).toString().split(u'\n'))
            QVERIFY2(best.data().toString().contains(reason), qPrintable(reason));
        for (int column = 0; column < app::SessionWindow::ColumnCount; ++column) {
            const QModelIndex cell = window->sorted->index(0, column);
            QVERIFY(cell.data().toString().isEmpty() || !cell.data(Qt::ToolTipRole).toString().isEmpty());
            QCOMPARE(window->sorted->headerData(column, Qt::Horizontal, Qt::ToolTipRole),
                window->sorted->headerData(column, Qt::Horizontal, Qt::DisplayRole));
        }

        window->resize(1800, window->height());
        QTest::qWait(50);
        QVERIFY(columnsInView());
        QVERIFY(list->columnWidth(app::SessionWindow::Interest) > narrow);
    }

    // Sorted by a column chosen with keys alone, or by a click on its header.
    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<bool>("byHeader");
        QTest::addColumn<QList<int>>("boards");
        // board 2 holds the 26-point hand, boards 1 and 3 the same hands turned (13 at most)
        QTest::newRow("board, falling, by keys")
            << int(app::SessionWindow::Board) << true << false << QList<int> { 3, 2, 1 };
        QTest::newRow("hands by the strongest, falling, by keys")
            << int(app::SessionWindow::Hands) << true << false << QList<int> { 2, 1, 3 };
        // spread: board 1 -420 .. +400 (820), board 2 150 .. 600 (450), board 3 one score (0)
        QTest::newRow("spread of the scores, rising, by the header")
            << int(app::SessionWindow::Spread) << false << true << QList<int> { 3, 2, 1 };
    }

    void sorting()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(bool, byHeader);
        QFETCH(QList<int>, boards);
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (byHeader) {
            QHeaderView *header = window->list->horizontalHeader();
            const QPoint at(header->sectionViewportPosition(column) + 4, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            if (descending != (header->sortIndicatorOrder() == Qt::DescendingOrder))
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        } else {
            // the list opens falling, by interest; rising first, then as the row asks
            window->findChild<QCheckBox *>(u"descending"_s)->setChecked(false);
            auto *sortBy = window->findChild<QComboBox *>(u"sortBy"_s);
            sortBy->setFocus();
            QTest::keyClick(sortBy, Qt::Key_Home);
            for (int step = 0; step < column; ++step)
                QTest::keyClick(sortBy, Qt::Key_Down);
            if (descending) {
                auto *falling = window->findChild<QCheckBox *>(u"descending"_s);
                falling->setFocus();
                QTest::keyClick(falling, Qt::Key_Space);
            }
        }
        QCOMPARE(shownBoards(*window), boards);
    }

    // Filtered by each flag with keys alone: the list shows as many boards as the entry says.
    void filterCountsWhatItShows()
    {
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        QVERIFY(waitForTables(window));
        QCOMPARE(window->flagFilter->itemText(0), u"Alle spil (3)"_s);
        window->flagFilter->setFocus();
        QTest::keyClick(window->flagFilter, Qt::Key_Home);
        for (const analysis::BoardFlag flag : analysis::BoardFlags) {
            QTest::keyClick(window->flagFilter, Qt::Key_Down);
            const QString entry = window->flagFilter->currentText();
            QVERIFY2(entry.startsWith(app::SessionWindow::flagName(flag)), qPrintable(entry));
            QCOMPARE(window->sorted->rowCount(), countInEntry(entry));
            for (int row = 0; row < window->sorted->rowCount(); ++row)
                QVERIFY(window->sorted->index(row, app::SessionWindow::Flags)
                            .data()
                            .toString()
                            .contains(app::SessionWindow::flagName(flag)));
        }
        // worked by hand: North's 26 points on board 2; West's 4-0-4-5 on board 1 (and North's on 3)
        // is no shape a reader stops at
        window->filterBy(analysis::BoardFlag::Strength);
        QCOMPARE(shownBoards(*window), QList<int> { 2 });
        window->filterBy(analysis::BoardFlag::Shape);
        QCOMPARE(shownBoards(*window), QList<int>());
        window->filterBy(std::nullopt);
        QCOMPARE(window->sorted->rowCount(), 3);
    }

    // Return or a double click puts the board on the deal page as one step of the deal history; the
    // list stays open for the next board.
    void boardTaken_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Return") << false;
        QTest::newRow("double click") << true;
    }

    void boardTaken()
    {
        QFETCH(bool, doubleClick);
        form->Edit37->SetText(u"9"_s);
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->list->sortByColumn(app::SessionWindow::Board, Qt::AscendingOrder);
        window->list->setCurrentIndex(window->sorted->index(0, app::SessionWindow::Board));
        window->list->setFocus();
        QTest::keyClick(window->list, Qt::Key_Down); // board 2
        if (doubleClick) {
            const QRect cell = window->list->visualRect(window->list->currentIndex());
            // as the system sends it: a click, then the second press as a double click
            QTest::mouseClick(window->list->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(window->list->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::keyClick(window->list, Qt::Key_Return);
        }
        QCOMPARE(form->Edit37->Text(), u"2"_s);
        QCOMPARE(form->Edit38->Text(), u"Ø/NS"_s);
        QCOMPARE(form->Edit34->Text(), u"Klubaften"_s);
        QCOMPARE(form->Edit33->Text(), u"01.12.2026"_s);
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentBoard(), qsizetype(1));
        QVERIFY(form->undoDeal->isEnabled());
        form->undoDeal->trigger();
        QCOMPARE(form->Edit37->Text(), u"9"_s);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The board's results go into the article at the caret as a block our own commands leave alone.
    void resultsInserted()
    {
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        QVERIFY(waitForTables(window));
        window->list->sortByColumn(app::SessionWindow::Board, Qt::AscendingOrder);
        window->list->setCurrentIndex(window->sorted->index(0, app::SessionWindow::Board));
        window->list->setFocus();
        QTest::keyClick(window->list, Qt::Key_Return); // board 1
        testing::clickTab(form->PageControl2, u"Tekst"_s);
        form->Memo2->SetText(u"Før\r\nEfter"_s);
        form->Memo2->SetSelection({ 5, 5 }); // the start of "Efter"
        form->insertResults->trigger();
        QVERIFY(boxes->boxes.isEmpty());
        const QStringList block = analysis::ResultsBlock(window->session().boards[0], window->parOf(0));
        QCOMPARE(block.front(), u"<pre>"_s);
        QCOMPARE(block.back(), u"</pre>"_s);
        QVERIFY(window->parOf(0));
        const QString withBlock = u"Før\r\n"_s + block.join(u"\r\n"_s) + u"\r\nEfter"_s;
        QCOMPARE(form->Memo2->Text(), withBlock);
        // one step of the undo
        form->Memo2->setFocus();
        QTest::keyClick(form->Memo2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), u"Før\r\nEfter"_s);
        QTest::keyClick(form->Memo2, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->Memo2->Text(), withBlock);
        // "Indsæt korttegn" and "Præformattér alt" leave it as it is; the fragment keeps it whole
        QTest::mouseClick(form->Button13, Qt::LeftButton);
        QCOMPARE(form->Memo2->Text(), withBlock + u"\r\n"_s);
        // "Præformattér alt" makes the whole article one block, the results' lines as they are in it
        QTest::mouseClick(form->Button15, Qt::LeftButton);
        for (const QString &line : block.sliced(1, block.size() - 2))
            QVERIFY2(form->Memo2->Text().contains(line + u"\r\n"_s), qPrintable(line));
        // in the web page's fragment a preformatted block of its own, lines without "<br>"
        const QString fragment = article::BuildHtmlFragment(withBlock);
        QVERIFY(fragment.contains(article::BuildHtmlFragment(block.join(u"\r\n"_s))));
        QVERIFY(!article::BuildHtmlFragment(block.join(u"\r\n"_s)).contains(u"<br>"_s));
    }

    // The results are the page's deal's: board 1 taken from the list, its results come with its number;
    // the page's deal changed to one the file does not have, none come, whatever the list last gave.
    void resultsOfTheDealOnThePage()
    {
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        window->list->sortByColumn(app::SessionWindow::Board, Qt::AscendingOrder);
        window->list->setCurrentIndex(window->sorted->index(0, app::SessionWindow::Board));
        window->list->setFocus();
        QTest::keyClick(window->list, Qt::Key_Return); // board 1
        QCOMPARE(form->Edit37->Text(), u"1"_s);
        form->Memo2->SetText(QString());
        form->insertResults->trigger();
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY2(
            form->Memo2->Text().startsWith(u"<pre>\r\n Spil 1\r\n 3UTS"_s), qPrintable(form->Memo2->Text()));

        form->Edit37->SetText(u"2"_s); // board 1's hands as board 2: no board of the file
        form->Memo2->SetText(u"Tekst"_s);
        form->insertResults->trigger();
        QCOMPARE(form->Memo2->Text(), u"Tekst"_s);
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY(boxes->boxes.front().text.startsWith(u"Spillet på diagramsiden er ikke i aftenens fil"_s));
    }

    // A table's result taken from the board's tables: its contract beside no auction of the file's,
    // its lead in "Udspil", so that the lead table and the play work for that table.
    void tableTaken()
    {
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        window->list->sortByColumn(app::SessionWindow::Board, Qt::AscendingOrder);
        window->list->setCurrentIndex(window->sorted->index(0, app::SessionWindow::Board)); // board 1
        QCOMPARE(window->tables->rowCount(), 3);
        QCOMPARE(window->tables->item(2, 1)->text(), u"3UTS"_s);
        window->tables->setFocus();
        window->tables->setCurrentCell(2, 0); // table 3: 3UT by South, ♥K led
        QTest::keyClick(window->tables, Qt::Key_Return);
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(form->Edit37->Text(), u"1"_s);
        const deal::DealFields &fields = form->dealDocument->fields();
        QCOMPARE(fields.auction, QString());
        QCOMPARE(fields.contract, (deal::Contract { 3, deal::Strain::NoTrump, 0, deal::Seat::South }));
        QCOMPARE(form->dealDocument->reading().lead, (deal::Card { deal::Suit::Hearts, 1 }));
        QVERIFY(!fields.play);
    }

    void resultsWithoutAList()
    {
        form->Memo2->SetText(u"Tekst"_s);
        form->insertResults->trigger();
        QCOMPARE(form->Memo2->Text(), u"Tekst"_s);
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY(boxes->boxes.front().text.startsWith(u"Der er ingen resultater at indsætte"_s));
    }

    // A table is calculated once in a run: the same file opened again asks for nothing.
    void tablesNotCalculatedTwice()
    {
        const QString path = writtenFile(u"aften.pbn"_s, eveningFile);
        app::SessionWindow *window = openByMenu(path);
        QVERIFY(window);
        QCOMPARE(window->tablesWanted(), 3);
        QVERIFY(waitForTables(window));
        window->close();
        QCOMPARE(openByMenu(path), window);
        QCOMPARE(window->tablesWanted(), 0);
        QVERIFY(!window->calculating());
        QVERIFY(!window->sorted->index(0, app::SessionWindow::Par).data().toString().startsWith(u'?'));
    }

    // Closing the list stops its calculation: nothing waits, and its process is ended.
    void closingStops()
    {
        const QString many = dealtBoards(60);
        app::SessionWindow *window = openByMenu(writtenFile(u"mange.pbn"_s, many));
        QVERIFY(window);
        QVERIFY(window->calculating());
        window->close();
        QVERIFY(!window->calculating());
        QCOMPARE(window->status->text().startsWith(u"Beregningen er standset"_s), true);
    }

    void droppedFileOpensTheList()
    {
        const QString path = writtenFile(u"aften.pbn"_s, eveningFile);
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form->Memo2->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form->Memo2->viewport(), &drop);
        QVERIFY(form->sessionWindow);
        QVERIFY(form->sessionWindow->isVisible());
        QCOMPARE(form->sessionWindow->model->rowCount(), 3);
    }

    void fileWithoutBoards()
    {
        openByMenu(writtenFile(u"tom.pbn"_s, u"Kære Ole\r\nspil 2 var flot\r\n"_s));
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY2(boxes->boxes.front().text.contains(u"tom.pbn"_s)
                && boxes->boxes.front().text.contains(u"har ingen spil"_s),
            qPrintable(boxes->boxes.front().text));
        QVERIFY(!form->sessionWindow || !form->sessionWindow->isVisible());
    }

    // The list speaks the language chosen in "Sprog", whether it is chosen before the list opens or
    // while it shows: its captions are the window's, the contracts and par the diagrams' words, and
    // Danish comes back as it was.
    void inTheChosenLanguage_data()
    {
        QTest::addColumn<bool>("chosenFirst");
        QTest::newRow("chosen before the list opens") << true;
        QTest::newRow("chosen while it shows") << false;
    }

    void inTheChosenLanguage()
    {
        QFETCH(bool, chosenFirst);
        const auto choose = [](QAction *item) {
            item->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            QCoreApplication::processEvents();
        };
        const auto danishAgain = qScopeGuard([&] { choose(form->Dansk1); });
        if (chosenFirst)
            choose(form->Engelsk1);
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        QVERIFY(waitForTables(window));
        if (!chosenFirst)
            choose(form->Engelsk1);

        const auto header
            = [window](int column) { return window->model->headerData(column, Qt::Horizontal).toString(); };
        const auto contracts = [window](int row) {
            return window->sorted->index(row, app::SessionWindow::Contracts).data().toString();
        };
        const int slamEntry = static_cast<int>(analysis::BoardFlag::Slam) + 1;
        QCOMPARE(header(app::SessionWindow::Board), u"Board"_s);
        QCOMPARE(header(app::SessionWindow::Contracts), u"Contracts"_s);
        QCOMPARE(window->sortBy->itemText(app::SessionWindow::Hands), u"Hands"_s);
        QCOMPARE(window->flagFilter->itemText(0), u"All boards (3)"_s);
        QVERIFY2(window->flagFilter->itemText(slamEntry).startsWith(u"Slam ("_s),
            qPrintable(window->flagFilter->itemText(slamEntry)));
        QCOMPARE(window->windowTitle(), u"The evening's boards – aften.pbn"_s);
        QCOMPARE(window->status->text(), u"3 boards"_s);
        QVERIFY2(
            contracts(0).contains(u"4♥E"_s) && contracts(0).contains(u"3NTS"_s), qPrintable(contracts(0)));
        QVERIFY2(!contracts(0).contains(u"4♥Ø"_s), qPrintable(contracts(0)));
        // board 2: East deals, North-South vulnerable
        QCOMPARE(window->sorted->index(1, app::SessionWindow::DealerZone).data().toString(), u"E/NS"_s);
        QVERIFY2(contracts(2).contains(u"1 row cannot be read"_s), qPrintable(contracts(2)));
        const auto reasons = [window](int row) {
            return window->sorted->index(row, app::SessionWindow::Contracts).data(Qt::ToolTipRole).toString();
        };
        // the reason a row cannot be read is worded anew too
        QVERIFY2(reasons(2).contains(u"“9Z” in the column Contract cannot be read as a contract"_s),
            qPrintable(reasons(2)));

        choose(form->Dansk1);
        QCOMPARE(header(app::SessionWindow::Board), u"Spil"_s);
        QCOMPARE(window->flagFilter->itemText(0), u"Alle spil (3)"_s);
        QVERIFY(window->flagFilter->itemText(slamEntry).startsWith(u"Slem ("_s));
        QCOMPARE(window->windowTitle(), u"Aftenens spil – aften.pbn"_s);
        QVERIFY2(
            contracts(0).contains(u"4♥Ø"_s) && contracts(0).contains(u"3UTS"_s), qPrintable(contracts(0)));
        QVERIFY(contracts(2).contains(u"1 række kan ikke læses"_s));
        QVERIFY2(!reasons(2).contains(u"cannot be read"_s), qPrintable(reasons(2)));
        QCOMPARE(window->sorted->index(1, app::SessionWindow::DealerZone).data().toString(), u"Ø/NS"_s);
    }

    void accessibleNames()
    {
        app::SessionWindow *window = openByMenu(writtenFile(u"aften.pbn"_s, eveningFile));
        QVERIFY(window);
        for (QWidget *control : { static_cast<QWidget *>(window->list),
                 static_cast<QWidget *>(window->flagFilter), static_cast<QWidget *>(window->progress),
                 static_cast<QWidget *>(window->findChild<QComboBox *>(u"sortBy"_s)) })
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        // a window to a screen reader, named by its title with the file's name
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(window);
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::Window);
        QCOMPARE(told->text(QAccessible::Name), window->windowTitle());
        // what a screen reader says for every control the keys reach, and for the progress bar
        QList<QWidget *> controls { window->progress };
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child->focusPolicy() & Qt::TabFocus)
                controls << child;
        }
        for (QWidget *control : std::as_const(controls)) {
            QAccessibleInterface *said = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(said && !said->text(QAccessible::Name).trimmed().isEmpty(),
                qPrintable(
                    QString::fromLatin1(control->metaObject()->className()) + u' ' + control->objectName()));
        }
        // Esc closes it
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->list, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestSessionWindow)
#include "tst_sessionwindow.moc"
