// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/dealfields.h"
#include "deal/shownhands.h"

#include <deque>
#include <optional>

namespace vedholt::deal {

// One deal as the deal page holds it: the texts of its fields and the hands the diagram shows.
struct DealState
{
    DealFields fields;
    ShownHands shown;

    friend bool operator==(const DealState &, const DealState &) = default;
};

// The deals the page held before the changes that replaced them at once (a paste, a deal read from
// a file, a turn, a fresh deal), so that such a change can be taken back and done again.
//
// Taking back and doing again exchange the deal as it stands with the deal kept: whatever the writer
// typed into the fields (or marked) in between is kept on the other side and comes back with the
// other command, so no typing is lost and typing is no step of its own. A step keeps a whole deal, a
// few short texts; the last Limit steps are kept, the oldest forgotten first.
class DealHistory
{
public:
    static constexpr int Limit = 100;

    // A change from before to after. One that changes nothing is no step; a new step forgets what
    // was taken back.
    void record(const DealState &before, const DealState &after);

    bool canTakeBack() const { return !m_back.empty(); }
    bool canRedo() const { return !m_forward.empty(); }

    // The deal to put on the page, which holds current now; nothing when there is none.
    std::optional<DealState> takeBack(const DealState &current);
    std::optional<DealState> redo(const DealState &current);

private:
    std::deque<DealState> m_back;
    std::deque<DealState> m_forward;
};

} // namespace vedholt::deal
