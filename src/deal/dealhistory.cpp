// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealhistory.h"

namespace vedholt::deal {

namespace {

// Moves the last deal of `from` into the fields, keeping current on `to`; the two lists never hold
// more than Limit deals together, as every deal on them came from one recorded step.
std::optional<DealState> exchange(
    std::deque<DealState> &from, std::deque<DealState> &to, const DealState &current)
{
    if (from.empty())
        return std::nullopt;
    DealState deal = std::move(from.back());
    from.pop_back();
    to.push_back(current);
    return deal;
}

} // namespace

void DealHistory::record(const DealState &before, const DealState &after)
{
    if (before == after)
        return;
    m_forward.clear();
    m_back.push_back(before);
    while (m_back.size() > std::size_t { Limit })
        m_back.pop_front();
}

std::optional<DealState> DealHistory::takeBack(const DealState &current)
{
    return exchange(m_back, m_forward, current);
}

std::optional<DealState> DealHistory::redo(const DealState &current)
{
    return exchange(m_forward, m_back, current);
}

} // namespace vedholt::deal
