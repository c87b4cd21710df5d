// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/bridge.h"
#include "deal/cardplay.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::formats {

// The codes the file forms, the calculator's protocol and the command line's data write the game in,
// each defined here once: the strains by Strain ("NT" notrump), the vulnerabilities by Vulnerability
// (as PBN's Vulnerable tag has them) and the doubling by its count (none, "X", "XX").
inline constexpr std::array<QLatin1StringView, 5> StrainCodes { QLatin1StringView("S"),
    QLatin1StringView("H"), QLatin1StringView("D"), QLatin1StringView("C"), QLatin1StringView("NT") };
inline constexpr std::array<QLatin1StringView, 4> VulnerabilityCodes { QLatin1StringView("None"),
    QLatin1StringView("NS"), QLatin1StringView("EW"), QLatin1StringView("All") };
inline constexpr std::array<QLatin1StringView, 3> DoublingCodes { QLatin1StringView(""),
    QLatin1StringView("X"), QLatin1StringView("XX") };

// How a file form writes each call: the strains after a bid's level (by Strain), and the calls
// that are no bid.
struct CallCodes
{
    std::array<QString, 5> strains;
    QString pass, doubled, redoubled, unknown;
};

QString CallCode(const deal::Call &call, const CallCodes &codes);

// A contract as the file forms write it, "4H", "3NT" (or "3N"), "4HX", "6SXX", in any letter case:
// its level, strain and doubling (1 doubled, 2 redoubled); nothing for any other text.
struct ContractCode
{
    int level = 1;
    deal::Strain strain = deal::Strain::Clubs;
    int doubled = 0;
};
std::optional<ContractCode> ReadContractCode(QStringView code);

// The card as the file forms write it, suit code and rank code: "H3", "ST".
QString CardCode(const deal::Card &card);

// A card play on one line, as the command line hands it from one command to the next: the cards in
// playing order as card codes, then declarer's tricks by claim when there is one ("SQ SA S2 D3 9").
// Read back, nothing when a word is no card code, or a number that is not the last word or not 0 to 13.
QString PlayCodes(const deal::CardPlay &play);
std::optional<deal::CardPlay> ReadPlayCodes(QStringView line);

// A contract as the file forms write it, the way ReadContractCode reads it: "4HX", "3NT".
QString ContractCodeText(const deal::Contract &contract);

// A contract and its declarer on one line, the contract as the file forms write it: "4HX S", "3NT N".
// Read back, nothing for any other text.
QString ContractLine(const deal::Contract &contract);
std::optional<deal::Contract> ReadContractLine(QStringView line);

// What a form's auction and lead become on the deal page: each call as the page prints it, apart by
// blanks (nothing for no call), and the card a word names (nothing for a word that is none).
void AppendCall(QString &auction, const QString &call);
std::optional<QString> NonEmpty(const QString &auction);
std::optional<QString> PrintedCard(QStringView word);

} // namespace vedholt::formats
