// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/pbndocument.h"

#include "deal/dealcheck.h"
#include "formats/dealforms.h"
#include "formats/dealstring.h"
#include "formats/pbn.h"
#include "text/strings.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::formats {

using namespace vedholt::deal;

namespace {

using Kind = PbnElement::Kind;

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// A tag's value as ReadPbn takes it: blanks around it dropped, and when it holds \" or \\, every
// backslash taking the character after it as it is.
QString tagValueText(QStringView raw)
{
    const QStringView trimmed = text::TrimmedView(raw);
    bool escaped = false;
    for (qsizetype i = 0; i + 1 < trimmed.size(); ++i) {
        if (trimmed[i] == u'\\') {
            if (trimmed[i + 1] == u'"' || trimmed[i + 1] == u'\\') {
                escaped = true;
                break;
            }
        }
    }
    if (!escaped)
        return trimmed.toString();
    QString value;
    for (qsizetype i = 0; i < trimmed.size(); ++i)
        value += (trimmed[i] == u'\\' && i + 1 < trimmed.size()) ? trimmed[++i] : trimmed[i];
    return value;
}

// Every line break, CR LF, a lone CR or a lone LF, as `lineBreak`.
QString withBreaks(QStringView text, QStringView lineBreak)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i])) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += lineBreak;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool isVersionOrExportLine(QStringView directive)
{
    const QStringView words = text::TrimmedView(directive.sliced(1));
    return words.startsWith(u"PBN", Qt::CaseInsensitive) || words.compare(u"EXPORT", Qt::CaseInsensitive) == 0
        || words.compare(u"IMPORT", Qt::CaseInsensitive) == 0;
}

// The document is written as UTF-8 whatever the text it came from said.
QString directiveToKeep(QStringView directive)
{
    if (directive.startsWith(u"%Content-type:", Qt::CaseInsensitive))
        return u"%Content-type: text/x-pbn; charset=UTF-8"_s;
    return directive.toString();
}

// Reads a text once, character by character, into games; splits them where ReadPbn's reading does.
class DocumentReader
{
public:
    explicit DocumentReader(QStringView text)
        : m_text(text)
    { }

    PbnDocumentReading read()
    {
        bool lineHasContent = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (isLineBreak(c)) {
                if (!lineHasContent && m_tags.any)
                    finishGame();
                m_at += (c == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n') ? 2 : 1;
                lineHasContent = false;
                m_lineHasElement = false;
                continue;
            }
            if (c.isSpace()) {
                ++m_at;
                continue;
            }
            const bool lineStart = !lineHasContent;
            lineHasContent = true;
            if (c == u'%' && lineStart) {
                readDirective();
            } else if (c == u'{') {
                if (!readCommentary())
                    return { std::nullopt,
                        QCoreApplication::translate("PbnDocument",
                            "Kommentaren, der begynder i linje %1, slutter ikke med }, så resten af "
                            "dokumentet ville gå tabt.")
                            .arg(lineOf(m_at)) };
            } else if (c == u'[') {
                readTag();
            } else {
                readLine();
            }
        }
        if (!m_game.elements.isEmpty())
            finishGame();
        if (!m_sawTag && !m_sawVersion)
            return { std::nullopt,
                QCoreApplication::translate("PbnDocument",
                    "Teksten er ikke et PBN-dokument: den har intet tag som [Board \"1\"] og begynder "
                    "ikke med \"% PBN\".") };
        return { std::move(m_document), {} };
    }

private:
    qsizetype lineEnd() const
    {
        qsizetype end = m_at;
        while (end < m_text.size() && !isLineBreak(m_text[end]))
            ++end;
        return end;
    }

    qsizetype lineOf(qsizetype at) const
    {
        qsizetype line = 1;
        for (qsizetype i = 0; i < at; ++i) {
            if (m_text[i] == u'\n'
                || (m_text[i] == u'\r' && (i + 1 >= m_text.size() || m_text[i + 1] != u'\n')))
                ++line;
        }
        return line;
    }

