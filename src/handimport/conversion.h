// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// Reading a card distribution pasted into the import editor and turning it into the thirteen-line
// text diagram that "Konvertér" appends to the article.
namespace vedholt::handimport {

// The layouts a pasted distribution is read in, as the Input menu's check marks choose them.
enum class InputLayout {
    NorthWestEastSouth, // hands line by line in writing order: N, V, Ø, S
    NorthEastSouthWest, // hands line by line in compass order: N, Ø, S, V
    Diagram, // a diagram copied as text, hands separated by tabs or double blanks
    Bbo, // one card to a line under each suit symbol, South's clubs first
};

// The layout the Input menu's marks select: Diagram1 wins over FraBBO1, and the line order is the
// writing order only while NV1 is checked (so with no mark at all it is the compass order).
InputLayout ChooseInputLayout(bool nv1Checked, bool diagram1Checked, bool fraBbo1Checked);

enum class Hand { North, East, South, West };
enum class Suit { Spades, Hearts, Diamonds, Clubs };

// Sixteen holdings of a deal, one per hand and suit at HoldingIndex(hand, suit). This is the shape of
// the converter's table Easydeal.
using Holdings = std::array<QString, 16>;

constexpr std::size_t HoldingIndex(Hand hand, Suit suit)
{
    return 4 * static_cast<std::size_t>(hand) + static_cast<std::size_t>(suit);
}

// A raw holding as read from the input, in Danish card letters without blanks. The first character
// is the suit symbol, suit letter or ";" that stood in front of the cards and is dropped; then only
// the first "A", "Q", "J", "10" and "kn" become "E", "D", "B", "T" and "B", because a pasted hand
// names each card once. An empty raw holding stays empty.
QString NormaliseHolding(QStringView raw);

// The thirteen lines that show a deal of normalised holdings: an empty line, North's four suits,
// West's and East's suits side by side (East's symbol at column 17 while West's holding fits in 14
// characters, straight after it otherwise) and South's four suits.
QStringList FormatConvertedDiagram(const Holdings &normalised);

// What one press of "Konvertér" does.
struct ConversionResult
{
    // Set when the input cannot be read: the plain message to show. Nothing else changes then.
    std::optional<QString> message;
    // The lines to append to the article one by one (empty when there is a message).
    QStringList lines;
    // The normalised holdings of a whole deal read from the input, which become Easydeal. Unset when
    // the input held only one hand or one partnership: Easydeal then keeps what it had, since those
    // lines are written straight from the input and never pass through the table.
    std::optional<Holdings> holdings;
};

// Reads a card distribution in the given layout. The Diagram and line-order layouts read editorLines
// (the import editor's lines as its line list gives them); the BBO layout reads wholeText (the
// editor's whole text). Every holding is normalised exactly once.
//
// Line order: 12 or 16 non-blank lines are a whole deal; 4 lines are one hand and 8 lines two hands,
// shown as North's lines are; any other number gives "Indsæt 4, 8, 12 eller 16 linier med indhold".
// Diagram: anything but 12 non-blank lines gives "Et diagram skal indeholde præcis 12 linier med
// indhold". BBO: fewer than 16 suit runs give "Fra BBO: fandt kun <n> af 16 farver".
ConversionResult ConvertCardDistribution(
    const QStringList &editorLines, QStringView wholeText, InputLayout layout);

} // namespace vedholt::handimport
