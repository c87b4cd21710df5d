// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vedholt-bench: how fast the editor is next to what the toolkit itself costs.
//
// Every figure is a ratio of two times (or memory sizes) taken in the same run, because absolute
// times on a shared machine say little. It prints one line per figure,
//     <name>: <ratio> (target <= <T>) ok|MISS
// and exits with 1 when a figure misses its target. Options:
//     --rounds N      rounds per figure (default 7; start-up uses twice as many)
//     -v              the times (or sizes) behind each ratio on standard error as well
//     pure|growth|editor|history|files|startup|closing|dd|leads|play|memory|picture|session|webpage|
//     column
//                     only these groups (default: all)

#include "inputs.h"
#include "measure.h"

#include "analysis/evening.h"
#include "analysis/protocol.h"
#include "analysis/session.h"
#include "analysis/solver.h"
#include "app/ArticleBlocks.h"
#include "app/ArticleKeeper.h"
#include "app/Calculator.h"
#include "app/DoubleDummyPanel.h"
#include "app/FHelp.h"
#include "app/LeadPanel.h"
#include "app/PlayPanel.h"
#include "app/SessionWindow.h"
#include "app/Unit1.h"
#include "app/WebPageWindow.h"
#include "article/articledocument.h"
#include "article/htmlfragment.h"
#include "article/pbncolumn.h"
#include "article/preformat.h"
#include "article/suitsymbols.h"
#include "article/webpage.h"
#include "deal/auction.h"
#include "deal/diagramblock.h"
#include "deal/vocabulary.h"
#include "formats/clipboarddeal.h"
#include "formats/codes.h"
#include "formats/dealforms.h"
#include "formats/gamefile.h"
#include "formats/lin.h"
#include "formats/pbn.h"
#include "formats/session.h"
#include "handimport/candidates.h"
#include "handimport/conversion.h"
#include "handimport/handanalysis.h"
#include "picture/diagrampicture.h"
#include "picture/handrecord.h"
#include "text/articlefile.h"
#include "text/drafts.h"
#include "text/edithistory.h"
#include "text/fileaccess.h"
#include "text/linelist.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/fonts.h"
#include "ui/memo.h"
#include "ui/messages.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <malloc.h>
#include <numeric>
#include <optional>
#include <random>
#include <set>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vedholt;
using namespace vedholt::bench;

namespace {

constexpr qsizetype MB = 1024 * 1024;
constexpr qsizetype largeText = 10 * MB; // characters
constexpr qsizetype smallText = 1 * MB;
constexpr int articleLineCount = 20000;

struct Options
{
    int rounds = 7;
    bool verbose = false;
    std::set<QString> groups;

    bool wants(const QString &group) const { return groups.empty() || groups.contains(group); }
};

bool allMet = true;

void report(const QString &name, double ratio, double target)
{
    const bool ok = ratio <= target;
    allMet = allMet && ok;
    std::printf("%s: %.2f (target <= %g) %s\n", qPrintable(name), ratio, target, ok ? "ok" : "MISS");
    std::fflush(stdout);
}

void detail(const Options &options, const QString &what, double numerator, double denominator,
    const char *unit = "ms", double scale = 1e3)
{
    if (options.verbose)
        std::fprintf(stderr, "  %s: %.3f %s / %.3f %s\n", qPrintable(what), numerator * scale, unit,
            denominator * scale, unit);
}

// ---- pure transformations ----------------------------------------------------------------------

// The input of one run: a text, and its lines where the function reads lines, split beforehand as the
// handler has them from the editor.
struct Input
{
    QString text;
    QStringList lines;
};

struct Transformation
{
    QString name;
    std::function<QString(qsizetype characters)> input;
    bool readsLines;
    std::function<qsizetype(const Input &input)> run;
};

std::vector<Transformation> transformations()
{
    std::vector<Transformation> list = {
        { u"BuildHtmlFragment"_s, articleText, false,
            [](const Input &in) { return article::BuildHtmlFragment(in.text).size(); } },
        { u"InsertSuitSymbols"_s, articleText, false,
            [](const Input &in) { return article::InsertSuitSymbols(in.text).size(); } },
        { u"WrapAllInPre"_s, articleText, false,
            [](const Input &in) { return article::WrapAllInPre(in.text).size(); } },
        { u"WrapSelectionInPre"_s, articleText, false,
            [](const Input &in) {
                const int third = static_cast<int>(in.text.size() / 3);
                return article::WrapSelectionInPre(in.text, third, third).size();
            } },
        { u"ParseClipboardDeal"_s, clipboardDealText, false,
            [](const Input &in) { return formats::ParseClipboardDeal(in.text).size(); } },
        // "Indsæt fra clipboard" now: every text is searched for the marks of the file forms.
        { u"ReadClipboardDeal copied text"_s, clipboardDealText, false,
            [](const Input &in) { return formats::ReadClipboardDeal(in.text, 7).fields.size(); } },
        { u"ReadClipboardDeal copied text with md|"_s, clipboardDealTextWithMd, false,
            [](const Input &in) { return formats::ReadClipboardDeal(in.text, 7).fields.size(); } },
        // A board that no game has: every game is read before the message.
        { u"ReadClipboardDeal PBN, board past the last"_s, pbnResultFile, false,
            [](const Input &in) { return formats::ReadClipboardDeal(in.text, 999999).message()->size(); } },
        // "Indsæt spil fra fil…" and a paste of several games list them all, each with its hands.
        { u"BoardsInFile PBN"_s, pbnResultFile, false,
            [](const Input &in) { return formats::BoardsInFile(in.text).size(); } },
    };
    const std::pair<handimport::InputLayout, QString> layouts[] = {
        { handimport::InputLayout::NorthWestEastSouth, u"N-V-Ø-S"_s },
        { handimport::InputLayout::NorthEastSouthWest, u"N-Ø-S-V"_s },
        { handimport::InputLayout::Diagram, u"diagram"_s },
        { handimport::InputLayout::Bbo, u"BBO"_s },
    };
    for (const auto &[layout, name] : layouts) {
        list.push_back({ u"ConvertCardDistribution "_s + name,
            [layout](qsizetype n) { return importText(layout, n); }, true,
            [layout](const Input &in) {
                const auto result = handimport::ConvertCardDistribution(in.lines, in.text, layout);
                return result.lines.size() + (result.message ? result.message->size() : 0);
            } });
    }
    // The analysers' results are joined into the text that goes into the article.
    list.push_back({ u"AnalyseHandLine every line"_s, handText, true, [](const Input &in) {
                        QStringList analysed;
                        analysed.reserve(in.lines.size());
                        for (const QString &line : in.lines)
                            analysed << handimport::AnalyseHandLine(line);
                        return text::joinLines(analysed).size();
                    } });
    list.push_back({ u"FindCandidateLine every line"_s, handText, true, [](const Input &in) {
                        QStringList found;
                        for (const QString &line : in.lines) {
                            if (auto candidate = handimport::FindCandidateLine(line))
                                found << *candidate;
                        }
                        return text::joinLines(found).size();
                    } });
    return list;
}

void runPure(const Options &options)
{
    const bool pure = options.wants(u"pure"_s);
    const bool growth = options.wants(u"growth"_s);
    if (!pure && !growth)
        return;

    struct Timings
    {
        Transformation transformation;
        Input large, small;
        Samples onLarge, onSmall, splitJoin;
    };
    const auto input = [](const Transformation &t, qsizetype characters) {
        Input in { t.input(characters), {} };
        if (t.readsLines)
            in.lines = text::splitLines(in.text);
        return in;
    };
    std::vector<Timings> all;
    for (Transformation &t : transformations())
        all.push_back({ t, input(t, largeText), input(t, smallText), {}, {}, {} });

    for (int round = 0; round < options.rounds; ++round) {
        for (Timings &t : all) {
            if (pure) {
                t.splitJoin.add(secondsPerCall([&] {
                    text::LineList list;
                    list.SetTextStr(t.large.text);
                    keep(list.GetTextStr().size());
                }));
            }
            t.onLarge.add(secondsPerCall([&] { keep(t.transformation.run(t.large)); }));
            if (growth)
                t.onSmall.add(secondsPerCall([&] { keep(t.transformation.run(t.small)); }));
        }
    }
    for (const Timings &t : all) {
        const QString &name = t.transformation.name;
        if (pure) {
            detail(options, name + u" 10 MB, split+join"_s, t.onLarge.best(), t.splitJoin.best());
            report(name + u" 10 MB over split+join"_s, t.onLarge.best() / t.splitJoin.best(), 3);
        }
        if (growth) {
            detail(options, name + u" 10 MB, 1 MB"_s, t.onLarge.best(), t.onSmall.best());
            report(name + u" 10 MB over 1 MB"_s, t.onLarge.best() / t.onSmall.best(), 12);
        }
    }
}

// ---- editor work through the toolkit layer -----------------------------------------------------

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Serves events until done, for at most `seconds`: a group never waits without end. When the time is
// up it says on standard error what did not come, counts the group as failed and gives false, and the
// group ends there.
bool waitUntil(const std::function<bool()> &done, const char *what, int seconds = 120, int slice = 50)
{
    const QDeadlineTimer deadline(std::chrono::seconds { seconds });
    while (!done()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "%s: not within %d s\n", what, seconds);
            std::fflush(stderr);
            allMet = false;
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, slice);
    }
    return true;
}

// A signal's wait with the same end, for a spy made on an object that is there.
bool waitForSignal(QSignalSpy &spy, const char *what, int seconds = 120)
{
    if (!spy.isValid()) {
        std::fprintf(stderr, "%s: nothing to wait for\n", what);
        allMet = false;
        return false;
    }
    if (spy.size() > 0 || spy.wait(seconds * 1000))
        return true;
    std::fprintf(stderr, "%s: not within %d s\n", what, seconds);
    std::fflush(stderr);
    allMet = false;
    return false;
}

