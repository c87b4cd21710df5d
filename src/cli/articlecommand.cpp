// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/articlecommand.h"

#include "article/articledocument.h"
#include "article/pbncolumn.h"
#include "text/articlefile.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

ArticleOutput ArticleCommand(const QStringList &args, const std::function<QByteArray()> &readInput,
    std::optional<deal::Language> language)
{
    bool pbn = false;
    QString path;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == u"--pbn") {
            pbn = true;
        } else if (arg == u"--language" || arg.startsWith(u"--language=")) {
            const QString code = arg == u"--language" ? args.value(++i) : arg.sliced(11);
            language = deal::LanguageOfCode(code);
            if (!language)
                return { {}, {}, u"--language takes da, sv, nb, en, de, fr or es"_s, {} };
        } else if (arg.startsWith(u"--") || !path.isEmpty()) {
            return { {}, {}, u"article takes [--language CODE] [--pbn] [FILE]"_s, {} };
        } else {
            path = arg;
        }
    }
    const text::ArticleReading reading
        = path.isEmpty() ? text::DecodeArticle(readInput()) : text::ReadArticleFile(path);
    if (!reading.text) {
        const QString reason = reading.reason;
        return { {}, path.isEmpty() ? reason : text::OpenFailureMessage(path, reason), {}, {} };
    }
    const article::ColumnReading read
        = article::ReadArticleOrPbn(*reading.text, language.value_or(deal::Language::Danish));
    if (!read.column)
        return { {}, read.message, {}, {} };
    const article::Column &column = *read.column;
    const deal::Language wanted = language.value_or(column.language);
    if (pbn) {
        QStringList problems;
        const formats::PbnDocument document = article::PbnDocumentOfColumn(column, wanted, &problems);
        if (!problems.isEmpty())
            return { {}, problems.join(u'\n'), {}, {} };
        return { formats::WritePbnDocument(document), {}, {}, read.refused.join(u'\n') };
    }
    return { article::CrLfText(article::ColumnInLanguage(column, wanted).text), {}, {},
        read.refused.join(u'\n') };
}

} // namespace vedholt::cli
