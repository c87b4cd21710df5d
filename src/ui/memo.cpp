// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/memo.h"

#include "text/editorappend.h"
#include "ui/clipboard.h"
#include "ui/controls.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace vedholt::ui {

namespace {

constexpr int displayLineLimit = 4096;

// Qt separates paragraphs with U+2029; the text the program works with separates lines with CR LF.
QString withCrLf(QStringView raw)
{
    const auto breaks = raw.count(QChar::ParagraphSeparator);
    if (breaks == 0)
        return raw.toString();
    QString text;
    text.reserve(raw.size() + breaks);
    qsizetype from = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QChar::ParagraphSeparator) {
            text += raw.mid(from, i - from);
            text += u"\r\n";
            from = i + 1;
        }
    }
    text += raw.mid(from);
    return text;
}

// The character a key press produces, as a key-press hook sees it: Ctrl+A to Ctrl+Z give the
// control characters U+0001 to U+001A whatever the keyboard layout reports.
QChar typedCharacter(const QKeyEvent &event)
{
    const auto modifiers = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QChar(static_cast<char16_t>(event.key() - Qt::Key_A + 1));
    const QString text = event.text();
    return text.size() == 1 ? text.front() : QChar();
}

} // namespace

void MemoLines::Add(const QString &line)
{
    m_memo.appendLines({ line });
}

void MemoLines::AddStrings(const QStringList &lines)
{
    m_memo.appendLines(lines);
}

int MemoLines::Count() const
{
    return static_cast<int>(m_memo.displayLines().size());
}

QString MemoLines::operator[](int i) const
{
    const auto &lines = m_memo.displayLines();
    if (i < 0 || static_cast<std::size_t>(i) >= lines.size())
        return {};
    const auto &line = lines[static_cast<std::size_t>(i)];
    const QString &text = m_memo.m_blockTexts[static_cast<std::size_t>(line.block)];
    return text.mid(line.start, qMin(line.length, displayLineLimit));
}

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The document would keep every text it ever held for its own undo.
    document()->setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { invalidateDisplayLines(); });
    connect(document(), &QTextDocument::contentsChange, this, &Memo::textChanged);
    connect(document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
        if (m_replaying)
            return;
        if (!modified) {
            m_history.markClean();
            m_changesWhenSaved = m_changes;
        } else if (m_changes == m_changesWhenSaved) {
            // marked modified from outside, with no change: no state of the history is the saved one
            m_history.forgetClean();
        }
    });
}

QString Memo::Text() const
{
    return withCrLf(document()->toRawText());
}

