// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/auction.h"
#include "deal/cardplay.h"
#include "deal/deal.h"
#include "formats/formreading.h"

#include <QString>
#include <QStringView>

namespace vedholt::formats {

// A hand viewer's web address: the whole text, blanks around it aside, is one http or https address
// with a query, on one line; blanks within it are read as the "%20" a browser would send. Its mark is a query
// that holds a play record string in "lin" (percent-decoded and read as that form) or at least two of the
// hands "n", "e", "s", "w"; any other address is not this form. Each hand is suit letters followed by their
// ranks ("sakqhjt9d8765c432"), an empty one unknown; "d" is the dealer (n, e, s, w), "v" the vulnerability by
// its first letter (n NS, e EW, b both, anything else none), "b" the board, "nn", "en", "sn", "wn" the names.
// Values are percent-decoded, "+" being a blank; a "%" that starts no escape stays as it is.
FormReading ReadHandViewerAddress(QStringView text);

// The query that shows the deal: "?n=...&e=...&s=...&w=...&d=...&v=...&b=...&nn=...", every hand
// (an unknown one empty) and otherwise only the parts the deal gives, names percent-encoded. The web address
// is a base address followed by it.
QString HandViewerQuery(const deal::Deal &deal);

// The query's "&a=" auction and "&p=" play; empty when there is nothing to write.
QString HandViewerPlayQuery(const deal::Play &play);

// A hand viewer's auction parameter ("1cp1hp2np3nppp", explanations in parentheses dropped) and
// its play parameter's first card ("h3").
std::optional<QString> HandViewerAuction(QStringView value);
std::optional<QString> HandViewerLead(QStringView value);
// The play parameter's cards in playing order, two letters each ("sqs2h3d4"), up to the first pair
// that is no card; nothing when it starts with none.
std::optional<deal::CardPlay> HandViewerCardPlay(QStringView value);

} // namespace vedholt::formats
