// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace vedholt::catalogues {

// The codes of the languages we have texts in, the game's languages (deal::Languages): Danish, the
// language the texts are written in, first, then "sv", "nb", "en", "de", "fr", "es".
QStringList LanguageCodes();
QString SourceLanguageCode();

// Our catalogue of the language with that code ("sv", "nb", "en", "de", "fr", "es"), built into the
// program; none for Danish, the language the texts are written in, nor for a code we have none for.
std::unique_ptr<QTranslator> Catalogue(const QString &code);

} // namespace vedholt::catalogues
