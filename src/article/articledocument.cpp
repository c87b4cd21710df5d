// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/articledocument.h"

#include "article/blockprint.h"
#include "formats/codes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace vedholt::article {

namespace {

// The comment's first line must match this text exactly, the version included. A reader of another
// version, or a line with a trailing blank, leaves the file as text.
const QString commentStart = u"<!-- vedholt-blocks 1"_s;
const QString commentEnd = u"-->"_s;

// Both directions search this one table. A kind without a row is written with an empty name, which
// kindOfName then does not find, so that block is dropped on reading.
constexpr std::array<std::pair<BlockKind, const char16_t *>, 7> kindNames { {
    { BlockKind::Diagram, u"diagram" },
    { BlockKind::DoubleDummy, u"double-dummy" },
    { BlockKind::Leads, u"leads" },
    { BlockKind::Play, u"play" },
    { BlockKind::EndPosition, u"end-position" },
    { BlockKind::EndPositionBest, u"end-position-best" },
    { BlockKind::Results, u"results" },
} };

QString kindName(BlockKind kind)
{
    for (const auto &[k, name] : kindNames) {
        if (k == kind)
            return QString::fromUtf16(name);
    }
    return {};
}

std::optional<BlockKind> kindOfName(const QString &name)
{
    for (const auto &[k, text] : kindNames) {
        if (name == QStringView(text))
            return k;
    }
    return std::nullopt;
}

// The field texts go in as an array in field order from First to Last. A played card whose seat is
// known becomes the seat's code, a ':' and the card's code. Claim and contract are written only
// when set. "shown" lists the codes of the shown seats in the order of Seats.
QJsonObject dealObject(const deal::DealState &state)
{
    const deal::DealFields &fields = state.fields;
    QJsonArray texts;
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        texts.append(fields[n]);
    QJsonObject object { { u"fields"_s, texts }, { u"auction"_s, fields.auction },
        { u"lead"_s, fields.lead } };
    if (fields.play) {
        QJsonArray cards;
        for (const deal::PlayedCard &played : fields.play->cards) {
            QString code = formats::CardCode(played.card);
            if (played.seat)
                code.prepend(deal::SeatCodes[deal::IndexOf(*played.seat)] + u':');
            cards.append(code);
        }
        QJsonObject play { { u"cards"_s, cards } };
        if (fields.play->claim)
            play.insert(u"claim"_s, *fields.play->claim);
        object.insert(u"play"_s, play);
    }
    if (fields.contract)
        object.insert(u"contract"_s, formats::ContractLine(*fields.contract));
    QString shown;
    for (deal::Seat seat : deal::Seats) {
        if (state.shown.shows(seat))
            shown += deal::SeatCodes[deal::IndexOf(seat)];
    }
    object.insert(u"shown"_s, shown);
    return object;
}

// The suit is the index of the first character in SuitCodes, cast to Suit, so SuitCodes must
// follow the enum's order. The rank is the index of the second character in Ranks.
std::optional<deal::Card> cardOfCode(QStringView code)
{
    if (code.size() != 2)
        return std::nullopt;
    const qsizetype suit = deal::SuitCodes.indexOf(code[0]);
    const qsizetype rank = deal::Ranks.indexOf(code[1]);
    if (suit < 0 || rank < 0)
        return std::nullopt;
    return deal::Card { static_cast<deal::Suit>(suit), static_cast<int>(rank) };
}

// Nothing here is partial: a wrong field count, seat, card, claim or contract gives nullopt, and
// ReadColumnFile then drops the whole block. A missing auction or lead reads as an empty string.
std::optional<deal::DealState> dealOfObject(const QJsonObject &object)
{
    deal::DealState state;
    const QJsonArray texts = object.value(u"fields"_s).toArray();
    if (texts.size() != deal::DealFields::Last - deal::DealFields::First + 1)
        return std::nullopt;
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        state.fields[n] = texts[n - deal::DealFields::First].toString();
    state.fields.auction = object.value(u"auction"_s).toString();
    state.fields.lead = object.value(u"lead"_s).toString();
    if (object.contains(u"play"_s)) {
        const QJsonObject play = object.value(u"play"_s).toObject();
        deal::CardPlay cardPlay;
        for (const QJsonValue &value : play.value(u"cards"_s).toArray()) {
            const QString written = value.toString();
            QStringView code = written;
            deal::PlayedCard played;
            // A four-character code with ':' second carries a seat. Any other code is taken as a
            // bare card, and cardOfCode rejects it unless it is two characters.
            if (code.size() == 4 && code[1] == u':') {
                const qsizetype seat = deal::SeatCodes.indexOf(code[0]);
                if (seat < 0)
                    return std::nullopt;
                played.seat = static_cast<deal::Seat>(seat);
                code = code.sliced(2);
            }
            const std::optional<deal::Card> card = cardOfCode(code);
            if (!card)
                return std::nullopt;
            played.card = *card;
            cardPlay.cards << played;
        }
        if (play.contains(u"claim"_s)) {
            // The default of -1 makes a claim that is not a number fail the 0 to 13 check instead
            // of reading as 0.
            const int claim = play.value(u"claim"_s).toInt(-1);
            if (claim < 0 || claim > 13)
                return std::nullopt;
            cardPlay.claim = claim;
        }
        state.fields.play = cardPlay;
    }
    if (object.contains(u"contract"_s)) {
        state.fields.contract = formats::ReadContractLine(object.value(u"contract"_s).toString());
        if (!state.fields.contract)
            return std::nullopt;
    }
    // Each seat is shown exactly when its code appears anywhere in the string, so order and
    // repeats do not matter. A missing key falls back to the default string.
    const QString shown = object.value(u"shown"_s).toString(u"NESW"_s);
    for (deal::Seat seat : deal::Seats)
        state.shown.setShown(seat, shown.contains(deal::SeatCodes[deal::IndexOf(seat)]));
    return state;
}

// The offsets at which each line of the text starts, and the text's length after them.
QList<qsizetype> lineStarts(QStringView text)
{
    // For example, "ab\ncd\n" gives {0, 3, 6}. When the text ends with LF, the last entry equals
    // the text's size and stands for an empty line after it.
    QList<qsizetype> starts { 0 };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            starts << i + 1;
    }
    return starts;
}

