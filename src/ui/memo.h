// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/edithistory.h"

#include <QPlainTextEdit>

#include <functional>
#include <vector>

namespace vedholt::ui {

class Memo;

// The editor's lines as the user sees them: each line of the text cut further by word wrap.
class MemoLines
{
public:
    explicit MemoLines(Memo &memo)
        : m_memo(memo)
    { }

    // Appends one line at the end: on a new line of its own when the text does not end with a
    // break, followed by a break when it does (or is empty). Costs in proportion to the line.
    void Add(const QString &line);
    // The same as adding the lines one by one, in one edit.
    void AddStrings(const QStringList &lines);
    // Display lines, not counting a last one that is empty.
    int Count() const;
    // Display line i without its break, at most 4096 characters; past the end, the empty string.
    QString operator[](int i) const;

private:
    Memo &m_memo;
};

// A multi-line editor whose text has CR LF line breaks, whatever Qt keeps inside.
//
// Positions (SelStart, SelLength) count a CR LF as two characters, as a user of the text would.
// Display lines are laid out on demand and cached until the text, the font or the width changes,
// so reading them one by one costs the text once.
//
// Its undo history is its own rather than the document's: a step keeps what it changed, not the
// text it replaced, and the history keeps no more than its limit in memory. Typing on where the last
// typing stopped is one step, as is deleting on; a line break, a paste and each command are steps
// of their own.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The key-press hook sees the character a key produces (Ctrl+A is U+0001) and may replace it;
    // U+0000 swallows the key.
    using KeyPressHandler = std::function<void(Memo &sender, QChar &key)>;

    explicit Memo(QWidget *parent = nullptr);

    QString Text() const;
    // Replaces the whole text, as one step of the editor's undo; afterwards the caret stands at the
    // start. The same text again changes nothing. The focus does not move.
    void SetText(const QString &text);
    void Clear();
    // The text as the document holds it, a line break counting one character (LF): the form that
    // textEdited's positions count in.
    QString lfText() const;
    // Replaces length characters at position (counted as lfText counts) with text (LF breaks), for
    // each replacement, positions counted in the text before any of them and the ranges apart; one
    // step of the undo. The caret stays where it was, moved along with the text.
    struct Replacement
    {
        int position = 0;
        int length = 0;
        QString text;
    };
    void ReplaceRanges(QList<Replacement> replacements);
    MemoLines Lines() { return MemoLines(*this); }

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void SelectAll();
    // The selection as offsets in the text (CR LF counting two): where it was started and where the
    // caret is, which lies before the anchor when the selection was made backwards.
    struct Selection
    {
        int anchor = 0;
        int caret = 0;
    };
    Selection GetSelection() const;
    // Selects from anchor to caret. An offset past the end stands at the end, and one between the CR
    // and the LF of a break at the end of its line.
    void SetSelection(const Selection &selection);
    // Inserts the lines as a block of their own where the caret stands (a selection is kept in the
    // text): the caret's line is cut in two there unless the caret is at its start, and the caret
    // ends on the line after the block, shown. One step of the undo; no lines change nothing.
    void InsertBlockAtCaret(const QStringList &lines);
    // Inserts the lines as a block of their own at place, a cursor of this editor's document, as
    // InsertBlockAtCaret does at the caret, and leaves the caret, the selection and the view as they
    // are: for a block that comes some time after it was asked for, while the writer types on.
    void InsertBlockAt(const QTextCursor &place, const QStringList &lines);
    // Fails with "Cannot focus a disabled or invisible window" when the editor cannot take the focus,
    // for instance because its page is not the one showing.
    void SetFocus();
    // Puts the selection on the clipboard; an empty selection puts nothing there.
    void CopyToClipboard();

    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }

    // Ties something besides the text to the undo step just made: Ctrl+Z calls undo, and doing the
    // step again calls redo, each together with the text's own change. Nothing when the last change
    // made no step (the same text again). memory is what undo and redo keep, counted in the history's
    // limit (setUndoLimit).
    void AttachToLastUndoStep(std::function<void()> undo, std::function<void()> redo, qsizetype memory = 0);

    // Take back the newest step, or do again the one taken back last. The caret goes to the end of
    // what the step's first change gives back, or of what its last change puts in again; the
    // document counts as unmodified again where it was saved. These hide the plain editor's slots
    // of the same names, whose document keeps no history.
    void undo();
    void redo();
    // The plain editor's text as a fresh start: the history is emptied and the text counts as saved.
    void setPlainText(const QString &text);
    // Whether the changes now being made belong to a command's step (not typing, not the undo).
    bool inCommand() const { return m_stepDepth > 0 && !m_replaying; }
    bool isUndoAvailable() const { return m_history.canUndo(); }
    bool isRedoAvailable() const { return m_history.canRedo(); }
    // The most memory the history may keep (see text::EditHistory); 0 keeps none, for an editor that
    // only holds output.
    void setUndoLimit(qsizetype bytes);
    const text::EditHistory &undoHistory() const { return m_history; }

    // While it lives, every change made through SetText, Clear and Lines() is part of one step of the
    // editor's undo, so that Ctrl+Z takes back what a command did as a whole. Steps may nest; the
    // outermost one counts.
    class UndoStep
    {
    public:
        explicit UndoStep(Memo &memo)
            : m_memo(memo)
        {
            m_memo.beginStep();
        }
        ~UndoStep() { m_memo.endStep(); }
        UndoStep(const UndoStep &) = delete;
        UndoStep &operator=(const UndoStep &) = delete;

    private:
        Memo &m_memo;
    };

Q_SIGNALS:
    // Every change of the text, typed, made by a command or by the undo: at position (counted as
    // lfText counts), removed characters replaced by inserted (LF breaks).
    void textEdited(int position, int removed, const QString &inserted);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class MemoLines;

    struct DisplayLine
    {
        int block;
        int start;
        int length;
    };

    void appendLines(const QStringList &lines);
    // Inserts the block at place as one step of the undo; the cursor after it.
    QTextCursor insertBlock(QTextCursor place, const QStringList &lines);
    void beginStep();
    void endStep();
    // Keeps the copy of the text up to date and records the change in the history.
    void textChanged(int position, int removed, int added);
    // Makes the step's changes again (forwards) or takes them back.
    void replay(const QList<text::TextEdit> &edits, bool forwards);
    // Takes the newest step back, or does the next one again.
    void takeStep(bool forwards);
    void announceHistory();
    const std::vector<DisplayLine> &displayLines() const;
    void invalidateDisplayLines() const { m_displayLinesValid = false; }
    int textOffset(int documentPosition) const;
    int documentPosition(int textOffset) const;

    KeyPressHandler m_keyPress;
    mutable std::vector<DisplayLine> m_displayLines;
    // The block texts the display lines were cut from, kept with them: reading the lines one by one
    // then costs no search of the document and no copy of its text.
    mutable std::vector<QString> m_blockTexts;
    mutable bool m_displayLinesValid = false;

    text::EditHistory m_history;
    bool m_keepsHistory = true;
    // The document's text as it was before each change, as the change itself does not tell what it
    // removed.
    QString m_text;
    // The changes of the undo step being made, each counted in the text the one before left.
    QList<text::TextEdit> m_stepEdits;
    int m_stepDepth = 0;
    bool m_stepChanged = false;
    bool m_stepJustMade = false;
    bool m_replaying = false;
    bool m_typing = false;
    bool m_pasting = false;
    // Changes counted, to tell the document's own "modified" after a change from one set from outside.
    quint64 m_changes = 0;
    quint64 m_changesWhenSaved = 0;
};

} // namespace vedholt::ui
