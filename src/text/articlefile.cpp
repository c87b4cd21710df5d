// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/articlefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtAlgorithms>

#include <bit>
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

// UTF-8 decoded in the same pass that looks for NUL and for breaks other than CR LF, so that the
// bytes are read once. Nothing when the bytes are no UTF-8.
struct Utf8Reading
{
    std::optional<QString> text;
    ByteScan scan;
};

// One character of UTF-8 at p, which is before end: written to out as one or two UTF-16 units, and p
// moved past it. False for bytes that are no UTF-8: a continuation byte without its lead, a lead
// without all its continuations, a character written longer than it needs, a surrogate, or one
// beyond U+10FFFF.
[[gnu::always_inline]] inline bool decodeUtf8Character(
    const uchar *&p, const uchar *begin, const uchar *end, char16_t *&out, ByteScan &scan)
{
    const uchar b = *p;
    if (b < 0x80) {
        scan.nul = scan.nul || b == 0;
        scan.bareBreak = scan.bareBreak || (b == '\r' && (p + 1 == end || p[1] != '\n'))
            || (b == '\n' && (p == begin || p[-1] != '\r'));
        *out++ = b;
        ++p;
        return true;
    }
    const auto continuation = [](uchar c) { return (c & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF) {
        if (end - p < 2 || !continuation(p[1]))
            return false;
        *out++ = static_cast<char16_t>((b & 0x1F) << 6 | (p[1] & 0x3F));
        p += 2;
        return true;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (end - p < 3 || !continuation(p[1]) || !continuation(p[2]))
            return false;
        const char32_t c = char32_t(b & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        *out++ = static_cast<char16_t>(c);
        p += 3;
        return true;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (end - p < 4 || !continuation(p[1]) || !continuation(p[2]) || !continuation(p[3]))
            return false;
        const char32_t c = char32_t(b & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6
            | (p[3] & 0x3F);
        if (c < 0x10000 || c > 0x10FFFF)
            return false;
        *out++ = QChar::highSurrogate(c);
        *out++ = QChar::lowSurrogate(c);
        p += 4;
        return true;
    }
    return false;
}

Utf8Reading decodeUtf8(QByteArrayView bytes)
{
    Utf8Reading reading;
    // never more UTF-16 units than bytes
    QString text(bytes.size(), Qt::Uninitialized);
    const auto *const begin = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = begin + bytes.size();
    const uchar *p = begin;
    char16_t *const first = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = first;
    ByteScan &scan = reading.scan;
    // the first character alone, so that a block always has a byte before it
    if (p < end && !decodeUtf8Character(p, begin, end, out, scan))
        return reading;
    while (p < end) {
        const uchar *afterLastNonAscii = end;
#if defined(__SSE2__) && !defined(VEDHOLT_NO_SIMD)
        // ASCII sixteen bytes at a time, with the bytes before and after each, while a byte is left after
        // the block: NUL, a CR without an LF after it and an LF without a CR before it are marked.
        const __m128i zero = _mm_setzero_si128();
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        __m128i nul = zero, bare = zero;
        for (; end - p > 16; p += 16, out += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p - 1));
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1));
            // widened to UTF-16 whatever it holds; what is not ASCII is written over below
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(block, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(block, zero));
            __m128i blockNul = _mm_cmpeq_epi8(block, zero);
            __m128i blockBare
                = _mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi8(after, lf), _mm_cmpeq_epi8(block, cr)),
                    _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(block, lf)));
            const auto nonAscii = static_cast<unsigned>(_mm_movemask_epi8(block));
            if (nonAscii) {
                // the ASCII before the first byte that is not; the rest one character at a time, to the
                // block's last byte that is not ASCII
                const int ascii = std::countr_zero(nonAscii);
                const __m128i taken
                    = _mm_cmplt_epi8(_mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                        _mm_set1_epi8(static_cast<char>(ascii)));
                nul = _mm_or_si128(nul, _mm_and_si128(blockNul, taken));
                bare = _mm_or_si128(bare, _mm_and_si128(blockBare, taken));
                afterLastNonAscii = p + std::bit_width(nonAscii);
                p += ascii;
                out += ascii;
                break;
            }
            nul = _mm_or_si128(nul, blockNul);
            bare = _mm_or_si128(bare, blockBare);
        }
        scan.nul = scan.nul || _mm_movemask_epi8(nul);
        scan.bareBreak = scan.bareBreak || _mm_movemask_epi8(bare);
#endif
        do {
            if (!decodeUtf8Character(p, begin, end, out, scan))
                return reading;
        } while (p < afterLastNonAscii && p < end);
    }
    text.truncate(out - first);
    reading.text = std::move(text);
    return reading;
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
        return ArticleReading { std::nullopt,
            QCoreApplication::translate(
                "ArticleFile", "Filen er ikke en tekstfil (den indeholder NUL-tegn)") };
    return ArticleReading { withCrLfBreaks(text), {} };
}

} // namespace

ArticleReading DecodeArticle(const QByteArray &bytes)
{
    if (auto utf16 = decodeUtf16(bytes))
        return *utf16;
    QByteArrayView body(bytes);
    constexpr QByteArrayView bom = "\xEF\xBB\xBF";
    // Only the first BOM is dropped: a second one is a character of the text.
    if (body.startsWith(bom))
        body = body.sliced(bom.size());
    Utf8Reading utf8 = decodeUtf8(body);
    // Bytes that are no UTF-8 are Windows-1252, the whole file, a BOM too; the decoding stopped at the
    // first such byte, so the bytes are looked at again in full.
    const ByteScan scan = utf8.text ? utf8.scan : scanBytes(bytes);
    if (scan.nul)
        return { std::nullopt,
            QCoreApplication::translate(
                "ArticleFile", "Filen er ikke en tekstfil (den indeholder NUL-tegn)") };
    QString text = utf8.text ? std::move(*utf8.text) : FromWindows1252(bytes);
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
        return { std::nullopt, QCoreApplication::translate("ArticleFile", "Filen er større end 64 MB") };
    if (!reading.bytes)
        return { std::nullopt, reading.reason };
    return DecodeArticle(*reading.bytes);
}

QString OpenFailureMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ArticleFile", "Filen \"%1\" kunne ikke åbnes: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString SaveFailureMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ArticleFile", "Artiklen kunne ikke gemmes i \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace vedholt::text
