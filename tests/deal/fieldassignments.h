// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets field assignments travel in data-driven test tables and print when a comparison fails.

#include "deal/dealfields.h"

#include <QMetaType>
#include <QTest>

namespace vedholt::deal {

inline char *toString(const FieldAssignment &assignment)
{
    return QTest::toString(QStringLiteral("Edit%1 = \"%2\"").arg(assignment.edit).arg(assignment.text));
}

// The deal page's fields with the given texts, all others empty.
inline DealFields dealFieldsWith(const QList<FieldAssignment> &texts)
{
    DealFields fields;
    for (const FieldAssignment &field : texts)
        fields[field.edit] = field.text;
    return fields;
}

} // namespace vedholt::deal

Q_DECLARE_METATYPE(vedholt::deal::FieldAssignment)
