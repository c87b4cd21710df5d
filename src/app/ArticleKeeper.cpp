// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ArticleKeeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace vedholt::app {

ArticleKeeper::ArticleKeeper(QString draftFolder, std::function<text::Draft()> snapshot, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(draftFolder))
    , m_draftFile(m_folder.newDraftPath(QDateTime::currentDateTimeUtc(), QCoreApplication::applicationPid()))
    , m_snapshot(std::move(snapshot))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DraftDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { writeInBackground(); });
}

ArticleKeeper::~ArticleKeeper()
{
    // the writer finishes a draft it was given before its thread ends
    m_writer.reset();
}

QString ArticleKeeper::defaultDraftFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/kladder"_s;
}

void ArticleKeeper::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    changed();
}

void ArticleKeeper::changed()
{
    m_dirty = true;
    // Not restarted by later changes: while the writer types on without a pause, a draft still
    // follows every change within the delay.
    if (!m_timer.isActive())
        m_timer.start();
}

void ArticleKeeper::writeInBackground()
{
    m_timer.stop();
    if (!m_dirty)
        return;
    m_dirty = false;
    if (!m_writer) {
        // Made at the first draft, so that a run that changes nothing starts no thread and writes
        // nothing. The report comes on the writer's thread, which ends before this object does; the
        // message is shown on this object's thread.
        m_writer = std::make_unique<text::DraftWriter>(
            m_folder, m_draftFile, [this, folder = m_folder.path()](const std::optional<QString> &failure) {
                if (!failure)
                    return;
                const QString message = tr("Kladden kunne ikke gemmes i \"%1\": %2. Vedholt fortsætter, "
                                           "men artiklen gemmes ikke som kladde.")
                                            .arg(QDir::toNativeSeparators(folder), *failure);
                QMetaObject::invokeMethod(
                    this,
                    [this, message] {
                        if (!std::exchange(m_failureShown, true))
                            Q_EMIT draftFailed(message);
                    },
                    Qt::QueuedConnection);
            });
    }
    m_writer->post(m_snapshot());
}

void ArticleKeeper::writeNow()
{
    writeInBackground();
    flush();
}

void ArticleKeeper::flush()
{
    if (m_writer)
        m_writer->flush();
}

} // namespace vedholt::app
