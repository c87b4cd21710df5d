// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pasted text of web-page size: every handler of the import, text and diagram pages takes 20 MB in
// the clipboard and the import editor, and an article of 200,000 lines, finishes in reasonable time
// and leaves what its rules say. The time each handler takes is logged, so a slow one shows.

#include "app/windowtest.h"
#include "article/htmlfragment.h"
#include "article/preformat.h"
#include "article/suitsymbols.h"
#include "deal/diagramblock.h"
#include "formats/clipboarddeal.h"
#include "handimport/candidates.h"
#include "handimport/conversion.h"
#include "handimport/handanalysis.h"
#include "support/guitest.h"
#include "support/workedexamples.h"
#include "text/editorappend.h"
#include "text/linelist.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTextCursor>

#include <functional>
#include <memory>

using namespace vedholt;
using namespace Qt::StringLiterals;

namespace {

// The sanitizers look for memory faults, which do not depend on the size, and slow every step many
// times over; the sizes that show the time a user waits are the unsanitized build's. (gcc says it
// builds with the address sanitizer by a macro, clang by a feature.)
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEDHOLT_SANITIZED_BUILD
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VEDHOLT_SANITIZED_BUILD)
constexpr qsizetype pastedBytes = 2 * 1000 * 1000;
constexpr int articleLines = 20000;
#else
constexpr qsizetype pastedBytes = 20 * 1000 * 1000;
constexpr int articleLines = 200000;
#endif

// One piece of a web page as a bridge writer copies it: a deal in the clipboard import's form, then
// running text with emoji, tabs, no-break spaces, stray CRs, block markers, two suits one card to a
// line, and a paragraph far wider than the editor.
QString webPagePiece()
{
    QString piece = u"14\r\nØst / -\r\n\r\n♠ KD5\r\n♥ E843\r\n♦ T72\r\n♣ K96\r\n♠ BT94\r\n♥\r\n♦ EK53\r\n"
                    u"♣ D8543\r\n♠ 873\r\n♥ KDBT62\r\n♦ D9\r\n♣ E7\r\n  \r\n♠ e62\r\n♥ 975\r\n♦ B864\r\n"
                    u"♣ BT2\r\n"_s;
    piece += u"Syd spillede 4S og 3NT 😀 efter ♦-udspil.\tSe\u00a0også <b>example.org/?id=14&x=1</b>\n"_s;
    piece += u"\t\t  \u00a0 \rS E K 5 3\r2H 3R 4K 5S\r\n<pre>\r\n♠ A K 10 5\tKD9\r\n</pre>\r\n"_s;
    piece += u"♥\nA\nK\n10\n♣\n2\n[diagram=]\r\n🂡🂮 Nord: K 9 5 –\u2009\u200bx\r\n"_s;
    for (int i = 0; i < 60; ++i)
        piece += u"Øst tog ♥E og spillede ♠K, 😀 ingen\u00a0kunne\tse det. "_s;
    piece += u"\r\n\r\n"_s;
    return piece;
}

// The piece repeated to at least the given number of UTF-8 bytes.
QString repeated(const QString &piece, qsizetype bytes)
{
    const qsizetype pieceBytes = piece.toUtf8().size();
    return piece.repeated((bytes + pieceBytes - 1) / pieceBytes);
}

// An article of the given number of lines: running text with bids and suit letters, and a diagram
// block every so often.
QString longArticle(int lines)
{
    const QStringList pattern { u"Syd spillede 4S og 3NT efter ♦-udspil."_s, QString(), u"<pre>"_s,
        u"14      ♠ KD5"_s, u"Ø/Ingen ♥ E843"_s, u"♠ BT94          ♠ 873"_s, u"</pre>"_s,
        u"Vest fik 2H, SEK53 og ♥-stik 😀\tsidst."_s };
    QStringList article;
    article.reserve(lines);
    for (int i = 0; i < lines; ++i)
        article.append(pattern[i % pattern.size()]);
    return text::joinLines(article);
}

