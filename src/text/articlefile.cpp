// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/articlefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace vedholt::text {

namespace {

// Bytes 0x80..0x9F of Windows-1252; the rest of the code page equals Latin-1. The unassigned 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D map to the control characters of the same number.
constexpr char16_t windows1252High[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

// Every break, CR LF, CR or LF, as CR LF; nothing else changes.
QString withCrLfBreaks(const QString &text)
{
    qsizetype bare = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            ++bare;
        else if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            ++bare;
    }
    if (bare == 0)
        return text;
    QString result;
    result.reserve(text.size() + bare);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            result += u"\r\n";
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            result += u"\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QString FromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(windows1252High[b - 0x80]) : QChar(static_cast<char16_t>(b));
    }
    return text;
}

ArticleReading DecodeArticle(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return { std::nullopt, u"Filen er ikke en tekstfil (den indeholder NUL-tegn)"_s };
    QByteArrayView body(bytes);
    const bool bom = body.startsWith("\xEF\xBB\xBF");
    if (bom)
        body = body.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError())
        text = FromWindows1252(bytes);
    return { withCrLfBreaks(text), {} };
}

QByteArray EncodeArticle(const QString &text)
{
    return text.toUtf8();
}

ArticleReading ReadArticleFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return { std::nullopt, u"Navnet er en mappe"_s };
    if (!info.exists())
        return { std::nullopt, u"Filen findes ikke"_s };
    if (info.size() > MaxArticleFileSize)
        return { std::nullopt, u"Filen er større end 64 MB"_s };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { std::nullopt, file.errorString() };
    // read one byte more than allowed, in case the file grew after it was measured
    const QByteArray bytes = file.read(MaxArticleFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return { std::nullopt, file.errorString() };
    if (bytes.size() > MaxArticleFileSize)
        return { std::nullopt, u"Filen er større end 64 MB"_s };
    return DecodeArticle(bytes);
}

std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).isDir())
        return u"Navnet er en mappe"_s;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString OpenFailureMessage(const QString &path, const QString &reason)
{
    return u"Filen \"%1\" kunne ikke åbnes: %2."_s.arg(QDir::toNativeSeparators(path), reason);
}

QString SaveFailureMessage(const QString &path, const QString &reason)
{
    return u"Artiklen kunne ikke gemmes i \"%1\": %2."_s.arg(QDir::toNativeSeparators(path), reason);
}

} // namespace vedholt::text
