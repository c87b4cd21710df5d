// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

// The rank codes, ace first, so a letter's index is its rank: 'A' is 0, 'T' 4, '2' 12; the
// fourteenth element is the string's terminating null.
const char16_t RankLetters[14] = u"AKQJT98765432";
// One letter a seat and one a suit, in the same order as the tables' seat letters and suit signs
// below.
const char16_t SeatCodeLetters[5] = u"NESW";
const char16_t SuitCodeLetters[5] = u"SHDC";

// The rank of a code letter, or -1 for any other character; lower-case letters are not in the
// table, so 'a' is no rank.
int RankOfCode(QChar code)
{
    // every card of every holding printed is looked up here: a table by letter, not a search
    static const std::array<std::int8_t, 128> rankOfLetter = [] {
        // Every slot starts at -1 and only the letters of RankLetters get a rank, so any other
        // character below 128 reads as no rank.
        std::array<std::int8_t, 128> table;
        table.fill(-1);
        for (int rank = 0; rank < RankCount; ++rank)
            table[RankLetters[rank]] = static_cast<std::int8_t>(rank);
        return table;
    }();
    // Code points from 128 up fall outside the table and are no rank, which keeps the index within
    // the array for any QChar.
    return code.unicode() < rankOfLetter.size() ? rankOfLetter[code.unicode()] : -1;
}

// Counts each rank's occurrences and ignores what is no rank: "AKT2x" gives 1 at ranks 0, 1, 4 and
// 12 and 0 elsewhere; a letter given twice counts twice.
std::array<qsizetype, RankCount> RankCounts(QStringView suit)
{
    std::array<qsizetype, RankCount> counts {};
    for (const QChar code : suit) {
        if (const int rank = RankOfCode(code); rank >= 0)
            ++counts[static_cast<std::size_t>(rank)];
    }
    return counts;
}

