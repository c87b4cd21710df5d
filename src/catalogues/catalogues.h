// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace vedholt::catalogues {

// Our catalogue of the language with that code ("sv", "nb", "en", "de", "fr", "es"), built into the
// program; none for Danish, the language the texts are written in, nor for a code we have none for.
std::unique_ptr<QTranslator> Catalogue(const QString &code);

} // namespace vedholt::catalogues
