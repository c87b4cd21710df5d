// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/drafts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace vedholt;
using namespace vedholt::text;
using namespace Qt::StringLiterals;

namespace {

// Fixed UTC time used as the saved time of every sample draft. The caption test turns it into
// local time itself, so the expected text holds in any time zone.
const QDateTime evening = QDateTime(QDate(2026, 12, 12), QTime(21, 30, 15), Qt::UTC);

// The sample draft fills every member the tests compare with text that a format of key=value lines
// must carry through unchanged. That text holds CR LF pairs, backslashes, equals signs in the
// article and in a field value, and a suit sign outside Latin-1.
Draft sampleDraft()
{
    Draft draft;
    draft.saved = evening;
    draft.fileName = u"/home/journalist/klumme.txt"_s;
    draft.article = u"Syd spillede 4♠.\r\n[diagram=]\r\nback\\slash = lig\r\n"_s;
    draft.caret = 7;
    draft.fields = { { u"Edit17"_s, u"EK53"_s }, { u"Edit35"_s, u"Hansen = Jensen\\"_s } };
    return draft;
}

// Compares the five members the tests set; the decoded draft must match on all of them for a round
// trip to pass.
bool sameDraft(const Draft &a, const Draft &b)
{
    return a.saved == b.saved && a.fileName == b.fileName && a.article == b.article && a.caret == b.caret
        && a.fields == b.fields;
}

} // namespace