void Memo::SetText(const QString &text)
{
    if (text == Text())
        return;
    const UndoStep step(*this);
    // An edit of the document rather than a new document, so that the editor's undo can take it back.
    QTextCursor all(document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    if (text.isEmpty())
        all.removeSelectedText();
    else
        all.insertText(text);
    all.endEditBlock();
    invalidateDisplayLines();
    setTextCursor(QTextCursor(document()));
}

QString Memo::lfText() const
{
    return QString(m_text).replace(QChar::ParagraphSeparator, u'\n');
}

void Memo::ReplaceRanges(QList<Replacement> replacements)
{
    if (replacements.isEmpty())
        return;
    // from the last to the first, so that each position still counts in the text it was given for;
    // one edit block, so that the document lays its lines out once
    std::sort(replacements.begin(), replacements.end(),
        [](const Replacement &a, const Replacement &b) { return a.position > b.position; });
    const UndoStep step(*this);
    QTextCursor range(document());
    range.beginEditBlock();
    for (const Replacement &replacement : std::as_const(replacements)) {
        range.setPosition(replacement.position);
        range.setPosition(replacement.position + replacement.length, QTextCursor::KeepAnchor);
        if (replacement.text.isEmpty())
            range.removeSelectedText();
        else
            range.insertText(replacement.text);
    }
    range.endEditBlock();
    invalidateDisplayLines();
}

void Memo::Clear()
{
    if (!document()->isEmpty())
        SetText(QString());
}

void Memo::appendLines(const QStringList &lines)
{
    // appending nothing leaves the text, the caret and the selection as they are
    if (lines.isEmpty())
        return;
    QTextDocument *doc = document();
    const bool atLineStart = doc->isEmpty() || (doc->blockCount() > 1 && doc->lastBlock().length() == 1);
    const QString addition = text::AppendedLines(atLineStart, lines);

    const UndoStep step(*this);
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    end.insertText(addition);
    end.endEditBlock();
    invalidateDisplayLines();

    QTextCursor caret = textCursor();
    if (caret.hasSelection() || !caret.atEnd()) {
        caret.movePosition(QTextCursor::End);
        setTextCursor(caret);
    } else if (isVisible()) {
        ensureCursorVisible();
    }
}

void Memo::InsertBlockAtCaret(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    setTextCursor(insertBlock(textCursor(), lines));
    if (isVisible())
        ensureCursorVisible();
}

void Memo::InsertBlockAt(const QTextCursor &place, const QStringList &lines)
{
    if (!lines.isEmpty())
        insertBlock(place, lines);
}

QTextCursor Memo::insertBlock(QTextCursor place, const QStringList &lines)
{
    place.clearSelection();
    const QString block = text::InsertedBlock(place.atBlockStart(), lines);
    const UndoStep step(*this);
    place.beginEditBlock();
    place.insertText(block);
    place.endEditBlock();
    invalidateDisplayLines();
    return place;
}

int Memo::textOffset(int documentPosition) const
{
    // every paragraph break before the position is one character in the document, two in the text
    return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

int Memo::documentPosition(int offset) const
{
    // The last paragraph that starts at or before the offset; each paragraph before it adds a
    // character to the text that the document does not have.
    const QTextDocument *doc = document();
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (doc->findBlockByNumber(middle).position() + middle <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    return block.position() + std::clamp(offset - block.position() - low, 0, block.length() - 1);
}

Memo::Selection Memo::GetSelection() const
{
    const QTextCursor cursor = textCursor();
    return { textOffset(cursor.anchor()), textOffset(cursor.position()) };
}

void Memo::SetSelection(const Selection &selection)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(documentPosition(selection.anchor));
    cursor.setPosition(documentPosition(selection.caret), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int Memo::SelStart() const
{
    return textOffset(textCursor().selectionStart());
}

int Memo::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return textOffset(cursor.selectionEnd()) - textOffset(cursor.selectionStart());
}

QString Memo::SelText() const
{
    return withCrLf(textCursor().selectedText());
}

void Memo::SelectAll()
{
    selectAll();
}

void Memo::SetFocus()
{
    RequireFocusable(*this);
    if (window()->focusWidget() == this && hasFocus())
        return;
    setFocus(Qt::OtherFocusReason);
}

void Memo::CopyToClipboard()
{
    const QString selection = SelText();
    if (!selection.isEmpty())
        Clipboard::SetAsText(selection);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    if (m_keyPress) {
        QChar key = typedCharacter(*event);
        if (!key.isNull()) {
            const QChar typed = key;
            m_keyPress(*this, key);
            if (key.isNull()) {
                event->accept();
                return;
            }
            if (key != typed) {
                const QScopedValueRollback typing(m_typing, true);
                insertPlainText(QString(key));
                event->accept();
                return;
            }
        }
    }
    if (event->matches(QKeySequence::Undo)) {
        if (!isReadOnly())
            undo();
        event->accept();
        return;
    }
    // Redo answers Ctrl+Y as well as the platform's own key (Ctrl+Shift+Z), as writers know both.
    if (event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier)
        || (event->key() == Qt::Key_Z && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (!isReadOnly())
            redo();
        event->accept();
        return;
    }
    const QScopedValueRollback typing(m_typing, true);
    // Shift+Enter would put a line separator inside the paragraph; the text knows only CR LF.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
            event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    invalidateDisplayLines();
}

void Memo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        invalidateDisplayLines();
}

const std::vector<Memo::DisplayLine> &Memo::displayLines() const
{
    if (m_displayLinesValid)
        return m_displayLines;

    m_displayLines.clear();
    m_blockTexts.clear();
    const QTextDocument *doc = document();
    m_displayLines.reserve(static_cast<std::size_t>(doc->blockCount()));
    m_blockTexts.reserve(static_cast<std::size_t>(doc->blockCount()));

    // The same width and options the editor lays its paragraphs out with. Before the editor has
    // been shown its viewport has no size yet, so the width comes from the frame and scroll bar.
    int viewportWidth = viewport()->width();
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        viewportWidth = contentsRect().width();
        if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            viewportWidth -= verticalScrollBar()->sizeHint().width();
    }
    const qreal width = qMax<qreal>(1, viewportWidth - 2 * doc->documentMargin());
    const bool wraps = lineWrapMode() != QPlainTextEdit::NoWrap;
    const QTextOption option = doc->defaultTextOption();
    const QFont font = doc->defaultFont();

    int number = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next(), ++number) {
        const QString &text = m_blockTexts.emplace_back(block.text());
        if (!wraps || text.isEmpty()) {
            m_displayLines.push_back({ number, 0, static_cast<int>(text.size()) });
            continue;
        }
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            m_displayLines.push_back({ number, line.textStart(), line.textLength() });
        }
        layout.endLayout();
    }
    if (!m_displayLines.empty() && m_displayLines.back().length == 0)
        m_displayLines.pop_back(); // an empty last display line is not counted
    m_displayLinesValid = true;
    return m_displayLines;
}

