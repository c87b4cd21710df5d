// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/documentview.h"
#include "ui/documentview_p.h"

#include "ui/clipboard.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

namespace {

// What a screen reader is told: a read-only document, its text, its selection, where a character
// stands. Its scroll bars and viewport are the view's own business and are not told.
class AccessibleDocumentView : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // Registers the view with Qt's accessibility in the Document role; the text methods below all
    // reach the view through view().
    explicit AccessibleDocumentView(DocumentView *view)
        : QAccessibleWidget(view, QAccessible::Document)
    { }

    // Qt asks through interface_cast which interfaces the object offers. Answering for the text
    // interface is what lets a screen reader call the selection and text methods below; every
    // other type is left to QAccessibleWidget.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Takes the widget's own state and adds the flags of a read-only, multi-line text that can be
    // selected.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // Reports no children, so the scroll bars and viewport, which are child widgets, are never
    // offered to the reader as parts of the document.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    using QAccessibleWidget::text;

    // Both offsets start at 0, so a caller always gets defined values. The single selection is
    // reported start first: anchor 12 and position 4 give 4 and 12.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && selectionCount() == 1) {
            *startOffset = std::min(view()->selectionAnchor(), view()->selectionPosition());
            *endOffset = std::max(view()->selectionAnchor(), view()->selectionPosition());
        }
    }
    // There is at most one selection, and only when anchor and position differ.
    int selectionCount() const override
    {
        return view()->selectionAnchor() != view()->selectionPosition() ? 1 : 0;
    }
    // Adding a selection replaces the one there is, since the view keeps only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        // Removing collapses the selection onto its position, so the caret stays where it was.
        if (selectionIndex == 0)
            view()->select(view()->selectionPosition(), view()->selectionPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            view()->select(startOffset, endOffset);
    }

    int cursorPosition() const override { return view()->selectionPosition(); }
    // Moving the caret also scrolls to it, so the view follows a reader stepping through the text.
    void setCursorPosition(int position) override
    {
        view()->select(position, position);
        view()->ensureVisible(position);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString &all = view()->text();
        // The start is clamped to 0..characterCount(), and the end to start..characterCount(). A
        // reversed pair such as 8,3 therefore gives an empty string rather than a negative length.
        const int start = std::clamp(startOffset, 0, characterCount());
        // -1 asks for the rest
        const int end = endOffset < 0 ? characterCount() : std::clamp(endOffset, start, characterCount());
        return all.mid(start, end - start);
    }
    // The count is that of the plain text, which holds a position for each character of the
    // document.
    int characterCount() const override { return int(view()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect rect = view()->characterRect(offset);
        // The view works in viewport coordinates and the reader in screen coordinates, so only the
        // top-left corner is mapped and the size is kept. A null rect, meaning there is no such
        // character, stays null.
        return rect.isNull() ? QRect() : QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // Maps the screen point back into the viewport and uses an exact hit, so a point beside
        // the text gives -1 rather than the nearest character.
        return view()->positionAt(view()->viewport()->mapFromGlobal(point), false);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The end is brought into view first and the start last, so when both cannot show at once,
        // the start is what stays in view.
        view()->ensureVisible(endIndex);
        view()->ensureVisible(startIndex);
    }
    // The page's colours and faces are not told: one run without attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    // The cast holds because the factory builds this interface only for a DocumentView.
    DocumentView *view() const { return static_cast<DocumentView *>(widget()); }
};

// Qt calls this factory for every object. Only a DocumentView gets this interface; any other
// object gets nullptr, so Qt falls back to its own.
QAccessibleInterface *accessibleDocumentView(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<DocumentView *>(object))
        return new AccessibleDocumentView(view);
    return nullptr;
}

} // namespace

namespace detail {

// Finds the single changed span between two texts: first the common prefix, then the common suffix
// of what remains. "abcXYdef" to "abcZdef" gives common 3 and tail 3, so "XY" is removed and "Z"
// inserted at 3.
TextChange ChangeBetween(const QString &before, const QString &after)
{
    const qsizetype common
        = std::mismatch(before.cbegin(), before.cend(), after.cbegin(), after.cend()).first - before.cbegin();
    // the same characters at the end, within what follows the common start in both
    const qsizetype tail
        = std::mismatch(before.crbegin(), before.crend() - common, after.crbegin(), after.crend() - common)
              .first
        - before.crbegin();
    // Removed and inserted are what lies between prefix and suffix. The tail is bounded by what
    // follows the prefix, so neither length goes negative: "aa" to "aaa" gives common 2, tail 0
    // and inserted "a".
    return { common, before.sliced(common, before.size() - common - tail),
        after.sliced(common, after.size() - common - tail) };
}

} // namespace detail

