// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's words as a reader sees them: rank letters, suit signs, seats, calls, vulnerability and
// the headings of our blocks. Every output prints through one language's table (the diagram block,
// the double-dummy and lead tables, the picture, the window's panels and the command line), so a new
// language is one more table and no output spells a word of its own. The file forms write the codes
// of bridge.h instead, whatever the language.

#include "deal/bridge.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::deal {

// The languages a column is printed in, as "--language" names them: da, sv, nb, en, de, fr, es.
enum class Language { Danish, Swedish, Norwegian, English, German, French, Spanish };
inline constexpr std::array<Language, 7> Languages { Language::Danish, Language::Swedish, Language::Norwegian,
    Language::English, Language::German, Language::French, Language::Spanish };

struct Vocabulary
{
    // One letter a rank, the ace first, as a writer of the language types it ("EKDBT98765432",
    // "ARDVT98765432"); the ten is typed "T" or "10" everywhere. The Swedish and Norwegian jack "Kn"
    // takes two letters: their tables keep the Danish B, and the readers take "Kn" by its printed text.
    QStringView rankLetters;
    // The honours a writer of the language types, the letters that mark a card beside the spots in
    // typed text: "EKDBT" in Danish, "AKQJ" in English. The Swedish and Norwegian jack "Kn" begins
    // with the king's letter.
    QStringView honourLetters;
    // By rank, the ace first, as printed: "E", "Kn", "10"; a rank may take two characters.
    std::array<QString, RankCount> rankTexts;
    std::array<QString, 4> suitSigns; // by Suit
    QStringView suitLetters; // by Suit, as a writer types a suit: "S", "H", "R", "K"
    std::array<QString, 4> suitNames; // by Suit, as a writer names a suit in prose: "spar"
    std::array<QString, 5> strains; // by Strain: the suits' signs, then no trumps
    std::array<QString, 4> seatLetters; // by Seat
    std::array<QString, 4> seatNames; // by Seat
    std::array<QString, 2> pairs; // North-South, East-West
    std::array<QString, 4> vulnerabilities; // by Vulnerability
    // The calls that are no bid, and one not known.
    QString pass, doubled, redoubled, unknownCall;
    // After a contract's strain where it stands doubled or redoubled ("4♠D"), and the words a heading
    // says it with ("doblet").
    std::array<QString, 3> doublingMarks;
    std::array<QString, 3> doublingWords;

    // The headings of our blocks.
    QString leadLabel; // before the lead: "Udspil"
    QString parLabel; // before the par contracts: "Par"
    QString leadsHeading; // %1 the contract, %2 declarer's name, %3 the leader's
    QString beatsLegend; // what the mark of a lead that beats the contract means
    QString ledLegend; // what the brackets round the lead played mean
    QString boardLabel; // before a board's number: "Spil"
    QString pointsLabel; // before the high-card points: "hp"
    // The play and the position at a trick: who leads and the tricks each pair has ("%1 spiller ud;
    // %2 har %3, %4 %5", %3 the first pair's tricks with their noun, tricks()), the trumps ("Trumf: ♥",
    // "Trumf: ingen"), the cards that keep the most tricks from there, what the mark of a costly card means,
    // and the claim that ended the play.
    QString positionLine;
    QString trumpsLabel;
    QString noTrumpsWord;
    QString bestCardsLabel;
    QString costLegend;
    QString claimLine; // %1 declarer's tricks in all, with their noun (tricks())
    // The trick table of a play: its heading (%1 the contract, %2 declarer's name, %3 the leader's, %4
    // declarer's tricks double dummy before the lead, with their noun) and what its marks mean: the winning
    // card's, then a costly card's before and after.
    QString playHeading;
    QString playLegend;
    // A number of tricks with its noun, singular and plural ("%1 trick", "%1 tricks"), and whether no
    // tricks take the singular too, as in French.
    std::array<QString, 2> trickCounts;
    bool zeroTakesSingular = false;
    // Where the play turned, under the tricks of the play told: the first card that cost its side a
    // trick (%1 the trick's number, %2 the card, %3 and %4 declarer's tricks before and after it), or
    // that none did.
    QString turnLine;
    QString noTurnLine;
    // An end position set as a problem: its heading (%1 the contract, %2 declarer's name), after the
    // board's label and number when the deal has one, and what is asked (%1 the leader's name, %2 the
    // tricks that side is to take, %3 the tricks left).
    QString problemHeading;
    QString problemTarget;

    const QString &rank(int rank) const { return rankTexts[static_cast<std::size_t>(rank)]; }
    // Ranks as the file forms keep them ("AKT2") in this language's letters.
    QString ranks(QStringView codes) const;
    // A suit's holding as the deal page and the diagram write it, appended to text: its ranks (in any
    // order) falling in this language's letters, "-" for a void; what is no rank is left out.
    void appendHolding(QString &text, QStringView codes) const;
    QString holding(QStringView codes) const;
    // The most characters a holding of one suit takes: all thirteen ranks.
    qsizetype longestHolding() const;
    const QString &suit(Suit suit) const { return suitSigns[IndexOf(suit)]; }
    const QString &strain(Strain strain) const { return strains[IndexOf(strain)]; }
    const QString &seatLetter(Seat seat) const { return seatLetters[IndexOf(seat)]; }
    const QString &seatName(Seat seat) const { return seatNames[IndexOf(seat)]; }
    // The pair the seat sits in: "NS" for North and South.
    const QString &pair(Seat seat) const { return pairs[IndexOf(seat) % 2]; }
    const QString &vulnerability(Vulnerability v) const
    {
        return vulnerabilities[static_cast<std::size_t>(v)];
    }

    // "1♣", "3UT", "pas", "D", "Rd", "?"
    QString call(const Call &call) const;
    // "1 trick", "8 tricks": a number of tricks as the lines about them print it.
    QString tricks(int count) const;
    // "♥3", "♠E", "♦T"
    QString card(const Card &card) const;
    // "4♠", "3UT"; with doubled, "4♠D" and "4♠RD"
    QString bid(int level, Strain strain, int doubled = 0) const;

    // The rank of a typed card's rank, in capitals: this language's letter or rank text ("R", "KN"),
    // a Danish or English letter, "T" or "10", a spot; -1 for anything else.
    int typedRank(QStringView upper) const;

    // The seat, strain or rank that one of this language's letters or signs names; nothing for any
    // other text.
    std::optional<Seat> seatOfLetter(QChar letter) const;
    std::optional<Suit> suitOfSign(QChar sign) const;
    std::optional<Suit> suitOfLetter(QChar letter) const;
    std::optional<Strain> strainOfSign(QStringView sign) const;
    std::optional<Vulnerability> vulnerabilityOfWord(QStringView word) const;
};

// The words of a language; Danish, the editor's own, when none is named.
const Vocabulary &Words(Language language = Language::Danish);

// The language's code as "--language" takes it ("da", "en"), and the language of a code; nothing for
// any other text.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(QStringView code);

} // namespace vedholt::deal
