// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogues/catalogues.h"

#include "deal/vocabulary.h"

using namespace Qt::StringLiterals;

namespace vedholt::catalogues {

// Follows the order of deal::Languages, so the source language Danish comes first only as long as
// it leads that list.
QStringList LanguageCodes()
{
    QStringList codes;
    for (const deal::Language language : deal::Languages)
        codes << deal::LanguageCode(language);
    return codes;
}

QString SourceLanguageCode()
{
    return deal::LanguageCode(deal::Language::Danish);
}

std::unique_ptr<QTranslator> Catalogue(const QString &code)
{
    // Danish is what the texts are written in, so it needs no catalogue and gets none.
    if (code == SourceLanguageCode())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // A code with no "vedholt_" catalogue under ":/i18n" gives none rather than an empty
    // translator.
    if (!translator->load(u"vedholt_"_s + code, u":/i18n"_s))
        return nullptr;
    return translator;
}

} // namespace vedholt::catalogues
