// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogues/catalogues.h"

using namespace Qt::StringLiterals;

namespace vedholt::catalogues {

std::unique_ptr<QTranslator> Catalogue(const QString &code)
{
    if (code == u"da")
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(u"vedholt_"_s + code, u":/i18n"_s))
        return nullptr;
    return translator;
}

} // namespace vedholt::catalogues
