// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/articlecommand.h"

#include "article/articledocument.h"
#include "article/pbncolumn.h"
#include "text/articlefile.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

ArticleOutput ArticleCommand(const std::optional<QString> &path, bool pbn,
    const std::function<QByteArray()> &readInput, std::optional<deal::Language> language)
{
    // With a path the file is read; otherwise readInput is called once and its bytes are decoded
    // the same way.
    const text::ArticleReading reading
        = path ? text::ReadArticleFile(*path) : text::DecodeArticle(readInput());
    if (!reading.text)
        return { {}, path ? text::OpenFailureMessage(*path, reading.reason) : reading.reason, {} };
    const article::ColumnReading read
        = article::ReadArticleOrPbn(*reading.text, language.value_or(deal::Language::Danish));
    if (!read.column)
        return { {}, read.message, {} };
    const article::Column &column = *read.column;
    const deal::Language wanted = language.value_or(column.language);
    if (pbn) {
        QStringList problems;
        const formats::PbnDocument document = article::PbnDocumentOfColumn(column, wanted, &problems);
        // Any problem making the PBN document refuses the whole output, so no partial document is
        // written.
        if (!problems.isEmpty())
            return { {}, problems.join(u'\n'), {} };
        // Deals refused while reading become the warning, one per line, beside an output that
        // still succeeds.
        return { formats::WritePbnDocument(document), {}, read.refused.join(u'\n') };
    }
    // The column is rewritten in the wanted language and its text passed through CrLfText before
    // it is given.
    return { article::CrLfText(article::ColumnInLanguage(column, wanted).text), {},
        read.refused.join(u'\n') };
}

} // namespace vedholt::cli