// The handler's time including the repaint it causes, as the user waits for both.
double timeClick(ui::Button *button)
{
    QElapsedTimer timer;
    timer.start();
    button->click();
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void fillDeal(TForm1 &form)
{
    const QString fields[] = { u"EK53"_s, u"D2"_s, u"B1084"_s, u"K97"_s, u"DB9"_s, u"EKB76"_s, u"7"_s,
        u"D652"_s, u"T76"_s, u"T83"_s, u"ED652"_s, u"EB"_s, u"842"_s, u"954"_s, u"K93"_s, u"T843"_s,
        u"22.08.2021"_s, u"DM for hold"_s, u"Hansen - Jensen"_s, u"Nielsen - Larsen"_s, u"7"_s, u"S/Alle"_s };
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        form.dealEdit(n)->SetText(fields[n - deal::DealFields::First]);
}

// The editor's figures are taken in Danish, the editor's own language, and in one other: the
// blocks, tables and "Indsæt korttegn" of another language must cost no more. Danish names stay.
QString inLanguage(deal::Language language)
{
    return language == deal::Language::Danish ? QString() : u" in "_s + deal::LanguageCode(language);
}

// Typing into the deal: a keystroke in "Begivenhed" goes into the deal document, which reads its
// fields again, and through both tables, which find what they ask the calculator unchanged; over the
// same keystroke in a plain line edit of the same font.
void runDealTyping(const Options &options, deal::Language language)
{
    if (!options.wants(u"editor"_s))
        return;
    TForm1 form;
    form.setLanguage(language);
    form.show();
    fillDeal(form);
    QLineEdit bare;
    bare.setFont(form.Edit34->font());
    bare.resize(form.Edit34->size());
    bare.show();
    if (!waitUntil([&] { return form.windowHandle()->isExposed() && bare.windowHandle()->isExposed(); },
            "editor: the windows shown"))
        return;
    // The tables' calculations come first, so that no answer falls into a keystroke.
    if (!waitUntil([&] { return !form.DoubleDummy1->calculating() && !form.leadTable->calculating(); },
            "editor: the tables of the deal"))
        return;
    settle();

    const auto keystroke = [](QWidget *field) {
        field->setFocus();
        settle();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(field, Qt::Key_X);
        settle();
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    };
    Samples inDeal, plain;
    for (int round = 0; round < options.rounds * 3; ++round) {
        inDeal.add(keystroke(form.Edit34));
        plain.add(keystroke(&bare));
    }
    detail(options, u"keystroke in a deal field, in a plain line edit"_s + inLanguage(language),
        inDeal.best(), plain.best());
    report(u"keystroke in a deal field (document and tables) over one in a plain line edit"_s
            + inLanguage(language),
        inDeal.best() / plain.best(), 2);
}

// The column as a document: typing beside 100 live blocks over the same keystroke in the same text
// without them; opening a column of 50 live deals over opening its text alone; writing every block
// in another language over setPlainText of the result; and the heap the blocks keep.
void runColumn(const Options &options)
{
    if (!options.wants(u"column"_s))
        return;
    ui::setBoxPresenter([](QMessageBox &box) { std::fprintf(stderr, "box: %s\n", qPrintable(box.text())); });
    TForm1 live;
    live.show();
    live.PageControl2->setActivePage(live.TabSheet3);
    if (!waitUntil([&] { return live.windowHandle()->isExposed(); }, "column: the window shown"))
        return;
    fillDeal(live);
    const auto writeColumn = [&](int blocks) {
        live.Memo2->setPlainText(QString());
        for (int i = 0; i < blocks; ++i) {
            live.Edit37->SetText(QString::number(i % 32 + 1));
            live.Memo2->Lines().Add(
                u"Spil %1 gav anledning til en lang diskussion ved bordet om udspillet."_s.arg(i + 1));
            live.Button11Click();
        }
    };
    writeColumn(100);
    const QString text = live.Memo2->Text();
    TForm1 plain;
    plain.show();
    plain.PageControl2->setActivePage(plain.TabSheet3);
    plain.Memo2->setPlainText(text);
    if (!waitUntil([&] { return plain.windowHandle()->isExposed(); }, "column: the plain window shown"))
        return;
    settle();
    const auto keystroke = [](ui::Memo *memo) {
        memo->setFocus();
        QTextCursor middle(memo->document());
        middle.setPosition(memo->document()->characterCount() / 2);
        middle.movePosition(QTextCursor::StartOfBlock);
        memo->setTextCursor(middle);
        settle();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(memo, Qt::Key_X);
        settle();
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    };
    Samples withBlocks, without;
    for (int round = 0; round < options.rounds * 5; ++round) {
        withBlocks.add(keystroke(live.Memo2));
        without.add(keystroke(plain.Memo2));
    }
    detail(options, u"keystroke beside 100 live blocks, in the same text without"_s, withBlocks.best(),
        without.best());
    report(u"keystroke in a column of 100 live blocks over one in the same text without blocks"_s,
        withBlocks.best() / without.best(), 1.1);

    // Opening: the file of a column of 50 live deals, and its text alone, read and put in the editor.
    writeColumn(50);
    const QString file = article::WriteColumnFile(
        { live.Memo2->lfText(), live.articleBlocks->blocks(), live.articleLanguage(), {}, {} });
    const QString alone = live.Memo2->Text();
    Samples openColumn, openText;
    for (int round = 0; round < options.rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        live.putArticle(*article::ReadArticleOrPbn(file, deal::Language::Danish).column);
        settle();
        openColumn.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        plain.Memo2->setPlainText(QString());
        timer.restart();
        plain.putArticle(*article::ReadArticleOrPbn(alone, deal::Language::Danish).column);
        settle();
        openText.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        live.Memo2->setPlainText(QString());
    }
    detail(
        options, u"opening a column of 50 live deals, its text alone"_s, openColumn.best(), openText.best());
    report(u"opening a column of 50 live deals over opening its text alone"_s,
        openColumn.best() / openText.best(), 2);

    // Every block in another language, over setPlainText of what it gives.
    live.putArticle(*article::ReadArticleOrPbn(file, deal::Language::Danish).column);
    Samples rewrite, baseline;
    for (int round = 0; round < options.rounds; ++round) {
        const deal::Language to = round % 2 == 0 ? deal::Language::English : deal::Language::Danish;
        QElapsedTimer timer;
        timer.start();
        live.chooseArticleLanguage(to);
        settle();
        rewrite.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        const QString result = live.Memo2->Text();
        timer.restart();
        plain.Memo2->setPlainText(result);
        settle();
        baseline.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    detail(options, u"50 live blocks in another language, setPlainText of the result"_s, rewrite.best(),
        baseline.best());
    report(u"every block of a 50-deal column in another language over setPlainText of the result"_s,
        rewrite.best() / baseline.best(), 2);
    live.chooseArticleLanguage(deal::Language::Danish);

    // The heap: 200 live blocks over their text alone in a second editor, and after 40 changes of the
    // article's language over after the first, which the undo history keeps within its bound.
    plain.Memo2->setPlainText(QString());
    live.Memo2->setPlainText(QString());
    malloc_trim(0);
    const auto heap = [] {
        malloc_trim(0);
        return static_cast<double>(mallinfo2().uordblks) / 1024.0;
    };
    const double empty = heap();
    writeColumn(200);
    const double withLive = heap();
    const QString twoHundred = live.Memo2->Text();
    live.Memo2->setPlainText(QString());
    live.putArticle(article::Column {});
    const double cleared = heap();
    plain.Memo2->setPlainText(twoHundred);
    const double withText = heap();
    detail(options, u"heap of 200 live blocks and their text, of the text alone"_s, withLive - empty,
        withText - cleared, "KB", 1);
    report(u"heap of a column with 200 live blocks over its text alone"_s,
        (withLive - empty) / (withText - cleared), 3);

    // Every step of the undo keeps the blocks before and after it, counted against the history's
    // bound (here 1 MB), so that 40 changes of the language of 200 live blocks grow the heap no more
    // than the bound, however many more follow.
    plain.Memo2->setPlainText(QString());
    constexpr qsizetype bound = 1024 * 1024;
    writeColumn(200);
    live.chooseArticleLanguage(deal::Language::English);
    live.chooseArticleLanguage(deal::Language::Danish);
    // the steps of writing the column go, so that the history starts from its newest step
    live.Memo2->setUndoLimit(0);
    live.Memo2->setUndoLimit(bound);
    const double beforeSteps = heap();
    for (int step = 0; step < 40; ++step)
        live.chooseArticleLanguage(step % 2 == 0 ? deal::Language::English : deal::Language::Danish);
    const double afterSteps = heap();
    detail(options, u"the undo history's steps kept, the memory it counts"_s,
        static_cast<double>(live.Memo2->undoHistory().count()),
        static_cast<double>(live.Memo2->undoHistory().memory()) / 1024.0, "(steps / KB)", 1);
    detail(options, u"heap of 40 language changes of 200 live blocks, the undo history's bound"_s,
        afterSteps - beforeSteps, static_cast<double>(bound) / 1024.0, "KB", 1);
    report(u"heap of 40 language changes of a column of 200 live blocks over the undo history's bound"_s,
        (afterSteps - beforeSteps) / (static_cast<double>(bound) / 1024.0), 1.5);
    live.Memo2->setUndoLimit(text::UndoHistoryLimit);
    live.Memo2->setPlainText(QString());
}

void runEditor(const Options &options, deal::Language language)
{
    if (!options.wants(u"editor"_s))
        return;

    ui::setBoxPresenter([](QMessageBox &box) { std::fprintf(stderr, "box: %s\n", qPrintable(box.text())); });
    TForm1 form;
    TForm2 news(&form);
    form.setNewsWindow(&news);
    form.setLanguage(language);
    form.show();
    // The buttons on "Tekst" are pressed with that page in front, the article in view.
    form.PageControl2->setActivePage(form.TabSheet3);
    fillDeal(form);

    QPlainTextEdit bare;
    bare.resize(form.Memo2->size());
    bare.show();
    if (!waitUntil([&] { return form.windowHandle()->isExposed() && bare.windowHandle()->isExposed(); },
            "editor: the windows shown"))
        return;
    settle();

    const QString article = articleLines(articleLineCount);
    const QString hands = handLines(articleLineCount);

    const auto bareSet = [&](const QString &text) {
        bare.clear();
        settle();
        QElapsedTimer timer;
        timer.start();
        bare.setPlainText(text);
        QCoreApplication::processEvents();
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    };
    const auto setMemo = [](ui::Memo *memo, const QString &text) {
        memo->Clear();
        memo->SetText(text);
        settle();
    };

    {
        Samples onArticle, onEmpty;
        for (int round = 0; round < options.rounds; ++round) {
            setMemo(form.Memo2, article);
            onArticle.add(timeClick(form.Button11));
            setMemo(form.Memo2, QString());
            onEmpty.add(timeClick(form.Button11));
        }
        detail(options, u"Indsæt diagram, 20000 lines and empty"_s + inLanguage(language), onArticle.best(),
            onEmpty.best());
        report(u"Indsæt diagram on 20000 lines over on empty"_s + inLanguage(language),
            onArticle.best() / onEmpty.best(), 2);
    }

    struct Command
    {
        QString name;
        ui::Button *button;
        std::function<QString()> prepare; // sets the controls up, returns the text the handler reads
    };
    const Command commands[] = {
        { u"Indsæt korttegn"_s, form.Button13,
            [&] {
                setMemo(form.Memo2, article);
                return article;
            } },
        { u"Præformattér alt"_s, form.Button15,
            [&] {
                setMemo(form.Memo2, article);
                return article;
            } },
        { u"Send html-kode til clipboard"_s, form.Button12,
            [&] {
                setMemo(form.Memo2, article);
                setMemo(form.Memo4, u"Memo4\r\n"_s);
                return article;
            } },
        // The import editor's text is set anew each time, so its display lines are laid out afresh
        // as after a paste.
        { u"Analysér"_s, form.Button4,
            [&] {
                setMemo(form.Memo1, hands);
                setMemo(form.Memo2, QString());
                return hands;
            } },
        { u"Find kandidat"_s, form.Button5,
            [&] {
                setMemo(form.Memo1, hands);
                setMemo(form.Memo2, QString());
                return hands;
            } },
    };
    for (const Command &command : commands) {
        Samples handler, baseline;
        for (int round = 0; round < options.rounds; ++round) {
            const QString input = command.prepare();
            handler.add(timeClick(command.button));
            baseline.add(bareSet(input));
        }
        detail(options, command.name + u", setPlainText"_s + inLanguage(language), handler.best(),
            baseline.best());
        report(command.name + u" on 20000 lines over setPlainText"_s + inLanguage(language),
            handler.best() / baseline.best(), 3);
    }

    // Ctrl+Z after each command that changes the article: taken back whole, as fast as the command.
    const auto timeUndo = [&](ui::Button *button) {
        button->click();
        settle();
        QElapsedTimer timer;
        timer.start();
        form.Memo2->undo();
        QCoreApplication::processEvents();
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    };
    {
        Samples undo, baseline;
        for (int round = 0; round < options.rounds; ++round) {
            setMemo(form.Memo2, article);
            undo.add(timeUndo(form.Button11));
            baseline.add(bareSet(article));
        }
        detail(options, u"Indsæt diagram undone, setPlainText"_s + inLanguage(language), undo.best(),
            baseline.best());
        report(u"Indsæt diagram undone on 20000 lines over setPlainText"_s + inLanguage(language),
            undo.best() / baseline.best(), 3);
    }
    for (const Command &command : commands) {
        if (command.button == form.Button12)
            continue; // it changes no article
        Samples undo, baseline;
        for (int round = 0; round < options.rounds; ++round) {
            const QString input = command.prepare();
            undo.add(timeUndo(command.button));
            baseline.add(bareSet(input));
        }
        detail(options, command.name + u" undone, setPlainText"_s + inLanguage(language), undo.best(),
            baseline.best());
        report(command.name + u" undone on 20000 lines over setPlainText"_s + inLanguage(language),
            undo.best() / baseline.best(), 3);
    }
}

// ---- pictures and the web view ------------------------------------------------------------------

// The picture of one diagram as PNG, laid out, drawn and encoded, over the same text painted as one
// string into an image of the same size and encoded alike: what typesetting the diagram costs.
void runDiagramPicture(const Options &options)
{
    deal::DealFields fields;
    const QString texts[] = { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"K5"_s, u"EK3"_s,
        u"D853"_s, u"873"_s, u"DBT62"_s, u"D9"_s, u"E74"_s, u"E62"_s, u"97"_s, u"B8654"_s, u"BT2"_s,
        u"22.08.2021"_s, u"Klubaften"_s, u"Par 3"_s, u"Par 6"_s, u"14"_s, u"Ø/Ingen"_s };
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        fields[n] = texts[n - deal::DealFields::First];
    fields.auction = u"1k pas 1h 2r 2h pas 4h pas pas pas"_s;
    fields.lead = u"RD"_s;
    const QString block = deal::BuildDiagramBlock(fields).lines().join(u'\n');
    const QSize size = (picture::LayOutDiagram(fields).size * 2).toSize();
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(15);

    Samples diagram, plain;
    for (int round = 0; round < options.rounds; ++round) {
        diagram.add(
            secondsPerCall([&] { keep(picture::DiagramPng(picture::LayOutDiagram(fields)).size()); }));
        plain.add(secondsPerCall([&] {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.scale(2, 2);
                painter.setFont(font);
                painter.drawText(QRectF(QPointF(14, 14), QSizeF(size) / 2), block);
            }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            keep(bytes.size());
        }));
    }
    detail(options, u"diagram picture as PNG, the text as one string"_s, diagram.best(), plain.best());
    report(u"diagram picture as PNG over the same text as one string"_s, diagram.best() / plain.best(), 3);
}

QString sessionText(int boards);

// The club's hand records of 32 boards, their tables known, written as a PDF: laid out and drawn, over
// the 32 boards' diagrams alone laid out and drawn into the same PDF device, four a page as well.
// What the records add to the diagrams: the points, the table, par and the results.
void runHandRecords(const Options &options)
{
    constexpr int boardCount = 32;
    const formats::Session session = formats::ReadSession(sessionText(boardCount));
    QList<picture::HandRecordBoard> records;
    analysis::DoubleDummy known;
    for (const deal::Seat seat : deal::Seats)
        for (const deal::Strain strain : analysis::TableStrains)
            known.table.at(seat, strain) = 5 + (deal::IndexOf(seat) + deal::IndexOf(strain)) % 6;
    known.par = { 420, { { 4, deal::Strain::Spades, analysis::Declarers::NorthSouth, 0 } } };
    for (const formats::SessionBoard &board : session.boards)
        records << picture::HandRecordOf(board, known, u"storslem står, ingen meldte den"_s);
    const auto pdfOf = [](const std::function<bool(QPdfWriter &)> &draw) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(96);
        draw(writer);
        return bytes.size();
    };

    Samples handRecords, diagrams;
    for (int round = 0; round < options.rounds; ++round) {
        handRecords.add(secondsPerCall([&] {
            keep(pdfOf([&](QPdfWriter &writer) { return picture::DrawHandRecords(writer, records, 4); }));
        }));
        diagrams.add(secondsPerCall([&] {
            keep(pdfOf([&](QPdfWriter &writer) {
                QPainter painter(&writer);
                for (qsizetype i = 0; i < records.size(); ++i) {
                    if (i > 0 && i % 4 == 0)
                        writer.newPage();
                    const picture::DiagramLayout layout
                        = picture::LayOutDiagram(deal::DealFieldsOf(records[i].deal));
                    painter.save();
                    painter.translate(QPointF((i % 2) * 350, (i % 4) / 2 * 520));
                    picture::DrawDiagram(painter, layout);
                    painter.restore();
                }
                return painter.end();
            }));
        }));
    }
    detail(options, u"hand records of 32 boards as PDF, the 32 diagrams alone"_s, handRecords.best(),
        diagrams.best());
    report(u"hand records of 32 boards, tables known, over the 32 diagrams alone into the same PDF device"_s,
        handRecords.best() / diagrams.best(), 2);
}

