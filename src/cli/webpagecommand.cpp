// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/webpagecommand.h"

#include "article/pbncolumn.h"

#include "article/webpage.h"
#include "text/articlefile.h"

using namespace Qt::StringLiterals;

namespace vedholt::cli {

// Reads in two stages, bytes to text and then text to a column. Either stage can fail, and the
// first failure returns no article with its message.
PageArticleReading ReadPageArticle(const std::optional<QString> &path,
    const std::function<QByteArray()> &readInput, std::optional<deal::Language> language)
{
    // readInput is called only when no path is given, so a command that names its file never waits
    // for standard input.
    const text::ArticleReading file = path ? text::ReadArticleFile(*path) : text::DecodeArticle(readInput());
    // Only a failure to open a path gets wrapped in a message naming that path. Bytes that fail to
    // decode return their reason as it is.
    if (!file.text)
        return { std::nullopt, path ? text::OpenFailureMessage(*path, file.reason) : file.reason };
    // read as "vedholt-text article" reads it: an article of ours with its blocks, or a PBN document
    const article::ColumnReading read
        = article::ReadArticleOrPbn(*file.text, language.value_or(deal::Language::Danish));
    if (!read.column)
        return { std::nullopt, read.message };
    // A language that is asked for replaces the article's own. Parsing on its own falls back to
    // Danish.
    const article::Column column
        = article::ColumnInLanguage(*read.column, language.value_or(read.column->language));
    return { PageArticle { column.text, column.blocks, column.language }, QString() };
}

WebPageRun WebPageCommand(const std::optional<QString> &path, std::optional<deal::Language> language,
    const std::function<QByteArray()> &readInput)
{
    const PageArticleReading reading = ReadPageArticle(path, readInput, language);
    if (!reading.article)
        return { {}, reading.message };
    return { article::BuildWebPage(reading.article->text, reading.article->blocks, reading.article->language),
        {} };
}

} // namespace vedholt::cli
