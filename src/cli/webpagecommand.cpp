// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/webpagecommand.h"

#include "article/webpage.h"
#include "text/articlefile.h"

using namespace Qt::StringLiterals;

namespace vedholt::cli {

PageArticleReading ReadPageArticle(
    const std::optional<QString> &path, const std::function<QByteArray()> &readInput)
{
    if (path) {
        const text::ArticleReading file = text::ReadArticleFile(*path);
        if (!file.text)
            return { std::nullopt, text::OpenFailureMessage(*path, file.reason) };
        return { PageArticle { *file.text, {} }, QString() };
    }
    const text::ArticleReading input = text::DecodeArticle(readInput());
    if (!input.text)
        return { std::nullopt, input.reason };
    return { PageArticle { *input.text, {} }, QString() };
}

WebPageRun WebPageCommand(
    const QStringList &args, deal::Language language, const std::function<QByteArray()> &readInput)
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
    const PageArticleReading reading = ReadPageArticle(path, readInput);
    if (!reading.article)
        return { {}, {}, reading.message };
    return { article::BuildWebPage(reading.article->text, reading.article->blocks, language), {}, {} };
}

} // namespace vedholt::cli
