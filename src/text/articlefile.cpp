// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/articlefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <QtAlgorithms>

#include <cstring>

using namespace Qt::StringLiterals;

namespace vedholt::text {

namespace {

// Bytes 0x80..0x9F of Windows-1252; the rest of the code page equals Latin-1. The unassigned 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D map to the control characters of the same number.
constexpr char16_t windows1252High[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

struct ByteScan
{
    bool nul = false;
    // a break other than CR LF: a lone CR or a lone LF
    bool bareBreak = false;
};

// One pass over the bytes, eight at a time and without branches: the bytes that are NUL, CR or LF are
// marked in masks, and every LF must have a CR just before it and every CR an LF just after it, in the
// same word or across the boundary to the next. In UTF-8 and in Windows-1252 alike NUL, CR and LF are
// the bytes 0, 13 and 10 and stand for nothing else.
ByteScan scanBytes(QByteArrayView bytes)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 lows = 0x7F7F7F7F7F7F7F7FULL;
    // the top bit of every byte of the word that equals byte, and no other bit
    const auto marks = [](quint64 word, unsigned char byte) {
        const quint64 x = word ^ (ones * byte);
        return ~(((x & lows) + lows) | x | lows);
    };
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    quint64 nul = 0, bare = 0, previousCr = 0, previousLf = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        const quint64 cr = marks(word, '\r');
        const quint64 lf = marks(word, '\n');
        nul |= marks(word, 0);
        // an LF without a CR before it, and a CR of the word before without an LF after it
        bare |= lf & ~((cr << 8) | (previousCr >> 56));
        bare |= previousCr & ~((previousLf >> 8) | (lf << 56));
        previousCr = cr;
        previousLf = lf;
    }
    // the last word's CRs, the one at its end followed by the first byte after it
    const quint64 lfAfter = i < size && data[i] == '\n' ? 0x80 : 0;
    bare |= previousCr & ~((previousLf >> 8) | (lfAfter << 56));
    ByteScan scan { nul != 0, bare != 0 };
    for (; i < size; ++i) {
        scan.nul = scan.nul || data[i] == '\0';
        scan.bareBreak = scan.bareBreak || (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'))
            || (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'));
    }
    return scan;
}

// Every break, CR LF, CR or LF, as CR LF; nothing else changes.
QString withCrLfBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 32);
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
    const ByteScan scan = scanBytes(bytes);
    if (scan.nul)
        return { std::nullopt, u"Filen er ikke en tekstfil (den indeholder NUL-tegn)"_s };
    QByteArrayView body(bytes);
    constexpr QByteArrayView bom = "\xEF\xBB\xBF";
    if (body.startsWith(bom))
        body = body.sliced(bom.size());
    // Only the first BOM is dropped: a second one is a character of the text, which the decoder must
    // not take for a BOM of its own.
    QString text = body.startsWith(bom) ? QStringDecoder(QStringDecoder::Utf8,
                       QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
                                              .decode(body)
                                        : QString::fromUtf8(body);
    // invalid UTF-8 shows as replacement characters; only then are the bytes checked in full
    if (text.contains(QChar::ReplacementCharacter) && !QUtf8StringView(body).isValidUtf8())
        text = FromWindows1252(bytes);
    return { scan.bareBreak ? withCrLfBreaks(text) : text, {} };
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
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return { std::nullopt, file.errorString() };
    // the file may have grown after it was measured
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
