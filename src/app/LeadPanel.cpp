// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LeadPanel.h"

#include "analysis/protocol.h"
#include "app/Calculator.h"
#include "deal/cardplay.h"
#include "deal/vocabulary.h"
#include "text/strings.h"
#include "ui/fonts.h"
#include "ui/translations.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

// The panel is narrow and shares the page with the table: a compact face, the one the suit signs come
// from, which has a bold that shows at this size.
QFont compactFont()
{
    return ui::pixelFont(u"DejaVu Sans"_s, 12);
}

} // namespace

LeadPanel::LeadPanel(Calculator &calculator, QWidget *parent)
    : CalculatedPanel(parent)
{
    ui::setTranslated(this, "accessibleName", "vedholt::app::LeadPanel", QT_TR_NOOP("Udspilsanalyse"));
    m_heading = new QLabel(this);
    m_heading->setFont(compactFont());
    // The heading and table are rich text because withRedSuits colours the suit signs and the
    // table is an HTML table; the fault line is plain text, so nothing in it is read as markup.
    m_heading->setTextFormat(Qt::RichText);
    m_heading->setWordWrap(true);
    m_table = new QLabel(this);
    m_table->setFont(compactFont());
    m_table->setTextFormat(Qt::RichText);
    m_leadFault = new QLabel(this);
    m_leadFault->setFont(compactFont());
    m_leadFault->setTextFormat(Qt::PlainText);
    m_leadFault->setWordWrap(true);
    // The fault line stays hidden until setDeal finds a lead the leader does not hold.
    m_leadFault->hide();
    makeStatusLine()->setFont(compactFont());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_heading);
    column->addWidget(m_table);
    column->addWidget(m_leadFault);
    column->addWidget(m_status);
    // The stretch keeps the labels packed at the top however tall the panel is.
    column->addStretch(1);

    // Only LeadResult answers are readable, so any other kind shows as a failure; the block reads
    // m_lead and m_language when the block is made, not when the request was sent.
    follow(new LiveCalculation(
        calculator,
        [](const analysis::Answer &answer) { return std::holds_alternative<analysis::LeadResult>(answer); },
        [this](const analysis::Answer &answer) {
            return analysis::LeadBlock(std::get<analysis::LeadResult>(answer), m_lead, m_language);
        },
        [] { return tr(" Analysen sættes ind i artiklen, når den er klar."); }, this));
}

void LeadPanel::setDeal(const deal::DealDocument &document)
{
    const deal::DealReading &reading = document.reading();
    // This is compared before m_lead is overwritten, which the test needs.
    const bool leadChanged = reading.lead != m_lead;
    m_lead = reading.lead;
    const analysis::LeadDeal ready = analysis::DealForLeads(reading);
    // The request holds only the deal and contract, not the lead, so a changed lead writes the
    // same lines and want ignores it.
    if (ready.deal)
        m_calculation->want(analysis::LeadsRequest { *ready.deal, ready.contract });
    else
        m_calculation->showReason(ready.reason);
    // The lead is the play's first card: one the leader does not hold is said where the writer looks.
    const std::optional<QString> fault = ready.deal && reading.checked && m_lead
        ? deal::LeadFaultText(*reading.checked, ready.contract, *m_lead, deal::Words(m_language))
        : std::nullopt;
    // The fault is worked out only when there is a deal, a checked reading and a lead; otherwise
    // the line is emptied and hidden.
    m_leadFault->setText(fault.value_or(QString()));
    m_leadFault->setVisible(fault.has_value());
    // Because want ignores a lead change, the table is redrawn here so that the light background
    // moves to the new lead's group.
    if (leadChanged)
        showCalculation(); // the lead is marked without a calculation
}

std::optional<analysis::LeadResult> LeadPanel::result() const
{
    const std::optional<analysis::Answer> &answer = m_calculation->answer();
    // Nothing is returned while no answer is shown or the shown answer is not a LeadResult.
    const auto *result = answer ? std::get_if<analysis::LeadResult>(&*answer) : nullptr;
    return result ? std::optional(*result) : std::nullopt;
}

QString LeadPanel::heading() const
{
    const auto shown = result();
    return shown ? analysis::LeadHeading(shown->contract, m_language) : QString();
}

QString LeadPanel::leadFault() const
{
    return m_leadFault->text();
}

QList<analysis::LeadGroup> LeadPanel::groups() const
{
    const auto shown = result();
    return shown ? analysis::LeadGroups(*shown, m_lead, m_language) : QList<analysis::LeadGroup>();
}

void LeadPanel::showCalculation()
{
    const auto shown = result();
    m_heading->setVisible(shown.has_value());
    m_table->setVisible(shown.has_value());
    // These are cleared first so that lines() is empty whenever there is no result.
    m_lines.clear();
    if (!shown) {
        m_heading->clear();
        m_table->clear();
        return;
    }
    m_heading->setText(withRedSuits(analysis::LeadHeading(shown->contract, m_language)));

    // One row a suit; each group in three columns (cards, tricks, result), so that they line up.
    const QList<analysis::LeadGroup> groups = analysis::LeadGroups(*shown, m_lead, m_language);
    QString rows;
    // Every suit gets a row, even one the leader is void in.
    for (const deal::Suit suit : deal::Suits) {
        const QString &sign = deal::Words(m_language).suit(suit);
        QString row = u"<td>"_s + withRedSuits(sign) + u"</td>"_s;
        QStringList plain;
        for (const analysis::LeadGroup &group : groups) {
            // The groups come as one flat list; each row takes its own suit's groups in list
            // order.
            if (group.suit != suit)
                continue;
            const QString result = analysis::ContractResult(shown->contract, group.tricks);
            const QString cells[] = { group.ranks, text::IntToStr(group.tricks), result };
            const QString style = group.led ? u" style=\"background-color: #ffe680;\""_s : QString();
            for (int i = 0; i < 3; ++i) {
                // A group that beats the contract is bold in all three of its cells.
                const QString text = group.beats ? u"<b>"_s + cells[i] + u"</b>"_s : cells[i];
                // The cards are left-aligned after two spaces and the tricks and result
                // right-aligned after one; a group "EK" with 5 tricks and result "-4" gives the
                // cells "EK", "5", "-4" and the plain text "EK 5 -4".
                row += u"<td align=\"%1\"%2>"_s.arg(i == 0 ? u"left"_s : u"right"_s, style)
                    + (i == 0 ? u"&nbsp;&nbsp;"_s : u"&nbsp;"_s) + text + u"</td>"_s;
            }
            plain << cells[0] + u' ' + cells[1] + u' ' + cells[2];
        }
        if (plain.isEmpty()) {
            // A void gets a single dash cell and the plain line "♥ -".
            row += u"<td>&nbsp;&nbsp;-</td>"_s;
            plain << u"-"_s;
        }
        rows += u"<tr>"_s + row + u"</tr>"_s;
        // Groups are joined by two spaces, as in "♦ EK 5 -4  53 4 -5".
        m_lines << sign + u' ' + plain.join(u"  "_s);
    }
    // With no spacing or padding, the groups of every suit's row line up in the same columns.
    m_table->setText(u"<table cellspacing=\"0\" cellpadding=\"0\">"_s + rows + u"</table>"_s);
}

} // namespace vedholt::app
