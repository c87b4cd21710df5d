// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealdocument.h"

#include "deal/dealcheck.h"
#include "text/strings.h"

namespace vedholt::deal {

namespace {

// Two languages take part here: letters is the one whose card and seat letters the field texts are
// parsed in, and language is the one whose words the messages use.
DealReading readFields(const DealFields &fields, Language letters, Language language)
{
    DealReading reading;
    reading.language = language;
    reading.given = DealFromFields(fields, letters);
    // CheckDeal may change the deal it is given, for example by filling in a fourth hand of 13, so
    // it works on a copy and given keeps the deal exactly as the fields state it.
    Deal checked = reading.given;
    if (const auto failure = CheckDeal(checked, language))
        reading.problem = *failure;
    else
        reading.checked = std::move(checked);
    // The calls are read only up to the first word that is no call; that word is kept as
    // unreadableCall, and any words after it are not read.
    for (const QString &word : AuctionWords(fields.auction)) {
        const auto call = ReadCall(word, letters);
        if (!call) {
            reading.unreadableCall = word;
            break;
        }
        reading.calls << *call;
    }
    reading.lead = ReadCard(text::TrimmedView(fields.lead), letters);
    return reading;
}

} // namespace

DealReading ReadDealFields(const DealFields &fields, Language language)
{
    // The fields are parsed in the same language that the messages are written in.
    return readFields(fields, language, language);
}

DealReading ReadDanishFields(const DealFields &fields, Language language)
{
    return readFields(fields, Language::Danish, language);
}

DealDocument::DealDocument(QObject *parent)
    : QObject(parent)
{ }

const DealReading &DealDocument::reading() const
{
    // The reading is built at the first call after a change and kept until setLanguage or replace
    // drops it. m_reading is mutable so that this const getter can fill it, and the returned
    // reference stays good only until that happens.
    if (!m_reading)
        m_reading = ReadDanishFields(m_state.fields, m_language);
    return *m_reading;
}

void DealDocument::setLanguage(Language language)
{
    if (language == m_language)
        return;
    m_language = language;
    // The fields are unchanged, but the messages name cards and seats in the language's words, so
    // the reading must be built anew.
    m_reading.reset();
    Q_EMIT changed();
}

void DealDocument::setField(int edit, const QString &text)
{
    // Each setter changes a copy and hands it to replace, so the check that anything changed and
    // the changed signal are in one place.
    DealState state = m_state;
    state.fields[edit] = text;
    replace(std::move(state));
}

void DealDocument::setAuction(const QString &text)
{
    DealState state = m_state;
    state.fields.auction = text;
    replace(std::move(state));
}

void DealDocument::setLead(const QString &text)
{
    DealState state = m_state;
    state.fields.lead = text;
    replace(std::move(state));
}

void DealDocument::setShown(const ShownHands &shown)
{
    DealState state = m_state;
    state.shown = shown;
    replace(std::move(state));
}

void DealDocument::setFields(const DealFields &fields)
{
    DealState state = m_state;
    state.fields = fields;
    replace(std::move(state));
}

void DealDocument::setState(const DealState &state)
{
    replace(state);
}

void DealDocument::replace(DealState state)
{
    // Setting a state equal to the current one emits no signal.
    if (state == m_state)
        return;
    // readFields reads only the fields, so a change to the shown hands alone keeps the reading.
    if (state.fields != m_state.fields)
        m_reading.reset();
    m_state = std::move(state);
    Q_EMIT changed();
}

} // namespace vedholt::deal
