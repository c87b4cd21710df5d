// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <array>

namespace vedholt::formats {

// The form a deal read by the paste or from a file came in.
enum class DealSource {
    Pbn, // a PBN game
    Lin, // a LIN record
    HandViewer, // a hand viewer's web address
    DealString, // a bare deal string, or the hands the deal generator "dealer" prints
    CopiedText, // a deal copied as text, read line by line
};
inline constexpr std::array<DealSource, 5> DealSources { DealSource::Pbn, DealSource::Lin,
    DealSource::HandViewer, DealSource::DealString, DealSource::CopiedText };

// What a deal read from one form does to a field of the deal page. A deal read from a form replaces
// the whole deal: a field the form does not give is emptied, so that nothing of the deal shown before
// prints beside the new one. A deal copied as text fills the fields of its lines and keeps the others.
enum class FieldFate {
    Filled, // the form always gives it
    FilledOrEmptied, // the form's value, or emptied when this text gives none
    Emptied, // the form never gives it: emptied
    FilledOrKept, // copied text: the line in its place, or kept when the text is shorter
    Kept, // copied text never touches it
};

// The fields of the deal page as the table groups them.
enum class PageField {
    Board,
    DealerVulnerability,
    Holdings,
    Date,
    Event,
    NorthSouth,
    EastWest,
    Auction,
    Lead
};

struct PageFieldFates
{
    PageField field;
    QStringView label; // as the deal page names it
    std::array<FieldFate, DealSources.size()> fates; // by DealSource
};

// Which fields each form fills or empties, from the top of the deal page down; the user guide holds
// the same table. Holdings of a hand a form leaves unknown are emptied with the hand.
inline constexpr std::array<PageFieldFates, 9> FieldFates { {
    // clang-format off
    //                                            PBN                         LIN                         hand viewer                 deal string             copied text
    { PageField::Board, u"Spil nummer",           { FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::FilledOrKept } },
    { PageField::DealerVulnerability, u"Giver/zone", { FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::FilledOrKept } },
    { PageField::Holdings, u"Hænderne",           { FieldFate::Filled, FieldFate::Filled, FieldFate::Filled, FieldFate::Filled, FieldFate::FilledOrKept } },
    { PageField::Date, u"Dato",                   { FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::Emptied, FieldFate::Emptied, FieldFate::FilledOrKept } },
    { PageField::Event, u"Begivenhed",            { FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::Kept } },
    { PageField::NorthSouth, u"NS",               { FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::Kept } },
    { PageField::EastWest, u"ØV",                 { FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::Kept } },
    { PageField::Auction, u"Melding",             { FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::Emptied } },
    { PageField::Lead, u"Udspil",                 { FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::FilledOrEmptied, FieldFate::Emptied, FieldFate::Emptied } },
    // clang-format on
} };

constexpr bool rowsInFieldOrder()
{
    for (std::size_t row = 0; row < FieldFates.size(); ++row) {
        if (FieldFates[row].field != static_cast<PageField>(row))
            return false;
    }
    return true;
}
static_assert(rowsInFieldOrder(), "FateOf finds a field's row by its place");

constexpr FieldFate FateOf(PageField field, DealSource source)
{
    return FieldFates[static_cast<std::size_t>(field)].fates[static_cast<std::size_t>(source)];
}

// The edit fields (Edit17 .. Edit38) of a page field: first and last; none for "Melding" and
// "Udspil", which are no edit fields of that row.
struct EditRange
{
    int first = 0;
    int last = -1;
};
constexpr EditRange EditsOf(PageField field)
{
    switch (field) {
    case PageField::Board:
        return { 37, 37 };
    case PageField::DealerVulnerability:
        return { 38, 38 };
    case PageField::Holdings:
        return { 17, 32 };
    case PageField::Date:
        return { 33, 33 };
    case PageField::Event:
        return { 34, 34 };
    case PageField::NorthSouth:
        return { 35, 35 };
    case PageField::EastWest:
        return { 36, 36 };
    case PageField::Auction:
    case PageField::Lead:
        break;
    }
    return {};
}

} // namespace vedholt::formats