void RenewAccessibleInterface(QWidget *widget, QAccessible::Role role)
{
    // Does nothing while accessibility is inactive.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *kept = QAccessible::queryAccessibleInterface(widget);
    // With no kept interface, or one already in the wanted role, there is nothing to replace.
    if (!kept || kept->role() == role)
        return;
    // The reader is told the old object is gone before it is deleted, and then that a new one
    // exists; the next query goes to the installed factory.
    QAccessibleEvent gone(kept, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
    QAccessibleEvent made(widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}

DocumentView::DocumentView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // The factory is installed once per process, on the first construction, through a static that
    // is initialised only once.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleDocumentView);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // a page is white, whatever the desktop's colours
    QPalette page = viewport()->palette();
    page.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(page);
    viewport()->setAutoFillBackground(true);
    // Called last, after the factory is installed and the widget is built, so that a plain
    // interface made during the QAbstractScrollArea constructor is replaced.
    RenewAccessibleInterface(this, QAccessible::Document);
}

DocumentView::~DocumentView() = default;

void DocumentView::setDocument(std::shared_ptr<QTextDocument> document, QString text)
{
    // The old text is kept to compare with the new one and to tell a screen reader what changed.
    const QString before = std::exchange(m_text, std::move(text));
    m_document = std::move(document);
    updateScrollBars();
    viewport()->update();
    // the same text laid out anew (for another width) keeps its selection and the reader's place
    if (m_text == before)
        return;
    const bool hadSelection = m_anchor != m_position;
    // Old positions may lie past the end of the new text, so the fields are reset directly. Going
    // through select() would announce the reset as a selection of its own.
    m_anchor = m_position = 0;
    m_selecting = false;
    if (QAccessible::isActive()) {
        // Only the changed span is sent, so a reader need not reread a long document after a small
        // change.
        const detail::TextChange change = detail::ChangeBetween(before, m_text);
        QAccessibleTextUpdateEvent update(this, int(change.position), change.removed, change.inserted);
        QAccessible::updateAccessibility(&update);
    }
    // selectionChanged is emitted only when there was a selection to lose.
    if (hadSelection)
        Q_EMIT selectionChanged();
}

int DocumentView::length() const
{
    return int(m_text.size());
}

void DocumentView::select(int anchor, int position)
{
    // Both ends are clamped to 0..length(), so -5 becomes 0 and a position past the end becomes
    // the end.
    anchor = std::clamp(anchor, 0, length());
    position = std::clamp(position, 0, length());
    // An unchanged selection is neither repainted nor signalled.
    if (anchor == m_anchor && position == m_position)
        return;
    m_anchor = anchor;
    m_position = position;
    viewport()->update();
    if (QAccessible::isActive()) {
        // Qt's selection event takes the start before the end; the caret is set apart to the
        // position, which may be either end.
        QAccessibleTextSelectionEvent event(this, std::min(anchor, position), std::max(anchor, position));
        event.setCursorPosition(position);
        QAccessible::updateAccessibility(&event);
    }
    Q_EMIT selectionChanged();
}

void DocumentView::selectAll()
{
    select(0, length());
}

QString DocumentView::selectedText() const
{
    const int start = std::min(m_anchor, m_position);
    // Works in either direction: anchor 10 and position 4 give the 6 characters from 4.
    return m_text.mid(start, std::max(m_anchor, m_position) - start);
}

void DocumentView::copy()
{
    if (!m_document || m_anchor == m_position)
        return;
    // A cursor over the same positions yields the selection as HTML with its formatting, beside
    // the plain text taken from m_text.
    QTextCursor cursor(m_document.get());
    cursor.setPosition(m_anchor);
    cursor.setPosition(m_position, QTextCursor::KeepAnchor);
    Clipboard::SetAsTextAndHtml(selectedText(), cursor.selection().toHtml());
}

QPointF DocumentView::offset() const
{
    // The scroll bar values are the pixel offset of the document point under the viewport's
    // top-left corner.
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QRect DocumentView::characterRect(int position) const
{
    // Only real characters have a box. The end position, length(), has none, which is why
    // ensureVisible steps back one.
    if (!m_document || position < 0 || position >= length())
        return {};
    const QTextBlock block = m_document->findBlock(position);
    const QTextLayout *layout = block.layout();
    const int inBlock = position - block.position();
    // A block without a layout, or a position outside every line, gives an invalid line and so a
    // null rect.
    const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
    if (!line.isValid())
        return {};
    // The box runs from the cursor's x before the character to its x after it. In right-to-left
    // text the right edge is smaller, hence min and abs.
    const qreal left = line.cursorToX(inBlock), right = line.cursorToX(inBlock + 1);
    const QRectF box(layout->position().x() + std::min(left, right), layout->position().y() + line.y(),
        std::abs(right - left), line.height());
    // Subtracting the scroll offset turns document coordinates into viewport coordinates.
    return box.translated(-offset()).toAlignedRect();
}

int DocumentView::positionAt(QPoint point, bool fuzzy) const
{
    if (!m_document)
        return -1;
    // Adding the scroll offset turns the viewport point into document coordinates before the hit
    // test.
    const int position = m_document->documentLayout()->hitTest(
        QPointF(point) + offset(), fuzzy ? Qt::FuzzyHit : Qt::ExactHit);
    // Clamped to length(), so a hit past the end of the plain text still names a valid position.
    return position < 0 ? -1 : std::min(position, length());
}

void DocumentView::ensureVisible(int position)
{
    // The last character stands in for the end position, which has no box of its own. On an empty
    // text this asks for -1, and the null rect returns early.
    const QRect box = characterRect(std::min(position, length() - 1));
    if (box.isNull())
        return;
    const QRect shown = viewport()->rect();
    // Scrolls by just the distance the box sticks out. The top is checked before the bottom, so a
    // box taller than the viewport shows its top.
    if (box.top() < shown.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + box.top() - shown.top());
    else if (box.bottom() > shown.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + box.bottom() - shown.bottom());
    if (box.left() < shown.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + box.left() - shown.left());
    else if (box.right() > shown.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + box.right() - shown.right());
}

void DocumentView::updateScrollBars()
{
    const QSizeF size = m_document ? m_document->documentLayout()->documentSize() : QSizeF();
    const QSize shown = viewport()->size();
    // The range is the document size less what fits, never below 0: a 3000-pixel document in an
    // 800-pixel viewport scrolls from 0 to 2200.
    verticalScrollBar()->setRange(0, std::max(0, qCeil(size.height()) - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(size.width()) - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setSingleStep(20);
}

bool DocumentView::event(QEvent *event)
{
    // Copying and selecting are the view's, even where a window or the application has a shortcut
    // on the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key to keyPressEvent instead of firing the
        // other shortcut.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void DocumentView::paintEvent(QPaintEvent *event)
{
    if (!m_document)
        return;
    QPainter painter(viewport());
    // The painter is shifted back by the scroll offset so the layout draws in document
    // coordinates; the clip is moved forward by the same amount to match.
    const QPointF shift = offset();
    painter.translate(-shift);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(event->rect()).translated(shift);
    // black on the white page, whatever the desktop's colours
    context.palette = palette();
    context.palette.setColor(QPalette::Text, Qt::black);
    // The selection is drawn as an extra format over its range. Its colours come from the active
    // or inactive group, so it dims when the view loses focus.
    if (m_anchor != m_position) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(m_document.get());
        selection.cursor.setPosition(m_anchor);
        selection.cursor.setPosition(m_position, QTextCursor::KeepAnchor);
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        selection.format.setBackground(palette().brush(group, QPalette::Highlight));
        selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        context.selections.append(selection);
    }
    m_document->documentLayout()->draw(&painter, context);
}

void DocumentView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // Only a change of width is signalled; a resize in height alone emits nothing. m_viewportWidth
    // starts at -1, so the first resize always emits.
    if (viewport()->width() != m_viewportWidth) {
        m_viewportWidth = viewport()->width();
        Q_EMIT viewportWidthChanged(m_viewportWidth);
    }
}

void DocumentView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // Home and End scroll to the top or bottom and leave the selection alone. Keys not handled
    // here go to QAbstractScrollArea, which scrolls.
    if (event->matches(QKeySequence::MoveToStartOfDocument) || event->key() == Qt::Key_Home) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    }
    if (event->matches(QKeySequence::MoveToEndOfDocument) || event->key() == Qt::Key_End) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void DocumentView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_document) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A fuzzy hit gives the nearest character, even in a margin.
    const int at = positionAt(event->position().toPoint(), true);
    m_selecting = true;
    // Shift-click extends the selection from the kept anchor. A plain click puts both ends at the
    // click, which clears any selection.
    select(event->modifiers() & Qt::ShiftModifier ? m_anchor : at, at);
}

