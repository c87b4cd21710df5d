// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/articlepage.h"

#include "article/htmlfragment.h"
#include "text/fileaccess.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace vedholt::picture {

namespace {

// What a browser's default style gives, in faces Debian ships that have the suit signs.
const QString styleSheet = u"pre { font-family: 'DejaVu Sans Mono'; font-size: 13px; }"_s;

constexpr int PdfResolution = 96; // the document's own pixels, so that it is laid out once
constexpr qreal PdfMarginMillimetres = 20;

// The top of each line of the document, and whether a page may start there: anywhere but inside a
// <pre> block, whose first line a page may start with.
struct LineTop
{
    qreal y;
    bool insideBlock;
};

// Each line of a <pre> element is a block of its own; the first has the element's margin above it.
QList<LineTop> lineTops(const QTextDocument &document)
{
    QList<LineTop> tops;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const bool continues = format.nonBreakableLines() && format.topMargin() == 0
            && block.previous().isValid() && block.previous().blockFormat().nonBreakableLines();
        const QTextLayout *layout = block.layout();
        const qreal origin = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i)
            tops.append(
                { origin + layout->lineAt(i).y(), continues || (format.nonBreakableLines() && i > 0) });
    }
    return tops;
}

// A browser ends a line at a <br>, so the last one before a block or the end of the page adds no
// line; the document would show an empty one there.
void dropClosingLineBreaks(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().nonBreakableLines() || !block.text().endsWith(QChar::LineSeparator))
            continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + block.length() - 1);
        cursor.deletePreviousChar();
    }
}

// Draws the lines of the document that start between top and bottom, each where it stands, on a
// painter moved so that top is the page's top. The document's own drawing with a clip would also draw
// the line just above or below the clip, out of sight, and a PDF keeps such a line as text: a block
// moved to the next page would still be read at the foot of the page before.
void drawLines(QPainter &painter, const QTextDocument &document, qreal top, qreal bottom)
{
    painter.setPen(Qt::black);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const qreal origin = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal y = origin + line.y();
            if (y >= top && y < bottom)
                line.draw(&painter, layout->position());
        }
    }
}

} // namespace

std::unique_ptr<QTextDocument> ArticlePage(QString article, qreal width)
{
    article.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    QString fragment = article::BuildHtmlFragment(article);
    // Line breaks are blanks to HTML, and inside <pre> the line breaks themselves; CR is neither.
    fragment.replace(u"\r\n"_s, u"\n"_s);
    auto document = std::make_unique<QTextDocument>();
    QFont text(u"DejaVu Sans"_s);
    text.setStyleHint(QFont::SansSerif);
    text.setPixelSize(15);
    document->setDefaultFont(text);
    document->setDefaultStyleSheet(styleSheet);
    document->setDocumentMargin(12);
    document->setUndoRedoEnabled(false);
    document->setHtml(fragment);
    dropClosingLineBreaks(*document);
    document->setTextWidth(width);
    // laid out now, on the thread that makes it, not later by whoever shows it
    document->documentLayout()->documentSize();
    return document;
}

QList<qreal> PageStarts(const QTextDocument &document, qreal pageHeight)
{
    const qreal end = document.documentLayout()->documentSize().height();
    const QList<LineTop> tops = lineTops(document);
    QList<qreal> starts { 0 };
    qsizetype next = 0; // the first line that starts below the current page's top
    while (end - starts.back() > pageHeight) {
        const qreal top = starts.back();
        while (next < tops.size() && tops[next].y <= top)
            ++next;
        // the last line that starts on this page, and the last outside a <pre> block
        qsizetype last = -1, lastOutside = -1;
        for (qsizetype i = next; i < tops.size() && tops[i].y - top <= pageHeight; ++i) {
            last = i;
            if (!tops[i].insideBlock)
                lastOutside = i;
        }
        const qsizetype cut = lastOutside >= 0 ? lastOutside : last;
        // a line taller than a page is cut where the page ends
        starts.append(cut >= 0 ? tops[cut].y : top + pageHeight);
    }
    return starts;
}

std::optional<QString> SaveArticlePdf(const QString &path, const QString &article, const QString &title)
{
    const auto failed = [&path](const QString &reason) {
        return QCoreApplication::translate("Picture", "PDF-filen kunne ikke gemmes i \"%1\": %2.")
            .arg(QDir::toNativeSeparators(path), reason);
    };
    // Made whole in memory first, then written as every file is: the earlier file is replaced only
    // by a new one whose every byte reached the disk.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(
            QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres),
            QPageLayout::Millimeter);
        writer.setResolution(PdfResolution);
        writer.setTitle(title);
        writer.setCreator(u"Vedholt"_s);
        const QRectF page = writer.pageLayout().paintRectPixels(PdfResolution);

        const std::unique_ptr<QTextDocument> document = ArticlePage(article, page.width());
        document->setDocumentMargin(0);
        document->documentLayout()->documentSize();
        const QList<qreal> starts = PageStarts(*document, page.height());
        const qreal end = document->documentLayout()->documentSize().height();

        // writing into memory fails only when there is none to be had
        QPainter painter;
        if (!painter.begin(&writer))
            return failed(text::FileErrorReason(ENOMEM, text::FileAction::Write));
        for (qsizetype i = 0; i < starts.size(); ++i) {
            if (i > 0)
                writer.newPage();
            const qreal top = starts[i];
            const qreal bottom = i + 1 < starts.size() ? starts[i + 1] : end;
            painter.save();
            painter.translate(0, -top);
            drawLines(painter, *document, top, bottom);
            painter.restore();
        }
        if (!painter.end())
            return failed(text::FileErrorReason(ENOMEM, text::FileAction::Write));
    }
    if (const auto reason = text::WriteFileAtomically(path, bytes))
        return failed(*reason);
    return std::nullopt;
}

} // namespace vedholt::picture