qsizetype lineOf(const QList<qsizetype> &starts, qsizetype offset)
{
    return std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
}

} // namespace

// Every LF gets a CR, even one that already has a CR before it, so the input must have LF breaks
// only. The reserve allows for about one break in 16 characters.
QString CrLfText(QStringView lfText)
{
    QString text;
    text.reserve(lfText.size() + lfText.size() / 16);
    for (QChar c : lfText) {
        if (c == u'\n')
            text += u'\r';
        text += c;
    }
    return text;
}

// A CR is dropped only when an LF follows it, and lone CRs stay. For example, "a\r\r\nb" gives
// "a\r\nb".
QString LfText(QStringView crLfText)
{
    QString text;
    text.reserve(crLfText.size());
    for (qsizetype i = 0; i < crLfText.size(); ++i) {
        if (crLfText[i] == u'\r' && i + 1 < crLfText.size() && crLfText[i + 1] == u'\n')
            continue;
        text += crLfText[i];
    }
    return text;
}

Column ColumnInLanguage(const Column &column, deal::Language language)
{
    Column written = column;
    written.language = language;
    // The loop goes by index over the copy's own list, because each replacement changes the text
    // that the blocks after it are measured in. MoveBlocks shifts those blocks by the old span and
    // its new lines.
    for (qsizetype i = 0; i < written.blocks.size(); ++i) {
        LiveBlock &block = written.blocks[i];
        if (!IsIntact(block, written.text))
            continue;
        const PrintedBlock printed = PrintBlock(block.source, language, language);
        if (printed.lines.isEmpty())
            continue;
        const QString lines = TextInPlaceOf(block, printed.lines);
        const qsizetype start = block.start;
        const qsizetype length = block.length;
        written.text.replace(start, length, lines);
        MoveBlocks(written.blocks, start, length, lines);
        // The block's printed form becomes the new lines, the form it now has in the text.
        block.printed = lines;
        block.source.language = language;
    }
    return written;
}

QString WriteColumnFile(const Column &column)
{
    QJsonArray blocks;
    const QList<qsizetype> starts = lineStarts(column.text);
    for (const LiveBlock &block : column.blocks) {
        // Gone blocks, empty ones, and any running past the text's end are left out of the
        // comment.
        if (block.gone || block.length <= 0 || block.end() > column.text.size())
            continue;
        const qsizetype first = lineOf(starts, block.start);
        const qsizetype last = lineOf(starts, block.end() - 1);
        QJsonObject object { { u"line"_s, first }, { u"lines"_s, last - first + 1 },
            { u"kind"_s, kindName(block.source.kind) },
            { u"language"_s, deal::LanguageCode(block.source.language) },
            { u"deal"_s, dealObject(block.source.deal.state()) } };
        if (block.source.trick)
            object.insert(u"trick"_s, *block.source.trick);
        if (!block.source.answer.isEmpty())
            object.insert(u"answer"_s, QString::fromUtf8(block.source.answer));
        if (!block.source.results.isEmpty())
            object.insert(u"results"_s, block.source.results);
        if (!block.source.kept.isEmpty())
            object.insert(u"kept"_s, block.source.kept);
        // An edited block is read back with no printed form, so it stays as edited.
        if (!IsIntact(block, column.text))
            object.insert(u"edited"_s, true);
        blocks.append(object);
    }
    QString file = CrLfText(column.text);
    // Without blocks the file is just the text, with no comment.
    if (blocks.isEmpty())
        return file;
    // final-break records whether the text ended with LF, or was empty. This lets ReadColumnFile
    // take out the break added below.
    QJsonObject kept { { u"language"_s, deal::LanguageCode(column.language) }, { u"blocks"_s, blocks },
        { u"final-break"_s, column.text.isEmpty() || column.text.endsWith(u'\n') } };
    if (!column.pbnDirectives.isEmpty())
        kept.insert(u"pbn-directives"_s, QJsonArray::fromStringList(column.pbnDirectives));
    if (!column.pbnTail.isEmpty())
        kept.insert(u"pbn-tail"_s, column.pbnTail);
    // The comment must start on a line of its own.
    if (!file.isEmpty() && !file.endsWith(u'\n'))
        file += u"\r\n"_s;
    // Compact JSON escapes any newline inside strings, so it takes one line, and the comment is
    // exactly the three lines that ReadColumnFile looks for.
    return file + commentStart + u"\r\n"_s
        + QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)) + u"\r\n"_s + commentEnd
        + u"\r\n"_s;
}