namespace {

// Defined once for the same reason as the rank codes (bridge.h).
const char16_t danishRanks[14] = u"EKDBT98765432";
// Each language's rank letters, ace first; a letter's index is its rank, so the Danish E and the
// English A both read as 0.
const char16_t englishRanks[14] = u"AKQJT98765432";
const char16_t germanRanks[14] = u"AKDBT98765432";
const char16_t frenchRanks[14] = u"ARDVT98765432";

// The spot cards print alike in every language; the ten does not.
std::array<QString, RankCount> rankTexts(std::array<QString, 5> honours)
{
    // The five honours fill ranks 0 to 4 (ace, king, queen, jack, ten); the spots 9 down to 2 fill
    // ranks 5 to 12.
    return { honours[0], honours[1], honours[2], honours[3], honours[4], u"9"_s, u"8"_s, u"7"_s, u"6"_s,
        u"5"_s, u"4"_s, u"3"_s, u"2"_s };
}

// Every table is made at its first use, so that any other file's static objects may print through it.
//
// "Indsæt korttegn" turns a suit letter followed by a card into a suit sign. A call, mark or word that
// a table prints must not read as such a pair in the letters of its language, or the article's own
// command would turn it into a card: those are spelled with a small letter where the language's
// press spells them otherwise, and each such case is noted at its word.

const Vocabulary &danishWords()
{
    // Aggregate initialization: each value lands in the Vocabulary field at the same position, so
    // a field added or moved there must be added or moved in all seven tables, or strings shift
    // into the wrong fields; a value left off the end would still compile and leave its field
    // empty. Danish alone prints its ten as the one letter "T".
    static const Vocabulary danish {
        QStringView(danishRanks, RankCount),
        u"EKDBT",
        rankTexts({ u"E"_s, u"K"_s, u"D"_s, u"B"_s, u"T"_s }),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        u"SHRK",
        { u"spar"_s, u"hjerter"_s, u"ruder"_s, u"klør"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"UT"_s },
        { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s },
        { u"Nord"_s, u"Øst"_s, u"Syd"_s, u"Vest"_s },
        { u"NS"_s, u"ØV"_s },
        { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s },
        u"pas"_s,
        u"D"_s,
        // Not "RD": "Indsæt korttegn" would take an R before the honour letter D for a diamond sign.
        u"Rd"_s,
        u"?"_s,
        // "4♠RD" would lose its R and D to a diamond queen under "Indsæt korttegn" as "RD" would; no
        // block of the article prints a redoubled contract this way (the par line is never
        // redoubled, the lead table's heading says "redoblet"), only "leads --raw".
        { QString(), u"D"_s, u"RD"_s },
        { QString(), u"doblet"_s, u"redoblet"_s },
        u"Udspil"_s,
        u"Par"_s,
        u"Udspil mod %1 af %2 (%3 spiller ud)"_s,
        u"* sætter kontrakten"_s,
        u"[ ] er spillet ud"_s,
        u"Spil"_s,
        u"hp"_s,
        u"%1 spiller ud; %2 har %3, %4 %5"_s,
        u"Trumf"_s,
        u"ingen"_s,
        u"Bedste kort"_s,
        u"* kostede et stik"_s,
        u"Krav: spilfører får %1 i alt"_s,
        u"Spilforløb: %1 af %2 (%3 spiller ud), dobbelt dummy %4"_s,
        u"* vinder stikket, 9→8 kortet kostede et stik"_s,
        { u"%1 stik"_s, u"%1 stik"_s },
        false,
        u"Stik %1: %2 kostede et stik (%3 → %4)"_s,
        u"Intet kort kostede et stik"_s,
        u"%1 af %2"_s,
        u"%1 spiller ud og skal tage %2 af de sidste %3 stik"_s,
    };
    return danish;
}

const Vocabulary &swedishWords()
{
    // Swedish keeps the Danish rank letters, so a typed B is still the jack, while it prints the
    // jack "Kn" and the ten "10"; its honour letters stop at the queen.
    static const Vocabulary swedish {
        QStringView(danishRanks, RankCount),
        u"EKD",
        rankTexts({ u"E"_s, u"K"_s, u"D"_s, u"Kn"_s, u"10"_s }),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        u"SHRK",
        { u"spader"_s, u"hjärter"_s, u"ruter"_s, u"klöver"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"NT"_s },
        { u"N"_s, u"Ö"_s, u"S"_s, u"V"_s },
        { u"Nord"_s, u"Öst"_s, u"Syd"_s, u"Väst"_s },
        { u"NS"_s, u"ÖV"_s },
        { u"Ingen"_s, u"NS"_s, u"ÖV"_s, u"Alla"_s },
        u"pass"_s,
        u"D"_s,
        // The press prints "RD", but R is ruter and D the queen among Swedish letters, as in Danish.
        u"Rd"_s,
        u"?"_s,
        { QString(), u"D"_s, u"RD"_s }, // as the Danish "RD"
        { QString(), u"dubblat"_s, u"redubblat"_s },
        u"Utspel"_s,
        u"Par"_s,
        u"Utspel mot %1 av %2 (%3 spelar ut)"_s,
        u"* sätter kontraktet bet"_s,
        u"[ ] spelades ut"_s,
        u"Giv"_s,
        u"hp"_s,
        u"%1 spelar ut; %2 har %3, %4 %5"_s,
        u"Trumf"_s,
        u"ingen"_s,
        u"Bästa kort"_s,
        u"* kostade ett stick"_s,
        u"Anspråk: spelföraren får %1 totalt"_s,
        u"Spelföring: %1 av %2 (%3 spelar ut), dubbel dummy %4"_s,
        u"* vinner sticket, 9→8 kortet kostade ett stick"_s,
        { u"%1 stick"_s, u"%1 stick"_s },
        false,
        u"Stick %1: %2 kostade ett stick (%3 → %4)"_s,
        u"Inget kort kostade något stick"_s,
        u"%1 av %2"_s,
        u"%1 spelar ut och ska ta %2 av de sista %3 sticken"_s,
    };
    return swedish;
}

const Vocabulary &norwegianWords()
{
    // The same rank letters and rank texts as the Swedish table; its seat, pair and vulnerability
    // words are the Danish ones.
    static const Vocabulary norwegian {
        QStringView(danishRanks, RankCount),
        u"EKD",
        rankTexts({ u"E"_s, u"K"_s, u"D"_s, u"Kn"_s, u"10"_s }),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        u"SHRK",
        { u"spar"_s, u"hjerter"_s, u"ruter"_s, u"kløver"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"NT"_s },
        { u"N"_s, u"Ø"_s, u"S"_s, u"V"_s },
        { u"Nord"_s, u"Øst"_s, u"Syd"_s, u"Vest"_s },
        { u"NS"_s, u"ØV"_s },
        { u"Ingen"_s, u"NS"_s, u"ØV"_s, u"Alle"_s },
        u"pass"_s,
        u"D"_s,
        // The press prints "RD", but R is ruter and D the queen among Norwegian letters, as in Danish.
        u"Rd"_s,
        u"?"_s,
        { QString(), u"D"_s, u"RD"_s }, // as the Danish "RD"
        { QString(), u"doblet"_s, u"redoblet"_s },
        u"Utspill"_s,
        u"Par"_s,
        u"Utspill mot %1 av %2 (%3 spiller ut)"_s,
        u"* setter kontrakten beit"_s,
        u"[ ] ble spilt ut"_s,
        u"Spill"_s,
        u"hp"_s,
        u"%1 spiller ut; %2 har %3k, %4 %5"_s,
        u"Trumf"_s,
        u"ingen"_s,
        u"Beste kort"_s,
        u"* kostet et stikk"_s,
        u"Krav: spillefører får %1k i alt"_s,
        u"Spilleføring: %1 av %2 (%3 spiller ut), dobbel dummy %4k"_s,
        u"* vinner stikket, 9→8 kortet kostet et stikk"_s,
        { u"%1 stikk"_s, u"%1 stikk"_s },
        false,
        u"Stikk %1: %2 kostet et stikk (%3 → %4)"_s,
        u"Ingen kort kostet et stikk"_s,
        u"%1 av %2"_s,
        u"%1 spiller ut og skal ta %2 av de siste %3 stikkene"_s,
    };
    return norwegian;
}

const Vocabulary &englishWords()
{
    // The English letters are the rank codes themselves, so ranks() changes a code string only at
    // the ten: "AKT2" becomes "AK102".
    static const Vocabulary english {
        QStringView(englishRanks, RankCount),
        u"AKQJ",
        rankTexts({ u"A"_s, u"K"_s, u"Q"_s, u"J"_s, u"10"_s }),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        u"SHDC",
        { u"spades"_s, u"hearts"_s, u"diamonds"_s, u"clubs"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"NT"_s },
        { u"N"_s, u"E"_s, u"S"_s, u"W"_s },
        { u"North"_s, u"East"_s, u"South"_s, u"West"_s },
        { u"NS"_s, u"EW"_s },
        { u"None"_s, u"NS"_s, u"EW"_s, u"All"_s },
        u"Pass"_s,
        // D is diamonds among English letters; the small b after it is no card.
        u"Dbl"_s,
        u"Rdbl"_s,
        u"?"_s,
        { QString(), u"X"_s, u"XX"_s },
        { QString(), u"doubled"_s, u"redoubled"_s },
        u"Lead"_s,
        u"Par"_s,
        u"Leads against %1 by %2 (%3 on lead)"_s,
        u"* defeats the contract"_s,
        u"[ ] was led"_s,
        u"Board"_s,
        u"HCP"_s,
        u"%1 to lead; %2 have %3, %4 %5"_s,
        u"Trumps"_s,
        u"none"_s,
        u"Best cards"_s,
        u"* cost a trick"_s,
        u"Claim: declarer takes %1 in all"_s,
        u"Play: %1 by %2 (%3 on lead), double dummy %4"_s,
        u"* wins the trick, 9→8 the card cost a trick"_s,
        { u"%1 trick"_s, u"%1 tricks"_s },
        false,
        u"Trick %1: %2 cost a trick (%3 → %4)"_s,
        u"No card cost a trick"_s,
        u"%1 by %2"_s,
        u"%1 to lead and take %2 of the last %3 tricks"_s,
    };
    return english;
}

const Vocabulary &germanWords()
{
    // German shares the Danish D and B for queen and jack but keeps A for the ace.
    static const Vocabulary german {
        QStringView(germanRanks, RankCount),
        u"AKDB",
        rankTexts({ u"A"_s, u"K"_s, u"D"_s, u"B"_s, u"10"_s }),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        // K is both Karo and König, as the Danish K is both klør and konge, and "Indsæt korttegn"
        // reads it as it reads the Danish K: Karo where its neighbours show a suit ("4K", "K5" at the
        // start of a line), König right after a suit's sign, letter or name ("♠K5", "PK5", "Pik K5").
        u"PCKT",
        { u"Pik"_s, u"Coeur"_s, u"Karo"_s, u"Treff"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"SA"_s },
        { u"N"_s, u"O"_s, u"S"_s, u"W"_s },
        { u"Nord"_s, u"Ost"_s, u"Süd"_s, u"West"_s },
        { u"NS"_s, u"OW"_s },
        { u"Keiner"_s, u"NS"_s, u"OW"_s, u"Alle"_s },
        u"Passe"_s,
        u"X"_s,
        u"XX"_s,
        u"?"_s,
        { QString(), u"X"_s, u"XX"_s },
        { QString(), u"kontriert"_s, u"rekontriert"_s },
        u"Ausspiel"_s,
        u"Par"_s,
        u"Ausspiele gegen %1 von %2 (%3 spielt aus)"_s,
        u"* schlägt den Kontrakt"_s,
        u"[ ] wurde ausgespielt"_s,
        u"Board"_s,
        u"FP"_s,
        u"%1 spielt aus; %2 haben %3, %4 %5"_s,
        u"Trumpf"_s,
        u"keiner"_s,
        u"Beste Karten"_s,
        u"* kostete einen Stich"_s,
        u"Claim: der Alleinspieler macht %1 insgesamt"_s,
        u"Spielverlauf: %1 von %2 (%3 spielt aus), Double Dummy %4"_s,
        u"* gewinnt den Stich, 9→8 die Karte kostete einen Stich"_s,
        { u"%1 Stich"_s, u"%1 Stiche"_s },
        false,
        u"Stich %1: %2 kostete einen Stich (%3 → %4)"_s,
        u"Keine Karte kostete einen Stich"_s,
        u"%1 von %2"_s,
        u"%1 spielt aus und soll %2 der letzten %3 Stiche machen"_s,
    };
    return german;
}

const Vocabulary &frenchWords()
{
    // The French king is R and the jack V; typedRank() looks in this table's letters before the
    // codes, so a French R reads as the king.
    static const Vocabulary french {
        QStringView(frenchRanks, RankCount),
        u"ARDV",
        rankTexts({ u"A"_s, u"R"_s, u"D"_s, u"V"_s, u"10"_s }),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        u"PCKT",
        { u"pique"_s, u"cœur"_s, u"carreau"_s, u"trèfle"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"SA"_s },
        { u"N"_s, u"E"_s, u"S"_s, u"O"_s },
        { u"Nord"_s, u"Est"_s, u"Sud"_s, u"Ouest"_s },
        { u"NS"_s, u"EO"_s },
        { u"Personne"_s, u"NS"_s, u"EO"_s, u"Tous"_s },
        u"Passe"_s,
        u"X"_s,
        u"XX"_s,
        u"?"_s,
        { QString(), u"X"_s, u"XX"_s },
        { QString(), u"contré"_s, u"surcontré"_s },
        u"Entame"_s,
        u"Par"_s,
        u"Entames contre %1 joué par %2 (%3 à l'entame)"_s,
        u"* fait chuter le contrat"_s,
        u"[ ] carte entamée"_s,
        u"Donne"_s,
        u"H"_s,
        u"%1 entame ; %2 ont %3, %4 %5"_s,
        u"Atout"_s,
        u"aucun"_s,
        u"Meilleures cartes"_s,
        u"* a coûté une levée"_s,
        u"Réclamation : le déclarant fait %1 en tout"_s,
        u"Jeu de la carte : %1 par %2 (%3 entame), double mort %4"_s,
        u"* remporte la levée, 9→8 la carte a coûté une levée"_s,
        { u"%1 levée"_s, u"%1 levées"_s },
        true, // "0 levée", as "1 levée"
        u"Levée %1 : %2 a coûté une levée (%3 → %4)"_s,
        u"Aucune carte n'a coûté de levée"_s,
        u"%1 joué par %2"_s,
        u"%1 entame et doit faire %2 des %3 dernières levées"_s,
    };
    return french;
}

const Vocabulary &spanishWords()
{
    // Spanish shares the English rank letters and rank texts; its suit letters, words and headings
    // are its own.
    static const Vocabulary spanish {
        QStringView(englishRanks, RankCount),
        u"AKQJ",
        rankTexts({ u"A"_s, u"K"_s, u"Q"_s, u"J"_s, u"10"_s }),
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s },
        u"PCDT",
        { u"picas"_s, u"corazones"_s, u"diamantes"_s, u"tréboles"_s },
        { u"♠"_s, u"♥"_s, u"♦"_s, u"♣"_s, u"ST"_s },
        { u"N"_s, u"E"_s, u"S"_s, u"O"_s },
        { u"Norte"_s, u"Este"_s, u"Sur"_s, u"Oeste"_s },
        { u"NS"_s, u"EO"_s },
        { u"Nadie"_s, u"NS"_s, u"EO"_s, u"Todos"_s },
        u"Paso"_s,
        // D is diamantes among Spanish letters; the small o after it is no card.
        u"Doblo"_s,
        u"Redoblo"_s,
        u"?"_s,
        { QString(), u"X"_s, u"XX"_s },
        { QString(), u"doblado"_s, u"redoblado"_s },
        u"Salida"_s,
        u"Par"_s,
        u"Salidas contra %1 jugado por %2 (sale %3)"_s,
        u"* derrota el contrato"_s,
        u"[ ] fue la salida"_s,
        u"Mano"_s,
        u"PH"_s,
        u"%1 sale; %2 tienen %3, %4 %5"_s,
        u"Triunfo"_s,
        u"ninguno"_s,
        u"Mejores cartas"_s,
        u"* costó una baza"_s,
        u"Reclamación: el declarante hace %1 en total"_s,
        u"Carteo: %1 por %2 (sale %3), doble muerto %4"_s,
        u"* gana la baza, 9→8 la carta costó una baza"_s,
        { u"%1 baza"_s, u"%1 bazas"_s },
        false,
        u"Baza %1: %2 costó una baza (%3 → %4)"_s,
        u"Ninguna carta costó una baza"_s,
        u"%1 jugado por %2"_s,
        u"%1 sale y debe hacer %2 de las últimas %3 bazas"_s,
    };
    return spanish;
}

} // namespace

