// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/bridge.h"
#include "deal/cardplay.h"

#include <QString>

#include <array>
#include <optional>

namespace vedholt::deal {

// The texts of the deal page's edit fields Edit17 .. Edit38, addressed by the number in the field's
// name: Edit17 .. Edit32 the holdings (North, West, East, South; spades to clubs), Edit33 the date,
// Edit34 the event, Edit35 and Edit36 the pairs' names, Edit37 the board number, Edit38 dealer and
// vulnerability; beside them the auction ("Melding") and the opening lead ("Udspil") as typed, and
// what a form brought that no field shows: the card play, and the contract the form names beside an
// auction that gives none. A default-made value holds 24 empty texts and neither.
struct DealFields
{
    static constexpr int First = 17;
    static constexpr int Last = 38;

    // The text of field Edit<editNumber>. A number outside First .. Last is a programming error: it
    // asserts in a debug build and throws std::out_of_range otherwise, never touching other memory.
    QString &operator[](int editNumber);
    const QString &operator[](int editNumber) const;

    QString auction;
    QString lead;
    std::optional<CardPlay> play;
    std::optional<Contract> contract;

    friend bool operator==(const DealFields &, const DealFields &) = default;

private:
    static std::size_t slot(int editNumber);

    std::array<QString, Last - First + 1> m_texts;
};

// One field's new text: the field Edit<edit>, edit being DealFields::First .. DealFields::Last.
struct FieldAssignment
{
    int edit = DealFields::First;
    QString text;

    friend bool operator==(const FieldAssignment &, const FieldAssignment &) = default;
};

} // namespace vedholt::deal