Column ReadColumnFile(const QString &fileText)
{
    Column column;
    column.text = LfText(fileText);
    // the comment is the file's last three lines
    QString &text = column.text;
    // (each line looked for in the text before it: a search from -1 would search the whole text)
    const QStringView view(text);
    // One trailing LF is passed over, and endLine is where the last line starts. That line must be
    // exactly "-->".
    const qsizetype tail = text.endsWith(u'\n') ? text.size() - 1 : text.size();
    const qsizetype endLine = view.first(tail).lastIndexOf(u'\n') + 1;
    if (endLine < 2 || view.sliced(endLine, tail - endLine) != commentEnd)
        return column;
    const qsizetype jsonLine = view.first(endLine - 1).lastIndexOf(u'\n') + 1;
    const qsizetype startLine = jsonLine < 2 ? 0 : view.first(jsonLine - 1).lastIndexOf(u'\n') + 1;
    if (jsonLine < 1 || view.sliced(startLine, jsonLine - 1 - startLine) != commentStart)
        return column;
    QJsonParseError error;
    // The JSON is the middle line, without its LF.
    const QJsonDocument json = QJsonDocument::fromJson(
        QStringView(text).sliced(jsonLine, endLine - 1 - jsonLine).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return column;
    const QJsonObject kept = json.object();
    // A language that does not read makes the whole comment unread: the file stays all text,
    // comment lines included.
    const std::optional<deal::Language> language = deal::LanguageOfCode(kept.value(u"language"_s).toString());
    if (!language)
        return column;

    // body is the text before the comment and ends with the break written before it. For example,
    // a text "abc" is saved as "abc\r\n" plus the comment; it reads back as "abc\n" and, with
    // final-break false, as "abc".
    QString body = text.first(startLine);
    if (!kept.value(u"final-break"_s).toBool(true) && body.endsWith(u'\n'))
        body.chop(1);
    const QList<qsizetype> starts = lineStarts(body);
    QList<LiveBlock> blocks;
    for (const QJsonValue &value : kept.value(u"blocks"_s).toArray()) {
        const QJsonObject object = value.toObject();
        const qsizetype first = object.value(u"line"_s).toInteger(-1);
        const qsizetype count = object.value(u"lines"_s).toInteger(0);
        const std::optional<BlockKind> kind = kindOfName(object.value(u"kind"_s).toString());
        const std::optional<deal::Language> blockLanguage
            = deal::LanguageOfCode(object.value(u"language"_s).toString());
        const std::optional<deal::DealState> state = dealOfObject(object.value(u"deal"_s).toObject());
        // first + count may reach the number of line starts, which counts a final empty line when
        // the body ends with LF.
        if (first < 0 || count <= 0 || first + count > starts.size() || !kind || !blockLanguage || !state)
            continue;
        if (first + count == starts.size() && starts.back() == body.size())
            continue; // past the last line
        LiveBlock block;
        block.start = starts[first];
        // A block on the last line, when that line has no LF, runs to the body's end.
        block.length = (first + count < starts.size() ? starts[first + count] : body.size()) - block.start;
        block.source.kind = *kind;
        block.source.language = *blockLanguage;
        block.source.deal = *state;
        if (object.contains(u"trick"_s))
            block.source.trick = object.value(u"trick"_s).toInt();
        block.source.answer = object.value(u"answer"_s).toString().toUtf8();
        block.source.results = object.value(u"results"_s).toString();
        block.source.kept = object.value(u"kept"_s).toString();
        // Only a block that is not marked edited takes its lines from the body as its printed
        // form.
        if (!object.value(u"edited"_s).toBool())
            block.printed = body.sliced(block.start, block.length);
        blocks << block;
    }
    column.text = std::move(body);
    column.blocks = std::move(blocks);
    column.language = *language;
    // The PBN directives and tail are read only when the comment reads, and otherwise stay empty.
    for (const QJsonValue &directive : kept.value(u"pbn-directives"_s).toArray())
        column.pbnDirectives << directive.toString();
    column.pbnTail = kept.value(u"pbn-tail"_s).toString();
    return column;
}

} // namespace vedholt::article
