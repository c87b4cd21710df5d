// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hand analysis and candidate search against a step-by-step reading of their rules, and what their
// output always is: a card string has no separator in front and none doubled, and holds only
// characters with a card value.

#include "fuzzinput.h"

#include "handimport/candidates.h"
#include "handimport/handanalysis.h"

#include <optional>

using namespace vedholt;
using namespace vedholt::handimport;

namespace {

// Each library step is rebuilt here as a small model: compact drops blanks and dashes, upper-cases
// ASCII letters and turns tabs into separators, translated maps honour letters onto the ranks
// string, and analysed and candidate chain these with cardString. check runs each library call and
// its model on the same line and compares them, then holds both kinds of output to the card-string
// rules. The entry point hands each reading fuzz::forEachReading makes of the bytes to check.
const QChar separator = u'\\';

// Separator is 1, ranks 2 to 14 in the order of ranks (so 'T' is 10), suits 15 to 18 in the order
// ♣♦♥♠, anything else 0; cardString and checkCardString rely on 0 meaning no card value.
int value(QChar c)
{
    static const QString ranks = QStringLiteral("23456789TBDKE");
    static const QString suits = QStringLiteral("♣♦♥♠");
    if (c == separator)
        return 1;
    if (const qsizetype rank = ranks.indexOf(c); rank >= 0)
        return 2 + static_cast<int>(rank);
    if (const qsizetype suit = suits.indexOf(c); suit >= 0)
        return 15 + static_cast<int>(suit);
    return 0;
}

// Runs of separators become one, the first of each run staying.
QString collapsed(const QString &s)
{
    QString result;
    for (const QChar c : s) {
        // A separator is kept only when the last kept character is not one, so "A\\\B" becomes
        // "A\B".
        if (!(c == separator && !result.isEmpty() && result.back() == separator))
            result += c;
    }
    return result;
}

QString compact(const QString &line)
{
    QString s;
    for (const QChar c : line) {
        if (c == u'\t')
            s += separator;
        else if (c >= u'a' && c <= u'z')
            s += QChar(c.unicode() - 32);
        else if (c != u' ' && c != u'-')
            s += c;
    }
    // Separators at either end are trimmed first, so a tab at the edge of the line leaves nothing
    // behind.
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first] == separator)
        ++first;
    while (last > first && s[last - 1] == separator)
        --last;
    return collapsed(s.sliced(first, last - first));
}

QString translated(const QString &c)
{
    QString t;
    for (qsizetype j = 0; j < c.size(); ++j) {
        // "10" becomes T and the 0 after it is then dropped; any other 1 or 0 also goes, so "100"
        // gives "T".
        if (c[j] == u'A')
            t += u'E';
        else if (c[j] == u'Q')
            t += u'D';
        else if (c[j] == u'J')
            t += u'B';
        else if (c[j] == u'1' && j + 1 < c.size() && c[j + 1] == u'0')
            t += u'T';
        else if (c[j] != u'1' && c[j] != u'0')
            t += c[j];
    }
    return t;
}

// Every character without a value becomes a separator, leading separators go, runs shrink.
QString cardString(const QString &s)
{
    // A string whose last character has no value gives an empty result, whatever comes before it.
    if (s.isEmpty() || value(s.back()) == 0)
        return {};
    QString marked;
    for (const QChar c : s)
        marked += value(c) == 0 ? separator : c;
    qsizetype first = 0;
    while (first < marked.size() && marked[first] == separator)
        ++first;
    return collapsed(marked.sliced(first));
}

QString analysed(const QString &line)
{
    const QString t = translated(compact(line));
    // Translations of 40 or more characters give an empty analysis, which keeps the size check in
    // check true.
    return t.size() >= 40 ? QString() : cardString(t);
}

std::optional<QString> candidate(const QString &r)
{
    const QString c = compact(r);
    // The candidate search refuses lines whose translation reaches 30 characters.
    if (translated(c).size() >= 30)
        return std::nullopt;
    for (const QChar symbol : QStringLiteral("♠♥♦♣")) {
        if (c.contains(symbol))
            return QStringLiteral("<test>") + c;
    }
    const qsizetype m = r.size();
    // Three strictly falling values at the end, such as "KDB" (13, 12, 11), return the raw line
    // unchanged behind the marker.
    if (m >= 3 && value(r[m - 3]) > value(r[m - 2]) && value(r[m - 2]) > value(r[m - 1]))
        return QStringLiteral("<test>") + r;
    // Only this path uses the raw line rather than its compacted form.
    return cardString(r);
}

void checkCardString(const QString &s)
{
    FUZZ_CHECK(!s.startsWith(separator));
    FUZZ_CHECK(!s.contains(QStringLiteral("\\\\")));
    for (const QChar c : s)
        FUZZ_CHECK(value(c) > 0);
}

void check(const QString &line)
{
    const QString c = CompactHandLine(line);
    FUZZ_CHECK(c == compact(line));
    FUZZ_CHECK(TranslateHonours(c) == translated(c));
    for (const QChar ch : line)
        FUZZ_CHECK(CardValue(ch) == value(ch));

    const QString analysis = AnalyseHandLine(line);
    FUZZ_CHECK(analysis == analysed(line));
    FUZZ_CHECK(analysis.size() < 40);
    checkCardString(analysis);

    const std::optional<QString> found = FindCandidateLine(line);
    FUZZ_CHECK(found == candidate(line));
    // Results behind "<test>" hold marker letters without a card value, so the card-string rules
    // are skipped for them.
    if (found && !found->startsWith(QStringLiteral("<test>")))
        checkCardString(*found);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachReading(data, size, check);
    return 0;
}
