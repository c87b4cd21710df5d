// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SessionWindow.h"

#include "analysis/protocol.h"
#include "app/Calculator.h"
#include "ui/placement.h"
#include "ui/translations.h"

#include <QAbstractTableModel>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numeric>
#include <variant>

using namespace Qt::StringLiterals;

namespace vedholt::app {

using analysis::BoardFlag;

namespace {

// A visitor of a variant made of lambdas, one a kind.
template <class... Lambdas> struct Overloaded : Lambdas...
{
    using Lambdas::operator()...;
};
// Spelled out for the compilers that do not yet deduce an aggregate's arguments themselves.
template <class... Lambdas> Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

// What a row's cells give beside their text: the value its column sorts by, the board's place in the
// session (on the first cell) and its flags' codes between bars ("|slam|swing|"), which the filter
// looks for.
constexpr int SortRole = Qt::UserRole + 1;
constexpr int BoardRole = Qt::UserRole + 2;
constexpr int FlagsRole = Qt::UserRole + 3;

// The rows a column is fitted to: about a window's height of them.
constexpr int FittedRows = 40;

// How long the calculation waits for the list's first paint, in milliseconds.
constexpr int StartWithoutPaint = 200;

// The window fits a screen of 1280 × 800 beside the main window's least width; the long columns are
// cut short (their whole text in the tooltip), so that every column shows without a scroll.
constexpr int PreferredWidth = 900;
constexpr int PreferredHeight = 520;
constexpr int InterestWidth = 200;
constexpr int HandsWidth = 170;
constexpr int ContractsWidth = 150;
// The least a column is cut to when the window is narrow: its heading, and room for a few characters.
constexpr int NarrowestColumn = 48;
constexpr int MinimumWidth = 480;

constexpr const char *Context = "vedholt::app::SessionWindow";

QString columnName(int column)
{
    static constexpr std::array<const char *, SessionWindow::ColumnCount> names {
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "Spil"),
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "Interesse"),
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "Giver/zone"),
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "Hænder"),
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "Par"),
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "Kontrakter"),
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "NS-score"),
        QT_TRANSLATE_NOOP("vedholt::app::SessionWindow", "Flag"),
    };
    return QCoreApplication::translate(Context, names[std::clamp(column, 0, SessionWindow::ColumnCount - 1)]);
}

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Told to a screen reader as a window, named by its title (the file's name in it).
QAccessibleInterface *accessibleWindow(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<SessionWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

// A row of the list as it shows: each column's text, the value it sorts by and its tooltip, the flags'
// codes, and whether par is marked.
struct ListedRow
{
    std::array<QString, SessionWindow::ColumnCount> texts;
    std::array<QVariant, SessionWindow::ColumnCount> sortKeys;
    std::array<QString, SessionWindow::ColumnCount> toolTips;
    QString flags;
    bool parDiffers = false;
};

// The cells' texts laid out once for the file shown: laying a text out is most of what painting a
// cell costs, the list repaints its rows as the tables come in, and many cells say the same ("?", a
// zone, a par). Forgotten when another file is listed, and when there are so many that a congress
// scrolled through would keep them all.
class LaidOutTexts
{
public:
    // shared, so that a text in use outlives its forgetting
    std::shared_ptr<const QTextLayout> of(const QString &text, const QFont &font)
    {
        QHash<QString, std::shared_ptr<const QTextLayout>> &texts = m_texts[font.bold() ? 1 : 0];
        if (const auto found = texts.constFind(text); found != texts.cend())
            return *found;
        if (texts.size() >= MaximumTexts)
            texts.clear();
        auto laidOut = std::make_shared<QTextLayout>(QString(text).replace(u'\n', u' '), font);
        laidOut->setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        laidOut->setTextOption(option);
        laidOut->beginLayout();
        laidOut->createLine();
        laidOut->endLayout();
        return *texts.insert(text, std::move(laidOut));
    }
    qreal widthOf(const QString &text, const QFont &font)
    {
        return of(text, font)->lineAt(0).naturalTextWidth();
    }
    void forget()
    {
        for (auto &texts : m_texts)
            texts.clear();
    }

private:
    static constexpr qsizetype MaximumTexts = 4000;
    std::array<QHash<QString, std::shared_ptr<const QTextLayout>>, 2> m_texts; // plain, bold
};

// The rows are data already: the model hands them to the view as they are, without an item a cell.
class SessionRows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : SessionWindow::ColumnCount;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const ListedRow &row = m_rows[index.row()];
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return row.texts[column];
        case Qt::ToolTipRole:
            // a cell cut to the column's width says all of it here
            if (!row.toolTips[column].isEmpty())
                return row.toolTips[column];
            return row.texts[column].isEmpty() ? QVariant() : row.texts[column];
        case Qt::FontRole:
            if (column == SessionWindow::Par && row.parDiffers) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case SortRole:
            return row.sortKeys[column];
        case BoardRole:
            return column == SessionWindow::Board ? QVariant::fromValue<qsizetype>(index.row()) : QVariant();
        case FlagsRole:
            return column == SessionWindow::Board ? row.flags : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // a heading cut in a narrow window says all of it in its tooltip
        if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            && section >= 0 && section < SessionWindow::ColumnCount)
            return columnName(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    const ListedRow &row(qsizetype at) const { return m_rows[at]; }
    void setRows(QList<ListedRow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    void setRow(qsizetype at, ListedRow row)
    {
        m_rows[at] = std::move(row);
        const int changed = static_cast<int>(at);
        Q_EMIT dataChanged(index(changed, 0), index(changed, SessionWindow::ColumnCount - 1));
    }
    // the columns' names are the catalogue's: a new language names them anew
    void retranslate() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, SessionWindow::ColumnCount - 1); }

private:
    QList<ListedRow> m_rows;
};

