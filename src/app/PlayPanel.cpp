// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlayPanel.h"

#include "analysis/leads.h"
#include "analysis/protocol.h"
#include "app/Calculator.h"
#include "article/webpage.h"
#include "deal/playblock.h"
#include "deal/position.h"
#include "deal/vocabulary.h"
#include "text/strings.h"
#include "ui/fonts.h"
#include "ui/textpages.h"
#include "ui/translations.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

QFont compactFont()
{
    return ui::pixelFont(u"DejaVu Sans"_s, 12);
}

QFont columnFont()
{
    return ui::pixelFont(u"DejaVu Sans Mono"_s, 12);
}

constexpr int RowHeight = 18;

// One cell's text: the card, "*" on the winner, and the value after it (before and after for a card
// that cost a trick), as the trick table writes it.
QString cellText(const analysis::PlayedCardValue &card, deal::Language language)
{
    analysis::TrickRow row;
    row.cards = { card };
    const QString text = analysis::TrickRowText(row, language);
    // The seat letter stands in the row's leader column and in the column's place.
    return text.mid(text.indexOf(u' ') + 1).trimmed();
}

} // namespace

PlayPanel::PlayPanel(Calculator &calculator, QWidget *parent)
    : CalculatedPanel(parent)
{
    ui::setTranslated(this, "accessibleName", "vedholt::app::PlayPanel", QT_TR_NOOP("Spilforløb"));
    m_tricks = new QTableWidget(0, 5, this);
    ui::setTranslated(
        m_tricks, "accessibleName", "vedholt::app::PlayPanel", QT_TR_NOOP("Stik i spilforløbet"));
    m_tricks->setFont(columnFont());
    m_tricks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tricks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tricks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tricks->setShowGrid(false);
    m_tricks->setWordWrap(false);
    m_tricks->horizontalHeader()->setFont(compactFont());
    m_tricks->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tricks->setColumnWidth(0, 30);
    for (int column = 1; column < 5; ++column)
        m_tricks->setColumnWidth(column, 92);
    showLanguage();
    m_tricks->verticalHeader()->setFont(compactFont());
    m_tricks->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tricks->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_claimLine = new QLabel(this);
    m_claimLine->setFont(compactFont());
    // Room for the position block's fifteen lines.
    m_position = new ui::TextPages(columnFont(), 15, this);
    ui::setTranslated(
        m_position, "accessibleName", "vedholt::app::PlayPanel", QT_TR_NOOP("Stilling efter stikket"));
    QLabel *status = makeStatusLine();
    status->setFont(compactFont());
    // Room for a reason on two lines, so that the panel's height is known before it has one.
    status->setMinimumHeight(2 * QFontMetrics(compactFont()).lineSpacing());

    m_tricks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The tricks across the panel, eight rows in sight; under them the position after the chosen
    // trick, the claim and the status line.
    m_tricks->setFixedHeight(8 * RowHeight + m_tricks->horizontalHeader()->sizeHint().height() + 4);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_tricks);
    column->addWidget(m_position);
    column->addWidget(m_claimLine);
    column->addWidget(m_status);
    column->addStretch(1);

    connect(m_tricks, &QTableWidget::currentCellChanged, this, [this](int current) {
        if (current + 1 != m_chosen && current >= 0) {
            m_chosen = current + 1;
            m_chosenByWriter = true;
            showPosition();
            Q_EMIT trickChosen(m_chosen);
        }
    });

    m_bestCards = new LiveCalculation(
        calculator,
        [](const analysis::Answer &answer) {
            return std::holds_alternative<analysis::PositionValues>(answer);
        },
        [this](const analysis::Answer &answer) {
            const auto &values = std::get<analysis::PositionValues>(answer);
            return m_askedPosition ? deal::BuildPositionBlock(
                       *m_askedPosition, m_askedShown, values.bestCards(), language(), m_askedTask)
                                         .lines()
                                   : QStringList();
        },
        nullptr, this);
    connect(m_bestCards, &LiveCalculation::blockDone, this, &PlayPanel::positionBlockDone);

    follow(new LiveCalculation(
        calculator,
        [](const analysis::Answer &answer) { return std::holds_alternative<analysis::PlayValues>(answer); },
        [this](const analysis::Answer &) { return analysis::PlayTableLines(m_table, language()); }, nullptr,
        this));
}

void PlayPanel::setDeal(const deal::DealDocument &document)
{
    const deal::DealReading &reading = document.reading();
    const std::optional<deal::CardPlay> &play = document.fields().play;
    m_deal.reset();
    m_check = {};
    m_hasPlay = play && !play->cards.isEmpty();
    if (!m_hasPlay) {
        m_calculation->showReason(QString());
        return;
    }
    deal::DealPlay ready = deal::ReadDealPlay(reading);
    if (!ready.deal) {
        m_calculation->showReason(ready.problem);
        return;
    }
    m_deal = ready.deal;
    m_contract = ready.contract;
    m_check = std::move(ready.check);
    m_claim = ready.claim;
    analysis::PlayQuestion question { *m_deal, m_contract, {} };
    for (const deal::Trick &trick : m_check.tricks)
        question.cards << trick.cards;
    // The tricks show at once; their values fill in when the calculator answers.
    showCalculation();
    m_calculation->want(analysis::PlayRequest { question });
}

