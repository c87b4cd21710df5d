// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal/dealforms.h"

#include "deal/clipboarddeal.h"
#include "deal/dealcheck.h"
#include "deal/dealstring.h"
#include "deal/handviewer.h"
#include "deal/lin.h"
#include "deal/pbn.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace vedholt::deal {

namespace {

// The characters a web page's source writes as entities: "&quot;", "&amp;", "&lt;", "&gt;" and
// "&#NN;" ("&#xNN;"). Nothing when the text holds none, so that a plain text is not copied.
std::optional<QString> withoutEntities(QStringView text)
{
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return std::nullopt;
    static constexpr std::pair<QStringView, char16_t> named[]
        = { { u"&quot;", u'"' }, { u"&amp;", u'&' }, { u"&lt;", u'<' }, { u"&gt;", u'>' } };
    QString decoded;
    qsizetype copied = 0;
    bool any = false;
    for (; amp >= 0; amp = text.indexOf(u'&', amp + 1)) {
        const QStringView rest = text.sliced(amp);
        std::optional<char32_t> character;
        qsizetype length = 0;
        for (const auto &[entity, c] : named) {
            if (rest.startsWith(entity)) {
                character = c;
                length = entity.size();
            }
        }
        if (!character && rest.startsWith(u"&#")) {
            const bool hex = rest.size() > 2 && (rest[2] == u'x' || rest[2] == u'X');
            const qsizetype digits = hex ? 3 : 2;
            const qsizetype semicolon = rest.indexOf(u';');
            bool ok = false;
            if (semicolon > digits && semicolon <= digits + 6) {
                const uint code = rest.sliced(digits, semicolon - digits).toUInt(&ok, hex ? 16 : 10);
                ok = ok && code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code);
                if (ok) {
                    character = code;
                    length = semicolon + 1;
                }
            }
        }
        if (!character)
            continue;
        decoded += text.sliced(copied, amp - copied);
        decoded += QString::fromUcs4(&*character, 1);
        copied = amp + length;
        amp = copied - 1;
        any = true;
    }
    if (!any)
        return std::nullopt;
    decoded += text.sliced(copied);
    return decoded;
}

FormReading readForm(QStringView text, std::optional<int> board)
{
    if (FormReading address = ReadHandViewerAddress(text); address.recognised())
        return address;
    if (FormReading pbn = ReadPbn(text, board); pbn.recognised())
        return pbn;
    if (FormReading lin = ReadLin(text, board); lin.recognised())
        return lin;
    return ReadBareDealString(text);
}

} // namespace

FormReading ReadDealForm(QStringView text, std::optional<int> board)
{
    // A form copied from a page's source reads as the text the page shows.
    if (const std::optional<QString> decoded = withoutEntities(text)) {
        if (FormReading reading = readForm(*decoded, board); reading.recognised())
            return reading;
    }
    return readForm(text, board);
}

ClipboardDealReading ReadClipboardDeal(QStringView text, std::optional<int> board)
{
    FormReading reading = ReadDealForm(text, board);
    if (!reading.recognised()) {
        // Any other text is read line by line, as a deal copied as text, if its holdings are cards.
        QList<FieldAssignment> fields = ParseClipboardDeal(text);
        if (auto garbage = CheckCopiedHoldings(fields))
            return { {}, u"Teksten på clipboardet er ikke et spil: "_s + *garbage };
        return { std::move(fields), std::nullopt };
    }
    if (reading.deal) {
        if (auto failure = CheckDeal(*reading.deal))
            reading.message = *failure;
    }
    if (!reading.message.isEmpty())
        return { {}, u"Spillet på clipboardet kan ikke bruges: "_s + reading.message };
    return { FieldsOfDeal(*reading.deal), std::nullopt };
}

DealExport ExportDeal(const DealFields &fields, DealForm form, const QString &handViewerBase)
{
    ForeignDeal deal = DealFromFields(fields);
    if (auto failure = CheckDeal(deal))
        return { {}, u"Spillet kan ikke skrives ud: "_s + *failure };
    switch (form) {
    case DealForm::Pbn:
        return { WritePbn(deal), std::nullopt };
    case DealForm::Lin:
        return { WriteLin(deal), std::nullopt };
    case DealForm::HandViewer:
        return { handViewerBase + HandViewerQuery(deal), std::nullopt };
    }
    return {};
}

} // namespace vedholt::deal