double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Typing at the end of a 20,000-line article with the web view open. The page is made on the view's
// own thread, so a keystroke while it is made waits for nothing (on two cores the other thread's
// work still slows it a little: it shares the memory and the caches); and of the
// whole refresh, the window's thread spends only its longest turn on it (copying the article's text,
// taking the page in, painting what shows), measured in that thread's processor time, over the time
// the page takes to make.
void runWebView(const Options &options)
{
    TForm1 form;
    form.show();
    form.PageControl2->setActivePage(form.TabSheet3);
    if (!waitUntil([&] { return form.windowHandle()->isExposed(); }, "web view: the window shown"))
        return;
    form.Memo2->SetText(articleLines(articleLineCount));
    form.Memo2->moveCursor(QTextCursor::End);
    form.Memo2->setFocus();
    settle();

    const auto keystroke = [&] {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(form.Memo2, Qt::Key_X);
        settle();
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    };
    form.showWebPageClick();
    app::WebPageWindow *view = form.webPage;
    const auto waitFor = [](const std::function<bool()> &done) {
        return waitUntil(done, "web view: its page made", 120, 5);
    };
    if (!waitFor([view] { return view->page() && !view->isRefreshing(); }))
        return;

    Samples alone, whileMaking, longestTurn, making;
    for (int round = 0; round < options.rounds; ++round) {
        view->hide();
        settle();
        alone.add(keystroke());
        view->show();
        if (!waitFor([view] { return !view->isRefreshing(); }))
            return;
        settle();

        QElapsedTimer whole;
        whole.start();
        double longest = 0;
        const auto turn = [&](const std::function<void()> &work) {
            const double before = threadSeconds();
            work();
            longest = std::max(longest, threadSeconds() - before);
        };
        turn([&] { keystroke(); });
        const QDeadlineTimer deadline(std::chrono::seconds { 120 });
        while (!view->isMakingPage() && !deadline.hasExpired())
            turn([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5); });
        const double started = static_cast<double>(whole.nsecsElapsed()) / 1e9;
        whileMaking.add(keystroke());
        while (view->isRefreshing() && !deadline.hasExpired())
            turn([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5); });
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "web view: its page not made within 120 s\n");
            allMet = false;
            return;
        }
        making.add(static_cast<double>(whole.nsecsElapsed()) / 1e9 - started);
        turn(settle);
        longestTurn.add(longest);
    }
    detail(
        options, u"keystroke while the web view makes its page, alone"_s, whileMaking.best(), alone.best());
    report(u"keystroke in 20000 lines while the web view makes its page over a keystroke alone"_s,
        whileMaking.best() / alone.best(), 2);
    detail(options, u"web view: the window's longest turn, the page's making"_s, longestTurn.best(),
        making.best());
    report(u"web view refresh in 20000 lines, the window's longest turn over the page's making"_s,
        longestTurn.best() / making.best(), 0.05);
}

// A column as the writer publishes it: twenty boards, each a diagram block of its own deal, auction
// and lead, between paragraphs of prose that name cards and contracts. Every board's texts are its
// own, as the deal page made them, so that none is read from the cache of the board before.
struct ColumnOfDeals
{
    QString text;
    QList<article::LiveBlock> blocks;
};

ColumnOfDeals columnOfDeals(int boards)
{
    const QStringList holdings { u"KD5"_s, u"E843"_s, u"T72"_s, u"K96"_s, u"BT94"_s, u"-"_s, u"EK53"_s,
        u"D8543"_s, u"873"_s, u"KDBT62"_s, u"D9"_s, u"E7"_s, u"E62"_s, u"975"_s, u"B864"_s, u"BT2"_s };
    const QStringList auctions { u"1K pas 1H pas 2H pas 4H pas pas pas"_s,
        u"pas 1S 2H 2S 3H 3S pas 4S D pas pas pas"_s, u"1UT pas 2K pas 2R pas 3UT pas pas pas"_s,
        u"1H 1S 2S D 3H pas 4H 4S D pas pas pas"_s };
    const QStringList leads { u"SE"_s, u"HK"_s, u"R3"_s, u"KB"_s };
    const QString paragraph = u"Syd spillede 4♥ efter ♠E-udspil. Vest skiftede til ♦3, og spilfører "
                              "vandt i bordet med ♦E, trak trumf og lagde til sidst ♣K op, så Øst "
                              "måtte give et stik på ♠D eller spille fra ♦K. Ved det andet bord gik "
                              "Nord i 3UT, hvor ruderudspillet slog kontrakten en gang.\r\n"_s;
    const QString dealers[] = { u"N/Ingen"_s, u"Ø/NS"_s, u"S/ØV"_s, u"V/Alle"_s };
    ColumnOfDeals column;
    column.text = u"Klemt og sat\r\n\r\n"_s;
    for (int board = 1; board <= boards; ++board) {
        column.text += paragraph + paragraph + u"\r\n"_s;
        deal::DealFields fields;
        // the hands turned a seat on from board to board, each text a copy of its own
        for (int i = 0; i < holdings.size(); ++i) {
            const QString &holding = holdings[(i + 4 * board) % holdings.size()];
            fields[17 + i] = QString(holding.constData(), holding.size());
        }
        fields[33] = u"22.08.2021"_s;
        fields[34] = u"Klubaften"_s;
        fields[35] = u"Sofie Holm - Kasper Juhl"_s;
        fields[36] = u"Rasmus Krag - Henrik Sand"_s;
        fields[37] = QString::number(board);
        fields[38] = dealers[board % 4];
        const QString &auction = auctions[board % 4];
        fields.auction = QString(auction.constData(), auction.size());
        fields.lead = leads[board % 4];
        const QString printed = deal::BuildDiagramBlock(fields).GetTextStr();
        article::BlockSource source;
        source.deal = deal::DealState { fields, {} };
        column.blocks.append({ column.text.size(), printed.size(), source, printed });
        column.text += printed;
    }
    column.text += paragraph;
    return column;
}

