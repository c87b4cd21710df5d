// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/leads.h"
#include "deal/auction.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace vedholt::testing {

// Cards with declarer's tricks, as "♠B=5 ♦E=5 ...", in the order of the hand.
inline QList<analysis::LeadTricks> leadsOf(const QString &text)
{
    QList<analysis::LeadTricks> leads;
    for (const QString &each : text.split(u' ')) {
        const auto card = deal::ReadCard(each.first(2));
        if (!card)
            qFatal("not a card");
        leads.append({ *card, each.sliced(3).toInt() });
    }
    return leads;
}

} // namespace vedholt::testing
