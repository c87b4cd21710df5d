// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the page view tells a screen reader when a new page replaces the one it shows.

#include <QString>

namespace vedholt::ui::detail {

// The part of a text that changed: at position, removed gave way to inserted; the characters before
// and after it are the same in both texts.
struct TextChange
{
    qsizetype position = 0;
    QString removed;
    QString inserted;
};

// From the first character that differs to the last, compared at memory speed from either end.
TextChange ChangeBetween(const QString &before, const QString &after);

} // namespace vedholt::ui::detail
