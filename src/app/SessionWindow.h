// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "Åbn aftenens spil…": a window beside the editor that lists every board of a session file, one row
// a board, with the board's interest and its reasons, the hands in short, par, the contracts played,
// the spread of North-South's scores and the flags that mark a board worth a column. The list opens
// sorted by interest, the best first; the rows sort by any column and filter by flag. The
// double-dummy tables are calculated in the background by a solver's process of the list's own, a
// board a request (so that the bar moves with every board), while the list is in use; what to ask
// for and what came back is the evening's work (analysis::EveningWork), as for "vedholt-text session"; a
// table already calculated in this run of the program (another room's board, the same file opened again) is
// kept and not asked for again. Closing the list ends the calculation. Return or a double click takes a board
// to the deal page (boardChosen); the list stays open.

#include "analysis/evening.h"
#include "analysis/protocol.h"
#include "analysis/session.h"
#include "formats/session.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractItemModel;
class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;

namespace vedholt::app {

class Calculator;
class LaidOutTexts;
class SessionRows;
struct ListedRow;

class SessionWindow : public QWidget
{
    Q_OBJECT

public:
    // The columns of the list, in order.
    enum Column { Board, Interest, DealerZone, Hands, Par, Contracts, Spread, Flags, ColumnCount };

    // The window is made once and closing hides it, so its tables stay for the rest of the run.
    explicit SessionWindow(QWidget *parent);
    ~SessionWindow() override;

    // Lists the session read from a file's text (the text is kept, so that the board taken is read
    // from it as the paste reads a game), and starts calculating what the cache does not hold.
    void open(const QString &fileName, const QString &text, formats::Session session);
    // Opens the window beside the main window (the first time) and raises it.
    void showBeside(const QWidget &main);

    const formats::Session &session() const { return m_session; }
    const QString &text() const { return m_text; }
    // The board the writer last took to the deal page, else the one selected in the list.
    std::optional<qsizetype> currentBoard() const;
    // The par of a board once its table is calculated.
    std::optional<analysis::ParResult> parOf(qsizetype board) const;
    // The board's table and par once calculated.
    std::optional<analysis::DoubleDummy> doubleDummyOf(qsizetype board) const;
    // The row's summary as it stands, with what the solver has answered so far.
    analysis::SessionRow rowOf(qsizetype board) const;

    // The board's interest and its reasons in the language of the list, with what the solver has
    // answered so far.
    analysis::BoardInterest interestOf(qsizetype board) const;

    // The tables still to calculate, and all the list asked for; none once done or stopped.
    qsizetype tablesLeft() const { return m_work.tablesLeft(); }
    qsizetype tablesWanted() const { return m_work.tablesWanted(); }
    // The leads still to analyse, after the tables: one request a contract that fails double dummy and
    // that a table played with a lead the file gives, which the Lead flag needs.
    qsizetype leadsLeft() const { return m_work.leadsLeft(); }
    bool calculating() const { return tablesLeft() > 0 || leadsLeft() > 0; }

    // The language the rows' bridge texts are written in (contracts, par, hands); the rows are
    // written again when it changes.
    void setLanguage(deal::Language language);
    deal::Language language() const { return m_language; }

    // The flag the list is filtered by; none shows every board.
    void filterBy(std::optional<analysis::BoardFlag> flag);
    // The flag's name as the list and its filter say it: "Slem", "Sving".
    static QString flagName(analysis::BoardFlag flag);

    // The controls, public for the window's tests.
    QTableView *list = nullptr;
    QComboBox *flagFilter = nullptr;
    QProgressBar *progress = nullptr;
    QLabel *status = nullptr;
    QAbstractItemModel *model = nullptr;
    QSortFilterProxyModel *sorted = nullptr;
    QComboBox *sortBy = nullptr;
    // The tables' results of the board selected in the list, one row a table that the file gives
    // with its contract; Return or a double click takes the table to the deal page.
    QTableWidget *tables = nullptr;
    // "Filer → Gem håndkort som PDF…" (SessionHandRecords.cpp)
    QAction *saveHandRecords = nullptr;

Q_SIGNALS:
    // The writer took the board at that place in session().boards.
    void boardChosen(qsizetype board);
    // The writer took one table's result of the board (its place in the board's results) to the
    // deal page: the board with that table's contract and lead.
    void tableChosen(qsizetype board, qsizetype result);
    // A batch of tables came in: some rows changed.
    void tablesCalculated();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A board's row as the list shows it, and the row shown anew.
    ListedRow listedRow(qsizetype board) const;
    void fillRow(qsizetype board);
    void refillRows();
    // The rows with the file read again, in the language and catalogue now chosen.
    void rereadRows();
    // The columns' widths from the texts of the rows in view.
    void fitColumns();
    // The texts the window builds itself, in the language of the catalogues installed.
    void showTexts();
    void updateFilterCounts();
    void updateProgress();
    void startCalculating();
    void askNext();
    void stopCalculating();
    void answered(const QObject *asker, const analysis::Request &request, const analysis::Answer &answer);
    void tablesAnswered(const analysis::TablesAnswer &answer);
    void leadsAnswered(const analysis::LeadResult &answer);
    void failedBatch();
    void refillBoards(const QList<qsizetype> &boards);
    void takeSelected();
    void showTablesOf(std::optional<qsizetype> board);
    void takeTable();
    void buildHandRecordMenu();
    void saveHandRecordsClick();

    analysis::EveningWork m_work;
    Calculator *m_calculator = nullptr;
    SessionRows *m_rows = nullptr;
    std::unique_ptr<LaidOutTexts> m_texts;
    formats::Session m_session;
    QString m_text;
    QString m_fileName;
    QString m_path; // the file's, for where its hand records are saved
    deal::Language m_language = deal::Language::Danish;
    QList<deal::Deal> m_asked; // the tables under way
    std::optional<analysis::LeadsRequest> m_leadAsked;
    std::optional<qsizetype> m_taken;
    bool m_placed = false;
    bool m_startAfterPaint = false;
};

} // namespace vedholt::app
