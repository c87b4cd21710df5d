// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading and writing whole files, with the reason of a failure in Danish: said from the kind of
// error the system reports, never in the system's own words, which are English or whatever language
// its settings give.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vedholt::text {

enum class FileAction { Read, Write };

// The reason for the system's error number (errno) in one short Danish sentence without a full stop,
// such as "Der er ikke mere plads på disken". A missing name is a missing file when reading and a
// missing folder when writing.
QString FileErrorReason(int error, FileAction action);

struct FileReading
{
    std::optional<QByteArray> bytes;
    // Why there are no bytes; empty when the file was larger than the limit.
    QString reason;
    bool tooLarge = false;
};

// The bytes of a regular file of at most limit bytes. A folder, a device or a named pipe is refused
// before anything is read: a device may never end, and a pipe would wait for a writer.
FileReading ReadFileBytes(const QString &path, qint64 limit);

// Writes the bytes to the file in one step: they go to a new file beside it, which then takes the
// file's place, so that a failure at any point leaves an earlier file whole. A file that is a link is
// replaced where the link points; an existing file keeps its permissions. Gives the reason of a
// failure, nothing on success.
std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Makes the folder and the folders above it that are missing; the reason when one cannot be made.
std::optional<QString> MakeFolders(const QString &path);

} // namespace vedholt::text
