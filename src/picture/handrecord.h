// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The club's hand records: every board of an evening on A4 pages for the players to take home, each
// with its number, dealer and zone, the four hands with their high-card points, the contracts each
// seat makes double dummy and par, and, where the file has them, the results and why the board is
// worth reading. Laid out from the deal and the solver's answer alone, drawn by the deal picture's
// own drawing, written as a PDF or as one web page.

#include "analysis/doubledummy.h"
#include "analysis/session.h"
#include "deal/deal.h"
#include "deal/vocabulary.h"
#include "formats/session.h"
#include "picture/diagrampicture.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

class QPagedPaintDevice;

namespace vedholt::picture {

// One board as its record shows it: the deal's hands, number, dealer and vulnerability (nothing
// else of the deal is shown), its table and par when the solver has answered, the distinct results
// of the tables, and why the board is worth reading (empty for no reason).
struct HandRecordBoard
{
    deal::Deal deal;
    std::optional<analysis::DoubleDummy> doubleDummy;
    QList<analysis::DistinctResult> results;
    QString reason;
};

// The record of a board of the evening's file: its deal with the dealer and zone the scores are
// counted by, the table given, and the results the file has.
HandRecordBoard HandRecordOf(const formats::SessionBoard &board,
    const std::optional<analysis::DoubleDummy> &doubleDummy, const QString &reason = {});

// The texts a record shows, in the language's words, before they are placed.
struct HandRecordTexts
{
    QString board; // "Spil 14"
    QString dealerZone; // "Ø/Ingen"
    std::array<QString, 4> points; // by deal::Seat: "12"; empty for a hand the file leaves unknown
    // The table's heading, "UT ♠ ♥ ♦ ♣", and its rows in the order N, S, Ø, V: the seat's letter and
    // the highest level each strain makes, the figure dash "‒" (as wide as a digit) where it makes
    // fewer than seven tricks. Empty without a table.
    std::array<QString, 5> strains;
    std::array<std::array<QString, 5>, 4> makes; // by analysis::TableSeats, then TableStrains
    QString par; // "Par: 4♥ N, +420"; empty without a table
    // A row a distinct result: the contract with declarer and its result ("4♥S=", "3UTN+1", "4♠Ø-2";
    // "pas" for a board passed out), North-South's score, and at how many tables: "×3".
    QList<std::array<QString, 3>> results;
    QString reason;
};
HandRecordTexts HandRecordTextsOf(
    const HandRecordBoard &board, deal::Language language = deal::Language::Danish);

// The boards a page holds: 1, 2, 4 or 6; and whether a number is one of them.
inline constexpr std::array<int, 4> BoardsPerPageChoices { 1, 2, 4, 6 };
bool IsBoardsPerPage(int boards);

// One board's record laid out as a picture at 96 dpi: the deal's picture with the points in its
// compass, and the table, par, results and reason below it, or beside it in a place wider than tall
// and wide enough for both (two boards a page), so that every record of a page looks alike.
DiagramLayout LayOutHandRecord(
    const HandRecordBoard &board, const QSizeF &place, deal::Language language = deal::Language::Danish);

// Draws the records on the device's pages, boardsPerPage a page in a grid, each record scaled to fit
// its place; the device's first page is the first drawn on. False when the device cannot be painted
// on (a PDF in memory that has none left).
bool DrawHandRecords(QPagedPaintDevice &device, const QList<HandRecordBoard> &boards, int boardsPerPage,
    deal::Language language = deal::Language::Danish);

// The records as an A4 PDF document; empty when the memory for it cannot be had.
QByteArray HandRecordsPdf(const QList<HandRecordBoard> &boards, int boardsPerPage, const QString &title,
    deal::Language language = deal::Language::Danish);

// The records as one web page that needs nothing beside it: each board's picture as an inline SVG
// with its texts as text, boardsPerPage to a printed page.
QString HandRecordsHtml(const QList<HandRecordBoard> &boards, int boardsPerPage, const QString &title,
    deal::Language language = deal::Language::Danish);

// Writes the records as a PDF or a web page in one step: an earlier file stays whole unless the new
// one is complete. Gives the message of a failure in the language of the catalogue installed,
// nothing on success.
std::optional<QString> SaveHandRecordsPdf(const QString &path, const QList<HandRecordBoard> &boards,
    int boardsPerPage, const QString &title, deal::Language language = deal::Language::Danish);
std::optional<QString> SaveHandRecordsHtml(const QString &path, const QList<HandRecordBoard> &boards,
    int boardsPerPage, const QString &title, deal::Language language = deal::Language::Danish);

} // namespace vedholt::picture