void runWebPage(const Options &options)
{
    if (!options.wants(u"webpage"_s))
        return;
    const ColumnOfDeals column = columnOfDeals(20);
    Samples page, fragment;
    for (int round = 0; round < options.rounds; ++round) {
        fragment.add(secondsPerCall([&] { keep(article::BuildHtmlFragment(column.text).size()); }));
        page.add(secondsPerCall([&] { keep(article::BuildWebPage(column.text, column.blocks).size()); }));
    }
    detail(options, u"web page, HTML fragment of a column of 20 deals"_s, page.best(), fragment.best());
    report(u"web page of a column with 20 deal blocks over its HTML fragment"_s,
        page.best() / fragment.best(), 2);
}

void runPicture(const Options &options)
{
    if (!options.wants(u"picture"_s))
        return;
    runDiagramPicture(options);
    runHandRecords(options);
    runWebView(options);
}

// ---- the article's undo history over a long evening --------------------------------------------

// The memory the process holds, with the heap's free pages given back first, so that it counts what
// is in use rather than what the allocator keeps for later.
double residentKb()
{
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

void typeText(ui::Memo *memo, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(memo, &press);
    }
}

void pressKey(ui::Memo *memo, Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(memo, &press);
    }
}

void moveCaret(ui::Memo *memo, int position, int anchor = -1)
{
    QTextCursor cursor = memo->textCursor();
    const int end = memo->document()->characterCount() - 1;
    cursor.setPosition(qBound(0, anchor < 0 ? position : anchor, end));
    cursor.setPosition(qBound(0, position, end), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

// One evening in a process of its own, so that the figures are the editor's alone: the window with a
// 300 kB article, and then either 100 of the article's commands, each after a sentence typed at a
// place of the article, or 2,000 edits of every kind. Prints the memory before and after, in kB, and
// on standard error the size of the article's undo history.
int runHistoryChild(const QString &evening)
{
    TForm1 form;
    form.show();
    form.PageControl2->setActivePage(form.TabSheet3);
    fillDeal(form);
    if (!waitUntil([&] { return form.windowHandle()->isExposed(); }, "history: the window shown"))
        return 1;
    form.Memo2->SetText(articleText(300 * 1024));
    form.Memo2->setFocus();
    settle();

    std::mt19937 random(20261224);
    const auto somewhere = [&] {
        return static_cast<int>(random() % static_cast<unsigned>(form.Memo2->document()->characterCount()));
    };
    ui::Button *const commands[]
        = { form.Button11, form.Button13, form.Button14, form.Button15, form.Button12 };
    const auto command = [&](int n) {
        if (commands[n % 5] == form.Button14) {
            const int start = somewhere();
            moveCaret(form.Memo2, start + 400, start);
        }
        commands[n % 5]->click();
    };
    // One of each first: what is made once and then kept (the hidden page that holds the HTML, the
    // draft writer's thread, the clipboard's copy) is no growth of the evening.
    for (int n = 0; n < 5; ++n) {
        command(n);
        settle();
    }
    const double before = residentKb();
    if (evening == u"commands") {
        for (int n = 0; n < 100; ++n) {
            moveCaret(form.Memo2, somewhere());
            typeText(form.Memo2, u"Syd spillede 4H, og Vest kom ud med RK. "_s);
            command(n);
            settle();
        }
    } else {
        for (int n = 0; n < 2000; ++n) {
            switch (n % 8) {
            case 0:
            case 1:
            case 2:
                moveCaret(form.Memo2, somewhere());
                typeText(form.Memo2, u"Nord meldte 2S efter 1R. "_s);
                break;
            case 3:
            case 4:
                moveCaret(form.Memo2, somewhere());
                pressKey(form.Memo2, n % 2 ? Qt::Key_Backspace : Qt::Key_Delete, 12);
                break;
            case 5:
                pressKey(form.Memo2, Qt::Key_Return, 1);
                break;
            default:
                command(n / 8);
            }
            settle();
        }
    }
    const double after = residentKb();
    std::fprintf(stderr, "  the article's undo history: %lld steps, %lld kB\n",
        static_cast<long long>(form.Memo2->undoHistory().count()),
        static_cast<long long>(form.Memo2->undoHistory().memory() / 1024));
    std::printf("%.0f %.0f\n", before, after);
    return 0;
}

void runHistory(const Options &options)
{
    if (!options.wants(u"history"_s))
        return;
    const std::pair<QString, QString> evenings[] = {
        { u"commands"_s, u"editor memory after 100 article commands on 300 kB over before"_s },
        { u"edits"_s, u"editor memory after 2000 mixed edits on 300 kB over before"_s },
    };
    for (const auto &[evening, name] : evenings) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { u"--history-child"_s, evening });
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            std::fprintf(stderr, "history: the %s evening did not finish\n", qPrintable(evening));
            allMet = false;
            continue;
        }
        if (options.verbose)
            std::fputs(child.readAllStandardError().constData(), stderr);
        const QList<QByteArray> sizes = child.readAllStandardOutput().trimmed().split(' ');
        const double before = sizes.value(0).toDouble(), after = sizes.value(1).toDouble();
        detail(options, name + u", before and after"_s, after, before, "kB", 1);
        report(name, before > 0 ? after / before : 99, evening == u"commands" ? 1.3 : 1.5);
    }
}

// ---- files and drafts --------------------------------------------------------------------------

void runFiles(const Options &options)
{
    if (!options.wants(u"files"_s))
        return;
    QTemporaryDir dir;
    const QString text = articleText(largeText);
    const QString path = dir.filePath(u"artikel.txt"_s);
    const QString plain = dir.filePath(u"plain.txt"_s);

    Samples save, bareWrite, open, bareRead;
    for (int round = 0; round < options.rounds; ++round) {
        save.add(secondsPerCall(
            [&] { keep(text::WriteFileAtomically(path, text::EncodeArticle(text)) ? 1 : 0); }));
        bareWrite.add(secondsPerCall([&] {
            QFile file(plain);
            keep(file.open(QIODevice::WriteOnly) ? file.write(text.toUtf8()) : -1);
        }));
        open.add(secondsPerCall([&] { keep(text::ReadArticleFile(path).text->size()); }));
        bareRead.add(secondsPerCall([&] {
            QFile file(plain);
            keep(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).size() : -1);
        }));
    }
    detail(options, u"Gem 10 MB, QFile write"_s, save.best(), bareWrite.best());
    report(u"Gem 10 MB over QFile write with UTF-8"_s, save.best() / bareWrite.best(), 2);
    detail(options, u"Åbn 10 MB, QFile read"_s, open.best(), bareRead.best());
    report(u"Åbn 10 MB over QFile read with UTF-8"_s, open.best() / bareRead.best(), 2);

    // A draft: what the thread handling input spends (the rest is the writer's thread's).
    TForm1 form;
    form.show();
    QPlainTextEdit bare;
    bare.resize(form.Memo2->size());
    bare.show();
    settle();
    form.Memo2->SetText(text);
    settle();
    Samples handOver, written, baseline;
    for (int round = 0; round < options.rounds; ++round) {
        form.Memo2->Lines().Add(QString::number(round)); // a change, so that there is a draft to write
        form.keeper().timer().stop();
        QElapsedTimer timer;
        timer.start();
        form.keeper().writeInBackground();
        handOver.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        form.keeper().flush();
        written.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        bare.clear();
        settle();
        timer.restart();
        bare.setPlainText(text);
        QCoreApplication::processEvents();
        baseline.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    detail(options, u"draft 10 MB handed over, setPlainText"_s, handOver.best(), baseline.best());
    detail(
        options, u"draft 10 MB written (writer's thread), setPlainText"_s, written.best(), baseline.best());
    report(u"draft of 10 MB on the input thread over setPlainText"_s, handOver.best() / baseline.best(), 1);
}

// ---- double dummy -------------------------------------------------------------------------------