void Memo::beginStep()
{
    if (m_stepDepth++ == 0)
        m_stepChanged = false;
}

void Memo::endStep()
{
    if (--m_stepDepth > 0)
        return;
    if (!m_stepChanged)
        return;
    m_stepChanged = false;
    QList<text::TextEdit> made = std::exchange(m_stepEdits, {});
    QList<text::TextEdit> edits;
    const text::TextEdit &only = made.front();
    if (made.size() == 1 && qMin(only.removed.size(), only.inserted.size()) <= 256) {
        // an append or an insertion: the change is already as small as it gets
        edits = std::move(made);
    } else {
        // Several changes, or one that replaced a long text (SetText): compared as a whole, so that a
        // command that rewrites the text to change a few places keeps only those.
        QString before = m_text;
        for (qsizetype i = made.size() - 1; i >= 0; --i)
            before.replace(made[i].position, made[i].inserted.size(), made[i].removed);
        edits = text::TextDifference(before, m_text);
    }
    if (edits.isEmpty())
        return;
    m_history.add({ std::move(edits), {}, {}, false });
    m_stepJustMade = true;
    announceHistory();
}

void Memo::textChanged(int position, int removed, int added)
{
    if (!m_keepsHistory)
        return;
    // The document may count the end of its last paragraph on both sides of a change; the lengths
    // of the two texts tell what really changed.
    const int before = static_cast<int>(m_text.size());
    const int after = document()->characterCount() - 1;
    removed = qMin(removed, before - position);
    added = removed + after - before;
    if (position < 0 || removed < 0 || added < 0 || position + added > after) {
        position = 0;
        removed = before;
        added = after;
    }
    QTextCursor range(document());
    range.setPosition(position);
    range.setPosition(position + added, QTextCursor::KeepAnchor);
    QString inserted = range.selectedText();
    if (QStringView(m_text).sliced(position, removed) == inserted)
        return; // only formats changed
    ++m_changes;
    // Told after the copy of the text is up to date, however the change is kept in the history.
    const auto tell = qScopeGuard([&] {
        if (isSignalConnected(QMetaMethod::fromSignal(&Memo::textEdited)))
            Q_EMIT textEdited(position, removed, QString(inserted).replace(QChar::ParagraphSeparator, u'\n'));
    });
    if (m_replaying) {
        m_text.replace(position, removed, inserted);
        return;
    }
    text::TextEdit edit { position, m_text.sliced(position, removed), inserted };
    m_text.replace(position, removed, inserted);
    if (m_stepDepth > 0) {
        // what one command does, in order; lines appended one after another join up
        m_stepChanged = true;
        if (!m_stepEdits.isEmpty()) {
            text::TextEdit &last = m_stepEdits.last();
            if (edit.removed.isEmpty() && edit.position == last.position + last.inserted.size()) {
                last.inserted += edit.inserted;
                return;
            }
        }
        m_stepEdits.append(std::move(edit));
        return;
    }
    m_stepJustMade = false;
    if (m_typing && !m_pasting) {
        m_history.addTyped(std::move(edit));
    } else {
        m_history.add({ { std::move(edit) }, {}, {}, false });
        m_stepJustMade = true;
    }
    announceHistory();
}

