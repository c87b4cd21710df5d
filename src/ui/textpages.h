// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace vedholt::ui {

// Pages of plain text, a few lines each, one of them shown at a time in a fixed number of lines from
// the top left. Every page is laid out once, when the pages are set, and the widget's size never
// follows its text: showing another page is a repaint of this widget and nothing more, no text
// layout, no new size asked of it and no new layout of the widgets around it. Stepping through the
// positions of a play is that quick.
class TextPages : public QWidget
{
    Q_OBJECT

public:
    TextPages(const QFont &font, int lineCount, QWidget *parent);

    // New pages, none of them shown.
    void setPages(const QList<QStringList> &pages);
    qsizetype pageCount() const { return m_pages.size(); }
    // The page at `index`, or no text for an index outside the pages.
    void showPage(qsizetype index);
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Page
    {
        QStringList lines;
        std::vector<QStaticText> laidOut;
    };

    int m_lineCount;
    int m_lineSpacing;
    QList<Page> m_pages;
    qsizetype m_shown = -1;
};

} // namespace vedholt::ui