// Deals of a fixed shuffle, as the deal fields hold them: North, West, East, South; spades to clubs.
std::vector<deal::DealFields> randomDeals(int count)
{
    std::mt19937 random(20261213);
    std::vector<int> cards(52);
    std::vector<deal::DealFields> deals;
    for (int i = 0; i < count; ++i) {
        std::iota(cards.begin(), cards.end(), 0);
        std::shuffle(cards.begin(), cards.end(), random);
        deal::DealFields fields;
        const int fieldOfSeat[] = { 17, 25, 29, 21 }; // by the seat's place clockwise from North
        for (int seat = 0; seat < 4; ++seat) {
            std::vector<int> hand(cards.begin() + seat * 13, cards.begin() + seat * 13 + 13);
            std::sort(hand.begin(), hand.end());
            for (const int card : hand)
                fields[fieldOfSeat[seat] + card / 13] += deal::Words().rank(card % 13);
        }
        for (int n = 17; n <= 32; ++n) {
            if (fields[n].isEmpty())
                fields[n] = u"-"_s;
        }
        fields[37] = QString::number(i + 1);
        deals.push_back(fields);
    }
    return deals;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The window with its news window, shown, exposed and painted; false when the window does not come.
bool showExposed(TForm1 &form, TForm2 &news, const char *group)
{
    form.setNewsWindow(&news);
    form.show();
    if (!waitUntil([&] { return form.windowHandle()->isExposed(); }, group))
        return false;
    settle();
    return true;
}

// The time of each deal on screen and in the library, and their ratios, for the median figure.
struct SideBySide
{
    std::vector<double> ratios, window, library;

    void add(double onScreen, double inProcess)
    {
        window.push_back(onScreen);
        library.push_back(inProcess);
        ratios.push_back(onScreen / inProcess);
    }
    void report(const Options &options, const QString &what, const QString &name) const
    {
        detail(options, what + u", median window and library"_s, median(window), median(library));
        ::report(name, median(ratios), 1.3);
    }
};

// From the change of a field that completes a deal to its table on screen (a process of its own, as
// the window runs it), over the solver called in this process for the same deal.
void runDoubleDummy(const Options &options)
{
    if (!options.wants(u"dd"_s))
        return;
    const std::vector<deal::DealFields> deals = randomDeals(100);

    TForm1 form;
    TForm2 news(&form);
    if (!showExposed(form, news, "double dummy: the window shown"))
        return;
    // The library's set-up in this process is done once, before the first figure.
    analysis::Solve(*analysis::DealForSolver(deals.front()).deal);

    SideBySide times;
    for (const deal::DealFields &fields : deals) {
        QElapsedTimer timer;
        timer.start();
        const analysis::DoubleDummy solved = analysis::Solve(*analysis::DealForSolver(fields).deal);
        const double library = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        keep(solved.table.tricks[0][0]);

        // Every field but the last, untimed: the deal is not complete yet, so nothing is calculated.
        form.dealEdit(32)->SetText(QString());
        for (int n = 17; n <= 38; ++n) {
            if (n != 32)
                form.dealEdit(n)->SetText(fields[n]);
        }
        settle();
        QSignalSpy calculated(form.DoubleDummy1, &app::DoubleDummyPanel::calculated);
        timer.restart();
        form.dealEdit(32)->SetText(fields[32]);
        if (!waitForSignal(calculated, "double dummy: the table") || !form.DoubleDummy1->status().isEmpty()) {
            std::fprintf(stderr, "double dummy: no table (%s)\n", qPrintable(form.DoubleDummy1->status()));
            allMet = false;
            return;
        }
        form.DoubleDummy1->repaint();
        times.add(static_cast<double>(timer.nsecsElapsed()) / 1e9, library);
    }
    times.report(options, u"double dummy"_s,
        u"double-dummy table on screen over the library in process, median of 100 deals"_s);
}

// ---- the lead table -----------------------------------------------------------------------------

// The same deals with North as dealer and an auction to a one-level contract, declarer and strain
// turning from deal to deal, so that every leader and every strain comes up.
std::vector<deal::DealFields> dealsWithContracts(int count)
{
    static const QString strains[] = { u"UT"_s, u"S"_s, u"H"_s, u"R"_s, u"K"_s };
    std::vector<deal::DealFields> deals = randomDeals(count);
    for (std::size_t i = 0; i < deals.size(); ++i) {
        deals[i][38] = u"N/Ingen"_s;
        QString auction;
        for (std::size_t pass = 0; pass < i % 4; ++pass)
            auction += u"pas "_s;
        deals[i].auction = auction + u"1"_s + strains[i % 5] + u" pas pas pas"_s;
    }
    return deals;
}

// From the change of "Melding" that names a contract to its lead table painted on the "Diagram"
// page (the calculator's process, as the window runs it), over the library's search called in this
// process for the same deal and contract.
void runLeads(const Options &options)
{
    if (!options.wants(u"leads"_s))
        return;
    const std::vector<deal::DealFields> deals = dealsWithContracts(100);

    TForm1 form;
    TForm2 news(&form);
    if (!showExposed(form, news, "lead table: the window shown"))
        return;
    // The library's set-up in this process is done once, before the first figure.
    const analysis::LeadDeal first = analysis::DealForLeads(deals.front());
    analysis::SolveLeads(*first.deal, first.contract);

    SideBySide times;
    for (const deal::DealFields &fields : deals) {
        const analysis::LeadDeal ready = analysis::DealForLeads(fields);
        QElapsedTimer timer;
        timer.start();
        const analysis::LeadResult solved = analysis::SolveLeads(*ready.deal, ready.contract);
        const double library = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        keep(solved.leads.size());

        // The deal without its auction first, untimed, and its double-dummy table done, so that the
        // lead table's request is the only one.
        form.Edit39->SetText(QString());
        for (int n = 17; n <= 38; ++n)
            form.dealEdit(n)->SetText(fields[n]);
        if (!waitUntil(
                [&] { return form.DoubleDummy1->status().isEmpty() && !form.DoubleDummy1->calculating(); },
                "lead table: the double-dummy table first"))
            return;
        settle();
        QSignalSpy calculated(form.leadTable, &app::LeadPanel::calculated);
        timer.restart();
        form.Edit39->SetText(fields.auction);
        if (!waitForSignal(calculated, "lead table: the leads") || !form.leadTable->result()) {
            std::fprintf(stderr, "lead table: none (%s)\n", qPrintable(form.leadTable->status()));
            allMet = false;
            return;
        }
        form.leadTable->repaint();
        times.add(static_cast<double>(timer.nsecsElapsed()) / 1e9, library);
    }
    times.report(
        options, u"lead table"_s, u"lead table on screen over the library in process, median of 100 deals"_s);
}

// ---- the card play -----------------------------------------------------------------------------

// A whole play of 52 cards that follows the rules: each trick led with the leader's first card
// (spades down to clubs, each suit from its highest), followed with the lowest card of the suit led,
// else the hand's last card.
QList<deal::Card> wholePlay(const deal::Deal &dealt, const deal::Contract &contract)
{
    std::array<QList<deal::Card>, 4> hands;
    for (const deal::Seat seat : deal::Seats) {
        for (const deal::Suit suit : deal::Suits) {
            for (const QChar rank : deal::FallingRanks(dealt.hand(seat)->suits[deal::IndexOf(suit)]))
                hands[deal::IndexOf(seat)]
                    << deal::Card { suit, static_cast<int>(deal::Ranks.indexOf(rank)) };
        }
    }
    QList<deal::Card> play;
    deal::Seat leader = contract.leader();
    for (int trick = 0; trick < 13; ++trick) {
        QList<deal::Card> cards;
        for (int i = 0; i < 4; ++i) {
            QList<deal::Card> &hand = hands[deal::IndexOf(deal::SeatAfter(leader, i))];
            qsizetype pick = i == 0 ? 0 : hand.size() - 1;
            for (qsizetype c = hand.size() - 1; i > 0 && c >= 0; --c) {
                if (hand[c].suit == cards.front().suit) {
                    pick = c;
                    break;
                }
            }
            cards << hand.takeAt(pick);
        }
        play << cards;
        leader = deal::TrickWinner(leader, cards, contract.strain);
    }
    return play;
}

// Records as a viewer writes them (md|, mb|, pc| for every card), of the random deals with a
// one-level contract and a whole play; the same without the play.
struct PlayRecord
{
    QString withPlay, withoutPlay;
    analysis::PlayQuestion question;
};

std::vector<PlayRecord> playRecords(int count)
{
    std::vector<PlayRecord> records;
    for (const deal::DealFields &fields : dealsWithContracts(count)) {
        const analysis::LeadDeal ready = analysis::DealForLeads(fields);
        deal::Deal dealt = *ready.deal;
        dealt.auction = fields.auction;
        deal::Play auction;
        deal::ReadPlay(deal::DealFromFields(fields), auction);
        const QString record = formats::WriteLin(dealt) + formats::LinPlayText(auction);
        const QList<deal::Card> cards = wholePlay(dealt, ready.contract);
        QString played;
        for (const deal::Card &card : cards)
            played += u"pc|"_s + formats::CardCode(card) + u'|';
        records.push_back({ record + played, record, { dealt, ready.contract, cards } });
    }
    return records;
}

// A record pasted whole, from "Indsæt fra clipboard" to every card's value on screen (the
// calculator's process, as the window runs it), over the library's play analysis called in this
// process for the same play; then one step to the next trick with the values in (no calculation),
// the key's handling and the painting it causes, over a repaint of the whole panel with its children.
void runPlay(const Options &options)
{
    if (!options.wants(u"play"_s))
        return;
    const std::vector<PlayRecord> records = playRecords(20);

    TForm1 form;
    TForm2 news(&form);
    if (!showExposed(form, news, "play: the window shown"))
        return;
    // The panel is made with the first deal that has a play; here before the first, so that its
    // signals can be followed from the first record on.
    app::PlayPanel &panel = form.madePlayPanel();
    // The library's set-up in this process is done once, before the first figure.
    analysis::SolvePlay(records.front().question);

    SideBySide times;
    bench::Samples step, repaint;
    for (const PlayRecord &record : records) {
        QElapsedTimer timer;
        timer.start();
        const analysis::PlayValues solved = analysis::SolvePlay(record.question);
        const double library = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        keep(solved.tricks.size());

        // The deal and its auction first, untimed, with their tables done, so that the play's request
        // is the only one.
        ui::Clipboard::SetAsText(record.withoutPlay);
        form.Button8->click();
        if (!waitUntil(
                [&] {
                    return form.DoubleDummy1->status().isEmpty() && !form.DoubleDummy1->calculating()
                        && form.leadTable->result() && !form.leadTable->calculating();
                },
                "play: the tables of the deal first"))
            return;
        settle();
        ui::Clipboard::SetAsText(record.withPlay);
        QSignalSpy calculated(&panel, &app::PlayPanel::calculated);
        timer.restart();
        form.Button8->click();
        if (!waitForSignal(calculated, "play: the values") || !panel.table().start) {
            std::fprintf(stderr, "play: no values (%s)\n", qPrintable(panel.status()));
            allMet = false;
            return;
        }
        panel.repaint();
        times.add(static_cast<double>(timer.nsecsElapsed()) / 1e9, library);

        QTableWidget *tricks = panel.tricksView();
        tricks->setFocus();
        settle();
        for (int round = 0; round < options.rounds; ++round) {
            panel.chooseTrick(1);
            settle();
            timer.restart();
            QTest::keyClick(tricks, Qt::Key_Down);
            settle();
            step.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
            // The whole panel painted anew with all of its children, the rows and headings of the table
            // included, as when the page comes into sight. An update() or repaint() of the panel alone
            // would not do: the toolkit takes the table's opaque insides to be up to date and paints
            // only what lies around them.
            const QList<QWidget *> children = panel.findChildren<QWidget *>();
            timer.restart();
            panel.update();
            for (QWidget *child : children)
                child->update();
            settle();
            repaint.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        }
    }
    times.report(options, u"play"_s,
        u"whole play pasted to its values on screen over the library's play analysis in process, median of 20 records"_s);
    detail(options, u"one trick on, a repaint of the play panel"_s, step.best(), repaint.best());
    report(u"one trick on with the values in over a repaint of the play panel"_s,
        step.best() / repaint.best(), 1);
}

// ---- the calculator's memory --------------------------------------------------------------------

// Resident and peak resident memory of a process, in kB.
std::pair<double, double> residentKb(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    double rss = 0, peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                rss = line.mid(6).trimmed().split(' ').front().toDouble();
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ').front().toDouble();
        }
    }
    return { rss, peak };
}