// Maps each code to this language's rank text one by one, keeping their order and keeping any
// character that is no rank as it stands: in English "AKT2" gives "AK102", in Swedish "AJ" gives
// "EKn", in Danish "AQ-" gives "ED-".
QString Vocabulary::ranks(QStringView codes) const
{
    QString letters;
    // One character a code; two-character texts such as "10" or "Kn" grow the string past it.
    letters.reserve(codes.size());
    for (const QChar code : codes) {
        const int rank = RankOfCode(code);
        if (rank < 0) {
            letters += code;
            continue;
        }
        const QString &text = this->rank(rank);
        // A one-character text is appended as a QChar, a longer one as a string; the text comes
        // out the same either way.
        if (text.size() == 1)
            letters += text.front();
        else
            letters += text;
    }
    return letters;
}

// Sorts by counting: RankCounts tallies the codes, then the ranks are written ace first, each as
// often as counted, so any input order gives the same holding: "2TA" gives "ET2" in Danish, and a
// duplicate prints twice.
void Vocabulary::appendHolding(QString &text, QStringView codes) const
{
    // Remembered so that a void is judged by what this call appends, not by what text already
    // holds.
    const qsizetype before = text.size();
    const std::array<qsizetype, RankCount> counts = RankCounts(codes);
    for (int rank = 0; rank < RankCount; ++rank) {
        const QString &letters = this->rank(rank);
        for (qsizetype n = counts[static_cast<std::size_t>(rank)]; n > 0; --n) {
            if (letters.size() == 1)
                text += letters.front();
            else
                text += letters;
        }
    }
    // Nothing appended (codes empty, or none of its characters a rank) means a void, written "-".
    if (text.size() == before)
        text += u'-';
}

