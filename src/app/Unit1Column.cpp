// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column as a document: every block a command inserts remembers its deal, so that "Spil → Hent
// spillet fra artiklen" puts it back on the page, "Spil → Opdatér spillet i artiklen" writes the
// blocks of the changed deal again, and "Sprog → Artiklens sprog" writes every block in another
// language, each as one step of the article's undo.

#include "app/ArticleBlocks.h"
#include "app/CalculatedPanel.h"
#include "app/DoubleDummyPanel.h"
#include "app/LanguageChoice.h"
#include "app/LeadPanel.h"
#include "app/PlayPanel.h"
#include "app/Unit1.h"
#include "article/blockprint.h"
#include "ui/memo.h"
#include "ui/messages.h"
#include "ui/translations.h"

#include <QActionGroup>
#include <QMenu>

using namespace Qt::StringLiterals;
using namespace vedholt;

// Builds the column's menu items and keeps their state in step with the article's blocks, the
// page's deal and the caret. Each inserted block records a source: its kind, the deal state, the
// language and any calculated answer. Inserting sets dealInArticle to that block's deal. "Opdatér"
// rewrites the live blocks of that deal with the page's fields, and a language choice rewrites
// every live block except Results. Both pass ArticleBlocks::rewrite one callback that restores the
// earlier value and one that sets the new one, and both report the blocks that were not rewritten,
// with their line.
void TForm1::buildColumnMenus()
{
    // Created before any connection to updateColumnItems, which returns at once while this is
    // still null.
    articleBlocks = new app::ArticleBlocks(*Memo2, this);
    connect(articleBlocks, &app::ArticleBlocks::changed, this, &TForm1::updateColumnItems);
    connect(dealDocument, &deal::DealDocument::changed, this, &TForm1::updateColumnItems);

    Spil1->addSeparator();
    fetchDeal = insertMenuItem(Spil1, nullptr, u"fetchDeal"_s, QT_TR_NOOP("&Hent spillet fra artiklen"),
        &TForm1::fetchDealClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    updateDeal = insertMenuItem(Spil1, nullptr, u"updateDeal"_s, QT_TR_NOOP("O&pdatér spillet i artiklen"),
        &TForm1::updateDealClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));

    saveAsPbn = insertMenuItem(
        Filer1, openSession, u"saveAsPbn"_s, QT_TR_NOOP("Gem som P&BN…"), &TForm1::saveAsPbnClick);

    Sprog1->addSeparator();
    articleLanguageMenu = Sprog1->addMenu(QString());
    articleLanguageMenu->setObjectName(u"articleLanguageMenu"_s);
    ui::setTranslated(articleLanguageMenu, "title", "TForm1", QT_TR_NOOP("&Artiklens sprog"));
    auto *group = new QActionGroup(articleLanguageMenu);
    // The same names as the window's languages above, so that they read alike in every language.
    const char *names[] = { QT_TR_NOOP("Dansk"), QT_TR_NOOP("Svensk"), QT_TR_NOOP("Norsk"),
        QT_TR_NOOP("Engelsk"), QT_TR_NOOP("Tysk"), QT_TR_NOOP("Fransk"), QT_TR_NOOP("Spansk") };
    // names[i] is read for each index, so its order must follow deal::Languages, and Languages may
    // hold at most seven entries.
    for (std::size_t i = 0; i < deal::Languages.size(); ++i) {
        const deal::Language language = deal::Languages[i];
        QAction *action = articleLanguageMenu->addAction(QString());
        ui::setTranslated(action, "text", "TForm1", names[i]);
        action->setObjectName(u"articleLanguage_"_s + deal::LanguageCode(language));
        action->setCheckable(true);
        group->addAction(action);
        // The language is captured by value, so each action chooses its own language and not the
        // loop's last one.
        connect(action, &QAction::triggered, this,
            [this, language] { ui::runHandler([&] { chooseArticleLanguage(language); }); });
        articleLanguageItems[i] = { action, language };
    }
    // Read before the first updateColumnItems below, so the stored choice is checked from the
    // start.
    chosenArticleLanguage = app::storedArticleLanguage();
    connect(this, &TForm1::languageChanged, this, &TForm1::updateColumnItems);
    updateColumnItems();
}

void TForm1::updateColumnItems()
{
    if (!articleBlocks)
        return;
    const std::optional<qsizetype> at = articleBlocks->blockAtCaret();
    fetchDeal->setEnabled(at.has_value());
    // Enabled only while a live block of the remembered deal is still in the article and the
    // page's deal now differs from it, for example after a card of an inserted deal is changed.
    updateDeal->setEnabled(
        dealInArticle && articleHasBlocksOf(*dealInArticle) && dealDocument->fields() != *dealInArticle);
    for (const auto &[action, language] : articleLanguageItems)
        action->setChecked(language == articleLanguage());
}

bool TForm1::articleHasBlocksOf(const deal::DealFields &fields) const
{
    const auto &blocks = articleBlocks->blocks();
    // Deleted ("gone") blocks do not count, and only the fields are compared, so blocks that show
    // different hands of the same deal all match.
    return std::any_of(blocks.cbegin(), blocks.cend(),
        [&fields](const auto &block) { return !block.gone && block.source.deal.fields() == fields; });
}

void TForm1::linkDealToArticle()
{
    const deal::DealFields now = dealDocument->fields();
    // The page's deal is linked to the article only if a live block of exactly these fields
    // exists; otherwise the link is cleared.
    dealInArticle = articleHasBlocksOf(now) ? std::optional(now) : std::nullopt;
    updateColumnItems();
}

article::BlockSource TForm1::blockSource(article::BlockKind kind) const
{
    article::BlockSource source;
    source.kind = kind;
    source.deal = dealDocument->state();
    source.language = articleLanguage();
    return source;
}

