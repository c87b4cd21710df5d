// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "article/blockprint.h"

#include "analysis/doubledummy.h"
#include "analysis/leads.h"
#include "analysis/playvalues.h"
#include "analysis/protocol.h"
#include "deal/dealdocument.h"
#include "deal/diagramblock.h"
#include "deal/playblock.h"
#include "deal/position.h"

#include <QCoreApplication>

namespace vedholt::article {

namespace {

// The reason returned whenever a block cannot be worded anew from a stored answer, translated in
// the article's context.
QString noAnswer()
{
    return QCoreApplication::translate(
        "vedholt::article", "Blokken husker ingen beregning at skrive den ud fra");
}

// Yields the stored protocol answer only when it reads and holds the alternative Kind. An empty
// answer, an unreadable one, or one of another kind all give nothing, and the caller then reports
// noAnswer().
template <typename Kind> std::optional<Kind> answerOf(const BlockSource &source)
{
    if (source.answer.isEmpty())
        return std::nullopt;
    std::optional<analysis::Answer> answer = analysis::ReadAnswer(source.answer);
    if (!answer || !std::holds_alternative<Kind>(*answer))
        return std::nullopt;
    return std::get<Kind>(*answer);
}

deal::PlayValues valuesOfPlay(const std::optional<analysis::PlayValues> &answer)
{
    // Without a play-values answer the play still prints, from default-constructed values, so a
    // Play block never fails for lack of an answer.
    return answer ? analysis::ValuesByCard(*answer) : deal::PlayValues {};
}

PrintedBlock fromTold(const deal::PlayTextBlock &told)
{
    // A problem wins over lines: when told carries one, the result holds no lines even if its
    // block has some.
    if (!told.problem.isEmpty())
        return { {}, told.problem };
    return { told.block.lines(), {} };
}

} // namespace

QString TextInPlaceOf(const LiveBlock &block, const QStringList &lines)
{
    QString text = JoinedLines(lines);
    // JoinedLines ends every line with LF, so {"a","b"} gives "a\nb\n". The final break is chopped
    // when the replaced block ended without one, giving "a\nb".
    if (!block.printed.endsWith(u'\n'))
        text.chop(1);
    return text;
}

bool PrintedFromDealAlone(BlockKind kind)
{
    // Only these two cases of PrintBlock read no answer from the source.
    return kind == BlockKind::Diagram || kind == BlockKind::EndPosition;
}

PrintedBlock PrintBlock(const BlockSource &source, deal::Language language, deal::Language readIn)
{
    const deal::DealFields &fields = source.deal.fields();
    switch (source.kind) {
    case BlockKind::Diagram:
        return {
            deal::BuildDiagramBlock(source.deal.printed(language), source.deal.shown(), language).lines(), {}
        };
    case BlockKind::DoubleDummy:
        // DoubleDummy, Leads and EndPositionBest refuse without a matching answer. Play and
        // EndPosition print without one.
        if (const auto result = answerOf<analysis::DoubleDummy>(source))
            return { analysis::DoubleDummyBlock(
                         result->table, analysis::ParLine(result->par, language), language),
                {} };
        return { {}, noAnswer() };
    case BlockKind::Leads:
        if (const auto result = answerOf<analysis::LeadResult>(source))
            return { analysis::LeadBlock(*result, analysis::TypedLead(fields.lead), language), {} };
        return { {}, noAnswer() };
    case BlockKind::Play:
        // The fields are read again in readIn's letters each time, rather than taken from the deal
        // already read.
        return fromTold(deal::DealPlayBlock(deal::ReadDealFields(fields, readIn),
            valuesOfPlay(answerOf<analysis::PlayValues>(source)), language));
    case BlockKind::EndPosition:
        return fromTold(deal::DealPositionBlock(
            deal::ReadDealFields(fields, readIn), source.trick, source.deal.shown(), {}, language));
    case BlockKind::EndPositionBest: {
        const auto values = answerOf<analysis::PositionValues>(source);
        if (!values)
            return { {}, noAnswer() };
        return fromTold(deal::DealPositionBlock(deal::ReadDealFields(fields, readIn), source.trick,
            source.deal.shown(), values->bestCards(), language));
    }
    // Results blocks are not printed from their source and get the same reason as a missing
    // answer.
    case BlockKind::Results:
        break;
    }
    return { {}, noAnswer() };
}

} // namespace vedholt::article
