// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A session file of any text: every board is either usable, with four hands of 13 cards, or says
// why not; every result is either read, with tricks and a score that fit its contract, or says why
// not; a board's game is one that the list of the file's games holds.

#include "fuzzinput.h"

#include <algorithm>

#include "deal/score.h"
#include "formats/gamefile.h"
#include "formats/session.h"

using namespace vedholt;
using namespace vedholt::formats;

namespace {

void checkResult(const SessionResult &result, deal::Vulnerability vulnerability)
{
    if (!result.isRead())
        return;
    FUZZ_CHECK(!(result.passedOut && result.contract));
    if (result.tricks)
        FUZZ_CHECK(*result.tricks >= 0 && *result.tricks <= 13);
    if (result.passedOut)
        FUZZ_CHECK(result.scoreNorthSouth.value_or(0) == 0); // a passed-out score, when given, is 0
    if (result.artificial.isEmpty() && !result.passedOut) {
        FUZZ_CHECK(result.contract && result.tricks);
        // a file may give a score that its tricks do not make; tricks worked out from it always do
        if (result.tricksFromScore)
            FUZZ_CHECK(deal::ScoreNorthSouth(result.contract, vulnerability, *result.tricks)
                == result.scoreNorthSouth);
    }
}

void check(const QString &text)
{
    const Session session = ReadSession(text);
    const qsizetype games = BoardsInFile(text).size();
    for (const SessionBoard &board : session.boards) {
        FUZZ_CHECK(board.game >= -1 && board.game < games);
        if (board.reason.isEmpty()) {
            for (const auto &hand : board.deal.hands)
                FUZZ_CHECK(hand && hand->cardCount() == 13);
        }
        for (const SessionResult &result : board.results)
            checkResult(result, board.vulnerability());
    }
    // Another language words the reasons otherwise, and nothing else: the same boards, each with a
    // reason where the Danish reading has one.
    const Session german = ReadSession(text, deal::Language::German);
    FUZZ_CHECK(german.boards.size() == session.boards.size());
    for (qsizetype i = 0; i < std::min(german.boards.size(), session.boards.size()); ++i) {
        FUZZ_CHECK(german.boards[i].game == session.boards[i].game);
        FUZZ_CHECK(german.boards[i].reason.isEmpty() == session.boards[i].reason.isEmpty());
        FUZZ_CHECK(german.boards[i].results.size() == session.boards[i].results.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
