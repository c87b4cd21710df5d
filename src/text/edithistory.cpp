// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/edithistory.h"

#include <QHashFunctions>

#include <algorithm>
#include <optional>
#include <vector>

namespace vedholt::text {

namespace {

// A change whose smaller side is this short is kept whole: looking for lines in it saves nothing.
constexpr qsizetype smallChange = 256;
// The line comparison gives up beyond this many lines added or removed: a text changed that much
// is kept as one change, and the search for the few lines in common would cost more than it saves.
constexpr int mostLineEdits = 512;

bool isBreak(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator;
}

struct Line
{
    qsizetype start;
    qsizetype length;
    size_t hash;
};

std::vector<Line> linesOf(QStringView text)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isBreak(text[i]) || i + 1 == text.size()) {
            const QStringView line = text.sliced(start, i + 1 - start);
            lines.push_back({ start, line.size(), qHash(line) });
            start = i + 1;
        }
    }
    return lines;
}

// Lines [from, to) of one side against lines of the other that differ.
struct LineHunk
{
    qsizetype beforeFrom, beforeTo, afterFrom, afterTo;
};

class LineComparison
{
public:
    LineComparison(QStringView before, QStringView after)
        : m_before(before)
        , m_after(after)
        , m_beforeLines(linesOf(before))
        , m_afterLines(linesOf(after))
    { }

    // The runs of lines that differ; nothing when the comparison gave up.
    std::optional<std::vector<LineHunk>> hunks() const
    {
        if (m_beforeLines.size() == m_afterLines.size())
            return pairwise();
        return shortestScript();
    }

    qsizetype beforeOffset(qsizetype line) const { return offset(m_beforeLines, m_before, line); }
    qsizetype afterOffset(qsizetype line) const { return offset(m_afterLines, m_after, line); }

private:
    static qsizetype offset(const std::vector<Line> &lines, QStringView text, qsizetype line)
    {
        return line < qsizetype(lines.size()) ? lines[std::size_t(line)].start : text.size();
    }

    bool same(qsizetype x, qsizetype y) const
    {
        const Line &b = m_beforeLines[std::size_t(x)];
        const Line &a = m_afterLines[std::size_t(y)];
        return b.hash == a.hash && m_before.sliced(b.start, b.length) == m_after.sliced(a.start, a.length);
    }

    // Line i against line i: a command that rewrites lines in place and adds none.
    std::vector<LineHunk> pairwise() const
    {
        std::vector<LineHunk> hunks;
        const qsizetype count = qsizetype(m_beforeLines.size());
        for (qsizetype i = 0; i < count;) {
            if (same(i, i)) {
                ++i;
                continue;
            }
            const qsizetype from = i;
            while (i < count && !same(i, i))
                ++i;
            hunks.push_back({ from, i, from, i });
        }
        return hunks;
    }

    // The fewest lines removed and added that turn one side into the other, found by following
    // the diagonals of equal lines furthest for each number of edits in turn.
    std::optional<std::vector<LineHunk>> shortestScript() const
    {
        const qsizetype n = qsizetype(m_beforeLines.size()), m = qsizetype(m_afterLines.size());
        const qsizetype most = std::min<qsizetype>(n + m, mostLineEdits);
        const qsizetype middle = most + 1;
        std::vector<qsizetype> furthest(std::size_t(2 * most + 3), 0);
        std::vector<std::vector<qsizetype>> trace;
        for (qsizetype d = 0; d <= most; ++d) {
            trace.emplace_back(furthest.begin() + (middle - d), furthest.begin() + (middle + d + 1));
            for (qsizetype k = -d; k <= d; k += 2) {
                qsizetype x = (k == -d
                                  || (k != d
                                      && furthest[std::size_t(middle + k - 1)]
                                          < furthest[std::size_t(middle + k + 1)]))
                    ? furthest[std::size_t(middle + k + 1)]
                    : furthest[std::size_t(middle + k - 1)] + 1;
                qsizetype y = x - k;
                while (x < n && y < m && same(x, y)) {
                    ++x;
                    ++y;
                }
                furthest[std::size_t(middle + k)] = x;
                if (x >= n && y >= m)
                    return backtrack(trace, n, m, d);
            }
        }
        return std::nullopt;
    }

