// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The deal page's fields in the window's language. The deal document keeps every field in its
// Danish form, whatever the language: the form that blocks, files, drafts and the deal history
// remember. A field shows that text in the window's language, and what the writer types there in
// that language goes back into the document in the Danish form: rank letters, seat letters,
// vulnerability words, calls and the lead's card. A part of a field that reads as none of these
// stays as typed, both ways, so that the deal check can name it as the writer wrote it. In Danish
// both ways give the text unchanged.

#include "deal/vocabulary.h"

#include <QString>

namespace vedholt::deal {

// What a field of the deal page holds, as far as the language changes it.
enum class PageField {
    Holding, // Edit17 .. Edit32: the ranks of one suit
    DealerVulnerability, // Edit38, "Giver/zone": "Ø/Ingen", or the vulnerability alone
    Auction, // the calls, between blanks or commas
    Lead, // one card
    Other, // date, event, names, board number: the same in every language
};

// The kind of field Edit<edit>, DealFields::First .. DealFields::Last.
PageField PageFieldOf(int edit);

// The document's Danish text as the field shows it in the language. A rank shows as the language's
// letter ("A", "R") or its word of two letters ("Kn"), in the letter case it has; the ten stays "T"
// or "10" as written. A call and the lead show as the language prints them ("Pass", "1NT", "♦Q").
QString FieldInLanguage(PageField field, const QString &danish, Language language);

// What the writer typed in the field, in the language, in the Danish form the document keeps. The
// language's letters and words are read first, then those the deal page takes in any language (the
// Danish and English ones), as the deal is read; a rank keeps its letter case.
QString FieldInDanish(PageField field, const QString &typed, Language language);

} // namespace vedholt::deal
