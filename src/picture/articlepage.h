// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The article as readers will see it: its HTML fragment, exactly what "Send html-kode til clipboard"
// sends, laid out as a web page renders it (text in a sans-serif face with the <br> line breaks,
// <pre> blocks in a fixed-width face, hearts and diamonds red), for the web view and for PDF.

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QTextDocument;

namespace vedholt::picture {

// The article's HTML fragment as a document laid out to the given width in pixels at 96 dpi. The
// article's lines are separated by CR LF, or by the editor's own paragraph separators (U+2029), so
// that the editor's raw text can be handed over unconverted. The document has no parent and may be
// made on any thread; it belongs to that thread until moved.
std::unique_ptr<QTextDocument> ArticlePage(QString article, qreal width);

// Where each page of a document laid out as one long page starts, for pages of the given height: the
// first at 0, each cut between two lines, and a cut inside a <pre> block only when the block is
// taller than a page, so a diagram is never split where it fits on the next page.
QList<qreal> PageStarts(const QTextDocument &document, qreal pageHeight);

// The article as it renders, written as a PDF for a printed bulletin: A4 with margins of 20 mm, the
// pages cut by PageStarts. The file is written in one step, so an earlier file stays whole unless
// the new one is complete. Gives the Danish message of a failure, nothing on success.
std::optional<QString> SaveArticlePdf(const QString &path, const QString &article, const QString &title);

} // namespace vedholt::picture
