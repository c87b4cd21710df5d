#pragma once

// Worked examples that several test folders check against, written out once.

#include <QStringList>

namespace vedholt::testing {

// The thirteen lines "Konvertér" appends for the example deal (an empty line first), whichever
// layout the deal was pasted in: North K D 5 / A 10 9 8 / kn 7 2 / A Q 4 3, West 10 9 8 4 / K 6 5 2 /
// A 10 3 / K 9, East A J 7 3 / Q 7 / K Q 9 8 6 / J 8 6, South A 6 2 / J 4 3 / Q 5 4 / J 10 7 6 5.
inline QStringList convertedWorkedExample()
{
    using namespace Qt::StringLiterals;
    return {
        QString(),
        u"        ♠ KD5"_s,
        u"        ♥ ET98"_s,
        u"        ♦ B72"_s,
        u"        ♣ ED43"_s,
        u"♠ T984          ♠ EB73"_s,
        u"♥ K652          ♥ D7"_s,
        u"♦ ET3           ♦ KD986"_s,
        u"♣ K9            ♣ B86"_s,
        u"        ♠ E62"_s,
        u"        ♥ B43"_s,
        u"        ♦ D54"_s,
        u"        ♣ BT765"_s,
    };
}

} // namespace vedholt::testing