// Paints a cell as the style paints an item (its background, selection and focus frame), with the
// text laid out once and, where it is too long for the cell, cut short with an ellipsis without
// being laid out again.
class SessionCells : public QStyledItemDelegate
{
public:
    SessionCells(
        const SessionRows &rows, const QSortFilterProxyModel &sorted, LaidOutTexts &texts, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_rows(rows)
        , m_sorted(sorted)
        , m_texts(texts)
    { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ListedRow &row = m_rows.row(m_sorted.mapToSource(index).row());
        const int column = index.column();
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        painter->save();
        painter->setClipRect(option.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);

        QPalette::ColorGroup group = QPalette::Disabled;
        if (option.state & QStyle::State_Enabled)
            group = option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        QFont font = option.font;
        if (column == SessionWindow::Par && row.parDiffers)
            font.setBold(true);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
        const std::shared_ptr<const QTextLayout> text = m_texts.of(row.texts[column], font);
        const QTextLine line = text->lineAt(0);
        // centred on whole pixels, as the style centres an item's text
        const int height = qRound(line.height());
        const QPointF at(textRect.left(), textRect.top() + (textRect.height() - height) / 2);
        if (line.naturalTextWidth() <= textRect.width()) {
            text->draw(painter, at);
        } else {
            // cut between two characters where the ellipsis still fits after them
            const std::shared_ptr<const QTextLayout> ellipsis = m_texts.of(u"…"_s, font);
            const qreal room = textRect.width() - ellipsis->lineAt(0).naturalTextWidth();
            int cursor = line.xToCursor(std::max<qreal>(room, 0), QTextLine::CursorBetweenCharacters);
            while (cursor > 0 && line.cursorToX(cursor) > room)
                cursor = text->previousCursorPosition(cursor);
            const qreal cut = cursor > 0 ? line.cursorToX(cursor) : 0;
            painter->save();
            painter->setClipRect(QRectF(at, QSizeF(cut, line.height())), Qt::IntersectClip);
            text->draw(painter, at);
            painter->restore();
            ellipsis->draw(painter, at + QPointF(cut, 0));
        }

        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor
                = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
        painter->restore();
    }

private:
    const SessionRows &m_rows;
    const QSortFilterProxyModel &m_sorted;
    LaidOutTexts &m_texts;
};

QString SessionWindow::flagName(BoardFlag flag)
{
    switch (flag) {
    case BoardFlag::Slam:
        return tr("Slem");
    case BoardFlag::ParMissed:
        return tr("Under par");
    case BoardFlag::Swing:
        return tr("Sving");
    case BoardFlag::Lead:
        return tr("Udspil");
    case BoardFlag::Tricks:
        return tr("Stik mod dobbelt dummy");
    case BoardFlag::Shape:
        return tr("Fordeling");
    case BoardFlag::Strength:
        return tr("Styrke");
    }
    return {};
}

SessionWindow::SessionWindow(QWidget *parent)
    : QWidget(parent)
    , m_texts(std::make_unique<LaidOutTexts>())
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleWindow);
        return true;
    }();
    Q_UNUSED(accessible);
    setWindowFlag(Qt::Window);
    // Closing the main window ends the program, whether this window shows or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_calculator = new Calculator(this);
    connect(m_calculator, &Calculator::answered, this, &SessionWindow::answered);
    connect(m_calculator, &Calculator::failed, this, [this](const QObject *asker) {
        if (asker == this)
            failedBatch();
    });

    m_rows = new SessionRows(this);
    model = m_rows;
    sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(model);
    sorted->setSortRole(SortRole);
    sorted->setFilterRole(FlagsRole);
    sorted->setFilterKeyColumn(Board);

    list = new QTableView(this);
    list->setObjectName(u"sessionList"_s);
    ui::setTranslated(list, "accessibleName", Context, QT_TR_NOOP("Spillene"));
    ui::setTranslated(list, "accessibleDescription", Context,
        QT_TR_NOOP("Et spil pr. linje. Enter eller dobbeltklik sætter spillet på diagramsiden."));
    list->setModel(sorted);
    list->setItemDelegate(new SessionCells(*m_rows, *sorted, *m_texts, list));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSortingEnabled(true);
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setStretchLastSection(true);
    list->sortByColumn(Interest, Qt::DescendingOrder);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list, &QAbstractItemView::doubleClicked, this, &SessionWindow::takeSelected);

    flagFilter = new QComboBox(this);
    flagFilter->setObjectName(u"flagFilter"_s);
    ui::setTranslated(flagFilter, "accessibleName", Context, QT_TR_NOOP("Vis spil med flaget"));
    flagFilter->addItem(QString());
    for (const BoardFlag flag : analysis::BoardFlags)
        flagFilter->addItem(QString(), static_cast<int>(flag));
    connect(flagFilter, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QVariant flag = flagFilter->itemData(index);
        sorted->setFilterFixedString(flag.isValid()
                ? u'|' + analysis::FlagCode(static_cast<BoardFlag>(flag.toInt())) + u'|'
                : QString());
    });
    auto *filterLabel = new QLabel(this);
    ui::setTranslated(filterLabel, "text", Context, QT_TR_NOOP("&Vis:"));
    filterLabel->setBuddy(flagFilter);

    // The header sorts by a click; these sort by keys alone. Their access keys are not the main
    // window's menus' (Alt+F, Alt+S), which answer in this window too.
    sortBy = new QComboBox(this);
    sortBy->setObjectName(u"sortBy"_s);
    ui::setTranslated(sortBy, "accessibleName", Context, QT_TR_NOOP("Sortér efter"));
    for (int column = 0; column < ColumnCount; ++column)
        sortBy->addItem(QString());
    auto *sortLabel = new QLabel(this);
    ui::setTranslated(sortLabel, "text", Context, QT_TR_NOOP("S&ortér efter:"));
    sortLabel->setBuddy(sortBy);
    auto *descending = new QCheckBox(this);
    ui::setTranslated(descending, "text", Context, QT_TR_NOOP("Fa&ldende"));
    descending->setObjectName(u"descending"_s);
    const auto sortAsChosen = [this, descending] {
        list->sortByColumn(
            sortBy->currentIndex(), descending->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
    };
    connect(sortBy, &QComboBox::currentIndexChanged, this, sortAsChosen);
    connect(descending, &QCheckBox::toggled, this, sortAsChosen);
    connect(list->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        [this, descending](int column, Qt::SortOrder order) {
            const QSignalBlocker blockSort(sortBy);
            const QSignalBlocker blockOrder(descending);
            sortBy->setCurrentIndex(column);
            descending->setChecked(order == Qt::DescendingOrder);
        });
    // the list opens sorted by interest, the best first, and the controls say so
    sortBy->setCurrentIndex(Interest);
    descending->setChecked(true);

    progress = new QProgressBar(this);
    progress->setObjectName(u"tablesProgress"_s);
    ui::setTranslated(progress, "accessibleName", Context, QT_TR_NOOP("Dobbelt dummy beregnes"));
    progress->setTextVisible(true);
    ui::setTranslated(progress, "format", Context, QT_TR_NOOP("%v af %m"));
    status = new QLabel(this);
    status->setObjectName(u"sessionStatus"_s);
    status->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    auto *controls = new QHBoxLayout;
    controls->addWidget(filterLabel);
    controls->addWidget(flagFilter, 1);
    controls->addSpacing(12);
    controls->addWidget(sortLabel);
    controls->addWidget(sortBy);
    controls->addWidget(descending);
    tables = new QTableWidget(0, 5, this);
    tables->setObjectName(u"sessionTables"_s);
    ui::setTranslated(tables, "accessibleName", Context, QT_TR_NOOP("Bordenes resultater"));
    ui::setTranslated(tables, "accessibleDescription", Context,
        QT_TR_NOOP(
            "Et bord pr. linje. Enter eller dobbeltklik sætter bordets kontrakt og udspil på diagramsiden."));
    tables->setSelectionBehavior(QAbstractItemView::SelectRows);
    tables->setSelectionMode(QAbstractItemView::SingleSelection);
    tables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tables->setTabKeyNavigation(false);
    tables->verticalHeader()->hide();
    tables->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    tables->horizontalHeader()->setStretchLastSection(true);
    tables->setMaximumHeight(6 * (list->fontMetrics().height() + 6));
    tables->installEventFilter(this);
    connect(tables, &QAbstractItemView::doubleClicked, this, &SessionWindow::takeTable);
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            showTablesOf(current.isValid() ? std::optional<qsizetype>(
                             sorted->index(current.row(), Board).data(BoardRole).value<qsizetype>())
                                           : std::nullopt);
        });

    auto *footer = new QHBoxLayout;
    footer->addWidget(status, 1);
    footer->addWidget(progress);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(list, 1);
    layout->addWidget(tables);
    layout->addLayout(footer);
    setTabOrder(flagFilter, sortBy);
    setTabOrder(sortBy, descending);
    setTabOrder(descending, list);
    setTabOrder(list, tables);
    setFocusProxy(list);
    buildHandRecordMenu();
    showTexts();
    resize(PreferredWidth, PreferredHeight);
}

