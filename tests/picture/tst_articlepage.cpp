// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The article as its HTML fragment renders, for the web view and PDF: <br> lines in a sans-serif
// face, <pre> blocks in a fixed-width one with their lines as they are, hearts and diamonds red, and
// pages cut between the blocks wherever a block fits on a page.

#include "deal/diagramblock.h"
#include "picture/articlepage.h"
#include "support/files.h"
#include "support/guitest.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// The example of the HTML export: a line, an empty one, a block of two lines, a line after it.
const QString exampleArticle = u"Her er dagens spil:\r\n\r\n<pre>\r\n        ♠ KD5\r\nØ/Ingen ♥ E843\r\n"
                               u"</pre>\r\nSyd spillede 4♥ efter ♦-udspil.\r\n"_s;

// The blocks of a document: their text, and whether they are preformatted.
QStringList blockTexts(const QTextDocument &document, QList<bool> *preformatted = nullptr)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        texts << block.text();
        if (preformatted)
            preformatted->append(block.blockFormat().nonBreakableLines());
    }
    return texts;
}

// Lines of text, and a diagram's 22 lines in a <pre> block, as an article holds them.
QString paragraphs(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"Linje %1 af artiklen.\r\n"_s.arg(i + 1);
    return text;
}

QString diagram(int lines = 20)
{
    QString text = u"<pre>\r\n"_s;
    for (int i = 0; i < lines; ++i)
        text += u"        ♠ KD5 %1\r\n"_s.arg(i + 1);
    return text + u"</pre>\r\n"_s;
}

// A column of several boards: a few lines of text before each, of a length that changes from board
// to board so that the page ends fall in different places, and each board's diagram block with its
// auction and lead.
QString longColumn()
{
    const QStringList holdings { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s,
        u"D8543"_s, u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
    QString column;
    int line = 0;
    for (int board = 1; board <= 12; ++board) {
        for (int i = 0; i < 3 + (board * 7) % 11; ++i)
            column += u"Linje %1 af artiklen.\r\n"_s.arg(++line);
        deal::DealFields fields;
        for (int i = 0; i < holdings.size(); ++i)
            fields[17 + i] = holdings[i];
        fields[34] = u"Klubaften"_s;
        fields[37] = QString::number(board);
        fields.auction = u"1UT pas 3UT pas pas pas"_s;
        fields.lead = u"SK"_s;
        column += deal::BuildDiagramBlock(fields).GetTextStr();
    }
    return column;
}

} // namespace

class TestArticlePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rendersTheFragment()
    {
        const auto page = picture::ArticlePage(exampleArticle, 500);
        QList<bool> preformatted;
        const QStringList blocks = blockTexts(*page, &preformatted);
        // The markers and the <br> tags are markup: what shows is the lines. As in a browser, a <br>
        // ends a line, and the last one before a block or the end adds no empty line.
        QCOMPARE(blocks.join(u'|').replace(QChar::LineSeparator, u'/'),
            u"Her er dagens spil:/|        ♠ KD5|Ø/Ingen ♥ E843|Syd spillede 4♥ efter ♦-udspil."_s);
        QVERIFY(!page->toPlainText().contains(u'\r'));
        QCOMPARE(preformatted.count(true), 2);

        // the block in a fixed-width face, the text in another; hearts and diamonds red, nothing else
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const QString text = it.fragment().text();
                const bool red = format.foreground().color() == QColor(0xff, 0, 0);
                QCOMPARE(red, text == u"♥"_s || text == u"♦"_s);
                QCOMPARE(QFontInfo(format.font()).fixedPitch(), block.blockFormat().nonBreakableLines());
            }
        }
    }

    // The empty article renders as nothing; the editor's own paragraph separators count as breaks.
    void editorTextAndEmptyArticle()
    {
        QCOMPARE(picture::ArticlePage(QString(), 500)->toPlainText(), QString());
        QString raw = exampleArticle;
        raw.replace(u"\r\n"_s, QString(QChar::ParagraphSeparator));
        QCOMPARE(blockTexts(*picture::ArticlePage(raw, 500)),
            blockTexts(*picture::ArticlePage(exampleArticle, 500)));
    }

    // Pages of 400 pixels, a diagram of 20 lines in 344: whether a block is cut across two pages.
    void pageStarts_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<bool>("blockCut");

        QTest::newRow("text alone") << paragraphs(60) << false;
        QTest::newRow("a diagram that would cross the page's end starts the next page")
            << paragraphs(10) + diagram() + paragraphs(20) << false;
        QTest::newRow("diagrams one after the other") << diagram() + diagram() + diagram() << false;
        QTest::newRow("a block taller than a page is cut") << paragraphs(3) + diagram(60) << true;
    }

    void pageStarts()
    {
        QFETCH(QString, article);
        QFETCH(bool, blockCut);
        const qreal pageHeight = 400;
        const auto page = picture::ArticlePage(article, 500);
        const QList<qreal> starts = picture::PageStarts(*page, pageHeight);
        const qreal end = page->documentLayout()->documentSize().height();
        QVERIFY(starts.size() > 1);
        QCOMPARE(starts.front(), 0);
        bool cut = false;
        for (qsizetype i = 0; i < starts.size(); ++i) {
            const qreal bottom = i + 1 < starts.size() ? starts[i + 1] : end;
            QVERIFY(bottom > starts[i]);
            QVERIFY(bottom - starts[i] <= pageHeight);
            // a cut at a line of a <pre> block other than its first, which alone has a margin above it
            for (QTextBlock block = page->begin(); block.isValid() && i > 0; block = block.next()) {
                const QTextBlockFormat format = block.blockFormat();
                const QRectF box = page->documentLayout()->blockBoundingRect(block);
                if (format.nonBreakableLines() && format.topMargin() == 0
                    && qFuzzyCompare(box.top(), starts[i]))
                    cut = true;
            }
        }
        QCOMPARE(cut, blockCut);
    }

    void pdfFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"artikel.pdf"_s);
        QVERIFY(testing::writeBytes(path, "the file before"));
        QCOMPARE(picture::SaveArticlePdf(path, paragraphs(10) + diagram() + paragraphs(200), u"Klubaften"_s),
            std::nullopt);
        const QByteArray pdf = testing::readBytes(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        // 210 lines of text and a diagram: more than one A4 page
        QVERIFY(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") > 1);

        // a folder that is not there: the message names the file, and nothing is written
        const QString nowhere = folder.filePath(u"ingen/artikel.pdf"_s);
        const auto failure = picture::SaveArticlePdf(nowhere, paragraphs(3), QString());
        QVERIFY(failure && failure->startsWith(u"PDF-filen kunne ikke gemmes i \"%1\": "_s.arg(nowhere)));
        QVERIFY(!QFile::exists(nowhere));
    }

    // Every line of the article is in the PDF's text exactly as often as in the article, on the page
    // it is seen on: a block moved to the next page leaves nothing behind at the foot of the page
    // before, and nothing of one page is repeated at the head of the next.
    void pdfHoldsEachLineOnce()
    {
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) reads the PDF back");
        QTemporaryDir folder;
        const QString path = folder.filePath(u"artikel.pdf"_s);
        const QString column = longColumn();
        QCOMPARE(picture::SaveArticlePdf(path, column, u"Klubaften"_s), std::nullopt);
        QProcess reader;
        // in the layout of the page, so that a diagram's lines stay lines
        reader.start(pdftotext, { u"-layout"_s, path, u"-"_s });
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitCode(), 0);
        const QString read = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(read.count(u'\f') > 2, "the column takes several pages");
        // The lines as words: the layout of the text spaces a diagram's columns its own way.
        QMap<QString, int> seen, written;
        for (const QString &line : read.split(QRegularExpression(u"[\n\f]"_s))) {
            if (!line.trimmed().isEmpty())
                ++seen[line.simplified()];
        }
        for (const QString &line : column.split(u"\r\n"_s)) {
            if (!line.trimmed().isEmpty() && line != u"<pre>" && line != u"</pre>")
                ++written[line.simplified()];
        }
        QStringList wrong; // "line: seen × in the PDF, written × in the article"
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            if (seen.value(it.key()) != it.value())
                wrong << u"%1: %2×, %3×"_s.arg(it.key()).arg(seen.value(it.key())).arg(it.value());
        }
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            if (!written.contains(it.key()))
                wrong << u"%1: %2×, 0×"_s.arg(it.key()).arg(it.value());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
    }

    // A PDF that cannot be written leaves the file it was to replace as it was, byte for byte, nothing
    // else behind, and says why in Danish. The full disk and the read-only file system are made for
    // real: small file systems mounted in a namespace of the test's own, the earlier PDF copied onto
    // each, the full one then filled to all but 8 kB.
    void pdfFailureKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("target"); // in the folder of the row's file systems
        QTest::addColumn<bool>("earlier"); // whether an earlier PDF is there
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << u"full/artikel.pdf"_s << true << u"Der er ikke mere plads på disken"_s;
        QTest::newRow("readonly") << u"readonly/artikel.pdf"_s << true << u"Filsystemet er skrivebeskyttet"_s;
        QTest::newRow("missing folder") << u"ingen/artikel.pdf"_s << false << u"Mappen findes ikke"_s;
        QTest::newRow("a folder's name") << u"mappe"_s << false << u"Navnet er en mappe"_s;
    }

    void pdfFailureKeepsTheEarlierFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, earlier);
        QFETCH(QString, reason);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const bool mounted = row == u"full" || row == u"readonly";
        QString inside = qEnvironmentVariable("VEDHOLT_FILE_SYSTEMS");
        QTemporaryDir dir;
        if (inside.isEmpty()) {
            for (const char *folder : { "full", "readonly", "mappe" })
                QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
            QCOMPARE(picture::SaveArticlePdf(dir.filePath(u"earlier.pdf"_s), exampleArticle, u"Før"_s),
                std::nullopt);
            if (!mounted)
                inside = dir.path();
        }
        if (!inside.isEmpty()) {
            const QString path = inside + u'/' + target;
            const QFileInfo file(path);
            const QStringList before = file.dir().entryList(QDir::AllEntries | QDir::Hidden);
            const QByteArray earlierPdf = testing::readBytes(inside + u"/earlier.pdf"_s);
            QCOMPARE(QFile::exists(path) && !file.isDir(), earlier);
            if (earlier)
                QCOMPARE(testing::readBytes(path), earlierPdf);
            // more than the 8 kB the full disk has left
            const auto failure
                = picture::SaveArticlePdf(path, paragraphs(10) + diagram() + paragraphs(200), u"Ny"_s);
            QCOMPARE(failure, u"PDF-filen kunne ikke gemmes i \"%1\": %2."_s.arg(path, reason));
            if (earlier)
                QCOMPARE(testing::readBytes(path), earlierPdf);
            QCOMPARE(file.dir().entryList(QDir::AllEntries | QDir::Hidden), before);
            return;
        }
        // the same test function, for this row, where the file systems are as the row needs
        const QString program = QStandardPaths::findExecutable(u"unshare"_s);
        if (program.isEmpty())
            QSKIP("no unshare to make the file systems with");
        const QString mounts = u"mount -t tmpfs -o size=256k tmpfs \"$0/full\" && "
                               u"mount -t tmpfs -o size=256k tmpfs \"$0/readonly\" && "
                               u"cp \"$0/earlier.pdf\" \"$0/full/artikel.pdf\" && "
                               u"cp \"$0/earlier.pdf\" \"$0/readonly/artikel.pdf\" && "
                               u"mount -o remount,ro \"$0/readonly\" && "
                               u"{ head -c 1M /dev/zero >\"$0/full/fyld\" 2>/dev/null; "
                               u"truncate -s -8K \"$0/full/fyld\"; } && exec \"$@\""_s;
        const QStringList command { u"--user"_s, u"--map-root-user"_s, u"--mount"_s, u"--"_s, u"sh"_s,
            u"-c"_s, mounts, dir.path(), QCoreApplication::applicationFilePath(),
            u"pdfFailureKeepsTheEarlierFile:"_s + row };
        testing::runRowApart(program, command, dir.path(), u"PASS   : TestArticlePage::pdfFailure"_s);
    }
};

VEDHOLT_GUI_TEST_MAIN(TestArticlePage)
#include "tst_articlepage.moc"
