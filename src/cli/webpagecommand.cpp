// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/webpagecommand.h"

#include "article/pbncolumn.h"

#include "article/webpage.h"
#include "text/articlefile.h"

using namespace Qt::StringLiterals;

namespace vedholt::cli {

PageArticleReading ReadPageArticle(const std::optional<QString> &path,
    const std::function<QByteArray()> &readInput, std::optional<deal::Language> language)
{
    const text::ArticleReading file = path ? text::ReadArticleFile(*path) : text::DecodeArticle(readInput());
    if (!file.text)
        return { std::nullopt, path ? text::OpenFailureMessage(*path, file.reason) : file.reason };
    // read as "vedholt-text article" reads it: an article of ours with its blocks, or a PBN document
    const article::ColumnReading read
        = article::ReadArticleOrPbn(*file.text, language.value_or(deal::Language::Danish));
    if (!read.column)
        return { std::nullopt, read.message };
    const article::Column column
        = article::ColumnInLanguage(*read.column, language.value_or(read.column->language));
    return { PageArticle { column.text, column.blocks, column.language }, QString() };
}

WebPageRun WebPageCommand(const QStringList &args, std::optional<deal::Language> language,
    const std::function<QByteArray()> &readInput)
{
    std::optional<QString> path;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &argument = args[i];
        std::optional<QString> code;
        if (argument == u"--language") {
            if (i + 1 == args.size())
                return { {}, u"--language needs a code"_s, {} };
            code = args[++i];
        } else if (argument.startsWith(u"--language=")) {
            code = argument.sliced(11);
        } else if (argument.startsWith(u'-') && argument != u"-") {
            return { {}, u"webpage takes only --language CODE and FILE"_s, {} };
        } else if (path) {
            return { {}, u"too many arguments for webpage"_s, {} };
        } else {
            path = argument;
        }
        if (code) {
            const auto chosen = deal::LanguageOfCode(*code);
            if (!chosen) {
                QStringList codes;
                for (const deal::Language known : deal::Languages)
                    codes << deal::LanguageCode(known);
                return { {}, {},
                    u"unknown language '%1'; the codes are %2"_s.arg(*code, codes.join(u", "_s)) };
            }
            language = *chosen;
        }
    }

    if (path == u"-")
        path.reset();
    const PageArticleReading reading = ReadPageArticle(path, readInput, language);
    if (!reading.article)
        return { {}, {}, reading.message };
    return { article::BuildWebPage(reading.article->text, reading.article->blocks, reading.article->language),
        {}, {} };
}

} // namespace vedholt::cli