// The calculator as the window keeps it, asked for the table and the lead table of 1,000 deals in a
// row: its peak memory stays under the bound the guide names, and levels off.
void runMemory(const Options &options)
{
    if (!options.wants(u"memory"_s))
        return;
    constexpr int count = 1000;
    constexpr double boundMb = 100;
    const std::vector<deal::DealFields> deals = dealsWithContracts(count);
    QTemporaryDir folder; // for the dump.txt the library may write
    QProcess calculator;
    calculator.setWorkingDirectory(folder.path());
    calculator.start(app::Calculator::programPath(), { u"dd"_s, u"--serve"_s });
    if (!calculator.waitForStarted()) {
        std::fprintf(stderr, "memory: the calculator did not start\n");
        allMet = false;
        return;
    }
    // Each answer is lines ended by an empty one; a failure is no answer.
    const auto ask = [&calculator](const QByteArray &request) {
        calculator.write(request);
        QByteArray answer;
        while (!answer.endsWith("\n\n") && calculator.state() == QProcess::Running) {
            if (!calculator.waitForReadyRead(600000))
                break;
            answer += calculator.readAllStandardOutput();
        }
        const auto read = analysis::ReadAnswer(answer);
        return read && !std::holds_alternative<analysis::CalculationFailure>(*read) ? answer : QByteArray();
    };
    std::vector<std::pair<double, double>> samples; // after 100, 200, ... deals
    for (int i = 0; i < count; ++i) {
        const deal::DealFields &fields = deals[static_cast<std::size_t>(i)];
        const analysis::LeadDeal ready = analysis::DealForLeads(fields);
        if (!ready.deal || ask(analysis::WriteRequest(analysis::TableRequest { *ready.deal })).isEmpty()
            || ask(analysis::WriteRequest(analysis::LeadsRequest { *ready.deal, ready.contract }))
                   .isEmpty()) {
            std::fprintf(stderr, "memory: no answer for deal %d\n", i + 1);
            allMet = false;
            return;
        }
        if ((i + 1) % 100 == 0) {
            samples.push_back(residentKb(calculator.processId()));
            if (options.verbose)
                std::fprintf(stderr, "  calculator after %d deals: %.1f MB resident, peak %.1f MB\n", i + 1,
                    samples.back().first / 1024, samples.back().second / 1024);
        }
    }
    calculator.closeWriteChannel();
    calculator.waitForFinished();
    const double peakMb = samples.back().second / 1024;
    detail(options, u"calculator peak memory after 1000 deals, bound"_s, peakMb, boundMb, "MB", 1);
    report(u"calculator peak memory over 1000 deals over its bound of 100 MB"_s, peakMb / boundMb, 1);
    // Levelled off: the second 500 deals add no more than a tenth to the first 500's peak.
    const double half = samples[4].second;
    report(u"calculator peak memory after 1000 deals over after 500"_s, samples.back().second / half, 1.1);
}

// ---- the evening's file --------------------------------------------------------------------------

// A scoring program's file of `boards` boards (the deals of randomDeals), each with a results table
// of twelve tables and the optimum score, as a club's evening is written.
QString sessionText(int boards)
{
    static const char *const contracts[] = { "3N", "4S", "2H", "4HX", "1N", "5D", "3C", "Pass" };
    QString text = u"% PBN 2.1\n% EXPORT\n"_s;
    const std::vector<deal::DealFields> deals = randomDeals(boards);
    for (int i = 0; i < boards; ++i) {
        const deal::Deal dealt = *analysis::DealForSolver(deals[static_cast<std::size_t>(i)]).deal;
        text += u"[Event \"Klubaften\"]\n[Board \"%1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal "
                u"\"%2\"]\n"
                u"[OptimumScore \"NS 110\"]\n"
                u"[ScoreTable \"Table\\2R;Round\\2R;PairId_NS\\2R;PairId_EW\\2R;Contract\\4L;Declarer\\1R;"
                u"Result\\2R;Lead\\3L;Score_NS\\6R;Score_EW\\6R;MP_NS\\2R;MP_EW\\2R\"]\n"_s.arg(i + 1)
                    .arg(formats::PbnDealString(dealt));
        for (int table = 0; table < 12; ++table) {
            const char *contract = contracts[(i + table) % 8];
            const bool passed = std::strcmp(contract, "Pass") == 0;
            text += u"%1 %2 %3 %4 %5 %6 %7 %8      -      - %9 %10\n"_s.arg(table + 1, 2)
                        .arg(i % 15 + 1, 2)
                        .arg(table + 1, 2)
                        .arg(table + 13, 2)
                        .arg(QString::fromLatin1(contract), -4)
                        .arg(passed ? u"-"_s : u"N"_s)
                        .arg(passed ? u" -"_s : QString::number(7 + table % 4).rightJustified(2))
                        .arg(passed ? u"- "_s : u"H3"_s)
                        .arg(table * 2, 2)
                        .arg(22 - table * 2, 2);
        }
        text += u'\n';
    }
    return text;
}

// The list's rows as the model gives them before any table is calculated.
qsizetype listRows(const formats::Session &session)
{
    qsizetype characters = 0;
    for (const formats::SessionBoard &board : session.boards) {
        const analysis::SessionRow row = analysis::SummariseBoard(board, {});
        characters += analysis::HandsText(row).size() + analysis::ParText(row).size()
            + analysis::ContractsText(row).size() + analysis::SpreadText(row).size();
    }
    return characters;
}

// The calculator as a list window keeps it: a process of its own that answers "tables" requests.
struct SessionCalculator
{
    QTemporaryDir folder; // for the dump.txt the library may write
    QProcess process;

    bool start()
    {
        process.setWorkingDirectory(folder.path());
        process.start(app::Calculator::programPath(), { u"dd"_s, u"--serve"_s });
        return process.waitForStarted();
    }
    std::optional<analysis::TablesAnswer> ask(const QList<deal::Deal> &deals)
    {
        process.write(analysis::WriteRequest(analysis::TablesRequest { deals }));
        QByteArray answer;
        while (!answer.endsWith("\n\n") && process.state() == QProcess::Running) {
            if (!process.waitForReadyRead(600000))
                break;
            answer += process.readAllStandardOutput();
        }
        const auto read = analysis::ReadAnswer(answer);
        if (!read || !std::holds_alternative<analysis::TablesAnswer>(*read))
            return std::nullopt;
        return std::get<analysis::TablesAnswer>(*read);
    }
    ~SessionCalculator()
    {
        process.closeWriteChannel();
        process.waitForFinished();
    }
};

QList<deal::Deal> solverDeals(int count)
{
    QList<deal::Deal> deals;
    for (const deal::DealFields &fields : randomDeals(count))
        deals << *analysis::DealForSolver(fields).deal;
    return deals;
}

// A congress file read in a process of its own, so that its peak is the reading's alone: the file's
// text decoded as a session file's text is ("text"), or the session read from it and kept ("session").
// Prints the peak resident memory in kB.
int runSessionChild(const QString &what, const QString &path)
{
    if (what == u"text") {
        const text::FileReading bytes = text::ReadFileBytes(path, formats::MaxGameFileSize);
        if (!bytes.bytes)
            return 1;
        const text::ArticleReading decoded = text::DecodeArticle(*bytes.bytes);
        if (!decoded.text)
            return 1;
        keep(decoded.text->size());
    } else {
        const formats::SessionFile file = formats::ReadSessionFile(path);
        if (!file.reason.isEmpty())
            return 1;
        keep(file.session.boards.size());
    }
    const auto [now, peak] = residentKb(QCoreApplication::applicationPid());
    std::fprintf(stderr, "  %s: %.0f kB resident after, %.0f kB at its peak\n", qPrintable(what), now, peak);
    std::printf("%.0f\n", peak);
    return 0;
}

// A congress archive of 14 MB, some 120,000 results rows: the peak memory of reading its session over
// that of its text alone. The text is there in either (the window keeps it for the games it takes), so
// what the session adds is its boards and their rows, which must stay small beside the text they come
// from: a row kept with its line and a copy of its room took some 600 bytes (the peak 1.6 times the
// text's), one that keeps its values alone takes a third of that.
void runSessionMemory(const Options &options)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kongres.pbn"_s);
    const QByteArray congress
        = congressFile(QStringLiteral(VEDHOLT_SESSION_FILES), std::numeric_limits<int>::max(), 14 * MB);
    // the real files lie beside the checkout; without them there is no congress to read
    if (congress.isEmpty()) {
        std::fprintf(stderr, "session: no real session files in %s, the congress file's memory is left out\n",
            VEDHOLT_SESSION_FILES);
        return;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(congress) < 0) {
        std::fprintf(stderr, "session: %s could not be written\n", qPrintable(path));
        allMet = false;
        return;
    }
    out.close();
    Samples peaks[2];
    for (int round = 0; round < std::min(options.rounds, 3); ++round) {
        for (int i = 0; i < 2; ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                { u"--session-child"_s, i == 0 ? u"session"_s : u"text"_s, path });
            if (!child.waitForFinished(600000) || child.exitCode() != 0) {
                std::fprintf(stderr, "session: the congress file could not be read\n");
                allMet = false;
                return;
            }
            if (options.verbose && round == 0)
                std::fputs(child.readAllStandardError().constData(), stderr);
            peaks[i].add(child.readAllStandardOutput().trimmed().toDouble());
        }
    }
    detail(options, u"peak memory reading a 14 MB congress file, its text alone"_s, peaks[0].best() / 1024,
        peaks[1].best() / 1024, "MB", 1);
    report(u"peak memory reading a 14 MB congress file over its text alone"_s,
        peaks[0].best() / peaks[1].best(), 1.25);
}

