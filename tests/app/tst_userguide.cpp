// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/UserGuide.h"

#include <QTest>

using namespace vedholt;
using namespace Qt::StringLiterals;

class TestUserGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void address_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<QStringList>("existingFiles");
        QTest::addColumn<QString>("expected");

        QTest::newRow("site set when building wins over the build tree's guide")
            << u"https://bridge.example.net/"_s << u"/work/b/src/app"_s
            << QStringList { u"/work/b/src/app/guide/brugsvejledning.html"_s }
            << u"https://bridge.example.net/?page_id=4325"_s;
        QTest::newRow("site with a path of its own gets the query after it")
            << u"http://bridge.example.net/artikler"_s << u"/usr/bin"_s << QStringList {}
            << u"http://bridge.example.net/artikler?page_id=4325"_s;
        QTest::newRow("no site, run from the build tree: the copy beside the program")
            << QString() << u"/work/b/src/app"_s
            << QStringList { u"/work/b/src/app/guide/brugsvejledning.html"_s }
            << u"file:///work/b/src/app/guide/brugsvejledning.html?page_id=4325"_s;
        QTest::newRow("no site, installed in /usr")
            << QString() << u"/usr/bin"_s << QStringList { u"/usr/share/doc/vedholt/brugsvejledning.html"_s }
            << u"file:///usr/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        QTest::newRow("no site, installed in /usr/local")
            << QString() << u"/usr/local/bin"_s << QStringList {}
            << u"file:///usr/local/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        // the browser then says the page is missing; the program has no better place to send one
        QTest::newRow("installed guide missing: still its address")
            << QString() << u"/opt/vedholt/bin"_s << QStringList {}
            << u"file:///opt/vedholt/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        QTest::newRow("a guide folder elsewhere in the build tree is not the program's")
            << QString() << u"/work/b/src/app"_s << QStringList { u"/work/b/guide/brugsvejledning.html"_s }
            << u"file:///work/b/src/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        QTest::newRow("a folder, not a file, named like the guide does not count")
            << QString() << u"/work/b/src/app"_s << QStringList { u"/work/b/src/app/guide"_s }
            << u"file:///work/b/src/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        // a blank, '#' and '?' in a folder name are encoded, so they cannot end the path early
        QTest::newRow("blank, hash and question mark in the folder names")
            << QString() << u"/home/ane b/#1?/bin"_s << QStringList {}
            << u"file:///home/ane%20b/%231%3F/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        QTest::newRow("Danish letters in the folder names are encoded as UTF-8")
            << QString() << u"/home/søren/src/app"_s
            << QStringList { u"/home/søren/src/app/guide/brugsvejledning.html"_s }
            << u"file:///home/s%C3%B8ren/src/app/guide/brugsvejledning.html?page_id=4325"_s;
    }

    void address()
    {
        QFETCH(QString, site);
        QFETCH(QString, applicationDir);
        QFETCH(QStringList, existingFiles);
        QFETCH(QString, expected);
        // only real files count; the folder row's entry has no file name at its end
        const auto exists = [&existingFiles](const QString &path) {
            return existingFiles.contains(path) && path.endsWith(u".html"_s);
        };
        QCOMPARE(app::UserGuideAddress(site, applicationDir, u"../share/doc/vedholt"_s, exists), expected);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("opensWindow");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString help = app::CommandLineHelp();

        QTest::newRow("no arguments: the window") << QStringList {} << true << 0 << QString() << QString();
        QTest::newRow("--help") << QStringList { u"--help"_s } << false << 0 << help << QString();
        QTest::newRow("-h") << QStringList { u"-h"_s } << false << 0 << help << QString();
        QTest::newRow("--version") << QStringList { u"--version"_s } << false << 0
                                   << u"vedholt " VEDHOLT_VERSION "\n"_s << QString();
        QTest::newRow("unknown option") << QStringList { u"--verbose"_s } << false << 2 << QString()
                                        << u"vedholt: unknown option '--verbose'\nTry 'vedholt --help'.\n"_s;
        QTest::newRow("a file name: the editor opens no files")
            << QStringList { u"artikel.txt"_s } << false << 2 << QString()
            << u"vedholt: unexpected argument 'artikel.txt': the editor opens no files\nTry 'vedholt --help'.\n"_s;
        QTest::newRow("--help with more after it is bad usage")
            << QStringList { u"--help"_s, u"x"_s } << false << 2 << QString()
            << u"vedholt: '--help' takes no other arguments\nTry 'vedholt --help'.\n"_s;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opensWindow);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const auto answer = app::AnswerCommandLine(arguments);
        QCOMPARE(!answer.has_value(), opensWindow);
        if (!answer)
            return;
        QCOMPARE(answer->status, status);
        QCOMPARE(QString::fromUtf8(answer->out), out);
        QCOMPARE(QString::fromUtf8(answer->err), err);
    }

    void helpNamesEveryOptionItTakes()
    {
        const QString help = app::CommandLineHelp();
        QVERIFY(help.startsWith(u"Usage: vedholt "_s));
        for (const auto option : { u"--help", u"-h", u"--version" })
            QVERIFY2(help.contains(QString::fromUtf16(option)), qPrintable(QString::fromUtf16(option)));
    }
};

QTEST_GUILESS_MAIN(TestUserGuide)
#include "tst_userguide.moc"
