// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/LiveCalculation.h"
#include "deal/dealdocument.h"

#include <QWidget>

class QLabel;

namespace vedholt::app {

// A table under the deal that the calculator fills as the deal fields change (the double-dummy table,
// the lead table): the calculation it follows, the block it gives the article, and its quiet status
// line. Nothing here takes the focus.
class CalculatedPanel : public QWidget
{
    Q_OBJECT

public:
    // The deal as it is now: what the table asks the calculator, or the reason there is nothing to
    // ask. The deal is read from the document, never from the fields.
    virtual void setDeal(const deal::DealDocument &document) = 0;

    // Asks for the block of this deal without waiting: blockDone brings it at once when its table
    // is on screen or there is nothing to calculate, else when its calculation ends. Fields changed
    // meanwhile give the block of the newer deal, never of an older one; a deal left without a table
    // or a calculation that fails gives the reason instead.
    void requestBlock(const deal::DealDocument &document);
    bool blockRequested() const;
    // Forgets a block asked for and not yet given: the article it was meant for is gone.
    void cancelBlock();

    // The status line: the reason there is no table, "Beregner …", a failure; empty beside a table.
    QString status() const;
    // Whether this table's request waits for the calculator or is under way.
    bool calculating() const;
    // The answer on screen, for the deal as it is now when nothing is calculating.
    const std::optional<analysis::Answer> &answer() const { return m_calculation->answer(); }

    // The language the table and its block print the game's words in; a new one shows at once,
    // without a new calculation.
    deal::Language language() const { return m_language; }
    void setLanguage(deal::Language language);

Q_SIGNALS:
    // A result, or the failure of a calculation, is on screen.
    void calculated();
    // The block asked for with requestBlock, or the reason there is none.
    void blockDone(const vedholt::app::CalculatedBlock &block);

protected:
    explicit CalculatedPanel(QWidget *parent);

    // Our own notes in the status line ("Beregner …") follow the window's texts into a new language.
    void changeEvent(QEvent *event) override;

    // Follows the calculation, showing each change of it with showCalculation.
    void follow(LiveCalculation *calculation);
    virtual void showCalculation() = 0;
    // Words that stand whatever the calculation, such as a table's headings, in the panel's language.
    virtual void showLanguage() { }
    // A status line in the page's quiet colour, wrapped when long.
    QLabel *makeStatusLine();
    // Plain text as a label's rich text, hearts and diamonds red as beside the holdings.
    static QString withRedSuits(const QString &plain);

    LiveCalculation *m_calculation = nullptr;
    QLabel *m_status = nullptr;
    deal::Language m_language = deal::Language::Danish;
};

} // namespace vedholt::app
