// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealfields.h"

#include <stdexcept>

namespace vedholt::deal {

std::size_t DealFields::slot(int editNumber)
{
    Q_ASSERT_X(editNumber >= First && editNumber <= Last, "DealFields", "no such edit field");
    // Q_ASSERT_X does nothing in a release build, so this check still stops a bad number there.
    if (editNumber < First || editNumber > Last)
        throw std::out_of_range("DealFields: no edit field with that number");
    // For example, Edit17 gives slot 0 and Edit38 gives slot 21, the last of the 22 texts.
    return static_cast<std::size_t>(editNumber - First);
}

QString &DealFields::operator[](int editNumber)
{
    return m_texts[slot(editNumber)];
}

const QString &DealFields::operator[](int editNumber) const
{
    return m_texts[slot(editNumber)];
}

} // namespace vedholt::deal
