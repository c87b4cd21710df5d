// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Files for the tests that read and write them: the bytes as they are on disk.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

namespace vedholt::testing {

// A file's bytes; a marker no test writes when it cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Writes the bytes as the whole file; false when they could not all be written.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs `program` with `command` (this test program again, for one row, behind whatever sets up its
// file systems or user), the folder of the file systems in VEDHOLT_FILE_SYSTEMS; the row passes when
// the child's output holds `passed`, and is skipped when the child never started testing (the file
// systems or the user could not be made). For QTest functions: it verifies and skips as they do.
inline void runRowApart(
    const QString &program, const QStringList &command, const QString &folder, const QString &passed)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEDHOLT_FILE_SYSTEMS"), folder);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, command);
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    if (!output.contains(QStringLiteral("Start testing")))
        QSKIP(
            qPrintable(QStringLiteral("the file system or the user could not be made: ") + output.trimmed()));
    QVERIFY2(child.exitCode() == 0 && output.contains(passed), qPrintable(output));
}

} // namespace vedholt::testing