void SessionWindow::setLanguage(deal::Language language)
{
    if (language == m_language)
        return;
    m_language = language;
    rereadRows();
}

void SessionWindow::rereadRows()
{
    // A board's reasons are worded as the file is read: the same text read again words them anew.
    if (!m_text.isEmpty())
        m_session = formats::ReadSession(m_text, m_language);
    refillRows();
}

void SessionWindow::showTexts()
{
    setWindowTitle(m_fileName.isEmpty() ? tr("Aftenens spil") : tr("Aftenens spil – %1").arg(m_fileName));
    m_rows->retranslate();
    tables->setHorizontalHeaderLabels(
        { tr("Bord"), tr("Kontrakt"), tr("Stik"), tr("NS-score"), tr("Udspil") });
    for (int column = 0; column < ColumnCount; ++column)
        sortBy->setItemText(column, columnName(column));
    updateFilterCounts();
    updateProgress();
}

void SessionWindow::refillRows()
{
    QList<ListedRow> rows;
    rows.reserve(m_session.boards.size());
    for (qsizetype board = 0; board < m_session.boards.size(); ++board)
        rows << listedRow(board);
    m_rows->setRows(std::move(rows));
    updateFilterCounts();
}

void SessionWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui::retranslate(this);
        showTexts();
        // the flags' names, the texts around the results and the reasons are the catalogue's
        rereadRows();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_texts->forget();
    QWidget::changeEvent(event);
}

