// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// webpage-column [CODE]: the web page of a column with every kind of block, in the language of CODE
// (Danish without one), on standard output, for the browser stage to open.

#include "article/webpagecolumn.h"
#include "article/webpage.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace vedholt;
    deal::Language language = deal::Language::Danish;
    if (argc > 1) {
        const auto chosen = deal::LanguageOfCode(QString::fromLocal8Bit(argv[1]));
        if (!chosen) {
            std::fprintf(stderr, "webpage-column: unknown language %s\n", argv[1]);
            return 2;
        }
        language = *chosen;
    }
    const testing::Column column = testing::everyKindColumn(language);
    const QByteArray page = article::BuildWebPage(column.text, column.blocks, language).toUtf8();
    return std::fwrite(page.constData(), 1, static_cast<std::size_t>(page.size()), stdout)
            == static_cast<std::size_t>(page.size())
        ? 0
        : 1;
}
