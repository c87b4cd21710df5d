// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "article/liveblocks.h"
#include "deal/vocabulary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// "vedholt-text webpage [--language CODE] [FILE]": the article as the web page for its readers.
namespace vedholt::cli {

// The article a page is made of: its text and the blocks of ours in it.
struct PageArticle
{
    QString text;
    QList<article::LiveBlock> blocks;
    deal::Language language = deal::Language::Danish;
};

// The article of the file at path, or of readInput's bytes without one, decoded as "Åbn" decodes a
// file; nothing, and the message, for a file that cannot be read or bytes that are no text. The one
// place that learns an article's blocks: a file that keeps only its text has none, and its diagrams
// are the writer's preformatted text.
struct PageArticleReading
{
    std::optional<PageArticle> article;
    QString message;
};
PageArticleReading ReadPageArticle(const std::optional<QString> &path,
    const std::function<QByteArray()> &readInput, std::optional<deal::Language> language);

// What "webpage" gives: the page, or the message.
struct WebPageRun
{
    QString page;
    QString message;
};

// The page of the article of the file at path, or read by readInput without one, in the language
// given (the article's own without one).
WebPageRun WebPageCommand(const std::optional<QString> &path, std::optional<deal::Language> language,
    const std::function<QByteArray()> &readInput);

} // namespace vedholt::cli