SessionWindow::~SessionWindow() = default;

void SessionWindow::open(const QString &fileName, const QString &text, formats::Session session)
{
    stopCalculating();
    m_session = std::move(session);
    m_text = text;
    m_taken.reset();
    m_fileName = fileNameOf(fileName);
    m_path = fileName;
    setWindowTitle(tr("Aftenens spil – %1").arg(m_fileName));

    // Each distinct table once: a board played in two rooms, or one calculated before, is not asked again.
    m_work.open(m_session);
    m_texts->forget();
    // The rows come in one reset, which the sorted view sorts once.
    QList<ListedRow> rows;
    rows.reserve(m_session.boards.size());
    for (qsizetype board = 0; board < m_session.boards.size(); ++board)
        rows << listedRow(board);
    m_rows->setRows(std::move(rows));
    fitColumns();
    if (sorted->rowCount() > 0)
        list->setCurrentIndex(sorted->index(0, Board));

    updateFilterCounts();
    updateProgress();
    // The list is shown first; the calculator's process starts after its first paint, or a moment
    // after the list is filled when it is not painted (the window hidden).
    m_startAfterPaint = true;
    QTimer::singleShot(StartWithoutPaint, this, &SessionWindow::startCalculating);
}

void SessionWindow::showBeside(const QWidget &main)
{
    const bool first = !m_placed;
    ui::showBeside(*this, main, m_placed, MinimumWidth, PreferredWidth);
    if (!first || !screen())
        return;
    // Whole on the screen, frame and all, however tall the main window beside it is.
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // before the window manager has framed this window, its frame is taken to be the main window's
    QSize extra = frame.size() - size();
    if (extra.isNull())
        extra = main.frameGeometry().size() - main.size();
    resize(
        std::min(width(), room.width() - extra.width()), std::min(height(), room.height() - extra.height()));
    const QRect framed = frameGeometry();
    move(std::clamp(framed.left(), room.left(), std::max(room.left(), room.right() + 1 - framed.width())),
        std::clamp(framed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - framed.height())));
}

