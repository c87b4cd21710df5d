// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/deal.h"

#include <QString>

#include <optional>

namespace vedholt::formats {

// What a reader of one form makes of a text: not that form at all (so the text is read as a deal
// copied as text), a deal, or the reason why the deal in that form cannot be used (one sentence
// without the leading "Spillet på clipboardet kan ikke bruges: ").
struct FormReading
{
    std::optional<deal::Deal> deal;
    QString message;

    bool recognised() const { return deal.has_value() || !message.isEmpty(); }
};

} // namespace vedholt::formats