    // The rest of the line from here, blanks at its end dropped.
    QString restOfLine()
    {
        const qsizetype end = lineEnd();
        const QString rest = m_text.sliced(m_at, end - m_at).trimmed().toString();
        m_at = end;
        return rest;
    }

    void add(Kind kind, QString name, QString text)
    {
        const bool sameLine = m_lineHasElement && !m_game.elements.isEmpty();
        m_game.elements.append({ kind, std::move(name), std::move(text), sameLine });
        m_lineHasElement = true;
    }

    // A "%" line; those before anything else are the document's own.
    void readDirective()
    {
        QString directive = restOfLine();
        if (m_document.games.isEmpty() && m_game.elements.isEmpty()) {
            if (isVersionOrExportLine(directive)) {
                m_sawVersion = m_sawVersion
                    || text::TrimmedView(QStringView(directive).sliced(1))
                           .startsWith(u"PBN", Qt::CaseInsensitive);
                return;
            }
            m_document.directives << directiveToKeep(directive);
            return;
        }
        add(Kind::Directive, {}, std::move(directive));
    }

    // A comment up to the first "}" not escaped by a backslash; false when there is none.
    bool readCommentary()
    {
        qsizetype at = m_at + 1;
        while (at < m_text.size() && m_text[at] != u'}')
            at += m_text[at] == u'\\' ? 2 : 1;
        if (at >= m_text.size())
            return false;
        add(Kind::Commentary, {}, withBreaks(m_text.sliced(m_at + 1, at - m_at - 1), u"\n"));
        m_at = at + 1;
        return true;
    }

    // A tag pair as ReadPbn reads one; anything else from the "[" on is a line as it stands.
    void readTag()
    {
        const std::optional<PbnTagPair> pair = ReadPbnTagPair(m_text, m_at);
        if (!pair) {
            add(Kind::Line, {}, restOfLine());
            return;
        }
        // Once a game has its deal, its Event or Board tag again begins another game, as files
        // written without empty lines between the games need.
        const bool event = pair->name == u"Event", board = pair->name == u"Board";
        if (((event && m_tags.event) || (board && m_tags.board)) && m_tags.deal.value_or(false))
            finishGame();
        m_sawTag = true;
        m_tags.any = true;
        m_tags.event = m_tags.event || event;
        m_tags.board = m_tags.board || board;
        if (!m_tags.deal && pair->name == u"Deal") {
            const QString deal = tagValueText(pair->value);
            m_tags.deal = !deal.isEmpty() && deal != u"?" && deal != u"#";
        }
        add(Kind::Tag, pair->name.toString(), pair->value.toString());
        m_at = pair->end;
    }

    // Text outside tags and comments, up to the line's end, a comment or a tag. A "[" that begins no
    // tag, and a ";" comment, run to the line's end whatever follows, as ReadPbn reads them.
    void readLine()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !isLineBreak(m_text[m_at]) && m_text[m_at] != u'{') {
            if (m_text[m_at] == u';' || (m_text[m_at] == u'[' && !ReadPbnTagPair(m_text, m_at))) {
                m_at = lineEnd();
                break;
            }
            if (m_text[m_at] == u'[')
                break;
            ++m_at;
        }
        add(Kind::Line, {}, m_text.sliced(start, m_at - start).trimmed().toString());
    }

    void finishGame()
    {
        m_document.games.append(std::move(m_game));
        m_game = {};
        m_tags = {};
    }

    // What the game being read holds so far, kept as it is read so that no tag is looked for again.
    struct GameTags
    {
        bool any = false;
        bool event = false;
        bool board = false;
        // whether its first Deal tag gives a deal ("", "?" and "#" give none)
        std::optional<bool> deal;
    };

    QStringView m_text;
    qsizetype m_at = 0;
    PbnDocument m_document;
    PbnDocumentGame m_game;
    GameTags m_tags;
    // whether an element of the game ends on the line being read
    bool m_lineHasElement = false;
    bool m_sawTag = false;
    bool m_sawVersion = false;
};

