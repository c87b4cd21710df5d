// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The deal being written about, as data. The deal page's fields are its view and its input: what the
// writer types goes in field by field, and a deal put on the page at once (a paste, a turn, a step of
// the deal history) goes in whole and comes out in the fields. Everything else that needs the deal
// (the double-dummy and lead tables, the picture, the exports, the history) reads it here, and what
// the fields say is read once per change, not once per reader.

#include "deal/auction.h"
#include "deal/deal.h"
#include "deal/dealfields.h"
#include "deal/dealhistory.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace vedholt::deal {

// What the fields say: the deal as they give it (not checked), the same deal once checked (a fourth
// hand of 13 filled in when three are given) or the check's reason, the auction's calls or the first
// word that is none, and the card of "Udspil" when it holds one.
struct DealReading
{
    Deal given;
    std::optional<Deal> checked;
    QString problem;
    QList<Call> calls;
    std::optional<QString> unreadableCall;
    std::optional<Card> lead;
    // The language the fields were read in, whose words the messages name cards and seats with.
    Language language = Language::Danish;
};

// The letters of the language are read as well as the Danish and English ones (DealFromFields,
// ReadCall, ReadCard).
DealReading ReadDealFields(const DealFields &fields, Language language = Language::Danish);
// Fields in the Danish form the deal document keeps, read in Danish letters whatever the language,
// whose words the messages use.
DealReading ReadDanishFields(const DealFields &fields, Language language);

class DealDocument : public QObject
{
    Q_OBJECT

public:
    explicit DealDocument(QObject *parent = nullptr);

    const DealState &state() const { return m_state; }
    const DealFields &fields() const { return m_state.fields; }
    const ShownHands &shown() const { return m_state.shown; }

    // What the fields say, read at the first call after a change.
    const DealReading &reading() const;

    // The fields are kept in their Danish form in every language (the window shows them in its own,
    // fieldlanguage.h) and read as such. The language is the one the reading's messages name cards
    // and seats in; a new language reads the same fields anew, as a change.
    Language language() const { return m_language; }
    void setLanguage(Language language);

    // One field as the writer types it: Edit<edit>, DealFields::First .. DealFields::Last.
    void setField(int edit, const QString &text);
    void setAuction(const QString &text);
    void setLead(const QString &text);
    void setShown(const ShownHands &shown);
    // A whole deal at once, as one change.
    void setFields(const DealFields &fields);
    void setState(const DealState &state);

Q_SIGNALS:
    // The deal or the hands shown changed; a whole deal put in at once is one change.
    void changed();

private:
    void replace(DealState state);

    DealState m_state;
    Language m_language = Language::Danish;
    mutable std::optional<DealReading> m_reading;
};

} // namespace vedholt::deal