analysis::SessionRow SessionWindow::rowOf(qsizetype board) const
{
    return analysis::SummariseBoard(m_session.boards[board], m_work.analysisOf(board));
}

analysis::BoardInterest SessionWindow::interestOf(qsizetype board) const
{
    return analysis::InterestOf(m_session.boards[board], m_work.analysisOf(board), m_language);
}

std::optional<analysis::ParResult> SessionWindow::parOf(qsizetype board) const
{
    return m_work.parOf(board);
}

std::optional<qsizetype> SessionWindow::currentBoard() const
{
    if (m_taken)
        return m_taken;
    const QModelIndex current = list->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return sorted->index(current.row(), Board).data(BoardRole).value<qsizetype>();
}

ListedRow SessionWindow::listedRow(qsizetype board) const
{
    const formats::SessionBoard &listed = m_session.boards[board];
    const analysis::SessionRow row = rowOf(board);
    ListedRow shown;
    const auto cell = [&shown](int column, QString text, QVariant sortKey, QString toolTip = {}) {
        shown.texts[column] = std::move(text);
        shown.sortKeys[column] = std::move(sortKey);
        shown.toolTips[column] = std::move(toolTip);
    };

    const std::optional<int> number = listed.number();
    cell(Board, number ? QString::number(*number) : u"?"_s,
        static_cast<qlonglong>(number.value_or(INT_MAX)) * 1000000 + board);
    shown.flags = u"|"_s;
    QStringList flagNames;
    for (const BoardFlag flag : row.flags) {
        shown.flags += analysis::FlagCode(flag) + u'|';
        flagNames << flagName(flag);
    }

    const analysis::BoardInterest interest = interestOf(board);
    const QString why = interest.reasons.join(u"; "_s);
    cell(Interest,
        why.isEmpty() ? QString::number(interest.score) : QString::number(interest.score) + u"  "_s + why,
        interest.score, interest.reasons.join(u'\n'));

    const QString zone
        = deal::DealerVulnerabilityText(number, listed.dealer(), listed.vulnerability(), m_language);
    cell(DealerZone, zone, zone);

    int strongest = 0;
    for (const std::optional<analysis::HandShape> &hand : row.hands)
        strongest = std::max(strongest, hand ? hand->points : 0);
    const QString hands = analysis::HandsText(row, m_language);
    cell(Hands, hands, strongest, hands);

    shown.parDiffers = row.parDiffers();
    cell(Par, analysis::ParText(row, m_language),
        row.par                          ? row.par->score
            : row.optimumScoreNorthSouth ? *row.optimumScoreNorthSouth
                                         : INT_MIN,
        row.parDiffers() ? tr("Vores par og filens optimale score er forskellige") : QString());

    // A board that cannot be used, or rows that cannot be read, say so where the results stand.
    QString contracts = analysis::ContractsText(row, m_language);
    QStringList reasons;
    if (!listed.reason.isEmpty())
        reasons << listed.reason;
    for (const formats::SessionResult &result : listed.results) {
        if (!result.isRead())
            reasons << result.reason;
    }
    if (!listed.reason.isEmpty())
        contracts = contracts.isEmpty() ? listed.reason : contracts + u"; "_s + listed.reason;
    if (row.unreadResults > 0)
        contracts += (contracts.isEmpty() ? QString() : u"; "_s)
            + (row.unreadResults == 1 ? tr("1 række kan ikke læses")
                                      : tr("%1 rækker kan ikke læses").arg(row.unreadResults));
    cell(Contracts, contracts, contracts, (QStringList { contracts } + reasons).join(u'\n'));

    cell(Spread, analysis::SpreadText(row),
        row.lowestNorthSouth && row.highestNorthSouth ? *row.highestNorthSouth - *row.lowestNorthSouth : -1);
    cell(Flags, flagNames.join(u", "_s), static_cast<int>(row.flags.size()));
    return shown;
}

