// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What keeps the article safe: the name of its file, and the draft of this run, written on a thread
// of its own a short while after the last change and when the window closes.

#include "text/drafts.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace vedholt::app {

class ArticleKeeper : public QObject
{
    Q_OBJECT

public:
    // The longest a change waits for its draft.
    static constexpr int DraftDelayMs = 2000;

    // The snapshot is taken on the thread that handles input; it should only copy texts.
    ArticleKeeper(QString draftFolder, std::function<text::Draft()> snapshot, QObject *parent = nullptr);
    ~ArticleKeeper() override;

    // The drafts' folder in the user's data folder.
    static QString defaultDraftFolder();

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);

    // Something the draft holds changed: a draft with it is written within the delay, however many
    // changes follow.
    void changed();
    // Hands the draft to the writer's thread now if anything changed since the last one; returns at once.
    void writeInBackground();
    // Writes the draft now if anything changed since the last one, and waits until it is written.
    void writeNow();
    // Waits for a draft being written.
    void flush();

    const text::DraftFolder &folder() const { return m_folder; }
    // This run's draft file.
    const QString &draftFile() const { return m_draftFile; }
    QTimer &timer() { return m_timer; }

Q_SIGNALS:
    // A draft could not be written; emitted on the thread that handles input, once per run.
    void draftFailed(const QString &message);

private:
    text::DraftFolder m_folder;
    QString m_draftFile;
    std::function<text::Draft()> m_snapshot;
    std::unique_ptr<text::DraftWriter> m_writer;
    QTimer m_timer;
    QString m_fileName;
    bool m_dirty = false;
    bool m_failureShown = false;
};

} // namespace vedholt::app
