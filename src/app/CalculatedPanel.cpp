// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CalculatedPanel.h"

#include "article/htmlfragment.h"
#include "deal/vocabulary.h"

#include <QEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vedholt::app {

CalculatedPanel::CalculatedPanel(QWidget *parent)
    : QWidget(parent)
{ }

void CalculatedPanel::changeEvent(QEvent *event)
{
    // Redraws only once the panel has both its status line and its calculation, so a language
    // change that comes before follow or makeStatusLine does nothing. The status text is asked of
    // the calculation again, so its own notes come in the new language.
    if (event->type() == QEvent::LanguageChange && m_status && m_calculation)
        m_status->setText(m_calculation->status());
    QWidget::changeEvent(event);
}

void CalculatedPanel::follow(LiveCalculation *calculation)
{
    m_calculation = calculation;
    // m_status is dereferenced here, so makeStatusLine must have run before the calculation first
    // changes. The status line is set before showCalculation redraws the table.
    connect(calculation, &LiveCalculation::changed, this, [this] {
        m_status->setText(m_calculation->status());
        showCalculation();
    });
    connect(calculation, &LiveCalculation::calculated, this, &CalculatedPanel::calculated);
    connect(calculation, &LiveCalculation::blockDone, this, &CalculatedPanel::blockDone);
}

QLabel *CalculatedPanel::makeStatusLine()
{
    m_status = new QLabel(this);
    m_status->setWordWrap(true); // a long reason, or the note of an insert that waits, on two lines
    QPalette quiet = m_status->palette();
    // The label stays enabled but takes the disabled group's text colour, which gives it the quiet
    // look.
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::Disabled, QPalette::WindowText));
    m_status->setPalette(quiet);
    return m_status;
}

QString CalculatedPanel::withRedSuits(const QString &plain)
{
    // The text is escaped before the spans go in, so their markup is not escaped and a '<' in the
    // text still shows as itself.
    QString html = plain.toHtmlEscaped();
    for (const QString &suit :
        { deal::Words().suit(deal::Suit::Hearts), deal::Words().suit(deal::Suit::Diamonds) })
        html.replace(
            suit, u"<span style=\"color: "_s + article::FragmentRed + u";\">"_s + suit + u"</span>"_s);
    return html;
}

void CalculatedPanel::requestBlock(const deal::DealDocument &document)
{
    // The deal is set first, so the block asked for is of this document's deal and not of the one
    // wanted last.
    setDeal(document);
    m_calculation->requestBlock();
}

bool CalculatedPanel::blockRequested() const
{
    return m_calculation->blockRequested();
}

void CalculatedPanel::cancelBlock()
{
    m_calculation->cancelBlock();
}

QString CalculatedPanel::status() const
{
    return m_status->text();
}

void CalculatedPanel::setLanguage(deal::Language language)
{
    // The same language returns early with no redraw. A new one redraws the headings, then the
    // table from the answer already held.
    if (language == m_language)
        return;
    m_language = language;
    showLanguage();
    showCalculation();
}

bool CalculatedPanel::calculating() const
{
    return m_calculation->calculating();
}

} // namespace vedholt::app