void SessionWindow::fillRow(qsizetype board)
{
    m_rows->setRow(board, listedRow(board));
}

void SessionWindow::fitColumns()
{
    // Measuring every row of a congress would keep the list from showing: the columns fit the
    // texts of the rows in view, as the list is sorted, and their headings.
    const QFont font = list->font();
    QFont bold = font;
    bold.setBold(true);
    // a cell's margins on either side and the focus frame, as the style draws them
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2;
    const int rows = std::min(sorted->rowCount(), FittedRows);
    QHeaderView *header = list->horizontalHeader();
    std::array<int, ColumnCount> widths {};
    std::array<int, ColumnCount> texts {}; // the widest text of the column, its heading left out
    for (int column = 0; column < ColumnCount; ++column) {
        int width = 0;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex at = sorted->mapToSource(sorted->index(row, column));
            const ListedRow &shown = m_rows->row(at.row());
            const qreal text
                = m_texts->widthOf(shown.texts[column], column == Par && shown.parDiffers ? bold : font);
            width = std::max(width, static_cast<int>(std::ceil(text)) + margins);
        }
        texts[column] = width;
        widths[column] = std::max(width, header->sectionSizeHint(column));
    }
    // the hands in short are long: the columns after them stay in view, the whole text in the tooltip
    widths[Interest] = std::min(widths[Interest], InterestWidth);
    widths[Hands] = std::min(widths[Hands], HandsWidth);
    widths[Contracts] = std::min(widths[Contracts], ContractsWidth);

    // Every column in the window's width, on a laptop's screen too. The long texts give up room
    // first, down to their headings, the reasons last; then a heading wider than its column's texts
    // is cut; then the long texts once more, down to a few characters. What is cut ends in "…" and
    // is whole in the tooltip.
    int total = std::accumulate(widths.begin(), widths.end(), 0);
    const int room = list->viewport()->width();
    const auto narrow = [&](std::initializer_list<int> columns, const auto &least) {
        for (const int column : columns) {
            if (total <= room)
                return;
            const int narrower
                = std::max(std::min(widths[column], least(column)), widths[column] - (total - room));
            total -= widths[column] - narrower;
            widths[column] = narrower;
        }
    };
    const std::initializer_list<int> longTexts { Hands, Contracts, Flags, Par, Interest };
    narrow(longTexts, [&](int column) { return std::max(header->sectionSizeHint(column), NarrowestColumn); });
    narrow({ DealerZone, Spread, Board, Par, Flags, Contracts, Hands, Interest },
        [&](int column) { return std::max(texts[column], NarrowestColumn); });
    narrow(longTexts, [](int) { return NarrowestColumn; });
    for (int column = 0; column < ColumnCount; ++column)
        list->setColumnWidth(column, widths[column]);
}

