// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drafts: what the window holds, kept in the user's data folder so that a crash or a power cut loses
// at most the last seconds. Each run of the program writes one draft file, over and over; the most
// recent drafts are kept.
//
// A draft file is UTF-8 text: the line "Vedholt-kladde 1" (the format's version), then one line per
// entry, "key=value", the value with backslash, CR and LF written as \\, \r and \n. A reader skips
// keys it does not know, so new fields need no new version.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace vedholt::text {

// How many drafts the folder keeps; the oldest beyond these are removed.
inline constexpr int KeptDrafts = 20;

struct Draft
{
    QDateTime saved;
    // The article's file, empty when it has none.
    QString fileName;
    // The article with CR LF breaks; the editor's own paragraph separators (U+2029) are taken as
    // CR LF too, so the editor's raw text can be handed over unconverted.
    QString article;
    int caret = 0;
    // The window's fields by name, in the window's order.
    QList<std::pair<QString, QString>> fields;

    QString field(const QString &name) const;
};

QByteArray EncodeDraft(const Draft &draft);
// Nothing for bytes that are no draft of a version this program reads.
std::optional<Draft> DecodeDraft(const QByteArray &bytes);

// How "Gendan kladde" lists a draft: date and time, then the file's name or the article's first words.
QString DraftCaption(const Draft &draft);

struct StoredDraft
{
    QString path;
    Draft draft;
};

class DraftFolder
{
public:
    explicit DraftFolder(QString path)
        : m_path(std::move(path))
    { }

    const QString &path() const { return m_path; }
    // A new draft file's path for a run started at the given time by the given process.
    QString newDraftPath(const QDateTime &start, qint64 processId) const;
    // Writes the draft atomically to the file (creating the folder when needed) and removes the oldest
    // drafts beyond KeptDrafts. Gives the reason of a failure, nothing on success.
    std::optional<QString> write(const QString &file, const Draft &draft) const;
    // The readable drafts, the most recent first.
    QList<StoredDraft> list() const;

private:
    QStringList draftFiles() const;

    QString m_path;
};

// Writes drafts on a thread of its own, so that the thread handling input never waits for a draft.
// Only the latest draft handed over is written; one handed over while another is being written
// waits for it.
class DraftWriter
{
public:
    // Called on the writer's thread after each write: the reason of a failure, or nothing.
    using Report = std::function<void(const std::optional<QString> &failure)>;

    DraftWriter(DraftFolder folder, QString file, Report report);
    ~DraftWriter();
    DraftWriter(const DraftWriter &) = delete;
    DraftWriter &operator=(const DraftWriter &) = delete;

    void post(Draft draft);
    // Returns once every draft handed over has been written.
    void flush();

    const QString &file() const { return m_file; }

private:
    void run();

    DraftFolder m_folder;
    QString m_file;
    Report m_report;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::optional<Draft> m_pending;
    bool m_writing = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace vedholt::text