// The editor's display lines, as the import page's handlers read them.
QStringList displayLines(ui::Memo &memo)
{
    QStringList lines;
    const int count = memo.Lines().Count();
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(memo.Lines()[i]);
    return lines;
}

// Runs one handler and logs how long it took.
void timed(const char *what, const std::function<void()> &handler)
{
    QElapsedTimer timer;
    timer.start();
    handler();
    qInfo("%s: %lld ms", what, timer.elapsed());
}

// A selection in the middle of the editor's text.
void selectMiddle(ui::Memo &memo, int length)
{
    QTextCursor cursor(memo.document());
    const int start = memo.document()->characterCount() / 2;
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

} // namespace

class TestBigInputs : public testing::WindowTest
{
    Q_OBJECT

    QString fields(int first, int last) const
    {
        QString texts;
        for (int n = first; n <= last; ++n)
            texts += form->dealEdit(n)->Text() + u'|';
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        openWindow();
        form->PageControl2->setActivePage(form->TabSheet3); // the article's buttons give it the focus
    }

    void pastedTextThroughEveryButton()
    {
        const QString piece = webPagePiece();
        const QString big = repeated(piece, pastedBytes);
        ui::Clipboard::SetAsText(big);
        timed("paste into the import editor", [&] { form->Memo1->SetText(big); });
        // The editor keeps every character; a lone CR or LF becomes CR LF.
        QCOMPARE(form->Memo1->Text(), text::joinLines(text::splitLines(big)));

        // Only the first 19 kept lines count, and they all lie in the first piece.
        timed("Indsæt fra clipboard", [&] { form->Button8->click(); });
        const auto assignments = formats::ParseClipboardDeal(piece);
        QCOMPARE(assignments.size(), 19);
        for (const deal::FieldAssignment &assignment : assignments)
            QCOMPARE(form->dealEdit(assignment.edit)->Text(), assignment.text);

        timed("Analysér", [&] { form->Button4->click(); });
        const QStringList importLines = displayLines(*form->Memo1);
        QVERIFY(importLines.size() > big.count(u'\n')); // the wide paragraphs wrap
        QStringList analysed;
        analysed.reserve(importLines.size());
        for (const QString &line : importLines)
            analysed.append(handimport::AnalyseHandLine(line));
        const QString analysis = text::joinLines(analysed);
        QCOMPARE(form->Memo2->Text(), analysis);

        timed("Find kandidat", [&] { form->Button5->click(); });
        QStringList found;
        for (const QString &line : importLines) {
            if (auto candidate = handimport::FindCandidateLine(line))
                found.append(*candidate);
        }
        QVERIFY(!found.isEmpty());
        const QString withCandidates = analysis + text::AppendedLines(true, found);
        QCOMPARE(form->Memo2->Text(), withCandidates);

        // As a line order the text has far too many lines; read as BBO its first 16 suits are a deal.
        timed("Konvertér, line order", [&] { form->Button1->click(); });
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().text, u"Indsæt 4, 8, 12 eller 16 linier med indhold"_s);
        QCOMPARE(form->Memo2->Text().size(), withCandidates.size());
        form->FraBBO1->trigger();
        timed("Konvertér, BBO", [&] { form->Button1->click(); });
        const auto bbo = handimport::ConvertCardDistribution(importLines, big, handimport::InputLayout::Bbo);
        QVERIFY(!bbo.message);
        const QString withDiagram = withCandidates + text::AppendedLines(true, bbo.lines);
        QCOMPARE(form->Memo2->Text(), withDiagram);

        timed("Indsæt diagram", [&] { form->Button11->click(); });
        deal::DealFields deal;
        for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
            deal[n] = form->dealEdit(n)->Text();
        QString article = withDiagram + text::AppendedLines(true, deal::BuildDiagramBlock(deal).lines());
        QCOMPARE(form->Memo2->Text(), article);

        // The article buttons on the import page's own text, which the user pastes as well.
        form->Memo2->SetText(big);
        article = form->Memo2->Text();
        timed("Indsæt korttegn", [&] { form->Button13->click(); });
        article = article::InsertSuitSymbols(article);
        QCOMPARE(form->Memo2->Text(), article);

