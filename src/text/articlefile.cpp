// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/articlefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <QtAlgorithms>

#include <cstring>

#include <sys/stat.h>

#if defined(__SSE2__) && !defined(VEDHOLT_NO_SIMD)
#include <emmintrin.h>
#endif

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

// The bytes that are NUL, CR or LF in one block of Width bytes, as masks of Bits bits a byte, byte k's
// mark being the top bit of its Bits.
struct BlockMarks
{
    quint64 nul, cr, lf;
};

// One pass over the bytes a block at a time and without branches: every LF must have a CR just before
// it and every CR an LF just after it, in the same block or across the edge to the next. In UTF-8 and in
// Windows-1252 alike NUL, CR and LF are the bytes 0, 13 and 10 and stand for nothing else.
template <int Width, int Bits, typename Marks> ByteScan scanBlocks(QByteArrayView bytes, Marks marks)
{
    constexpr int lastByte = Bits * (Width - 1);
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    quint64 nul = 0, bare = 0, previousCr = 0, previousLf = 0;
    qsizetype i = 0;
    for (; i + Width <= size; i += Width) {
        const BlockMarks block = marks(data + i);
        nul |= block.nul;
        // an LF without a CR before it, and a CR of the block before without an LF after it
        bare |= block.lf & ~((block.cr << Bits) | (previousCr >> lastByte));
        bare |= previousCr & ~((previousLf >> Bits) | (block.lf << lastByte));
        previousCr = block.cr;
        previousLf = block.lf;
    }
    // the last block's CRs, the one at its end followed by the first byte after it
    const quint64 lfAfter = i < size && data[i] == '\n' ? quint64(1) << (Bits - 1) : 0;
    bare |= previousCr & ~((previousLf >> Bits) | (lfAfter << lastByte));
    ByteScan scan { nul != 0, bare != 0 };
    for (; i < size; ++i) {
        scan.nul = scan.nul || data[i] == '\0';
        scan.bareBreak = scan.bareBreak || (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'))
            || (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'));
    }
    return scan;
}

ByteScan scanBytes(QByteArrayView bytes)
{
#if defined(__SSE2__) && !defined(VEDHOLT_NO_SIMD)
    // sixty-four bytes at a time, one bit a byte, from four loads of sixteen
    return scanBlocks<64, 1>(bytes, [](const char *block) {
        __m128i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * k));
        const auto marks = [&v](char byte) {
            const __m128i b = _mm_set1_epi8(byte);
            quint64 mask = 0;
            for (int k = 0; k < 4; ++k)
                mask |= static_cast<quint64>(static_cast<quint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], b))))
                    << (16 * k);
            return mask;
        };
        return BlockMarks { marks('\0'), marks('\r'), marks('\n') };
    });
#else
    // eight bytes at a time in a word, the top bit of each byte marking it
    return scanBlocks<8, 8>(bytes, [](const char *block) {
        constexpr quint64 ones = 0x0101010101010101ULL;
        constexpr quint64 lows = 0x7F7F7F7F7F7F7F7FULL;
        quint64 word;
        std::memcpy(&word, block, sizeof word);
        const auto marks = [word](unsigned char byte) {
            const quint64 x = word ^ (ones * byte);
            return ~(((x & lows) + lows) | x | lows);
        };
        return BlockMarks { marks(0), marks('\r'), marks('\n') };
    });
#endif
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

namespace {

// Text saved as "Unicode" by some editors: UTF-16 behind its byte order mark. Its bytes hold NUL for
// every ASCII character, so the rule against NUL applies to its characters instead.
std::optional<ArticleReading> decodeUtf16(const QByteArray &bytes)
{
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF"))
        return std::nullopt;
    const QByteArrayView body = QByteArrayView(bytes).sliced(2);
    // only the first byte order mark is dropped: a second one is a character of the text
    QString text = QStringDecoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
                       .decode(body.first(body.size() & ~qsizetype(1)));
    // a last byte alone is a character cut off
    if (body.size() % 2)
        text += QChar::ReplacementCharacter;
    // a half of a pair without its other half is no character: it could not be saved as UTF-8
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    if (text.contains(QChar(0)))
        return ArticleReading { std::nullopt, u"Filen er ikke en tekstfil (den indeholder NUL-tegn)"_s };
    return ArticleReading { withCrLfBreaks(text), {} };
}

} // namespace

ArticleReading DecodeArticle(const QByteArray &bytes)
{
    if (auto utf16 = decodeUtf16(bytes))
        return *utf16;
    const ByteScan scan = scanBytes(bytes);
    if (scan.nul)
        return { std::nullopt, u"Filen er ikke en tekstfil (den indeholder NUL-tegn)"_s };
    QByteArrayView body(bytes);
    constexpr QByteArrayView bom = "\xEF\xBB\xBF";
    if (body.startsWith(bom))
        body = body.sliced(bom.size());
    // Only the first BOM is dropped: a second one is a character of the text, which the decoder must not
    // take for a BOM of its own. Bytes that are no UTF-8 decode with replacement characters; only then
    // are they checked in full.
    QString text = body.startsWith(bom) ? QStringDecoder(QStringDecoder::Utf8,
                       QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
                                              .decode(body)
                                        : QString::fromUtf8(body);
    if (text.contains(QChar::ReplacementCharacter) && !QUtf8StringView(body).isValidUtf8())
        text = FromWindows1252(bytes);
    return { scan.bareBreak ? withCrLfBreaks(text) : text, {} };
}

QByteArray EncodeArticle(const QString &text)
{
    return text.toUtf8();
}

bool IsRegularFile(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

ArticleReading ReadArticleFile(const QString &path)
{
    const FileReading reading = ReadFileBytes(path, MaxArticleFileSize);
    if (reading.tooLarge)
        return { std::nullopt, u"Filen er større end 64 MB"_s };
    if (!reading.bytes)
        return { std::nullopt, reading.reason };
    return DecodeArticle(*reading.bytes);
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
