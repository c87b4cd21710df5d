// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evening's list: "Filer → Gem håndkort som PDF…" writes the club's hand records of every board
// of the file, with the tables the list has calculated.

#include "app/SessionWindow.h"

#include "analysis/evening.h"
#include "picture/handrecord.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "ui/translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

constexpr const char *Context = "vedholt::app::SessionWindow";

} // namespace

void SessionWindow::buildHandRecordMenu()
{
    auto *bar = new QMenuBar(this);
    // Its access key is not the main window's "Filer" menu's (Alt+F), which answers here too.
    auto *file = bar->addMenu(QString());
    file->setObjectName(u"sessionFileMenu"_s);
    ui::setTranslated(file, "title", Context, QT_TR_NOOP("F&iler"));
    saveHandRecords = file->addAction(QString());
    saveHandRecords->setObjectName(u"saveHandRecords"_s);
    ui::setTranslated(saveHandRecords, "text", Context, QT_TR_NOOP("Gem &håndkort som PDF…"));
    connect(
        saveHandRecords, &QAction::triggered, this, ui::guarded(this, &SessionWindow::saveHandRecordsClick));
    layout()->setMenuBar(bar);
}

std::optional<analysis::DoubleDummy> SessionWindow::doubleDummyOf(qsizetype board) const
{
    return m_work.analysisOf(board).doubleDummy;
}

void SessionWindow::saveHandRecordsClick()
{
    if (m_session.boards.isEmpty())
        return;
    // the reasons under each board weigh the leads too
    if (calculating()) {
        ui::ShowMessage(tr("Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil."));
        return;
    }
    const QFileInfo file(m_path);
    const QString name = file.completeBaseName();
    QString path = ui::ChooseFile(this,
        { ui::FileDialogKind::Save, tr("Gem håndkort som PDF"),
            file.absoluteDir().filePath(name + u"-haandkort.pdf"_s), tr("PDF-filer (*.pdf)") });
    if (path.isEmpty())
        return;
    // a PDF never takes the place of a file of another kind, the evening's own least of all
    if (QFileInfo(path).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0)
        path += u".pdf"_s;
    QList<picture::HandRecordBoard> records;
    records.reserve(m_session.boards.size());
    // each board with the reasons the list ranks it by
    for (qsizetype board = 0; board < m_session.boards.size(); ++board) {
        const analysis::BoardAnalysis analysis = m_work.analysisOf(board);
        records << picture::HandRecordOf(m_session.boards[board], analysis.doubleDummy,
            analysis::InterestOf(m_session.boards[board], analysis, m_language).reasons.join(u"; "_s));
    }
    if (const auto failure = picture::SaveHandRecordsPdf(path, records, 4, name, m_language))
        ui::ShowErrorBox(*failure);
}

} // namespace vedholt::app
