// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vedholt::formats {

// A text copied from a web page's source as the page shows it: "&quot;", "&amp;", "&lt;", "&gt;",
// "&#NN;" and "&#xNN;" become their characters. Nothing when the text holds none of them, so that a
// plain text is not copied.
std::optional<QString> WithoutHtmlEntities(QStringView text);

} // namespace vedholt::formats
