// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The reading steps of ConvertCardDistribution, one layout at a time, for the tests to reach the raw
// holdings before normalisation.

#include "handimport/conversion.h"

#include <limits>

namespace vedholt::handimport {

// The lines trimmed at both ends (characters up to U+0020), blank ones left out, in order; at most
// `atMost` of them, since a caller that tells counts up to n apart needs no more than n + 1.
QStringList KeptLines(const QStringList &lines, qsizetype atMost = std::numeric_limits<qsizetype>::max());

// A diagram line with its column gaps marked: a tab or two blanks become ";", runs of ";" shrink to
// one and every blank goes. A ";" that only a blank kept apart from the next one stays doubled
// ("a\t \tb" gives "a;;b"): the gaps are merged before the lone blanks between them are dropped.
QString CleanDiagramLine(QStringView line);

// The raw holdings of a Diagram layout, each ";" followed by its cards, from exactly 12 kept lines;
// nothing for any other number.
std::optional<Holdings> DiagramRawHoldings(const QStringList &keptLines);

// The raw holdings of a whole deal in a line-order layout, from 12 or 16 kept lines; nothing for any
// other number. The 12-line form is the same for both orders.
std::optional<Holdings> LineOrderRawHoldings(const QStringList &keptLines, InputLayout layout);

// The first 16 suit runs of a BBO text, each a suit symbol followed by the ranks listed under it,
// in text order. Later runs are never used, so they are not collected.
QStringList BboRuns(QStringView wholeText);

// The raw holdings the runs give by their place (South, West, North, East, each clubs to spades);
// nothing with fewer than 16 runs.
std::optional<Holdings> BboRawHoldings(const QStringList &runs);

} // namespace vedholt::handimport
