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

// What the command gives: the output, or a message for the writer (exit 1).
struct ArticleOutput
{
    QString text;
    QString message;
    // Said on standard error beside the output: the deals of a document that could not be shown.
    QString warning;
};

// The article of the file at path, or of readInput's bytes without one, in the language given (the
// article's own without one), or with pbn as a PBN document.
ArticleOutput ArticleCommand(const std::optional<QString> &path, bool pbn,
    const std::function<QByteArray()> &readInput, std::optional<deal::Language> language);

} // namespace vedholt::cli
