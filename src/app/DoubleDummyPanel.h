// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/doubledummy.h"
#include "deal/dealfields.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QTemporaryDir;

namespace vedholt::app {

// The double-dummy table under the deal: rows N, S, Ø, V, columns UT, ♠, ♥, ♦, ♣, the par line under
// it and one quiet status line. The solver runs in a process of its own, started at the first
// complete deal and kept for the next ones (vedholt-text dd --serve, in a temporary folder so that its
// dump.txt goes nowhere): a crash of it never touches the editor, the newest deal wins, a calculation
// that a newer deal outdates is ended with its process, and so is the process when the window goes.
// Nothing here takes the focus.
class DoubleDummyPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DoubleDummyPanel(QWidget *parent);
    ~DoubleDummyPanel() override;

    // The deal fields as they are now: a deal that is not complete empties the table and says why; a
    // deal other than the one shown is calculated after a short pause.
    void setDeal(const deal::DealFields &fields);

    // What "Indsæt dobbelt dummy" inserts: the block of the deal's table, or the reason there is none.
    struct Block
    {
        QStringList lines;
        QString reason;
    };
    // Asks for the block of these fields without waiting: blockDone brings it at once when this deal's
    // table is on screen or the deal is not complete, else when its calculation ends. Fields changed
    // meanwhile give the block of the newer deal, never of an older one; a deal left incomplete or a
    // calculation that fails gives the reason instead.
    void requestBlock(const deal::DealFields &fields);
    bool blockRequested() const { return m_blockWanted; }
    // Forgets a block asked for and not yet given: the article it was meant for is gone.
    void cancelBlock();

    // What the table shows: a cell (empty while there is no result), the par line, the status line.
    QString cell(deal::Seat seat, analysis::Strain strain) const;
    QString parLine() const;
    QString status() const;
    // The calculator's process, once a deal has been complete; and whether it is calculating.
    QProcess *calculator() const { return m_process; }
    bool calculating() const { return !m_running.isEmpty(); }

    // The program that calculates: vedholt-text beside this program (installed, both are in one
    // folder), else the one of the build tree.
    static QString calculatorPath();

    // Milliseconds between the last change and the start of a calculation: the changes of one paste
    // come as one.
    static constexpr int Pause = 5;
    // Milliseconds after which a calculation is given up; the library takes minutes on rare deals.
    static constexpr int Patience = 300000;

Q_SIGNALS:
    // A result, or the failure of a calculation, is on screen.
    void calculated();
    // The block asked for with requestBlock, or the reason there is none.
    void blockDone(const vedholt::app::DoubleDummyPanel::Block &block);

private:
    void show(const std::optional<analysis::ShownResult> &result, const QString &status);
    void start();
    bool startCalculator();
    void stop();
    void answer();
    void ended();
    void giveUp();
    void settle();
    void showStatus();

    std::array<std::array<QLabel *, 5>, 4> m_cells {}; // by row N, S, Ø, V, then strain
    QLabel *m_par = nullptr;
    QString m_parLine;
    QLabel *m_status = nullptr;
    QString m_reason; // the status line without the note of an insert that waits

    QTimer m_pause;
    QTimer m_patience;
    QTimer m_settle; // looks at an asked-for block once the changes of one command are all made
    bool m_blockWanted = false;
    QByteArray m_wanted; // the input of the deal to show; empty when there is none
    QByteArray m_running; // the input of the calculation under way
    QByteArray m_answer; // what the calculator has written of its answer so far
    QByteArray m_shown; // the input of the last result, kept for a deal that comes back
    std::optional<analysis::ShownResult> m_result;
    QProcess *m_process = nullptr;
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace vedholt::app