void writeLine(QString &out, const QString &line)
{
    out += line;
    out += u"\r\n";
}

// The document's text, with the offset at which each game starts; without the commentary's texts
// ("{}" in their places) for a reader of the deals alone.
QString writeDocument(
    const PbnDocument &document, QList<qsizetype> *gameStarts = nullptr, bool commentary = true)
{
    QString out = u"% PBN 2.1\r\n% EXPORT\r\n"_s;
    for (const QString &directive : document.directives)
        writeLine(out, directive.startsWith(u'%') ? directive : QString(u'%' + directive));
    for (const PbnDocumentGame &game : document.games) {
        out += u"\r\n";
        if (gameStarts)
            gameStarts->append(out.size());
        bool first = true;
        for (const PbnElement &element : game.elements) {
            // an empty line would end the game
            if (element.kind == Kind::Line && element.text.trimmed().isEmpty())
                continue;
            if (!first)
                out += element.sameLine ? u" " : u"\r\n";
            first = false;
            switch (element.kind) {
            case Kind::Tag:
                out += u'[' + element.name + u" \"" + element.text + u"\"]";
                break;
            case Kind::Line:
                out += element.text;
                break;
            case Kind::Commentary:
                out += u'{' + (commentary ? withBreaks(element.text, u"\r\n") : QString()) + u'}';
                break;
            case Kind::Directive:
                out += element.text.startsWith(u'%') ? element.text : QString(u'%' + element.text);
                break;
            }
        }
        if (!first)
            out += u"\r\n";
    }
    return out;
}

// The deal of a game as ReadPbn reads it, for the deal page.
PbnGameDeal gameDeal(const PbnGameTags &tags, const FormReading &reading, Language language)
{
    if (!reading.deal)
        return { std::nullopt, reading.message };
    Deal deal = *reading.deal;
    ShownHands shown;
    for (const Seat seat : Seats) {
        // "..." is a hand without a card: a partial deal gives only the hands it has.
        if (deal.hand(seat) && deal.hand(seat)->cardCount() == 0)
            deal.hand(seat).reset();
        if (!deal.hand(seat))
            shown.setShown(seat, false);
    }
    if (std::none_of(deal.hands.begin(), deal.hands.end(), [](const auto &hand) { return hand.has_value(); }))
        return {};
    for (const PbnTag &tag : tags.tags) {
        if (tag.name != u"Hidden")
            continue;
        for (const QChar letter : tag.value) {
            if (const std::optional<Seat> seat = SeatByLetter(letter))
                shown.setShown(*seat, false);
        }
        break;
    }
    if (const std::optional<QString> failure = CheckDeal(deal, language))
        return { std::nullopt, *failure };
    return { DealState { DealFieldsOf(deal), shown }, {} };
}

} // namespace

std::optional<QString> PbnDocumentGame::tag(QStringView name) const
{
    for (const PbnElement &element : elements) {
        if (element.kind == Kind::Tag && element.name == name)
            return tagValueText(element.text);
    }
    return std::nullopt;
}

bool PbnDocumentGame::hasTags() const
{
    return std::any_of(elements.begin(), elements.end(),
        [](const PbnElement &element) { return element.kind == Kind::Tag; });
}

PbnDocumentReading ReadPbnDocument(QStringView text)
{
    return DocumentReader(text).read();
}

QString WritePbnDocument(const PbnDocument &document)
{
    return writeDocument(document);
}

