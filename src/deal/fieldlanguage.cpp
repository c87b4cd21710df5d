// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/fieldlanguage.h"

#include "deal/auction.h"
#include "deal/dealfields.h"

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The case of the typed letter carries over to the whole word, so a small letter typed for a
// two-letter rank gives both letters small.
QString inCaseOf(QChar typed, const QString &text)
{
    return typed.isLower() ? text.toLower() : text;
}

// A rank as a field in the language shows it: its word where that is more than a letter ("Kn"), else
// its letter.
QString shownRank(const Vocabulary &words, std::size_t rank)
{
    // A text longer than one character that begins with a letter is a word such as "Kn". One that
    // begins with a digit, such as "10", shows as the rank's letter instead.
    const QString &text = words.rankTexts[rank];
    if (text.size() > 1 && text.front().isLetter())
        return text;
    return QString(words.rankLetters[static_cast<qsizetype>(rank)]);
}

// Works one character at a time. A rank's place in the Danish letters, or else in the codes,
// indexes the language's tables, so all of them must keep the ranks in one order. A character
// found in neither stays as typed.
QString holdingInLanguage(const QString &danish, const Vocabulary &words)
{
    const Vocabulary &da = Words();
    QString shown;
    shown.reserve(danish.size());
    for (const QChar c : danish) {
        const QChar upper = c.toUpper();
        // The Danish letters first, then the codes ("A", "Q", "J") the page takes as well.
        qsizetype rank = da.rankLetters.indexOf(upper);
        if (rank < 0)
            rank = Ranks.indexOf(upper);
        shown += rank < 0 ? QString(c) : inCaseOf(c, shownRank(words, static_cast<std::size_t>(rank)));
    }
    return shown;
}

QString holdingInDanish(const QString &typed, const Vocabulary &words)
{
    const Vocabulary &da = Words();
    QString danish;
    danish.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        // A rank of two letters ("Kn") before the letters one by one, where its first one is a king.
        qsizetype word = -1;
        // Words are tried before single letters so that "Kn" is not read as a king followed by an
        // unknown n. The loop stops at the first match and moves i past the word's extra letters.
        for (std::size_t rank = 0; rank < words.rankTexts.size() && word < 0; ++rank) {
            const QString &text = words.rankTexts[rank];
            if (text.size() > 1 && text.front().isLetter()
                && QStringView(typed).sliced(i).startsWith(text, Qt::CaseInsensitive)) {
                word = static_cast<qsizetype>(rank);
                i += text.size() - 1;
            }
        }
        const qsizetype rank = word >= 0 ? word : words.rankLetters.indexOf(c.toUpper());
        // The Danish letter takes the case of the first typed character of the rank. A character
        // that is none of the language's own letters is copied as typed.
        danish += rank < 0 ? c : (c.isLower() ? da.rankLetters[rank].toLower() : da.rankLetters[rank]);
    }
    return danish;
}

std::optional<Vulnerability> vulnerabilityOf(QStringView word, const Vocabulary &words)
{
    for (const Vulnerability v : Vulnerabilities) {
        // The whole part must equal a vulnerability word of this one vocabulary, ignoring case.
        if (word.compare(words.vulnerability(v), Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

QString dealerVulnerabilityIn(const QString &text, const Vocabulary &from, const Vocabulary &to)
{
    const auto vulnerability = [&](const QString &part) {
        const auto v = vulnerabilityOf(part.trimmed(), from);
        return v ? to.vulnerability(*v) : part;
    };
    // Without a slash, the whole field is read as a vulnerability alone. Only the first slash
    // splits, so any later slash falls into the vulnerability part, which then matches no word and
    // stays.
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return vulnerability(text);
    const QString dealer = text.first(slash);
    const QString trimmed = dealer.trimmed();
    // Only a single letter, once trimmed, can be a seat. A part that is read is written as the
    // bare letter or word, losing its blanks, while a part that is neither keeps them.
    const auto seat = trimmed.size() == 1 ? from.seatOfLetter(trimmed.front().toUpper()) : std::nullopt;
    return (seat ? to.seatLetter(*seat) : dealer) + u'/' + vulnerability(text.sliced(slash + 1));
}

QString auctionIn(const QString &text, Language from, Language to)
{
    const Vocabulary &words = Words(to);
    QString result;
    result.reserve(text.size());
    qsizetype start = -1;
    // Running i up to text.size() treats the end as one last separator, so the final call is also
    // read. Separators are copied as they stand, so blanks and commas keep their places.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool separator = i == text.size() || IsCallSeparator(text[i]);
        if (!separator) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start >= 0) {
            const QStringView word = QStringView(text).sliced(start, i - start);
            const auto call = ReadCall(word, from);
            result += call ? words.call(*call) : word.toString();
            start = -1;
        }
        if (i < text.size())
            result += text[i];
    }
    return result;
}

QString leadIn(const QString &text, Language from, Language to)
{
    const QString trimmed = text.trimmed();
    const auto card = ReadCard(trimmed, from);
    // A text read as one card becomes the target language's card without its surrounding blanks.
    // Anything else is returned untrimmed.
    return card ? Words(to).card(*card) : text;
}

} // namespace

PageField PageFieldOf(int edit)
{
    // Auction and Lead are never returned here, only the sixteen holdings, "Giver/zone" and Other.
    if (edit >= DealFields::First && edit < DealFields::First + 16)
        return PageField::Holding;
    if (edit == DealFields::Last)
        return PageField::DealerVulnerability;
    return PageField::Other;
}

QString FieldInLanguage(PageField field, const QString &danish, Language language)
{
    // Danish returns before any reading, so no part of the text can change. Words() without a
    // language is the Danish vocabulary, as in the helpers above.
    if (language == Language::Danish)
        return danish;
    switch (field) {
    case PageField::Holding:
        return holdingInLanguage(danish, Words(language));
    case PageField::DealerVulnerability:
        return dealerVulnerabilityIn(danish, Words(), Words(language));
    case PageField::Auction:
        return auctionIn(danish, Language::Danish, language);
    case PageField::Lead:
        return leadIn(danish, Language::Danish, language);
    case PageField::Other:
        break;
    }
    return danish;
}

QString FieldInDanish(PageField field, const QString &typed, Language language)
{
    // Mirrors FieldInLanguage, with each helper's from and to vocabularies swapped.
    if (language == Language::Danish)
        return typed;
    switch (field) {
    case PageField::Holding:
        return holdingInDanish(typed, Words(language));
    case PageField::DealerVulnerability:
        return dealerVulnerabilityIn(typed, Words(language), Words());
    case PageField::Auction:
        return auctionIn(typed, language, Language::Danish);
    case PageField::Lead:
        return leadIn(typed, language, Language::Danish);
    case PageField::Other:
        break;
    }
    return typed;
}

} // namespace vedholt::deal
