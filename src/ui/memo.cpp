// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/memo.h"

#include "text/editorappend.h"
#include "ui/clipboard.h"
#include "ui/controls.h"

#include <QAbstractUndoItem>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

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
    connect(document(), &QTextDocument::contentsChanged, this, [this] { invalidateDisplayLines(); });
}

QString Memo::Text() const
{
    return withCrLf(document()->toRawText());
}

void Memo::beginEdit(QTextCursor &cursor)
{
    if (m_stepDepth > 0 && m_stepStarted)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    m_stepStarted = m_stepDepth > 0;
}

void Memo::SetText(const QString &text)
{
    if (text == Text())
        return;
    // An edit of the document rather than a new document, so that the editor's undo can take it back.
    QTextCursor all(document());
    beginEdit(all);
    all.select(QTextCursor::Document);
    if (text.isEmpty())
        all.removeSelectedText();
    else
        all.insertText(text);
    all.endEditBlock();
    invalidateDisplayLines();
    setTextCursor(QTextCursor(document()));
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

    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    beginEdit(end);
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
    QTextCursor caret = textCursor();
    caret.clearSelection();
    const QString block = text::InsertedBlock(caret.atBlockStart(), lines);
    beginEdit(caret);
    caret.insertText(block);
    caret.endEditBlock();
    invalidateDisplayLines();
    setTextCursor(caret);
    if (isVisible())
        ensureCursorVisible();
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
                insertPlainText(QString(key));
                event->accept();
                return;
            }
        }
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

namespace {

class CallbackUndoItem : public QAbstractUndoItem
{
public:
    CallbackUndoItem(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo))
        , m_redo(std::move(redo))
    { }
    void undo() override { m_undo(); }
    void redo() override { m_redo(); }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

} // namespace

void Memo::AttachToLastUndoStep(std::function<void()> undo, std::function<void()> redo)
{
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    document()->appendUndoItem(new CallbackUndoItem(std::move(undo), std::move(redo)));
    cursor.endEditBlock();
}

} // namespace vedholt::ui
