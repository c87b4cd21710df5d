// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clipboard.h"

#include "text/failure.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

namespace {
// Set only by simulateOpenFailure; while it holds a reason, AsText throws before the clipboard is
// read, and the setters are unaffected.
std::optional<QString> openFailure;
}

QString Clipboard::AsText()
{
    if (openFailure)
        throw Failure(u"Cannot open clipboard: "_s + *openFailure);
    QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    // Everything from the first U+0000 on is cut off, so a text of "ab", U+0000 and "cd" gives
    // "ab".
    if (const auto nul = text.indexOf(QChar(0)); nul >= 0)
        text.truncate(nul);
    return text;
}

void Clipboard::SetAsText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void Clipboard::SetAsImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}

void Clipboard::SetAsTextAndHtml(const QString &text, const QString &html)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    // setMimeData hands ownership of the QMimeData to the clipboard, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void Clipboard::simulateOpenFailure(std::optional<QString> reason)
{
    // Passing std::nullopt lets AsText read the clipboard again.
    openFailure = std::move(reason);
}

} // namespace vedholt::ui
