// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/gamefile.h"

#include "deal/dealervulnerability.h"
#include "deal/foreigndeal.h"
#include "text/linelist.h"
#include "text/strings.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

struct GameTags
{
    bool deal = false;
    QString board, dealer, vulnerable, contract;
};

// [Name "value"] at the start of a line; the name is empty for any other line.
void readTag(QStringView line, QStringView &name, QStringView &value)
{
    name = {};
    const QStringView trimmed = text::TrimmedView(line);
    if (!trimmed.startsWith(u'[') || !trimmed.endsWith(u"\"]"))
        return;
    const qsizetype quote = trimmed.indexOf(u'"');
    if (quote < 0 || quote + 2 > trimmed.size() - 1)
        return;
    name = text::TrimmedView(trimmed.sliced(1, quote - 1));
    value = text::TrimmedView(trimmed.sliced(quote + 1, trimmed.size() - quote - 3));
}

QString dealerVulnerabilityOf(const GameTags &game, int board)
{
    static const QString seats[] = { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s };
    static const QString vulnerable[] = { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s };
    const QString cycle = DealerVulnerability(board).value_or(QString());
    QString dealer = cycle.section(u'/', 0, 0);
    QString word = cycle.section(u'/', 1);
    const qsizetype seat
        = game.dealer.isEmpty() ? -1 : QStringView(u"NESW").indexOf(game.dealer.front().toUpper());
    if (seat >= 0)
        dealer = seats[seat];
    const QString upper = game.vulnerable.toUpper();
    if (upper == u"NONE" || upper == u"LOVE" || upper == u"-")
        word = vulnerable[0];
    else if (upper == u"NS")
        word = vulnerable[1];
    else if (upper == u"EW")
        word = vulnerable[2];
    else if (upper == u"ALL" || upper == u"BOTH")
        word = vulnerable[3];
    return dealer + u'/' + word;
}

} // namespace

QString GameFileText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QList<BoardSummary> BoardsInFile(QStringView text)
{
    QList<BoardSummary> boards;
    if (!text.contains(u"[Deal \""))
        return boards;
    GameTags game;
    const auto endGame = [&] {
        const auto board = game.deal ? text::TryStrToInt(game.board) : std::nullopt;
        if (game.deal && board)
            boards.append({ *board, dealerVulnerabilityOf(game, *board),
                game.contract == u"?" ? QString() : game.contract });
        game = {};
    };
    text::LineReader reader(text);
    QStringView line;
    while (reader.next(line)) {
        if (text::TrimmedView(line).isEmpty()) {
            endGame();
            continue;
        }
        QStringView name, value;
        readTag(line, name, value);
        if (name == u"Deal")
            game.deal = !value.isEmpty() && value != u"?";
        else if (name == u"Board")
            game.board = value.toString();
        else if (name == u"Dealer")
            game.dealer = value.toString();
        else if (name == u"Vulnerable")
            game.vulnerable = value.toString();
        else if (name == u"Contract")
            game.contract = value.toString();
    }
    endGame();
    return boards;
}

QString BoardCaption(const BoardSummary &summary)
{
    QString caption = u"Spil %1   %2"_s.arg(summary.board).arg(summary.dealerVulnerability);
    if (!summary.contract.isEmpty())
        caption += u"   "_s + summary.contract;
    return caption;
}

} // namespace vedholt::deal