    // The edits of the script as runs of lines, from the furthest reaches kept for each number of
    // edits: trace[d][k + d] is where diagonal k had got to with d - 1 edits.
    static std::vector<LineHunk> backtrack(
        const std::vector<std::vector<qsizetype>> &trace, qsizetype n, qsizetype m, qsizetype edits)
    {
        std::vector<LineHunk> hunks;
        qsizetype x = n, y = m;
        for (qsizetype d = edits; d > 0; --d) {
            const std::vector<qsizetype> &reach = trace[std::size_t(d)];
            const auto at = [&](qsizetype k) { return reach[std::size_t(k + d)]; };
            const qsizetype k = x - y;
            const qsizetype previousK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
            const qsizetype previousX = at(previousK);
            const qsizetype previousY = previousX - previousK;
            while (x > previousX && y > previousY) {
                --x;
                --y;
            }
            // one line removed (x moved) or added (y moved), joined to the run after it when they touch
            if (!hunks.empty() && hunks.back().beforeFrom == x && hunks.back().afterFrom == y) {
                hunks.back().beforeFrom = previousX;
                hunks.back().afterFrom = previousY;
            } else {
                hunks.push_back({ previousX, x, previousY, y });
            }
            x = previousX;
            y = previousY;
        }
        std::reverse(hunks.begin(), hunks.end());
        return hunks;
    }

    QStringView m_before, m_after;
    std::vector<Line> m_beforeLines, m_afterLines;
};

qsizetype commonPrefix(QStringView a, QStringView b)
{
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < most && a[i] == b[i])
        ++i;
    return i;
}

qsizetype commonSuffix(QStringView a, QStringView b)
{
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < most && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    return i;
}

// The change of before[beforeFrom, beforeTo) into after[afterFrom, afterTo), without the characters
// the two have in common at their ends.
void addChange(QList<TextEdit> &edits, QStringView before, qsizetype beforeFrom, qsizetype beforeTo,
    QStringView after, qsizetype afterFrom, qsizetype afterTo)
{
    QStringView removed = before.sliced(beforeFrom, beforeTo - beforeFrom);
    QStringView inserted = after.sliced(afterFrom, afterTo - afterFrom);
    const qsizetype front = commonPrefix(removed, inserted);
    removed = removed.sliced(front);
    inserted = inserted.sliced(front);
    const qsizetype back = commonSuffix(removed, inserted);
    removed.chop(back);
    inserted.chop(back);
    if (!removed.isEmpty() || !inserted.isEmpty())
        edits.append({ beforeFrom + front, removed.toString(), inserted.toString() });
}

} // namespace

QList<TextEdit> TextDifference(QStringView before, QStringView after)
{
    QList<TextEdit> edits;
    const qsizetype prefix = commonPrefix(before, after);
    const qsizetype suffix = commonSuffix(before.sliced(prefix), after.sliced(prefix));
    const qsizetype beforeEnd = before.size() - suffix, afterEnd = after.size() - suffix;
    if (std::min(beforeEnd, afterEnd) - prefix <= smallChange) {
        addChange(edits, before, prefix, beforeEnd, after, prefix, afterEnd);
        return edits;
    }
    // whole lines on both sides: from the start of the first line that differs to the end of the last
    qsizetype from = prefix;
    while (from > 0 && !isBreak(before[from - 1]))
        --from;
    qsizetype tail = suffix;
    while (tail > 0 && !isBreak(before[before.size() - tail - 1]))
        --tail;
    const QStringView beforeLines = before.sliced(from, before.size() - tail - from);
    const QStringView afterLines = after.sliced(from, after.size() - tail - from);
    const LineComparison comparison(beforeLines, afterLines);
    const auto hunks = comparison.hunks();
    if (!hunks) {
        addChange(edits, before, prefix, beforeEnd, after, prefix, afterEnd);
        return edits;
    }
    for (const LineHunk &hunk : *hunks) {
        addChange(edits, before, from + comparison.beforeOffset(hunk.beforeFrom),
            from + comparison.beforeOffset(hunk.beforeTo), after,
            from + comparison.afterOffset(hunk.afterFrom), from + comparison.afterOffset(hunk.afterTo));
    }
    return edits;
}

QString ApplyEdits(QStringView before, const QList<TextEdit> &edits)
{
    QString text;
    qsizetype size = before.size();
    for (const TextEdit &edit : edits)
        size += edit.inserted.size() - edit.removed.size();
    text.reserve(size);
    qsizetype from = 0;
    for (const TextEdit &edit : edits) {
        text.append(before.sliced(from, edit.position - from)).append(edit.inserted);
        from = edit.position + edit.removed.size();
    }
    return text.append(before.sliced(from));
}

