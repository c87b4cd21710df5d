// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor's undo history: what each step changed, not copies of the text, and no more of it than
// a set amount of memory holds, so that an evening of writing never makes the program grow without end.

#include <QList>
#include <QString>
#include <QStringView>

#include <deque>
#include <functional>

namespace vedholt::text {

// One change of a text: at position, removed was taken out and inserted put in its place.
struct TextEdit
{
    qsizetype position = 0;
    QString removed;
    QString inserted;

    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};

// The changes that turn before into after, in order and apart from one another, each position
// counted in before. A change is kept to the lines it touches and trimmed to the characters that
// differ at its ends, so that a command that changes a few places of a long text gives a few small
// changes. A line ends after LF or U+2029.
QList<TextEdit> TextDifference(QStringView before, QStringView after);

// The text with the changes made (after from before), or taken back (before from after).
QString ApplyEdits(QStringView before, const QList<TextEdit> &edits);
QString RevertEdits(QStringView after, const QList<TextEdit> &edits);

// Where change i stands in the text after all the changes.
qsizetype PositionAfter(const QList<TextEdit> &edits, qsizetype i);

// The memory the history keeps at most: a few hundred steps of an ordinary article's commands, far
// more of typing. The oldest steps go first; the newest step is always kept, however large.
inline constexpr qsizetype UndoHistoryLimit = 16 * 1024 * 1024;

class EditHistory
{
public:
    struct Step
    {
        // In order of position, apart from one another, positions counted in the text before the step.
        QList<TextEdit> edits;
        // What is tied to the step besides the text, called when it is taken back and done again.
        std::function<void()> undo, redo;
        // Typing may go on in this step.
        bool open = false;
        // The memory that what is tied to it keeps (the article's blocks as they were and became).
        qsizetype attachedMemory = 0;
    };

    explicit EditHistory(qsizetype limit = UndoHistoryLimit)
        : m_limit(limit)
    { }

    // A new step: the steps taken back before it are gone, the oldest go while over the limit.
    void add(Step step);
    // Adds a typed change to the newest step when it continues it (typing on where it stopped,
    // deleting on from where the last deletion was) and that step is open; otherwise makes a step of
    // its own. A change holding a line break closes its step.
    void addTyped(TextEdit edit);
    // No typing goes on in the newest step.
    void close();

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < qsizetype(m_steps.size()); }
    // The step that undo takes back, and then counts as not done.
    const Step &undo();
    // The step that redo does again, and then counts as done.
    const Step &redo();
    Step *newest() { return m_done > 0 ? &m_steps[std::size_t(m_done - 1)] : nullptr; }
    // Ties undo and redo to the newest step, after what is tied to it already, and counts memory,
    // what they keep, in the history's; the oldest steps go while over the limit. Nothing without a
    // step.
    void attachToNewest(std::function<void()> undo, std::function<void()> redo, qsizetype memory = 0);

    // The text as it is now is the saved one; clean() tells whether the history is at that state.
    void markClean();
    void forgetClean() { m_clean = -1; }
    bool clean() const { return m_clean == m_done; }

    void clear();
    qsizetype memory() const { return m_memory; }
    qsizetype count() const { return qsizetype(m_steps.size()); }
    qsizetype limit() const { return m_limit; }
    void setLimit(qsizetype limit);

private:
    static qsizetype memoryOf(const Step &step);
    void keepWithinLimit();

    std::deque<Step> m_steps;
    qsizetype m_done = 0; // the steps before this are done, the rest taken back
    qsizetype m_clean = 0;
    qsizetype m_memory = 0;
    qsizetype m_limit;
};

} // namespace vedholt::text
