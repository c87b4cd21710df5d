// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/json.h"

using namespace Qt::StringLiterals;

namespace vedholt::cli::json {

QString String(QStringView text)
{
    QString quoted;
    // Two more for the quotes; escapes grow it further.
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            quoted += u"\\u%1"_s.arg(static_cast<int>(c.unicode()), 4, 16, QChar(u'0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

QString Number(std::optional<int> number)
{
    return number ? QString::number(*number) : Null();
}

QString Array(const QStringList &values)
{
    return u'[' + values.join(u", "_s) + u']';
}

QString Object(const QList<Member> &members)
{
    QStringList parts;
    parts.reserve(members.size());
    // Names are quoted here but values are appended as given, so each value must already be JSON
    // text.
    for (const auto &[name, value] : members)
        parts << String(name) + u": "_s + value;
    return u'{' + parts.join(u", "_s) + u'}';
}

} // namespace vedholt::cli::json