void TForm1::insertLiveBlock(const article::BlockSource &source, const QStringList &lines,
    const std::function<void(const QStringList &)> &insertion)
{
    // The editor insertion runs inside ArticleBlocks::insert, which records the printed lines with
    // their source; afterwards the page's deal counts as the one in the article.
    articleBlocks->insert([&] { insertion(lines); }, lines, source);
    dealInArticle = source.deal.fields();
    updateColumnItems();
}

void TForm1::insertLiveBlockAtCaret(const article::BlockSource &source)
{
    const article::PrintedBlock printed = article::PrintBlock(source, source.language, language());
    // An empty print means the block cannot be worded; the problem is shown and nothing is
    // inserted.
    if (printed.lines.isEmpty()) {
        ui::ShowMessage(printed.problem);
        return;
    }
    insertLiveBlock(
        source, printed.lines, [this](const QStringList &lines) { Memo2->InsertBlockAtCaret(lines); });
}

void TForm1::fetchDealClick()
{
    const std::optional<qsizetype> at = articleBlocks->blockAtCaret();
    if (!at) {
        ui::ShowMessage(
            tr("Markøren står ikke i en blok med et spil: sæt den i et diagram eller en tabel i artiklen."));
        return;
    }
    // The block's whole state is taken, its hidden hands included, and the page gets it through
    // replaceDeal.
    const deal::DealState state = articleBlocks->blocks().at(*at).source.deal.state();
    replaceDeal([&] { setDealState(state); });
}

void TForm1::updateDealClick()
{
    if (!dealInArticle)
        return;
    const deal::DealFields fields = dealDocument->fields();
    // The blocks that word a calculation take the one on screen, which is of the deal as it is now.
    const auto answerOf = [](const app::CalculatedPanel *panel) -> QByteArray {
        // No panel, a calculation still running or no answer all give an empty answer, and the
        // check below then leaves the block out.
        if (!panel || panel->calculating() || !panel->answer())
            return {};
        return analysis::WriteAnswer(*panel->answer());
    };
    QList<app::ArticleBlocks::Rewrite> rewrites;
    QList<app::ArticleBlocks::Left> left;
    const auto &blocks = articleBlocks->blocks();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const article::LiveBlock &block = blocks[i];
        // Blocks of any other deal stay as they are.
        if (block.gone || block.source.deal.fields() != *dealInArticle)
            continue;
        article::BlockSource source = block.source;
        source.deal = deal::DealState { fields, source.deal.shown() }; // each block keeps the hands it shows
        switch (source.kind) {
        case article::BlockKind::DoubleDummy:
            source.answer = answerOf(DoubleDummy1);
            break;
        case article::BlockKind::Leads:
            source.answer = answerOf(leadTable);
            break;
        case article::BlockKind::Play:
            source.answer = answerOf(playPanel);
            break;
        case article::BlockKind::EndPositionBest:
        // Their stored answers belong to the old deal; once cleared, the check below leaves them
        // unless they are printed from the deal alone.
        case article::BlockKind::Results:
            source.answer.clear();
            break;
        case article::BlockKind::Diagram:
        case article::BlockKind::EndPosition:
            break;
        }
        if (!article::PrintedFromDealAlone(source.kind) && source.answer.isEmpty()) {
            left << app::ArticleBlocks::Left { i,
                tr("dens beregning for det ændrede spil er der ikke; indsæt den igen, når tabellen er "
                   "klar") };
            continue;
        }
        rewrites << app::ArticleBlocks::Rewrite { i, source };
    }
    // Copied now, because dealInArticle changes before the undo callback can need the old value.
    const deal::DealFields before = *dealInArticle;
    // Blocks that rewrite itself cannot write are added to those already left here.
    left += articleBlocks->rewrite(
        rewrites, language(), [this, before] { dealInArticle = before; },
        [this, fields] { dealInArticle = fields; });
    updateColumnItems();
    tellLeftBlocks(left);
}

void TForm1::chooseArticleLanguage(deal::Language chosen)
{
    const std::optional<deal::Language> before = chosenArticleLanguage;
    QList<app::ArticleBlocks::Rewrite> rewrites;
    const auto &blocks = articleBlocks->blocks();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        // Results blocks keep their language and are not reported as left.
        if (blocks[i].gone || blocks[i].source.kind == article::BlockKind::Results)
            continue;
        article::BlockSource source = blocks[i].source;
        source.language = chosen;
        rewrites << app::ArticleBlocks::Rewrite { i, source };
    }
    const QList<app::ArticleBlocks::Left> left = articleBlocks->rewrite(
        rewrites, language(), [this, before] { setArticleLanguage(before); },
        [this, chosen] { setArticleLanguage(chosen); });
    // Set even when no block was rewritten, so the choice also holds for blocks inserted later.
    setArticleLanguage(chosen);
    tellLeftBlocks(left);
}

void TForm1::tellLeftBlocks(const QList<app::ArticleBlocks::Left> &left)
{
    if (left.isEmpty())
        return;
    QStringList lines;
    for (const app::ArticleBlocks::Left &block : left)
        lines << tr("Blokken på linje %1: %2.").arg(articleBlocks->lineOf(block.index)).arg(block.reason);
    // %n picks the singular or plural wording from the count.
    ui::ShowMessage(
        tr("%n blok(ke) er ikke skrevet igen:", nullptr, int(left.size())) + u'\n' + lines.join(u'\n'));
}

void TForm1::setArticleLanguage(std::optional<deal::Language> language)
{
    // kept for the next start when the window closes, not written to the settings at every change
    chosenArticleLanguage = language;
    // Also run from the undo callbacks, so the check marks follow an undone language change.
    updateColumnItems();
}
