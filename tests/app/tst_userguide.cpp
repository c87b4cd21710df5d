// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/UserGuide.h"

#include <QTest>

using namespace vedholt;
using namespace Qt::StringLiterals;

// Tests app::UserGuideAddress without touching the disk, since whether a file exists is answered
// by a lambda over existingFiles.
class TestUserGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the site set when building, the program's folder, the files that exist and
    // the expected address. Every expected address ends with the same query, added after whichever
    // base is chosen.
    void address_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<QStringList>("existingFiles");
        QTest::addColumn<QString>("expected");

        // A non-empty site is used even when the build tree's guide exists.
        QTest::newRow("site set when building wins over the build tree's guide")
            << u"https://bridge.example.net/"_s << u"/work/b/src/app"_s
            << QStringList { u"/work/b/src/app/guide/brugsvejledning.html"_s }
            << u"https://bridge.example.net/?page_id=4325"_s;
        QTest::newRow("site with a path of its own gets the query after it")
            << u"http://bridge.example.net/artikler"_s << u"/usr/bin"_s << QStringList {}
            << u"http://bridge.example.net/artikler?page_id=4325"_s;
        // With no site, guide/brugsvejledning.html beside the program is used when it exists.
        QTest::newRow("no site, run from the build tree: the copy beside the program")
            << QString() << u"/work/b/src/app"_s
            << QStringList { u"/work/b/src/app/guide/brugsvejledning.html"_s }
            << u"file:///work/b/src/app/guide/brugsvejledning.html?page_id=4325"_s;
        QTest::newRow("no site, installed in /usr")
            << QString() << u"/usr/bin"_s << QStringList { u"/usr/share/doc/vedholt/brugsvejledning.html"_s }
            << u"file:///usr/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        // Otherwise the third argument is resolved from the program's folder; for example,
        // /usr/local/bin with ../share/doc/vedholt gives /usr/local/share/doc/vedholt.
        QTest::newRow("no site, installed in /usr/local")
            << QString() << u"/usr/local/bin"_s << QStringList {}
            << u"file:///usr/local/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        // the browser then says the page is missing; the program has no better place to send one
        QTest::newRow("installed guide missing: still its address")
            << QString() << u"/opt/vedholt/bin"_s << QStringList {}
            << u"file:///opt/vedholt/share/doc/vedholt/brugsvejledning.html?page_id=4325"_s;
        // Only the guide folder directly beside the program counts. /work/b/src/app/../share
        // resolves to /work/b/src/share.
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
        // ø is written as its two UTF-8 bytes, %C3%B8.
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
};

QTEST_GUILESS_MAIN(TestUserGuide)
#include "tst_userguide.moc"
