// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace vedholt::article {

// The article as an HTML fragment, one output line per article line, each ending in CR LF.
// A line that is exactly "<pre>" or "</pre>" opens or closes a preformatted block and is written as it
// is; every other line has each "♦" and "♥" wrapped in a red span and, outside a block, "<br>" added.
// Nothing else is escaped, so markup typed by the author passes through. An empty article gives "".
QString BuildHtmlFragment(QStringView articleText);

} // namespace vedholt::article