// Tests of encoding and decoding drafts, of their captions, of the folder that stores and prunes
// them, and of the writer that saves them on another thread.
class TestDrafts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows cover null strings, breaks and escape-like characters written out literally, and a
    // LF inside a file name. Each must come back unchanged from EncodeDraft followed by
    // DecodeDraft.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("empty article, no file") << QString() << QString();
        QTest::newRow("breaks, backslashes, equals signs") << sampleDraft().article << sampleDraft().fileName;
        QTest::newRow("escapes written literally") << u"\\r\\n is no break\\"_s << u"C:\\artikler\\a.txt"_s;
        QTest::newRow("only breaks") << u"\r\n\r\n\r\n"_s << QString();
        QTest::newRow("a file name with a break") << u"x"_s << u"a\nb.txt"_s;
    }

    void roundTrip()
    {
        QFETCH(QString, article);
        QFETCH(QString, fileName);
        Draft draft = sampleDraft();
        draft.article = article;
        draft.fileName = fileName;
        // DecodeDraft returns an optional; an empty one means the bytes were not read as a draft.
        const auto back = DecodeDraft(EncodeDraft(draft));
        QVERIFY(back);
        QVERIFY(sameDraft(*back, draft));
    }

    void editorParagraphsAreWrittenAsCrLf()
    {
        Draft draft = sampleDraft();
        draft.article = u"a\u2029b\u2029"_s;
        const auto back = DecodeDraft(EncodeDraft(draft));
        QVERIFY(back);
        QCOMPARE(back->article, u"a\r\nb\r\n"_s);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("melding");
        // A readable draft needs the header line with version 1 and a saved line holding the ISO
        // time in UTC with milliseconds. In the first row the key "field.Melding" becomes the
        // field named "Melding", while the unknown key "future" is ignored.
        const QByteArray saved = "saved=2026-12-12T21:30:15.000Z\n";
        QTest::newRow("unknown keys are skipped, new fields kept")
            << QByteArray("Vedholt-kladde 1\n" + saved + "future=1\nfield.Melding=1S P 2H\narticle=x\n")
            << true << u"1S P 2H"_s;
        QTest::newRow("a line without = is skipped")
            << QByteArray("Vedholt-kladde 1\n" + saved + "noise\narticle=x\n") << true << QString();
        QTest::newRow("a later version is not read")
            << QByteArray("Vedholt-kladde 2\n" + saved + "article=x\n") << false << QString();
        QTest::newRow("no header") << QByteArray(saved + "article=x\n") << false << QString();
        QTest::newRow("no time") << QByteArray("Vedholt-kladde 1\narticle=x\n") << false << QString();
        QTest::newRow("empty") << QByteArray() << false << QString();
    }

    // For a draft without that field, field() must give an empty string, which the null QString in
    // the data compares equal to.
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QString, melding);
        const auto draft = DecodeDraft(bytes);
        QCOMPARE(draft.has_value(), read);
        if (draft) {
            QCOMPARE(draft->article, u"x"_s);
            QCOMPARE(draft->field(u"Melding"_s), melding);
        }
    }

    // The caption is the local saved time as dd.MM.yyyy HH:mm:ss, two blanks, then the file name
    // without its folder if there is one. Without a file name it uses the article's first eight
    // words at most, with breaks and runs of blanks each turned into one blank; "Syd
    // spillede\r\n4♠ doblet  hjem." gives "Syd spillede 4♠ doblet hjem.". An article with no words
    // gives "(tom artikel)".
    void caption_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("words");
        QTest::newRow("the file's name") << u"/home/j/klumme.txt"_s << u"Syd spillede"_s << u"klumme.txt"_s;
        QTest::newRow("first words") << QString() << u"Syd spillede\r\n4♠ doblet  hjem."_s
                                     << u"Syd spillede 4♠ doblet hjem."_s;
        QTest::newRow("at most eight words") << QString() << u"en to tre fire fem seks syv otte ni ti"_s
                                             << u"en to tre fire fem seks syv otte"_s;
        QTest::newRow("empty article") << QString() << u"\r\n"_s << u"(tom artikel)"_s;
    }

    void caption()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, article);
        QFETCH(QString, words);
        Draft draft = sampleDraft();
        draft.fileName = fileName;
        draft.article = article;
        QCOMPARE(
            DraftCaption(draft), evening.toLocalTime().toString(u"dd.MM.yyyy HH:mm:ss"_s) + u"  "_s + words);
    }

    // The loop writes KeptDrafts + 1 drafts with saved times one second apart. Writing the last
    // one must leave only KeptDrafts files.
    void folderKeepsTheTwentyMostRecent()
    {
        QTemporaryDir dir;
        const DraftFolder folder(dir.filePath(u"kladder"_s));
        QStringList files;
        for (int run = 0; run <= KeptDrafts; ++run) {
            Draft draft = sampleDraft();
            draft.saved = evening.addSecs(run);
            draft.article = u"Kørsel "_s + QString::number(run);
            // The same number with a different saved time must still give a new path, as the check
            // below requires.
            const QString file = folder.newDraftPath(draft.saved, 4711);
            QVERIFY(!files.contains(file));
            files << file;
            QCOMPARE(folder.write(file, draft), std::nullopt);
            // the order of writing decides, also within one second of the file system's clock
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // QFileDevice::setFileTime works only on an open file, hence the open in ReadWrite
            // mode.
            QVERIFY(f.setFileTime(evening.addSecs(run), QFileDevice::FileModificationTime));
        }
        // writing the twenty-first removed the first
        Draft last = sampleDraft();
        last.saved = evening.addSecs(100);
        last.article = u"Kørsel 20 igen"_s;
        // Rewriting the newest file in place must neither add a file nor prune another one.
        QCOMPARE(folder.write(files.last(), last), std::nullopt);
        const QList<StoredDraft> drafts = folder.list();
        QCOMPARE(drafts.size(), KeptDrafts);
        QVERIFY(!QFile::exists(files.first()));
        // list() returns the newest draft first and the oldest kept one last.
        QCOMPARE(drafts.first().path, files.last());
        QCOMPARE(drafts.first().draft.article, u"Kørsel 20 igen"_s);
        QCOMPARE(drafts.last().draft.article, u"Kørsel 1"_s);
        // rewriting one run's draft leaves no other file
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), KeptDrafts);
    }

    void pruningKeepsTheDraftsWrittenLast_data()
    {
        // seconds from now: the twenty drafts of earlier runs, and the draft of the run before this one,
        // which a crash ended; the drafts left afterwards
        QTest::addColumn<qint64>("earlierRuns");
        QTest::addColumn<qint64>("crashedRun");
        QTest::addColumn<int>("left");
        // In this row, 22 drafts are written and 20 are left, so two of the earlier runs' drafts
        // go.
        QTest::newRow("earlier runs a day before") << qint64(-24 * 3600) << qint64(-60) << KeptDrafts;
        // Here the earlier runs' file times lie a day ahead of now, and all 22 drafts are kept.
        QTest::newRow("clock set back a day since the earlier runs")
            << qint64(24 * 3600) << qint64(-60) << KeptDrafts + 2;
        QTest::newRow("clock set back years since the earlier runs")
            << qint64(10LL * 365 * 24 * 3600) << qint64(-60) << KeptDrafts + 2;
        // A crashed run's file time an hour ahead leaves 21 drafts.
        QTest::newRow("clock an hour ahead when the crashed run wrote")
            << qint64(-24 * 3600) << qint64(3600) << KeptDrafts + 1;
    }

    void pruningKeepsTheDraftsWrittenLast()
    {
        QFETCH(qint64, earlierRuns);
        QFETCH(qint64, crashedRun);
        QFETCH(int, left);
        QTemporaryDir dir;
        const DraftFolder folder(dir.path());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Writes a draft and then backdates or postdates its modification time, so each row can
        // set where the files stand against the current clock.
        const auto writeDated = [&folder](const QString &file, const Draft &draft, const QDateTime &time) {
            QCOMPARE(folder.write(file, draft), std::nullopt);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
        };
        for (int run = 0; run < KeptDrafts; ++run)
            writeDated(folder.newDraftPath(evening.addSecs(run), 1000 + run), sampleDraft(),
                now.addSecs(earlierRuns + run));
        Draft crashed = sampleDraft();
        crashed.article = u"Før nedbruddet"_s;
        // The crashed run's draft has its saved time a day after the earlier ones. This run's
        // draft follows one second later.
        const QString crashedFile = folder.newDraftPath(evening.addDays(1), 2000);
        writeDated(crashedFile, crashed, now.addSecs(crashedRun));
        const QString thisRun = folder.newDraftPath(evening.addDays(1).addSecs(1), 2001);
        // This run's draft keeps the modification time of the write itself, that is the current
        // clock.
        QCOMPARE(folder.write(thisRun, sampleDraft()), std::nullopt);

        const QList<StoredDraft> drafts = folder.list();
        QCOMPARE(drafts.size(), left);
        const auto stored = [&drafts](const QString &path) {
            return std::find_if(
                drafts.begin(), drafts.end(), [&](const StoredDraft &d) { return d.path == path; });
        };
        QVERIFY(stored(thisRun) != drafts.end());
        QVERIFY(stored(crashedFile) != drafts.end());
        QCOMPARE(stored(crashedFile)->draft.article, u"Før nedbruddet"_s);
    }

    // A file in the folder whose bytes do not decode as a draft is left out of list(); only the
    // real draft is returned.
    void listSkipsWhatIsNoDraft()
    {
        QTemporaryDir dir;
        const DraftFolder folder(dir.path());
        QCOMPARE(folder.write(folder.newDraftPath(evening, 1), sampleDraft()), std::nullopt);
        QFile noise(dir.filePath(u"kladde-broken.vhk"_s));
        QVERIFY(noise.open(QIODevice::WriteOnly));
        noise.write("not a draft");
        noise.close();
        const QList<StoredDraft> drafts = folder.list();
        QCOMPARE(drafts.size(), 1);
        QVERIFY(sameDraft(drafts.first().draft, sampleDraft()));
    }

    // A plain file named "kladder" sits where the folder should be made, so the write fails.
    // write() returns the failure text instead of std::nullopt.
    void folderThatCannotBeMade()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"kladder"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const DraftFolder folder(dir.filePath(u"kladder"_s));
        const auto failure = folder.write(folder.newDraftPath(evening, 1), sampleDraft());
        // the message around the reason names the folder
        QCOMPARE(failure, u"En del af stien er ikke en mappe"_s);
        // list() gives an empty list when the folder cannot be read.
        QVERIFY(folder.list().isEmpty());
    }

    // The callback runs on the writer's thread, so the counters it changes are atomics. The test
    // lets the writer report fewer times than drafts were posted. It only asks for at least one
    // report and for the last post to be the one on disk.
    void writerWritesTheLatestOffTheCallersThread()
    {
        QTemporaryDir dir;
        const DraftFolder folder(dir.path());
        const QString file = folder.newDraftPath(evening, 2);
        std::atomic<int> reports = 0;
        std::atomic<bool> failed = false;
        std::atomic<bool> otherThread = true;
        const auto caller = std::this_thread::get_id();
        {
            DraftWriter writer(folder, file, [&](const std::optional<QString> &failure) {
                ++reports;
                failed = failed || failure.has_value();
                otherThread = otherThread && std::this_thread::get_id() != caller;
            });
            for (int i = 0; i < 50; ++i) {
                Draft draft = sampleDraft();
                draft.article = QString::number(i);
                writer.post(draft);
            }
            // flush() must return only once the posted drafts are written, since the next lines
            // read the folder at once.
            writer.flush();
            QVERIFY(reports >= 1);
            QCOMPARE(folder.list().first().draft.article, u"49"_s);
            Draft last = sampleDraft();
            last.article = u"at the end"_s;
            // Posted just before the writer goes out of scope; its destructor must still write
            // this draft.
            writer.post(last);
        } // the writer writes what it was given before it ends
        QVERIFY(!failed);
        QVERIFY(otherThread);
        QCOMPARE(folder.list().first().draft.article, u"at the end"_s);
    }

    // A failed write reaches the callback as a message. One post followed by flush() gives exactly
    // one failure.
    void writerReportsAFailure()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"kladder"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const DraftFolder folder(dir.filePath(u"kladder"_s));
        std::atomic<int> failures = 0;
        DraftWriter writer(
            folder, folder.newDraftPath(evening, 3), [&](const std::optional<QString> &failure) {
                if (failure)
                    ++failures;
            });
        writer.post(sampleDraft());
        writer.flush();
        QCOMPARE(failures.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDrafts)
#include "tst_drafts.moc"