void DocumentView::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag begun by this view's own left-button press selects; any other move goes to the
    // base class.
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const int at = positionAt(event->position().toPoint(), true);
    select(m_anchor, at);
    // dragged past the edge: the text comes to meet the mouse
    if (!viewport()->rect().contains(event->position().toPoint()))
        ensureVisible(at);
}

void DocumentView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_selecting) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // Clearing the flag ends the drag, so later moves no longer change the selection.
    m_selecting = false;
    // what is selected is what the middle button pastes, where the desktop has such a selection
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (m_anchor != m_position && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void DocumentView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_document) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    QTextCursor word(m_document.get());
    // A miss of -1 is raised to 0, so the cursor is always given a valid position.
    word.setPosition(std::max(0, positionAt(event->position().toPoint(), true)));
    word.select(QTextCursor::WordUnderCursor);
    m_selecting = true;
    // The word's ends become the selection. Setting m_selecting lets a drag after the double-click
    // go on from the word's start.
    select(word.anchor(), word.position());
}

void DocumentView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu;
    QAction *copying = menu.addAction(tr("&Kopiér"), this, &DocumentView::copy);
    copying->setShortcut(QKeySequence::Copy);
    // Copy is offered only with a selection, and Select all only when there is text.
    copying->setEnabled(m_anchor != m_position);
    QAction *all = menu.addAction(tr("Markér &alt"), this, &DocumentView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(length() > 0);
    menu.exec(event->globalPos());
}

// Instead of moving pixels, the whole viewport is repainted, since paintEvent reads the offset
// from the scroll bars.
void DocumentView::scrollContentsBy(int, int)
{
    viewport()->update();
}

} // namespace vedholt::ui
