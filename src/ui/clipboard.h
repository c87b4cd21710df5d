// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace vedholt::ui {

// The system clipboard's text.
class Clipboard
{
public:
    // The clipboard's text up to its first U+0000, or the empty string when it holds no text.
    // Fails with "Cannot open clipboard: <reason>" when the clipboard cannot be opened.
    static QString AsText();
    static void SetAsText(const QString &text);
    // An image, offered to other programs as PNG (and the other forms the platform offers).
    static void SetAsImage(const QImage &image);
    // The text, and beside it the same or another text as HTML, for a program that pastes formatted
    // text (a web site's visual editor, a mail program, a word processor) while a plain-text one still
    // gets the text.
    static void SetAsTextAndHtml(const QString &text, const QString &html);

    // Tests make reading fail as when another program holds the clipboard open; nothing clears it.
    static void simulateOpenFailure(std::optional<QString> reason);
};

} // namespace vedholt::ui