void Memo::replay(const QList<text::TextEdit> &edits, bool forwards)
{
    // A few changes are made one by one, so that the rest of the text keeps its layout; many at once,
    // as one replacement of the stretch from the first to the last, since each change costs a pass of
    // the document's own bookkeeping.
    constexpr qsizetype fewChanges = 32;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    if (edits.size() <= fewChanges) {
        for (qsizetype i = edits.size() - 1; i >= 0; --i) {
            const text::TextEdit &edit = edits[i];
            const qsizetype at = forwards ? edit.position : text::PositionAfter(edits, i);
            const qsizetype length = forwards ? edit.removed.size() : edit.inserted.size();
            cursor.setPosition(static_cast<int>(at));
            cursor.setPosition(static_cast<int>(at + length), QTextCursor::KeepAnchor);
            const QString &replacement = forwards ? edit.inserted : edit.removed;
            if (replacement.isEmpty())
                cursor.removeSelectedText();
            else
                cursor.insertText(replacement);
        }
    } else {
        const QString now = m_text;
        const QString wanted = forwards ? text::ApplyEdits(now, edits) : text::RevertEdits(now, edits);
        const qsizetype start = edits.front().position;
        const qsizetype unchangedEnd = qMin(now.size(), wanted.size()) - start;
        qsizetype tail = 0;
        while (tail < unchangedEnd && now[now.size() - 1 - tail] == wanted[wanted.size() - 1 - tail])
            ++tail;
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(now.size() - tail), QTextCursor::KeepAnchor);
        const QString replacement = wanted.sliced(start, wanted.size() - tail - start);
        if (replacement.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(replacement);
    }
    cursor.endEditBlock();
}

void Memo::undo()
{
    if (m_stepDepth == 0 && m_history.canUndo())
        takeStep(false);
}

void Memo::redo()
{
    if (m_stepDepth == 0 && m_history.canRedo())
        takeStep(true);
}

void Memo::takeStep(bool forwards)
{
    const text::EditHistory::Step &step = forwards ? m_history.redo() : m_history.undo();
    {
        const QScopedValueRollback replaying(m_replaying, true);
        replay(step.edits, forwards);
        document()->setModified(!m_history.clean());
    }
    if (m_history.clean())
        m_changesWhenSaved = m_changes;
    // after what the first change gives back, or what the last one puts in again
    const text::TextEdit &first = step.edits.front();
    const qsizetype last = step.edits.size() - 1;
    const qsizetype caret = forwards
        ? text::PositionAfter(step.edits, last) + step.edits[last].inserted.size()
        : first.position + first.removed.size();
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(caret));
    setTextCursor(cursor);
    if (isVisible())
        ensureCursorVisible();
    m_stepJustMade = false;
    const std::function<void()> &alongside = forwards ? step.redo : step.undo;
    if (alongside)
        alongside();
    announceHistory();
}

void Memo::setPlainText(const QString &text)
{
    {
        const QScopedValueRollback replaying(m_replaying, true);
        QPlainTextEdit::setPlainText(text);
        document()->setModified(false);
    }
    m_history.clear();
    m_changesWhenSaved = m_changes;
    announceHistory();
}

void Memo::setUndoLimit(qsizetype bytes)
{
    const bool kept = std::exchange(m_keepsHistory, bytes > 0);
    if (!m_keepsHistory) {
        m_history.clear();
        m_text.clear();
    } else {
        if (!kept)
            m_text = document()->toRawText();
        m_history.setLimit(bytes);
    }
    announceHistory();
}

void Memo::announceHistory()
{
    Q_EMIT undoAvailable(m_history.canUndo());
    Q_EMIT redoAvailable(m_history.canRedo());
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    // a paste is a step of its own, never part of the typing around it
    m_history.close();
    {
        const QScopedValueRollback pasting(m_pasting, true);
        QPlainTextEdit::insertFromMimeData(source);
    }
    m_history.close();
}

void Memo::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's undo and redo are the document's, which keeps no history: ours take their place.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    for (QAction *action : menu->actions()) {
        const bool isUndo = action->objectName() == u"edit-undo";
        if (!isUndo && action->objectName() != u"edit-redo")
            continue;
        action->disconnect();
        action->setEnabled(!isReadOnly() && (isUndo ? m_history.canUndo() : m_history.canRedo()));
        connect(action, &QAction::triggered, this, isUndo ? &Memo::undo : &Memo::redo);
    }
    menu->exec(event->globalPos());
}

void Memo::AttachToLastUndoStep(std::function<void()> undo, std::function<void()> redo, qsizetype memory)
{
    if (!m_stepJustMade)
        return;
    m_history.attachToNewest(std::move(undo), std::move(redo), memory);
}

} // namespace vedholt::ui