        selectMiddle(*form->Memo2, 5000);
        const int start = form->Memo2->SelStart();
        const int length = form->Memo2->SelLength();
        QCOMPARE(length, 5000 + form->Memo2->SelText().count(u"\r\n"_s)); // a break counts two
        timed("Præformattér markeret tekst", [&] { form->Button14->click(); });
        article = article::WrapSelectionInPre(article, start, length);
        QCOMPARE(form->Memo2->Text(), article);

        timed("Præformattér alt", [&] { form->Button15->click(); });
        article = article::WrapAllInPre(article);
        QCOMPARE(form->Memo2->Text(), article);

        timed("Send html-kode til clipboard", [&] { form->Button12->click(); });
        const QString fragment = article::BuildHtmlFragment(article);
        QCOMPARE(form->Memo4->Text(), fragment);
        QCOMPARE(ui::Clipboard::AsText(), fragment);

        timed("Memo2Clear", [&] { form->Button3->click(); });
        QCOMPARE(form->Memo2->Text(), QString());
        timed("Memo1Clear", [&] { form->Button2->click(); });
        QCOMPARE(form->Memo1->Text(), QString());
        QCOMPARE(boxes->boxes.size(), 1);
    }

    void longArticleThroughEveryButton()
    {
        QString article = longArticle(articleLines);
        form->Memo2->SetText(article);
        QCOMPARE(form->Memo2->Lines().Count(), articleLines);
        const QStringList deal = testing::lineOrderWorkedExample();
        form->Memo1->SetText(text::joinLines(deal));

        // The deal page as it starts: prompts in the board fields, so 18 lines without an auction.
        timed("Indsæt diagram", [&] { form->Button11->click(); });
        QCOMPARE(form->Memo2->Lines().Count(), articleLines + 18);
        timed("Konvertér", [&] { form->Button1->click(); });
        QCOMPARE(form->Memo2->Lines().Count(), articleLines + 18 + 13);
        QVERIFY(form->Memo2->Text().endsWith(u"\r\n        ♣ BT765\r\n"_s));
        timed("Find kandidat", [&] { form->Button5->click(); });
        QCOMPARE(form->Memo2->Lines().Count(), articleLines + 18 + 13 + 12); // every deal line is one
        article = form->Memo2->Text();

        timed("Indsæt korttegn", [&] { form->Button13->click(); });
        article = article::InsertSuitSymbols(article);
        QCOMPARE(form->Memo2->Text(), article);
        QVERIFY(article.startsWith(u"Syd spillede 4♠ og 3NT efter ♦-udspil.\r\n"_s));

        selectMiddle(*form->Memo2, 300);
        const int start = form->Memo2->SelStart();
        const int length = form->Memo2->SelLength();
        timed("Præformattér markeret tekst", [&] { form->Button14->click(); });
        article = article::WrapSelectionInPre(article, start, length);
        QCOMPARE(form->Memo2->Text(), article);

        const int before = form->Memo2->Lines().Count();
        timed("Præformattér alt", [&] { form->Button15->click(); });
        article = article::WrapAllInPre(article);
        QCOMPARE(form->Memo2->Text(), article);
        QVERIFY(form->Memo2->Lines().Count() < before); // the old blocks' marker lines are gone

        timed("Send html-kode til clipboard", [&] { form->Button12->click(); });
        QCOMPARE(text::splitLines(form->Memo4->Text()).size(), text::splitLines(article).size());
        QCOMPARE(ui::Clipboard::AsText(), article::BuildHtmlFragment(article));

        timed("Analysér", [&] { form->Button4->click(); });
        QCOMPARE(form->Memo2->Lines().Count(), deal.size());
        QVERIFY(boxes->boxes.isEmpty());
    }
};

VEDHOLT_GUI_TEST_MAIN(TestBigInputs)
#include "tst_biginputs.moc"