QString CommentaryProse(QStringView commentary)
{
    static constexpr QStringView marks[] = { u"<b>", u"</b>", u"<i>", u"</i>" };
    const Vocabulary &words = Words();
    QString prose;
    prose.reserve(commentary.size());
    for (qsizetype i = 0; i < commentary.size(); ++i) {
        const QChar c = commentary[i];
        if (c == u'\\' && i + 1 < commentary.size()) {
            const QChar next = commentary[i + 1];
            const qsizetype suit = QStringView(u"SHDC").indexOf(next);
            if (suit >= 0) {
                prose += words.suit(static_cast<Suit>(suit));
                ++i;
                continue;
            }
            if (next == u'}' || next == u'\\') {
                prose += next;
                ++i;
                continue;
            }
        } else if (c == u'<') {
            const auto mark = std::find_if(std::begin(marks), std::end(marks),
                [&](QStringView m) { return commentary.sliced(i).startsWith(m, Qt::CaseInsensitive); });
            if (mark != std::end(marks)) {
                i += mark->size() - 1;
                continue;
            }
        } else if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < commentary.size() && commentary[i + 1] == u'\n')
                ++i;
            prose += u"\r\n";
            continue;
        }
        prose += c;
    }
    return prose;
}

QString ProseCommentary(QStringView prose)
{
    const Vocabulary &words = Words();
    QString commentary;
    commentary.reserve(prose.size());
    for (qsizetype i = 0; i < prose.size(); ++i) {
        const QChar c = prose[i];
        if (const std::optional<Suit> suit = words.suitOfSign(c)) {
            commentary += u'\\';
            commentary += u"SHDC"[IndexOf(*suit)];
        } else if (c == u'\\' || c == u'}') {
            commentary += u'\\';
            commentary += c;
        } else if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < prose.size() && prose[i + 1] == u'\n')
                ++i;
            commentary += u'\n';
        } else {
            commentary += c;
        }
    }
    return commentary;
}

QList<PbnGameDeal> PbnDocumentDeals(const PbnDocument &document, Language language)
{
    // The document is written once and read by ReadPbn's own reading, which resolves the "#" tags
    // from game to game; each game it visits is placed by where its first tag stands. The commentary
    // is left out: ReadPbn passes over comments, and ends them at any "}", escaped or not.
    QList<qsizetype> starts;
    const QString text = writeDocument(document, &starts, false);
    QList<PbnGameDeal> deals(document.games.size());
    QList<bool> placed(document.games.size(), false);
    VisitPbnGameDeals(
        text,
        [&](const PbnGameTags &tags, const std::optional<FormReading> &reading) {
            if (tags.tags.isEmpty())
                return;
            const auto at = reinterpret_cast<quintptr>(tags.tags.front().section.data());
            const auto first = reinterpret_cast<quintptr>(text.constData());
            if (at < first || at > first + static_cast<quintptr>(text.size()) * sizeof(QChar))
                return; // read from another text than this (a page's source undone)
            const auto offset = static_cast<qsizetype>((at - first) / sizeof(QChar));
            const qsizetype game
                = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
            if (game < 0 || placed[game])
                return;
            placed[game] = true;
            if (reading)
                deals[game] = gameDeal(tags, *reading, language);
        },
        language);
    return deals;
}

PbnGameWriting PbnGameOfDeal(const DealState &deal, bool endPosition, Language language)
{
    DealFields fields = deal.fields;
    if (endPosition) {
        fields.lead.clear();
        fields.play.reset();
    }
    const DealExport exported = ExportDeal(fields, DealForm::Pbn, QString(), language);
    if (exported.message)
        return { std::nullopt, *exported.message };
    PbnDocumentReading reading = ReadPbnDocument(exported.text);
    if (!reading.document || reading.document->games.size() != 1)
        return { std::nullopt, QString() }; // the export always writes one game
    PbnDocumentGame game = std::move(reading.document->games.front());
    QString hidden;
    for (const Seat seat : { Seat::North, Seat::East, Seat::South, Seat::West }) {
        if (!deal.shown.shows(seat))
            hidden += SeatCodes[IndexOf(seat)];
    }
    if (!hidden.isEmpty()) {
        // after the tags of the export's own set, before the sections
        qsizetype at = game.elements.size();
        for (qsizetype i = 0; i < game.elements.size(); ++i) {
            if (game.elements[i].kind == Kind::Tag && game.elements[i].name == u"Result")
                at = i + 1;
        }
        game.elements.insert(at, PbnElement { Kind::Tag, u"Hidden"_s, hidden });
    }
    return { std::move(game), {} };
}

} // namespace vedholt::formats