void runSession(const Options &options)
{
    if (!options.wants(u"session"_s))
        return;
    runSessionMemory(options);
    QTemporaryDir dir;
    for (const int boards : { 32, 1000 }) {
        const QString path = dir.filePath(u"aften%1.pbn"_s.arg(boards));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(sessionText(boards).toUtf8()) < 0) {
            allMet = false;
            return;
        }
        out.close();
        // The rows as the list shows them before the tables come, over reading and parsing the file.
        Samples list, alone;
        for (int round = 0; round < options.rounds; ++round) {
            list.add(secondsPerCall([&] { keep(listRows(formats::ReadSessionFile(path).session)); }));
            alone.add(secondsPerCall([&] { keep(formats::ReadSessionFile(path).session.boards.size()); }));
        }
        const QString what = u"the list of a %1-board file"_s.arg(boards);
        detail(options, what + u", reading and parsing the file"_s, list.best(), alone.best());
        report(what + u" over reading and parsing the file alone"_s, list.best() / alone.best(), 2);
    }

    // The ranking of 1,000 boards with their tables known (the same table for each: the ranking's
    // work does not depend on what it says) over reading the file.
    {
        const QString path = dir.filePath(u"rangliste.pbn"_s);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(sessionText(1000).toUtf8()) < 0) {
            allMet = false;
            return;
        }
        out.close();
        const formats::Session session = formats::ReadSessionFile(path).session;
        analysis::BoardAnalysis known;
        known.doubleDummy.emplace();
        for (auto &seat : known.doubleDummy->table.tricks)
            seat.fill(9);
        known.doubleDummy->par.score = 400;
        Samples ranking, reading;
        for (int round = 0; round < options.rounds; ++round) {
            ranking.add(secondsPerCall([&] {
                QList<analysis::BoardInterest> interests;
                interests.reserve(session.boards.size());
                for (const formats::SessionBoard &board : session.boards) {
                    keep(analysis::SummariseBoard(board, known).flags.size());
                    interests << analysis::InterestOf(board, known);
                }
                keep(analysis::RankedBoards(interests).size());
            }));
            reading.add(secondsPerCall([&] { keep(formats::ReadSessionFile(path).session.boards.size()); }));
        }
        detail(options, u"the ranking of 1000 boards, tables known, reading the file"_s, ranking.best(),
            reading.best());
        report(u"the ranking of 1000 boards, tables known, over reading the file"_s,
            ranking.best() / reading.best(), 1.5);
    }

    // 32 tables through the calculator's process over the library's batch call in this one.
    const QList<deal::Deal> deals = solverDeals(32);
    SessionCalculator calculator;
    if (!calculator.start() || !calculator.ask(deals.first(1))) {
        std::fprintf(stderr, "session: the calculator did not answer\n");
        allMet = false;
        return;
    }
    analysis::SolveTables(deals.first(1)); // the library's set-up, once
    Samples served, inProcess;
    for (int round = 0; round < std::min(options.rounds, 3); ++round) {
        QElapsedTimer timer;
        timer.start();
        keep(analysis::SolveTables(deals).size());
        inProcess.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        timer.restart();
        const auto answer = calculator.ask(deals);
        served.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!answer || answer->tables.size() != deals.size()) {
            std::fprintf(stderr, "session: no tables from the calculator\n");
            allMet = false;
            return;
        }
    }
    detail(options, u"32 tables, the calculator and the batch call in process"_s, served.best(),
        inProcess.best());
    report(u"32 tables through the calculator over the library's batch call in process"_s,
        served.best() / inProcess.best(), 1.3);
    // The same tables as the list asks for them, a board a request, so that its bar moves with each.
    Samples oneByOne;
    for (int round = 0; round < std::min(options.rounds, 3); ++round) {
        QElapsedTimer timer;
        timer.start();
        for (qsizetype start = 0; start < deals.size(); start += analysis::TablesPerRequest) {
            if (!calculator.ask(deals.mid(start, analysis::TablesPerRequest))) {
                std::fprintf(stderr, "session: no tables from the calculator\n");
                allMet = false;
                return;
            }
        }
        oneByOne.add(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    detail(options, u"32 tables as the list asks them, the batch call in process"_s, oneByOne.best(),
        inProcess.best());
    report(
        u"32 tables as the list asks them through the calculator over the library's batch call in process"_s,
        oneByOne.best() / inProcess.best(), 1.3);

    // A congress: the calculator's memory after 1,000 boards' tables over after 500, and its peak.
    // The peak is the library's bounded tables at their fullest, reached when the hardest deals so far
    // come in, sooner or later by the way its two threads share them; the memory it keeps between
    // batches is what must level off.
    const QList<deal::Deal> congress = solverDeals(1000);
    double half = 0;
    for (qsizetype start = 0; start < congress.size(); start += analysis::TablesPerRequest) {
        if (!calculator.ask(congress.mid(start, analysis::TablesPerRequest))) {
            std::fprintf(
                stderr, "session: no tables for the boards from %lld\n", static_cast<long long>(start + 1));
            allMet = false;
            return;
        }
        if (half == 0 && start + analysis::TablesPerRequest >= congress.size() / 2)
            half = residentKb(calculator.process.processId()).first;
    }
    const auto [whole, peak] = residentKb(calculator.process.processId());
    detail(options, u"calculator memory after 1000 boards' tables, after 500"_s, whole / 1024, half / 1024,
        "MB", 1);
    report(u"calculator memory after 1000 boards' tables over after 500"_s, whole / half, 1.1);
    constexpr double boundMb = 100;
    detail(
        options, u"calculator peak memory after 1000 boards' tables, bound"_s, peak / 1024, boundMb, "MB", 1);
    report(u"calculator peak memory over 1000 boards' tables over its bound of 100 MB"_s,
        peak / 1024 / boundMb, 1);
}

// ---- start-up ----------------------------------------------------------------------------------

struct Startup
{
    double seconds;
    double peakKb;
};

// The offscreen platform with one screen of 1920 × 1200 at 96 dpi, on which either program shows its
// whole window: on the platform's own 800 × 600 the editor fits its window to the screen and scrolls
// its deal page, which the plain program does not, and the two would not show the same screen.
QString offscreenWithRoom()
{
    static const QTemporaryDir folder;
    static const QString platform = []() -> QString {
        const QString path = folder.filePath(u"screen.json"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(
                   R"({ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })"
                   "\n")
                < 0)
            return u"offscreen"_s;
        return u"offscreen:configfile="_s + path;
    }();
    return platform;
}

// One start, with the settings (the language kept from the last run) found in configFolder.
std::optional<Startup> startOnce(const QString &program, const QString &configFolder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VEDHOLT_EXIT_WHEN_SHOWN"_s, u"1"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, offscreenWithRoom());
    environment.insert(u"XDG_CONFIG_HOME"_s, configFolder);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    process.start();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "shown")
        return std::nullopt;
    const qint64 startNs = static_cast<qint64>(start.tv_sec) * 1000000000LL + start.tv_nsec;
    return Startup { static_cast<double>(words[1].toLongLong() - startNs) / 1e9, words[2].toDouble() };
}

bool runStartup(const Options &options)
{
    if (!options.wants(u"startup"_s))
        return true;
    const QString editor = QStringLiteral(VEDHOLT_BENCH_EDITOR);
    const QString bare = QStringLiteral(VEDHOLT_BENCH_BARE);
    // In Danish, the window's own language, and in English, which loads our catalogue and Qt's.
    const std::pair<QString, QString> languages[]
        = { { u"da"_s, QString() }, { u"en"_s, u", in English"_s } };
    for (const auto &[code, inLanguage] : languages) {
        QTemporaryDir config;
        if (!QDir(config.path()).mkpath(u"Vedholt"_s)) {
            std::fprintf(stderr, "start-up: no settings folder in %s\n", qPrintable(config.path()));
            return false;
        }
        QFile settings(config.path() + u"/Vedholt/vedholt.conf"_s);
        if (!settings.open(QIODevice::WriteOnly)
            || settings.write("[General]\nlanguage=" + code.toLatin1() + '\n') < 0) {
            std::fprintf(
                stderr, "start-up: the settings cannot be written in %s\n", qPrintable(config.path()));
            return false;
        }
        settings.close();
        Samples editorTime, bareTime, editorMemory, bareMemory;
        // One start of each first, so that both find their libraries in the page cache alike.
        for (int round = -1; round < 2 * options.rounds; ++round) {
            const auto e = startOnce(editor, config.path());
            const auto b = startOnce(bare, config.path());
            if (!e || !b) {
                std::fprintf(
                    stderr, "start-up: %s did not report being shown\n", qPrintable(!e ? editor : bare));
                return false;
            }
            if (round < 0)
                continue;
            editorTime.add(e->seconds);
            bareTime.add(b->seconds);
            editorMemory.add(e->peakKb);
            bareMemory.add(b->peakKb);
        }
        detail(options, u"start-up time, editor and the same screen in plain Qt"_s + inLanguage,
            editorTime.best(), bareTime.best());
        report(u"start-up time over the same screen in plain Qt"_s + inLanguage,
            editorTime.best() / bareTime.best(), 1.2);
        detail(options, u"start-up peak memory, editor and the same screen in plain Qt"_s + inLanguage,
            editorMemory.best(), bareMemory.best(), "kB", 1);
        report(u"start-up memory over the same screen in plain Qt"_s + inLanguage,
            editorMemory.best() / bareMemory.best(), 1.2);
    }
    return true;
}

// ---- closing ----------------------------------------------------------------------------------

struct Closing
{
    double seconds;
    QList<qint64> children; // the program's child processes when Ctrl+Q was pressed
};

// Whether the process has ended: gone, or dead and waiting for whoever reaps it.
bool processEnded(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    const char state = name >= 0 && name + 2 < line.size() ? line[name + 2] : 'X';
    return state == 'Z' || state == 'X';
}

// One run of the program from its window shown with a deal to its end, the drafts written into
// dataFolder and the temporary files into temporaryFolder.
std::optional<Closing> closeOnce(
    const QString &program, const QString &dataFolder, const QString &temporaryFolder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VEDHOLT_CLOSE_WHEN_SHOWN"_s, u"1"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, offscreenWithRoom());
    environment.insert(u"XDG_DATA_HOME"_s, dataFolder);
    // the toolkit's own runtime folder, which it would otherwise make in the temporary folder
    environment.insert(u"XDG_RUNTIME_DIR"_s, dataFolder);
    environment.insert(u"TMPDIR"_s, temporaryFolder);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.start();
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(60000))
        out += process.readAllStandardOutput();
    const bool finished = process.waitForFinished(60000);
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const QList<QByteArray> words = out.trimmed().split(' ');
    if (words.size() < 2 || words[0] != "closing")
        return std::nullopt;
    Closing closing { static_cast<double>(static_cast<qint64>(end.tv_sec) * 1000000000LL + end.tv_nsec
                          - words[1].toLongLong())
            / 1e9,
        {} };
    for (qsizetype i = 2; i < words.size(); ++i)
        closing.children.append(words[i].toLongLong());
    return closing;
}

