// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/pagesource.h"

#include <utility>

namespace vedholt::formats {

std::optional<QString> WithoutHtmlEntities(QStringView text)
{
    // Without any "&" no entity can stand in the text, so nothing is returned before any copy is
    // made.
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
        // One to six digits stand between "&#" or "&#x" and the first ";": in "&#65;" the digits
        // start at 2 and the semicolon is at 4, so the code is 65 and the entity is five
        // characters long.
        if (!character && rest.startsWith(u"&#")) {
            const bool hex = rest.size() > 2 && (rest[2] == u'x' || rest[2] == u'X');
            const qsizetype digits = hex ? 3 : 2;
            const qsizetype semicolon = rest.indexOf(u';');
            bool ok = false;
            if (semicolon > digits && semicolon <= digits + 6) {
                const uint code = rest.sliced(digits, semicolon - digits).toUInt(&ok, hex ? 16 : 10);
                // Zero, values past the last code point and surrogates are not decoded, so
                // fromUcs4 always gets one whole character.
                ok = ok && code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code);
                if (ok) {
                    character = code;
                    length = semicolon + 1;
                }
            }
        }
        // An "&" that starts no known entity stays in place and is copied later with the text
        // after it.
        if (!character)
            continue;
        decoded += text.sliced(copied, amp - copied);
        decoded += QString::fromUcs4(&*character, 1);
        copied = amp + length;
        // The search resumes after the entity, so "&amp;lt;" gives "&lt;", since a decoded "&" is
        // never read again.
        amp = copied - 1;
        any = true;
    }
    if (!any)
        return std::nullopt;
    decoded += text.sliced(copied);
    return decoded;
}

} // namespace vedholt::formats