void SessionWindow::updateFilterCounts()
{
    std::array<int, analysis::BoardFlags.size()> counts {};
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        const QString &flags = m_rows->row(row).flags;
        for (std::size_t flag = 0; flag < analysis::BoardFlags.size(); ++flag) {
            if (flags.contains(u'|' + analysis::FlagCode(analysis::BoardFlags[flag]) + u'|'))
                ++counts[flag];
        }
    }
    flagFilter->setItemText(0, tr("Alle spil (%1)").arg(model->rowCount()));
    for (std::size_t flag = 0; flag < analysis::BoardFlags.size(); ++flag) {
        flagFilter->setItemText(static_cast<int>(flag) + 1,
            u"%1 (%2)"_s.arg(flagName(analysis::BoardFlags[flag])).arg(counts[flag]));
    }
}

void SessionWindow::updateProgress()
{
    const qsizetype done = m_work.tablesDone();
    const qsizetype wanted = m_work.tablesWanted();
    progress->setMaximum(static_cast<int>(std::max<qsizetype>(wanted, 1)));
    progress->setValue(static_cast<int>(wanted > 0 ? done : 1));
    progress->setVisible(tablesLeft() > 0);
    QString text;
    if (tablesLeft() > 0)
        text = tr("Dobbelt dummy beregnes: %1 af %2 tabeller").arg(done).arg(wanted);
    else if (leadsLeft() > 0)
        text = tr("Udspillene regnes ud: %1 tilbage").arg(leadsLeft());
    else if (done < wanted)
        text = tr("Beregningen er standset: %1 af %2 tabeller").arg(done).arg(wanted);
    else
        text = tr("%1 spil").arg(m_session.boards.size());
    if (m_work.tablesFailedCount() > 0)
        text += tr("; %1 kunne ikke beregnes").arg(m_work.tablesFailedCount());
    status->setText(text);
}

void SessionWindow::startCalculating()
{
    if (!std::exchange(m_startAfterPaint, false))
        return;
    askNext();
}

void SessionWindow::askNext()
{
    if (!m_asked.isEmpty() || m_leadAsked)
        return;
    m_asked = m_work.takeTables(analysis::TablesPerRequest);
    if (!m_asked.isEmpty()) {
        m_calculator->ask(this, analysis::TablesRequest { m_asked });
        return;
    }
    m_leadAsked = m_work.takeLeads();
    if (m_leadAsked)
        m_calculator->ask(this, *m_leadAsked);
    updateProgress();
}

void SessionWindow::stopCalculating()
{
    m_startAfterPaint = false;
    m_calculator->stop();
    m_work.stop();
    m_asked.clear();
    m_leadAsked.reset();
    updateProgress();
}

void SessionWindow::answered(const QObject *asker, const analysis::Request &, const analysis::Answer &answer)
{
    if (asker != this)
        return;
    std::visit(Overloaded {
                   [this](const analysis::TablesAnswer &tables) { tablesAnswered(tables); },
                   [this](const analysis::LeadResult &leads) { leadsAnswered(leads); },
                   // the process's failure, or an answer of a kind this window never asks for
                   [this](const auto &) { failedBatch(); },
               },
        answer);
}

