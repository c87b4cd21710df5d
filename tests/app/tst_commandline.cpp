// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QTest>

using namespace vedholt;
using namespace Qt::StringLiterals;

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs the arguments with what should follow: either the window opens, or an answer
    // carries an exit status and exact stdout and stderr text, with status 2 for bad usage and 0
    // for help and version.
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
        // Adjacent literal concatenation joins VEDHOLT_VERSION into the expected line, so the
        // version text checked is the one the build defines.
        QTest::newRow("--version") << QStringList { u"--version"_s } << false << 0
                                   << u"vedholt " VEDHOLT_VERSION "\n"_s << QString();
        QTest::newRow("unknown option") << QStringList { u"--verbose"_s } << false << 2 << QString()
                                        << u"vedholt: unknown option '--verbose'\nTry 'vedholt --help'.\n"_s;
        QTest::newRow("a file name: files are opened from the menu")
            << QStringList { u"artikel.txt"_s } << false << 2 << QString()
            << u"vedholt: unexpected argument 'artikel.txt': open a file with the Filer menu\nTry 'vedholt --help'.\n"_s;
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
        // An empty optional stands for opening the window; a filled one means the program answers
        // on the command line and stops, so only filled answers have their status and output
        // checked below.
        QCOMPARE(!answer.has_value(), opensWindow);
        if (!answer)
            return;
        QCOMPARE(answer->status, status);
        // The answer holds the streams as bytes, so they are decoded as UTF-8 before comparing
        // with the expected text.
        QCOMPARE(QString::fromUtf8(answer->out), out);
        QCOMPARE(QString::fromUtf8(answer->err), err);
    }

    void helpNamesEveryOptionItTakes()
    {
        const QString help = app::CommandLineHelp();
        QVERIFY(help.startsWith(u"Usage: vedholt "_s));
        // QVERIFY2 prints the option that is missing from the help text.
        for (const auto option : { u"--help", u"-h", u"--version" })
            QVERIFY2(help.contains(QString::fromUtf16(option)), qPrintable(QString::fromUtf16(option)));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
