// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/fileaccess.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vedholt::text {

// The largest file "Åbn" reads: an article is a few hundred kilobytes, this is a safe margin.
inline constexpr qint64 MaxArticleFileSize = 64LL * 1024 * 1024;

// What reading a file gave: the article's text, or the reason it could not be read.
struct ArticleReading
{
    std::optional<QString> text;
    QString reason;
};

// The text of a file's bytes as the editor holds it: UTF-16 (little or big end first) behind its byte
// order mark; else UTF-8 (a leading BOM dropped) when the bytes are valid UTF-8, otherwise
// Windows-1252. Every line break, CR LF, a lone CR or a lone LF, becomes CR LF; a text that ends
// without a break still does. Bytes holding NUL are no text and are refused, as is UTF-16 holding the
// character NUL.
ArticleReading DecodeArticle(const QByteArray &bytes);

// Windows-1252 to text; the five bytes the code page leaves unassigned stand for themselves.
QString FromWindows1252(const QByteArray &bytes);

// The bytes "Gem" writes: the text exactly as the editor holds it, UTF-8 without BOM.
QByteArray EncodeArticle(const QString &text);

// Whether the path names a regular file: a device or a named pipe has no size to measure and may
// never end, or block the reader until something writes to it.
bool IsRegularFile(const QString &path);

// Reads and decodes the file; a file that is missing, unreadable, a folder, no regular file or larger
// than MaxArticleFileSize gives a reason instead of a text.
ArticleReading ReadArticleFile(const QString &path);

// The Danish message for a file that could not be opened or saved: it names the file and the reason.
QString OpenFailureMessage(const QString &path, const QString &reason);
QString SaveFailureMessage(const QString &path, const QString &reason);

} // namespace vedholt::text
