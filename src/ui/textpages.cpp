// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/textpages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <utility>

namespace vedholt::ui {

TextPages::TextPages(const QFont &font, int lineCount, QWidget *parent)
    : QWidget(parent)
    , m_lineCount(lineCount)
    , m_lineSpacing(QFontMetrics(font).lineSpacing())
{
    setFont(font);
    // It fills its whole rectangle itself, so that a new page repaints this widget alone and not the
    // widgets under it.
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(m_lineCount * m_lineSpacing);
}

void TextPages::setPages(const QList<QStringList> &pages)
{
    m_pages.clear();
    m_pages.reserve(pages.size());
    for (const QStringList &lines : pages) {
        Page page { lines, {} };
        page.laidOut.reserve(static_cast<std::size_t>(lines.size()));
        for (const QString &line : lines) {
            QStaticText text(line);
            text.setTextFormat(Qt::PlainText);
            text.setPerformanceHint(QStaticText::AggressiveCaching);
            text.prepare(QTransform(), font());
            page.laidOut.push_back(text);
        }
        m_pages << page;
    }
    m_shown = -1;
    setAccessibleDescription(QString());
    update();
}

void TextPages::showPage(qsizetype index)
{
    const qsizetype shown = index >= 0 && index < m_pages.size() ? index : -1;
    if (shown == m_shown)
        return;
    m_shown = shown;
    // What a screen reader reads; the text is the page's, no layout is made for it.
    setAccessibleDescription(shownLines().join(u'\n'));
    update();
}

QStringList TextPages::shownLines() const
{
    return m_shown >= 0 ? m_pages[m_shown].lines : QStringList();
}

QSize TextPages::sizeHint() const
{
    // A width of forty characters of the font: the panel around gives the rest.
    return { 40 * QFontMetrics(font()).horizontalAdvance(u'M'), m_lineCount * m_lineSpacing };
}

QSize TextPages::minimumSizeHint() const
{
    return { 0, m_lineCount * m_lineSpacing };
}

void TextPages::paintEvent(QPaintEvent *)
{
    if (m_shown < 0)
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const std::vector<QStaticText> &lines = m_pages[m_shown].laidOut;
    for (std::size_t i = 0; i < lines.size() && std::cmp_less(i, m_lineCount); ++i)
        painter.drawStaticText(0, static_cast<int>(i) * m_lineSpacing, lines[i]);
}

} // namespace vedholt::ui
