// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// The JSON of the commands' --json, written as the values are given. The toolkit's JSON objects sort
// their keys; ours come in the order the commands document them (who declares, then the strain, then
// the tricks), so that a reader finds them in that order. Every function gives the JSON text of one
// value; arrays and objects take the texts of their values.
namespace vedholt::cli::json {

// A string in quotes: the quote, the backslash and the control characters escaped, the rest as it is.
QString String(QStringView text);
// A whole number, or null without one.
QString Number(std::optional<int> number);
inline QString Null()
{
    return QStringLiteral("null");
}
// [a, b, c] of the values' texts.
QString Array(const QStringList &values);

// One member of an object: its name and the text of its value.
using Member = std::pair<QStringView, QString>;
// {"name": value, …} with the members in the order given.
QString Object(const QList<Member> &members);

} // namespace vedholt::cli::json