QString Vocabulary::holding(QStringView codes) const
{
    QString text;
    text.reserve(codes.size());
    appendHolding(text, codes);
    return text;
}

// The sum of all thirteen rank texts, a suit holding each rank once: 13 in Danish, 14 in English
// with its "10", 15 in Swedish with "Kn" and "10".
qsizetype Vocabulary::longestHolding() const
{
    qsizetype length = 0;
    for (const QString &text : rankTexts)
        length += text.size();
    return length;
}

QString Vocabulary::call(const Call &call) const
{
    // A bid is spelled by bid() with no doubling mark; Unknown, or any value outside the enum,
    // falls through to unknownCall.
    switch (call.kind) {
    case Call::Kind::Bid:
        return bid(call.level, call.strain);
    case Call::Kind::Pass:
        return pass;
    case Call::Kind::Double:
        return doubled;
    case Call::Kind::Redouble:
        return redoubled;
    case Call::Kind::Unknown:
        break;
    }
    return unknownCall;
}

QString Vocabulary::tricks(int count) const
{
    // One trick takes the singular, other counts the plural, and zero the singular only where
    // zeroTakesSingular is set: 0 prints "0 tricks" in English and "0 levée" in French.
    const bool one = count == 1 || (count == 0 && zeroTakesSingular);
    return trickCounts[one ? 0 : 1].arg(count);
}