void PlayPanel::showCalculation()
{
    // A play that cannot be shown gives its reason in the status line alone, without an empty table
    // and an empty position above it.
    m_tricks->setVisible(m_deal.has_value());
    m_position->setVisible(m_deal.has_value());
    if (!m_deal) {
        showTable({});
        return;
    }
    const std::optional<analysis::Answer> &answer = m_calculation->answer();
    const auto *values = answer ? std::get_if<analysis::PlayValues>(&*answer) : nullptr;
    qsizetype cards = 0;
    for (const deal::Trick &trick : m_check.tricks)
        cards += trick.cards.size();
    // Values of this play only: a count that does not fit is an answer for another.
    std::optional<analysis::PlayValues> shown;
    if (values && values->tricks.size() == cards + 1)
        shown = *values;
    showTable(analysis::MakePlayTable(m_contract, m_check, m_claim, shown));
}

void PlayPanel::showTable(const analysis::PlayTable &table)
{
    if (table == m_table && m_tricks->rowCount() == table.rows.size() && m_shownLanguage == language())
        return;
    m_shownLanguage = language();
    const bool sameTricks = table.rows.size() == m_table.rows.size() && table.contract == m_table.contract;
    m_table = table;
    const QSignalBlocker quiet(m_tricks);
    m_tricks->setRowCount(static_cast<int>(table.rows.size()));
    const deal::Vocabulary &words = deal::Words(language());
    QFont bold = columnFont();
    bold.setBold(true);
    for (int r = 0; r < table.rows.size(); ++r) {
        const analysis::TrickRow &row = table.rows[r];
        m_tricks->setVerticalHeaderItem(r, new QTableWidgetItem(text::IntToStr(row.number)));
        m_tricks->setItem(r, 0, new QTableWidgetItem(words.seatLetter(row.leader)));
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem;
            if (c < row.cards.size()) {
                const analysis::PlayedCardValue &card = row.cards[c];
                item->setText(cellText(card, language()));
                if (card.card.suit == deal::Suit::Hearts || card.card.suit == deal::Suit::Diamonds)
                    item->setForeground(QColor(article::WebPageRed));
                if (card.costly) {
                    item->setFont(bold);
                    item->setBackground(QColor(0xff, 0xd6, 0xd6));
                }
            }
            m_tricks->setItem(r, c + 1, item);
        }
    }
    // The position after each trick, made once, so that stepping through the tricks only shows it. The
    // trick the play stops in shows the position before it.
    QList<QStringList> positions;
    m_wholeTricks.clear();
    for (const analysis::TrickRow &row : table.rows) {
        const int whole = row.winner ? row.number : row.number - 1;
        const std::optional<deal::Position> position
            = m_deal ? deal::PositionAfter(*m_deal, m_contract, m_check, whole) : std::nullopt;
        QStringList lines;
        if (position) {
            // The article's block without its markers, every hand shown.
            lines = deal::BuildPositionBlock(*position, {}, {}, language()).lines();
            lines.removeFirst();
            lines.removeLast();
        }
        positions << lines;
        m_wholeTricks << whole;
    }
    m_position->setPages(positions);
    m_claimLine->setText(claimText());
    m_claimLine->setVisible(!claimText().isEmpty());
    // A new play starts at its first trick; new values for the same tricks keep the one chosen.
    const int chosen = table.rows.isEmpty() ? 0
        : sameTricks && m_chosen > 0        ? std::min<int>(m_chosen, table.rows.size())
                                            : 1;
    m_chosenByWriter = m_chosenByWriter && sameTricks && m_chosen > 0;
    m_chosen = chosen;
    if (chosen > 0)
        m_tricks->setCurrentCell(chosen - 1, 0);
    showPosition();
}

void PlayPanel::chooseTrick(int trick)
{
    if (trick >= 1 && trick <= m_tricks->rowCount())
        m_tricks->setCurrentCell(trick - 1, m_tricks->currentColumn() < 0 ? 0 : m_tricks->currentColumn());
}

void PlayPanel::requestPositionBlock(
    const deal::Position &position, const deal::ShownHands &shown, const deal::PositionTask &task)
{
    m_askedPosition = position;
    m_askedShown = shown;
    m_askedTask = task;
    const analysis::PositionQuestion question = analysis::QuestionBetweenTricks(position);
    // A position the solver cannot take gives its reason, not a failed calculation.
    if (const std::optional<QString> problem = analysis::PositionProblem(question, language()))
        m_bestCards->showReason(*problem);
    else
        m_bestCards->want(analysis::PositionRequest { question });
    m_bestCards->requestBlock();
}

bool PlayPanel::positionBlockRequested() const
{
    return m_bestCards->blockRequested();
}

void PlayPanel::cancelPositionBlock()
{
    m_bestCards->cancelBlock();
}

std::optional<int> PlayPanel::chosenPosition() const
{
    if (m_chosen < 1 || m_chosen > m_wholeTricks.size())
        return std::nullopt;
    return m_wholeTricks[m_chosen - 1];
}

void PlayPanel::showPosition()
{
    m_position->showPage(m_chosen - 1);
}

QStringList PlayPanel::positionLines() const
{
    return m_position->shownLines();
}

QStringList PlayPanel::lines() const
{
    QStringList lines;
    for (const analysis::TrickRow &row : m_table.rows)
        lines << analysis::TrickRowText(row, language()).trimmed();
    return lines;
}

QString PlayPanel::claimText() const
{
    return m_table.claim
        ? deal::Words(language()).claimLine.arg(deal::Words(language()).tricks(*m_table.claim))
        : QString();
}

void PlayPanel::showLanguage()
{
    m_tricks->setHorizontalHeaderLabels({ tr("Ud"), u"1."_s, u"2."_s, u"3."_s, u"4."_s });
    // The leader's column as wide as its heading needs in the language ("Lead", "Salida").
    m_tricks->setColumnWidth(0, std::max(30, m_tricks->horizontalHeader()->sectionSizeHint(0)));
}

} // namespace vedholt::app
