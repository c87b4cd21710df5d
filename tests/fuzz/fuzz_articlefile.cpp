// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading an article file and keeping a draft: any bytes decode as a plain model says (UTF-16 behind
// its byte order mark, a NUL character refused; else NUL bytes refused, UTF-8 or else Windows-1252;
// every break as CR LF), a draft of any text reads back as written, and any text opens as an article
// (of ours with its blocks, or a PBN document's) whose file reads back the same.

#include "fuzzinput.h"

#include "article/pbncolumn.h"
#include "text/articlefile.h"
#include "text/drafts.h"

#include <QStringDecoder>
#include <QUtf8StringView>

using namespace vedholt;
using namespace vedholt::text;

namespace {

void checkDecoding(const QByteArray &bytes)
{
    const ArticleReading reading = DecodeArticle(bytes);
    const bool littleEndFirst = bytes.startsWith("\xFF\xFE");
    if (littleEndFirst || bytes.startsWith("\xFE\xFF")) {
        QString decoded;
        // one character at a time, as the bytes stand; a last odd byte is a character cut off
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]),
                       second = static_cast<unsigned char>(bytes[i + 1]);
            decoded
                += QChar(static_cast<char16_t>(littleEndFirst ? first | second << 8 : first << 8 | second));
        }
        if (decoded.contains(QChar(0))) {
            FUZZ_CHECK(!reading.text && !reading.reason.isEmpty());
            return;
        }
        FUZZ_CHECK(reading.text);
        // a half of a pair without its other half, and a last character cut off, read as replacement
        // characters
        QString model;
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            if (decoded[i].isHighSurrogate() && i + 1 < decoded.size() && decoded[i + 1].isLowSurrogate()) {
                model += decoded[i];
                model += decoded[++i];
            } else {
                model += decoded[i].isSurrogate() ? QChar(QChar::ReplacementCharacter) : decoded[i];
            }
        }
        if (bytes.size() % 2)
            model += QChar(QChar::ReplacementCharacter);
        FUZZ_CHECK(*reading.text == fuzz::crLfModel(model));
        return;
    }
    if (bytes.contains('\0')) {
        FUZZ_CHECK(!reading.text && !reading.reason.isEmpty());
        return;
    }
    FUZZ_CHECK(reading.text);
    const QByteArrayView body = QByteArrayView(bytes).startsWith("\xEF\xBB\xBF")
        ? QByteArrayView(bytes).sliced(3)
        : QByteArrayView(bytes);
    const QString decoded = QUtf8StringView(body).isValidUtf8() ? QStringDecoder(QStringDecoder::Utf8,
                                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
                                                                      .decode(body)
                                                                : FromWindows1252(bytes);
    FUZZ_CHECK(*reading.text == fuzz::crLfModel(decoded));
    // what "Gem" writes of it reads back the same, unless the text itself starts with a BOM character,
    // which reading drops
    if (!reading.text->startsWith(QChar(0xFEFF)))
        FUZZ_CHECK(*DecodeArticle(EncodeArticle(*reading.text)).text == *reading.text);
}

void checkDraft(const QString &text)
{
    Draft draft;
    draft.saved = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    draft.article = text;
    draft.fileName = text.left(20);
    draft.caret = static_cast<int>(text.size());
    draft.fields = { { QStringLiteral("Edit17"), text.right(10) } };
    const auto back = DecodeDraft(EncodeDraft(draft));
    FUZZ_CHECK(back);
    // U+2029, the editor's paragraph separator, is kept as CR LF; anything UTF-8 cannot carry is lost
    // alike by the encoding of the whole file. (The "x" keeps a leading U+FEFF from being taken for a
    // BOM, as it is no BOM inside the draft file.)
    const auto expected = [](const QString &written) {
        const QString value = QStringLiteral("x")
            + QString(written).replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        return QString::fromUtf8(value.toUtf8()).mid(1);
    };
    FUZZ_CHECK(back->article == expected(text));
    FUZZ_CHECK(back->fileName == expected(draft.fileName));
    FUZZ_CHECK(back->field(QStringLiteral("Edit17")) == expected(draft.fields.first().second));
    FUZZ_CHECK(back->caret == draft.caret && back->saved == draft.saved);
}

} // namespace

// Any text opens as an article, its blocks inside its text; what "Gem" writes of it opens as the same.
void checkColumn(const QString &text)
{
    const article::ColumnReading reading = article::ReadArticleOrPbn(text, deal::Language::Danish);
    if (!reading.column) {
        FUZZ_CHECK(!reading.message.isEmpty());
        return;
    }
    const article::Column &column = *reading.column;
    for (const article::LiveBlock &block : column.blocks)
        FUZZ_CHECK(block.start >= 0 && block.length > 0 && block.end() <= column.text.size());
    // As a PBN document: read back and written again, the same bytes.
    const QString pbn
        = formats::WritePbnDocument(article::PbnDocumentOfColumn(column, deal::Language::Danish));
    if (const formats::PbnDocumentReading document = formats::ReadPbnDocument(pbn); document.document) {
        const article::Column read = article::ColumnOfPbnDocument(*document.document, deal::Language::Danish);
        FUZZ_CHECK(
            formats::WritePbnDocument(article::PbnDocumentOfColumn(read, deal::Language::Danish)) == pbn);
    }
    if (column.blocks.isEmpty())
        return;
    const article::Column again = article::ReadColumnFile(article::WriteColumnFile(column));
    FUZZ_CHECK(again.text == column.text);
    FUZZ_CHECK(again.blocks.size() == column.blocks.size());
    for (qsizetype i = 0; i < again.blocks.size(); ++i) {
        FUZZ_CHECK(again.blocks[i].source == column.blocks[i].source);
        FUZZ_CHECK(again.blocks[i].start == column.blocks[i].start);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkDecoding(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    fuzz::forEachReading(data, size, checkDraft);
    fuzz::forEachReading(data, size, checkColumn);
    return 0;
}
