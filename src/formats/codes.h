// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deal/bridge.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vedholt::formats {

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

// What a form's auction and lead become on the deal page: each call as the page prints it, apart by
// blanks (nothing for no call), and the card a word names (nothing for a word that is none).
void AppendCall(QString &auction, const QString &call);
std::optional<QString> NonEmpty(const QString &auction);
std::optional<QString> PrintedCard(QStringView word);

} // namespace vedholt::formats