QString RevertEdits(QStringView after, const QList<TextEdit> &edits)
{
    QString text;
    text.reserve(after.size());
    qsizetype from = 0, shift = 0;
    for (const TextEdit &edit : edits) {
        const qsizetype at = edit.position + shift;
        text.append(after.sliced(from, at - from)).append(edit.removed);
        from = at + edit.inserted.size();
        shift += edit.inserted.size() - edit.removed.size();
    }
    return text.append(after.sliced(from));
}

qsizetype PositionAfter(const QList<TextEdit> &edits, qsizetype i)
{
    qsizetype shift = 0;
    for (qsizetype j = 0; j < i; ++j)
        shift += edits[j].inserted.size() - edits[j].removed.size();
    return edits[i].position + shift;
}

qsizetype EditHistory::memoryOf(const Step &step)
{
    // the texts, and what a step and a change cost besides them
    qsizetype bytes = 128;
    for (const TextEdit &edit : step.edits)
        bytes += 64 + (edit.removed.size() + edit.inserted.size()) * qsizetype(sizeof(QChar));
    return bytes + step.attachedMemory;
}

void EditHistory::add(Step step)
{
    while (qsizetype(m_steps.size()) > m_done) {
        m_memory -= memoryOf(m_steps.back());
        m_steps.pop_back();
    }
    if (m_clean > m_done)
        m_clean = -1;
    close();
    m_memory += memoryOf(step);
    m_steps.push_back(std::move(step));
    ++m_done;
    keepWithinLimit();
}

void EditHistory::addTyped(TextEdit edit)
{
    const bool breaks = std::any_of(edit.inserted.begin(), edit.inserted.end(), isBreak);
    Step *last = newest();
    if (!breaks && last && last->open && !canRedo() && !clean() && last->edits.size() == 1) {
        TextEdit &previous = last->edits.front();
        const qsizetype before = memoryOf(*last);
        bool joined = false;
        if (edit.removed.isEmpty() && !previous.inserted.isEmpty()
            && edit.position == previous.position + previous.inserted.size()) {
            previous.inserted += edit.inserted; // typing on
            joined = true;
        } else if (edit.inserted.isEmpty() && previous.inserted.isEmpty()) {
            if (edit.position == previous.position) { // deleting forwards
                previous.removed += edit.removed;
                joined = true;
            } else if (edit.position + edit.removed.size() == previous.position) { // deleting backwards
                previous.removed.prepend(edit.removed);
                previous.position = edit.position;
                joined = true;
            }
        }
        if (joined) {
            m_memory += memoryOf(*last) - before;
            keepWithinLimit();
            return;
        }
    }
    add({ { std::move(edit) }, {}, {}, !breaks });
}

void EditHistory::attachToNewest(std::function<void()> undo, std::function<void()> redo, qsizetype memory)
{
    Step *step = newest();
    if (!step)
        return;
    // what was tied to the step before goes on being called with it
    step->undo = [before = std::move(step->undo), undo = std::move(undo)] {
        if (before)
            before();
        if (undo)
            undo();
    };
    step->redo = [before = std::move(step->redo), redo = std::move(redo)] {
        if (before)
            before();
        if (redo)
            redo();
    };
    step->attachedMemory += memory;
    m_memory += memory;
    keepWithinLimit();
}

void EditHistory::close()
{
    if (Step *last = newest())
        last->open = false;
}

const EditHistory::Step &EditHistory::undo()
{
    close();
    --m_done;
    return m_steps[std::size_t(m_done)];
}

const EditHistory::Step &EditHistory::redo()
{
    close();
    ++m_done;
    close();
    return m_steps[std::size_t(m_done - 1)];
}

void EditHistory::markClean()
{
    m_clean = m_done;
}

void EditHistory::clear()
{
    m_steps.clear();
    m_done = 0;
    m_clean = 0;
    m_memory = 0;
}

void EditHistory::setLimit(qsizetype limit)
{
    m_limit = limit;
    keepWithinLimit();
}

void EditHistory::keepWithinLimit()
{
    // only steps that are done can go: the state before them is then out of reach
    while (m_memory > m_limit && m_done > 1) {
        m_memory -= memoryOf(m_steps.front());
        m_steps.pop_front();
        --m_done;
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
}

} // namespace vedholt::text