QString Vocabulary::card(const Card &card) const
{
    // Suit sign then rank text with nothing between: a Danish spade ace is "♠E", an English heart
    // ten "♥10".
    return suit(card.suit) + rank(card.rank);
}

QString Vocabulary::bid(int level, Strain strain, int doubled) const
{
    // doubled is clamped to 0..2 before it indexes doublingMarks, so 3 prints as redoubled and a
    // negative as undoubled, whose mark is empty: "4♠", "4♠D", "4♠RD" in Danish.
    return QString::number(level) + this->strain(strain) + doublingMarks[std::clamp(doubled, 0, 2)];
}

// Tries its sources in a fixed order and the first hit wins: "10", then for one character this
// language's letters, the rank codes and the Danish letters, and only for longer text the printed
// rank texts.
int Vocabulary::typedRank(QStringView upper) const
{
    // Taken before the one-character lists and mapped to the rank of the code T.
    if (upper == u"10")
        return static_cast<int>(Ranks.indexOf(u'T'));
    // A single character goes through the letter lists; a lone "1" is refused without a search.
    if (upper.size() == 1 && upper != u"1") {
        // Order matters where letters clash, as with the French R found first as the king; a
        // character in no list is -1 at once, without trying the rank texts.
        for (const QStringView letters : { rankLetters, Ranks, Words().rankLetters }) {
            if (const qsizetype rank = letters.indexOf(upper.front()); rank >= 0)
                return static_cast<int>(rank);
        }
        return -1;
    }
    // Only texts of two or more characters are compared here, upper-cased as the input is: Swedish
    // "KN" finds the jack.
    for (std::size_t rank = 0; rank < rankTexts.size(); ++rank) {
        if (rankTexts[rank].size() > 1 && upper == rankTexts[rank].toUpper())
            return static_cast<int>(rank);
    }
    return -1;
}