void SessionWindow::tablesAnswered(const analysis::TablesAnswer &answer)
{
    if (m_leadAsked || answer.tables.size() != m_asked.size()) {
        failedBatch();
        return;
    }
    const QList<qsizetype> changed = m_work.tablesAnswered(std::exchange(m_asked, {}), answer.tables);
    refillBoards(changed);
    askNext();
    Q_EMIT tablesCalculated();
}

void SessionWindow::leadsAnswered(const analysis::LeadResult &answer)
{
    if (!m_leadAsked) {
        failedBatch();
        return;
    }
    refillBoards(m_work.leadsAnswered(*std::exchange(m_leadAsked, std::nullopt), answer));
    askNext();
}

void SessionWindow::refillBoards(const QList<qsizetype> &boards)
{
    for (const qsizetype board : boards)
        fillRow(board);
    // par is known now, and wider than the "?" the column was fitted to
    fitColumns();
    updateFilterCounts();
    updateProgress();
}

void SessionWindow::failedBatch()
{
    if (m_leadAsked) {
        // a lead that cannot be analysed leaves its board without the Lead flag; the others go on
        m_work.leadsFailed(*std::exchange(m_leadAsked, std::nullopt));
        askNext();
        return;
    }
    m_work.tablesFailed(std::exchange(m_asked, {}));
    updateProgress();
    askNext();
}

void SessionWindow::filterBy(std::optional<BoardFlag> flag)
{
    flagFilter->setCurrentIndex(flag ? static_cast<int>(*flag) + 1 : 0);
}

void SessionWindow::takeSelected()
{
    const QModelIndex current = list->currentIndex();
    if (!current.isValid())
        return;
    m_taken = sorted->index(current.row(), Board).data(BoardRole).value<qsizetype>();
    Q_EMIT boardChosen(*m_taken);
}

void SessionWindow::showTablesOf(std::optional<qsizetype> board)
{
    tables->setRowCount(0);
    if (!board || *board >= m_session.boards.size())
        return;
    const deal::Vocabulary &words = deal::Words(m_language);
    const QList<formats::SessionResult> &results = m_session.boards[*board].results;
    for (qsizetype place = 0; place < results.size(); ++place) {
        const formats::SessionResult &result = results[place];
        if (!result.isRead() || (!result.contract && !result.passedOut))
            continue;
        const int row = tables->rowCount();
        tables->insertRow(row);
        const QStringList cells { result.room,
            analysis::PlayedContractText(result.passedOut ? std::nullopt : result.contract, m_language),
            result.tricks ? QString::number(*result.tricks) : QString(),
            result.scoreNorthSouth ? QString::number(*result.scoreNorthSouth) : QString(),
            result.lead ? words.card(*result.lead) : QString() };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setData(BoardRole, QVariant::fromValue<qsizetype>(place));
            tables->setItem(row, column, item);
        }
    }
    tables->resizeColumnsToContents();
}

void SessionWindow::takeTable()
{
    const QModelIndex current = list->currentIndex();
    const int row = tables->currentRow();
    if (!current.isValid() || row < 0)
        return;
    m_taken = sorted->index(current.row(), Board).data(BoardRole).value<qsizetype>();
    Q_EMIT tableChosen(*m_taken, tables->item(row, 0)->data(BoardRole).value<qsizetype>());
}

void SessionWindow::closeEvent(QCloseEvent *event)
{
    stopCalculating();
    QWidget::closeEvent(event);
}

void SessionWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SessionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list->viewport() && event->type() == QEvent::Paint && m_startAfterPaint)
        QTimer::singleShot(0, this, &SessionWindow::startCalculating);
    // a window made narrower or wider fits its columns anew
    if (watched == list->viewport() && event->type() == QEvent::Resize
        && static_cast<QResizeEvent *>(event)->oldSize().width() != list->viewport()->width())
        fitColumns();
    if (watched == tables && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            takeTable();
            return true;
        }
    }
    if (watched == list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            takeSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vedholt::app
