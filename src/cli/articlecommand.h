// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "vedholt-text article": an article file of ours or a PBN document read as the editor opens it, and
// written as the editor shows it (every live block in the language asked for) or as a PBN document.

#include "deal/vocabulary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vedholt::cli {

// What the command gives: the output, or a message for the writer (exit 1), or a usage error.
struct ArticleOutput
{
    QString text;
    QString message;
    QString usage;
    // Said on standard error beside the output: the deals of a document that could not be shown.
    QString warning;
};

// args after "article": [--language CODE] [--pbn] [FILE]; without FILE the input is read. language is
// the one given before the command, if any.
ArticleOutput ArticleCommand(const QStringList &args, const std::function<QByteArray()> &readInput,
    std::optional<deal::Language> language);

} // namespace vedholt::cli