// A linear search comparing each one-letter seat text with letter, case as given; ReadShownHands
// upper-cases before it calls.
std::optional<Seat> Vocabulary::seatOfLetter(QChar letter) const
{
    for (const Seat seat : Seats) {
        if (seatLetter(seat) == letter)
            return seat;
    }
    return std::nullopt;
}

// Each sign is a whole string compared with one character, so only a one-character sign can match.
std::optional<Suit> Vocabulary::suitOfSign(QChar sign) const
{
    for (const Suit suit : Suits) {
        if (this->suit(suit) == sign)
            return suit;
    }
    return std::nullopt;
}

// The index in suitLetters is the Suit's position; the match is case-sensitive.
std::optional<Suit> Vocabulary::suitOfLetter(QChar letter) const
{
    if (const qsizetype suit = suitLetters.indexOf(letter); suit >= 0)
        return Suits[static_cast<std::size_t>(suit)];
    return std::nullopt;
}

// Strains include no trumps after the four suit signs, so Danish "UT" and English "NT" are found
// too.
std::optional<Strain> Vocabulary::strainOfSign(QStringView sign) const
{
    for (const Strain strain : Strains) {
        if (this->strain(strain) == sign)
            return strain;
    }
    return std::nullopt;
}

// Exact, case-sensitive match; the table index is cast to the Vulnerability, the table being kept
// in the enum's order.
std::optional<Vulnerability> Vocabulary::vulnerabilityOfWord(QStringView word) const
{
    for (std::size_t i = 0; i < vulnerabilities.size(); ++i) {
        if (vulnerabilities[i] == word)
            return static_cast<Vulnerability>(i);
    }
    return std::nullopt;
}

const Vocabulary &Words(Language language)
{
    // Danish breaks out of the switch to the final return, as does any value outside the enum, so
    // every call gets a table.
    switch (language) {
    case Language::Danish:
        break;
    case Language::Swedish:
        return swedishWords();
    case Language::Norwegian:
        return norwegianWords();
    case Language::English:
        return englishWords();
    case Language::German:
        return germanWords();
    case Language::French:
        return frenchWords();
    case Language::Spanish:
        return spanishWords();
    }
    return danishWords();
}

QString LanguageCode(Language language)
{
    // One code per enum value, indexed by the value, so a language added to Languages needs its
    // code at the same position here.
    static const std::array<QString, Languages.size()> codes { u"da"_s, u"sv"_s, u"nb"_s, u"en"_s, u"de"_s,
        u"fr"_s, u"es"_s };
    return codes[static_cast<std::size_t>(language)];
}

std::optional<Language> LanguageOfCode(QStringView code)
{
    // Exact comparison with each language's code: "da" finds Danish, "DA" nothing.
    for (const Language language : Languages) {
        if (LanguageCode(language) == code)
            return language;
    }
    return std::nullopt;
}

} // namespace vedholt::deal
