// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Filer → Gem håndkort som PDF…" in the evening's list: the hand records written with the tables the
// list has calculated, under the name chosen with ".pdf" added; not before the tables are there; a
// file that cannot be written is the error box, in Danish.

#include "app/SessionWindow.h"
#include "app/windowtest.h"

#include "support/files.h"
#include "support/guitest.h"

#include <QMenuBar>
#include <QTemporaryDir>

using namespace vedholt;
using namespace Qt::StringLiterals;
using testing::DialogRecorder;

namespace {

const QString eveningFile
    = u"[Event \"Klubaften\"]\n[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
      u"[Deal \"N:KQ5.A843.T72.K96 873.KQJT62.Q9.A7 A62.975.J864.JT2 JT94..AK53.Q8543\"]\n"
      u"[ScoreTable \"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\6R\"]\n"
      u" 1 4H   E 10   -420\n"
      u" 2 4H   E  9     50\n"
      u"\n"
      u"[Event \"Klubaften\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"NS\"]\n"
      u"[Deal \"N:AKQJ.AKQ.AK2.432 T98.JT9.QJT.AKQJ 765.876.9876.T98 432.5432.543.765\"]\n"
      u"[ScoreTable \"Table\\2R;Contract\\4L;Declarer\\1R;Result\\2R;Score_NS\\6R\"]\n"
      u" 1 3N   N  9    600\n"_s;

} // namespace

class TestSessionHandRecords : public testing::WindowTest
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    app::SessionWindow *openEvening()
    {
        const QString path = folder.filePath(u"aften.pbn"_s);
        if (!testing::writeBytes(path, eveningFile.toUtf8()))
            return nullptr;
        DialogRecorder dialogs;
        dialogs.file = path;
        form->openSession->trigger();
        return form->sessionWindow;
    }

private Q_SLOTS:
    void savedWithTheTables()
    {
        app::SessionWindow *window = openEvening();
        QVERIFY(window);
        auto *bar = window->findChild<QMenuBar *>();
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 1);
        QCOMPARE(bar->actions().front()->text(), u"F&iler"_s);
        QCOMPARE(window->saveHandRecords->text(), u"Gem &håndkort som PDF…"_s);

        // not before every table is there: the records would lack them
        {
            DialogRecorder dialogs;
            QVERIFY(window->calculating());
            window->saveHandRecords->trigger();
            QCOMPARE(dialogs.dialogs, 0);
            QCOMPARE(boxes->boxes.size(), 1);
            QCOMPARE(boxes->boxes.front().text,
                u"Håndkortene kan gemmes, når dobbelt dummy er beregnet for alle spil."_s);
            boxes->boxes.clear();
        }
        QVERIFY(QTest::qWaitFor([window] { return !window->calculating(); }, 120000));

        DialogRecorder dialogs;
        dialogs.file = folder.filePath(u"haandkort"_s);
        window->saveHandRecords->trigger();
        QCOMPARE(dialogs.dialogs, 1);
        QVERIFY(boxes->boxes.isEmpty());
        const QByteArray pdf = testing::readBytes(folder.filePath(u"haandkort.pdf"_s));
        QVERIFY(pdf.startsWith("%PDF-"));

        // a file that cannot be written: the error box, and no file
        const QString nowhere = folder.filePath(u"ingen/haandkort.pdf"_s);
        dialogs.file = nowhere;
        window->saveHandRecords->trigger();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.front().icon, QMessageBox::Critical);
        QCOMPARE(boxes->boxes.front().text,
            u"Håndkortene kunne ikke gemmes i \"%1\": Mappen findes ikke."_s.arg(
                QDir::toNativeSeparators(nowhere)));
        QVERIFY(!QFile::exists(nowhere));
    }
};

VEDHOLT_GUI_TEST_MAIN(TestSessionHandRecords)
#include "tst_sessionhandrecords.moc"
