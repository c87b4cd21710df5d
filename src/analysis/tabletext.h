// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The pieces the double-dummy table and the lead table are laid out with; their words come from the
// vocabulary.
namespace vedholt::analysis::tabletext {

inline constexpr int HandSize = 13;

// "+2", "-1", "0"
QString SignedNumber(int n);

// The text with blanks before it to the width; a longer text whole.
QString RightAligned(const QString &text, qsizetype width);

} // namespace vedholt::analysis::tabletext