// What must hold after the editor closed: the calculator it had ends soon after (nothing keeps running
// for long), its temporary folder is gone, and the draft holds the deal.
bool closedCleanly(const Closing &closing, const QString &dataFolder, const QString &temporaryFolder)
{
    if (closing.children.isEmpty()) {
        std::fprintf(stderr, "closing: the editor had no calculator running when it closed\n");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    for (const qint64 child : closing.children) {
        while (!processEnded(child) && waited.elapsed() < 2000)
            QThread::msleep(5);
        if (!processEnded(child)) {
            std::fprintf(stderr, "closing: process %lld still runs 2 s after the editor closed\n",
                static_cast<long long>(child));
            return false;
        }
    }
    if (!QDir(temporaryFolder)
             .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        std::fprintf(stderr, "closing: the editor left files in its temporary folder\n");
        return false;
    }
    const QList<text::StoredDraft> drafts
        = text::DraftFolder(dataFolder + u"/"_s + ui::applicationTitle() + u"/kladder"_s).list();
    if (drafts.isEmpty() || drafts.first().draft.field(u"Edit32"_s) != u"BT2"_s) {
        std::fprintf(stderr, "closing: the draft of the deal was not written\n");
        return false;
    }
    return true;
}

bool runClosing(const Options &options)
{
    if (!options.wants(u"closing"_s))
        return true;
    const QString editor = QStringLiteral(VEDHOLT_BENCH_EDITOR);
    const QString bare = QStringLiteral(VEDHOLT_BENCH_BARE);
    // The drafts go to memory where there is a file system there: the draft written at closing waits for
    // the disk's fdatasync, which on a busy disk waits for whatever else the machine writes, and the
    // figure is to be the program's. (The window is gone before that wait: the writer never sees it.)
    const QString memory = u"/dev/shm"_s;
    const QString dataTemplate = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
        ? memory + u"/vedholt-bench-XXXXXX"_s
        : QString();
    Samples editorTime, bareTime;
    // One closing of each first, as for the start-up.
    for (int round = -1; round < 2 * options.rounds; ++round) {
        QTemporaryDir data = dataTemplate.isEmpty() ? QTemporaryDir() : QTemporaryDir(dataTemplate);
        QTemporaryDir temporary;
        const auto e = closeOnce(editor, data.path(), temporary.path());
        if (!e || !closedCleanly(*e, data.path(), temporary.path())) {
            if (!e)
                std::fprintf(stderr, "closing: %s did not report closing\n", qPrintable(editor));
            return false;
        }
        QTemporaryDir bareData = dataTemplate.isEmpty() ? QTemporaryDir() : QTemporaryDir(dataTemplate);
        QTemporaryDir bareTemporary;
        const auto b = closeOnce(bare, bareData.path(), bareTemporary.path());
        if (!b) {
            std::fprintf(stderr, "closing: %s did not report closing\n", qPrintable(bare));
            return false;
        }
        if (round < 0)
            continue;
        editorTime.add(e->seconds);
        bareTime.add(b->seconds);
    }
    detail(options, u"closing time, editor and the same screen in plain Qt"_s, editorTime.best(),
        bareTime.best());
    // A few milliseconds either way: ending the calculator and handing the draft over take the
    // editor's part; twice the plain program's is still at once to the writer.
    report(u"closing time over the same screen in plain Qt"_s, editorTime.best() / bareTime.best(), 2);
    return true;
}

// ---- the evening's list ------------------------------------------------------------------------

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(bool &painted)
        : m_painted(painted)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool &m_painted;
};

// Seconds from open() to the first paint of the viewport's rows.
template <typename Open> double secondsUntilPainted(Open open)
{
    bool painted = false;
    PaintWatch watch(painted);
    QElapsedTimer timer;
    timer.start();
    QWidget *viewport = open();
    viewport->installEventFilter(&watch);
    while (!painted && timer.elapsed() < 60000)
        QCoreApplication::processEvents();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    viewport->removeEventFilter(&watch);
    return seconds;
}

// The yardstick for the evening's list: the same rows, their texts made already, in a window of plain
// Qt's own widgets of the same size, with the same controls around a QTableWidget whose columns fit
// their contents, filled and shown anew as the list is.
class PlainList
{
public:
    explicit PlainList(const QRect &geometry)
    {
        auto *filter = new QComboBox;
        filter->addItems({ u"Alle spil"_s, u"Slem"_s, u"Under par"_s, u"Sving"_s });
        auto *sortBy = new QComboBox;
        sortBy->addItems({ u"Spil"_s, u"Giver/zone"_s, u"Hænder"_s, u"Par"_s });
        auto *controls = new QHBoxLayout;
        controls->addWidget(new QLabel(u"Vis:"_s));
        controls->addWidget(filter, 1);
        controls->addWidget(new QLabel(u"Sortér efter:"_s));
        controls->addWidget(sortBy);
        controls->addWidget(new QCheckBox(u"Faldende"_s));
        auto *footer = new QHBoxLayout;
        footer->addWidget(new QLabel(u"Dobbelt dummy beregnes"_s), 1);
        footer->addWidget(new QProgressBar);
        m_table = new QTableWidget;
        m_table->verticalHeader()->hide();
        m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
        m_table->horizontalHeader()->setStretchLastSection(true);
        auto *layout = new QVBoxLayout(&m_window);
        layout->addLayout(controls);
        layout->addWidget(m_table, 1);
        layout->addLayout(footer);
        m_window.setGeometry(geometry);
    }

    // Fills the table with the rows and shows the window; the viewport to watch.
    QWidget *show(const QList<QStringList> &rows)
    {
        m_table->clear();
        m_table->setRowCount(static_cast<int>(rows.size()));
        m_table->setColumnCount(rows.isEmpty() ? 0 : static_cast<int>(rows.first().size()));
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column)
                m_table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
        }
        m_table->resizeColumnsToContents();
        m_window.show();
        return m_table->viewport();
    }
    void hide() { m_window.hide(); }

private:
    QWidget m_window;
    QTableWidget *m_table = nullptr;
};

// The texts of a model's rows, as its view shows them.
QList<QStringList> shownTexts(const QAbstractItemModel &model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(row, column).data().toString();
        rows << texts;
    }
    return rows;
}

// The list of a results file on screen, from "Åbn aftenens spil" to its first paint (the tables are
// calculated after, in the background), over reading the file and parsing its boards alone, and over
// the same rows shown in plain Qt.
void runSessionList(const Options &options)
{
    if (!options.wants(u"session"_s))
        return;
    TForm1 form;
    form.show();
    settle();
    QTemporaryDir dir;
    for (const int boards : { 32, 1000 }) {
        const QString path = dir.filePath(u"aften-%1.pbn"_s.arg(boards));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(sessionText(boards).toUtf8()) < 0) {
            std::fprintf(stderr, "session: %s could not be written\n", qPrintable(path));
            return;
        }
        out.close();
        Samples onScreen, reading, plainOnScreen;
        std::optional<PlainList> plain;
        QList<QStringList> rows;
        for (int round = -1; round < options.rounds; ++round) {
            reading.add(secondsPerCall([&] { keep(formats::ReadSessionFile(path).session.boards.size()); }));
            if (form.sessionWindow)
                form.sessionWindow->close();
            settle();
            const double seconds = secondsUntilPainted([&] {
                form.openSessionFile(path);
                return form.sessionWindow->list->viewport();
            });
            // the first round makes the windows and gives plain Qt the list's texts
            if (round < 0) {
                rows = shownTexts(*form.sessionWindow->model);
                plain.emplace(form.sessionWindow->geometry());
            } else {
                onScreen.add(seconds);
            }
            form.sessionWindow->close();
            plain->hide();
            settle();
            const double plainSeconds = secondsUntilPainted([&] { return plain->show(rows); });
            if (round >= 0)
                plainOnScreen.add(plainSeconds);
        }
        plain->hide();
        const QString name
            = u"the list of %1 boards on screen over reading and parsing the file"_s.arg(boards);
        // shown, not held to a target: Qt itself takes more than twice the reading to show the rows
        detail(options, name, onScreen.best(), reading.best());
        // What the list adds to reading the file, against what plain Qt takes to show its rows alone.
        const QString overPlain
            = u"the list of %1 boards on screen less reading the file, over the same rows in plain Qt"_s.arg(
                boards);
        const double showing = std::max(onScreen.best() - reading.best(), 0.0);
        detail(options, overPlain, showing, plainOnScreen.best());
        report(overPlain, showing / plainOnScreen.best(), 1.2);
    }

    // A congress: the editor's memory with the list of 1,000 boards open over with 500 open, each
    // measured once its list is painted, the heap's free pages given back.
    const auto residentWithList = [&](int boards) -> double {
        const QString path = dir.filePath(u"kongres-%1.pbn"_s.arg(boards));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(sessionText(boards).toUtf8()) < 0)
            return 0;
        out.close();
        if (form.sessionWindow)
            form.sessionWindow->close();
        settle();
        secondsUntilPainted([&] {
            form.openSessionFile(path);
            return form.sessionWindow->list->viewport();
        });
        const double resident = residentKb();
        form.sessionWindow->close();
        return resident;
    };
    const double half = residentWithList(500);
    const double whole = residentWithList(1000);
    if (half <= 0 || whole <= 0) {
        std::fprintf(stderr, "session: the congress files could not be written\n");
        allMet = false;
        return;
    }
    detail(options, u"editor memory with the list of 1000 boards open, of 500"_s, whole / 1024, half / 1024,
        "MB", 1);
    report(u"editor memory with the list of 1000 boards open over 500"_s, whole / half, 1.1);
}

} // namespace

int main(int argc, char *argv[])
{
    // the reading's peak memory, with nothing else in the process and the allocator as it comes
    if (argc == 4 && std::strcmp(argv[1], "--session-child") == 0)
        return runSessionChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const bool historyChild = argc == 3 && std::strcmp(argv[1], "--history-child") == 0;
    // Freed memory stays with the heap for the next call, at 10 MB as at 1 MB. By default the
    // allocator keeps the 1 MB texts' buffers for reuse but maps the 10 MB ones anew at each call, and
    // the growth figures would weigh the kernel's page zeroing on one side only.
    // The undo history's evenings run as the editor runs, with the allocator as it comes.
    if (!historyChild) {
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    QApplication application(argc, argv);
    QApplication::setApplicationName(ui::applicationTitle());
    // the drafts the benchmark writes go to a test folder, not the user's
    QStandardPaths::setTestModeEnabled(true);
    ui::installFonts();
    if (historyChild)
        return runHistoryChild(QString::fromLatin1(argv[2]));

    Options options;
    const QStringList arguments = QApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--rounds" && i + 1 < arguments.size())
            options.rounds = qMax(1, arguments[++i].toInt());
        else if (argument == u"-v")
            options.verbose = true;
        else if (argument == u"pure" || argument == u"growth" || argument == u"editor"
            || argument == u"history" || argument == u"files" || argument == u"startup"
            || argument == u"closing" || argument == u"dd" || argument == u"leads" || argument == u"play"
            || argument == u"memory" || argument == u"picture" || argument == u"session"
            || argument == u"webpage" || argument == u"column")
            options.groups.insert(argument);
        else {
            std::fprintf(stderr,
                "usage: vedholt-bench [--rounds N] [-v] "
                "[pure|growth|editor|history|files|startup|closing|dd|leads|play|memory|picture|session|"
                "webpage|column]..."
                "\n");
            return 2;
        }
    }

    // Start-up and closing first, while this process is still small: every child is forked from it.
    if (!runStartup(options) || !runClosing(options))
        return 2;
    runPure(options);
    runWebPage(options);
    for (const deal::Language language : { deal::Language::Danish, deal::Language::English }) {
        runEditor(options, language);
        runDealTyping(options, language);
    }
    runColumn(options);
    runHistory(options);
    runFiles(options);
    runDoubleDummy(options);
    runLeads(options);
    runPlay(options);
    runMemory(options);
    runSessionList(options);
    runSession(options);
    runPicture(options);
    return allMet ? 0 : 1;
}
