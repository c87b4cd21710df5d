// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace vedholt::article {

// The red of hearts and diamonds in the fragment, and in what shows the same suits beside it in the
// editor: the tables under the deal and the deal's picture. (The web page has a darker one of its own.)
inline constexpr QStringView FragmentRed = u"#ff0000";

// The article as an HTML fragment, one output line per article line, each ending in CR LF.
// A line that is exactly "<pre>" or "</pre>" opens or closes a preformatted block and is written as it
// is; every other line has each "♦" and "♥" wrapped in a red span and, outside a block, "<br>" added.
// Nothing else is escaped, so markup typed by the author passes through. An empty article gives "".
QString BuildHtmlFragment(QStringView articleText);

} // namespace vedholt::article
