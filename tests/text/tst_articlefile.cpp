// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/articlefile.h"

#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vedholt;
using namespace vedholt::text;
using namespace Qt::StringLiterals;

// Tests the reading and writing of article files: bytes decoded to text with every line break made
// CR LF, bytes holding NUL refused, files refused with a Danish reason before they are read, and
// text written as UTF-8 by an atomic write that leaves the earlier file whole when it fails. Each
// `_data` function fills the rows its namesake fetches. Errors the file system gives only for real
// (a full disk, a read-only mount, a user without rights) are made by running this same program
// again for one row, under `unshare` or `setpriv`, with the folder passed in VEDHOLT_FILE_SYSTEMS.
class TestArticleFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows of file bytes and the text DecodeArticle must give. Bytes that are UTF-8 throughout are
    // read as UTF-8 with one leading BOM dropped. A single byte that is not UTF-8 makes the whole
    // file read as Windows-1252. Each CR, LF or CR LF becomes one CR LF.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("plain ASCII, CR LF") << QByteArray("Syd\r\nNord") << u"Syd\r\nNord"_s;
        QTest::newRow("UTF-8") << QByteArray("\xC3\xA6\xC3\xB8\xC3\xA5 \xE2\x99\xA0K") << u"æøå ♠K"_s;
        QTest::newRow("UTF-8 BOM dropped") << QByteArray("\xEF\xBB\xBFSpar \xE2\x99\xA5") << u"Spar ♥"_s;
        QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QString();
        // Only one BOM is taken as a mark; the second stays in the text as U+FEFF.
        QTest::newRow("only the first BOM dropped")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << u"\uFEFFx"_s;
        // The last sequence EF BB lacks its third byte, so the whole file is read as Windows-1252
        // and no BOM is dropped: EF, BB and BF become ï, » and ¿.
        QTest::newRow("a cut-off character at the end is no UTF-8")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB") << u"ï»¿ï»¿ï»"_s;
        QTest::newRow("Windows-1252 Danish letters")
            << QByteArray("\xE6\xF8\xE5 \xC6\xD8\xC5") << u"æøå ÆØÅ"_s;
        QTest::newRow("Windows-1252 euro, quotes, dash")
            << QByteArray("\x80 \x93x\x94 \x96 \x85") << u"€ “x” – …"_s;
        // Windows-1252 leaves these five bytes unassigned; each becomes the code point of its own
        // value.
        QTest::newRow("Windows-1252 unassigned bytes stand for themselves")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\u0081\u008D\u008F\u0090\u009D"_s;
        // C3 A6 alone would be æ in UTF-8, but the lone E6 is no UTF-8, so C3 and A6 are read one
        // by one as Ã and ¦.
        QTest::newRow("one invalid UTF-8 byte reads the whole file as Windows-1252")
            << QByteArray("\xC3\xA6 og \xE6") << u"Ã¦ og æ"_s;
        QTest::newRow("LF breaks") << QByteArray("a\nb\n") << u"a\r\nb\r\n"_s;
        QTest::newRow("CR breaks") << QByteArray("a\rb\r") << u"a\r\nb\r\n"_s;
        QTest::newRow("mixed breaks") << QByteArray("a\r\nb\nc\rd") << u"a\r\nb\r\nc\r\nd"_s;
        // LF then CR is no pair: each becomes a CR LF of its own.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << u"a\r\n\r\nb"_s;
        // the bytes are looked at eight or sixteen at a time: breaks on and across the edges of those blocks
        QTest::newRow("CR LF across a sixteen-byte edge")
            << QByteArray("123456789012345\r\nabcdefghijklmnop") << u"123456789012345\r\nabcdefghijklmnop"_s;
        // The CR is the sixteenth byte, the last of the first block, and the byte after it is no
        // LF.
        QTest::newRow("lone CR at a sixteen-byte edge")
            << QByteArray("123456789012345\rabcdefghijklmnop") << u"123456789012345\r\nabcdefghijklmnop"_s;
        // The LF is the first byte of the second block, with no CR before it.
        QTest::newRow("lone LF after a sixteen-byte edge")
            << QByteArray("1234567890123456\nabcdefghijklmno") << u"1234567890123456\r\nabcdefghijklmno"_s;
        // The CR is the eighth byte and its LF the ninth, so the pair straddles the end of the
        // first eight-byte word.
        QTest::newRow("CR LF across a word's edge")
            << QByteArray("1234567\r\nabcdefgh") << u"1234567\r\nabcdefgh"_s;
        QTest::newRow("lone CR at a word's end")
            << QByteArray("1234567\rabcdefgh") << u"1234567\r\nabcdefgh"_s;
        QTest::newRow("lone LF at a word's start")
            << QByteArray("12345678\nabcdefg") << u"12345678\r\nabcdefg"_s;
        // The file ends on a CR that is a word's last byte, with nothing after it to be an LF.
        QTest::newRow("lone CR ending the last word") << QByteArray("1234567\r") << u"1234567\r\n"_s;
        QTest::newRow("CR at a word's end, LF after the last word")
            << QByteArray("1234567\r\n") << u"1234567\r\n"_s;
        // UTF-8 is decoded sixteen bytes at a time from its second byte on while a byte follows the block,
        // and one character at a time from a letter that is not ASCII to the block's last such byte
        QTest::newRow("CR LF across the last block's end")
            << QByteArray("abcdefghijklmnop\r\n") << u"abcdefghijklmnop\r\n"_s;
        // Seventeen ASCII bytes then the CR, with one more byte after it, so the block in use ends
        // on the CR.
        QTest::newRow("lone CR at the last block's end")
            << QByteArray("abcdefghijklmnop\rx") << u"abcdefghijklmnop\r\nx"_s;
        QTest::newRow("lone LF after the last block")
            << QByteArray("abcdefghijklmnopq\n") << u"abcdefghijklmnopq\r\n"_s;
        // The LF comes just before the first byte of a two-byte character, where decoding moves
        // from blocks to single characters.
        QTest::newRow("lone LF just before a letter that is not ASCII")
            << QByteArray("abcdefgh\n\xC3\xA6ijklmnopqrstu") << u"abcdefgh\r\næijklmnopqrstu"_s;
        QTest::newRow("lone CR between letters that are not ASCII") << QByteArray(
            "abc\xC3\xA6\r\xE2\x99\xA0 defghijklmnopqrstu") << u"abcæ\r\n♠ defghijklmnopqrstu"_s;
        // The CR follows straight after the last byte of æ, where single-character decoding ends.
        QTest::newRow("CR LF around a letter's last byte that is not ASCII")
            << QByteArray("abcdefghijklm\xC3\xA6\r\nopqrstuvwxyz") << u"abcdefghijklmæ\r\nopqrstuvwxyz"_s;
        // F0 9F 82 A1 is four bytes long and becomes two UTF-16 units, a surrogate pair, in the
        // QString.
        QTest::newRow("a character beyond the first plane in a block")
            << QByteArray("abcdefg\xF0\x9F\x82\xA1hijklmnopqrstu") << u"abcdefg\U0001F0A1hijklmnopqrstu"_s;
        // A long stretch of valid UTF-8 does not save the file: the final lone E6 still makes
        // every byte Windows-1252, and the LF is still made CR LF.
        QTest::newRow("no UTF-8 after a block of it reads the whole file as Windows-1252") << QByteArray(
            "abcdefghijklmnopqrstuvwxyz \xC3\xA6\n\xE6") << u"abcdefghijklmnopqrstuvwxyz Ã¦\r\næ"_s;
        // ED A0 80 is the UTF-8 shape of the surrogate U+D800, which UTF-8 may not hold; read as
        // Windows-1252 the three bytes are í, a no-break space and €.
        QTest::newRow("a surrogate written as UTF-8 is no UTF-8")
            << QByteArray("abc \xED\xA0\x80") << u"abc í\u00A0€"_s;
        // C0 AF is a two-byte form of a character that fits in one byte, which UTF-8 refuses; C0
        // and AF become À and ¯.
        QTest::newRow("a character written longer than it needs is no UTF-8")
            << QByteArray("abc \xC0\xAF") << u"abc À¯"_s;
        QTest::newRow("no final break stays without") << QByteArray("a\nb") << u"a\r\nb"_s;
        QTest::newRow("tab and no-break space stay") << QByteArray("K\t5\xC2\xA0") << u"K\t5\u00a0"_s;
        // "Unicode" text as some editors save it: UTF-16 behind its byte order mark
        QTest::newRow("UTF-16, little end first") << QByteArray("\xFF\xFE"
                                                                "S\0y\0d\0 \0`&\r\0\n\0\xE6\0\xF8\0\xE5\0",
            22) << u"Syd ♠\r\næøå"_s;
        // Line breaks are made CR LF in UTF-16 just as in the one-byte readings.
        QTest::newRow("UTF-16, big end first, LF breaks")
            << QByteArray("\xFE\xFF\0N\0\n\0S\0\n", 10) << u"N\r\nS\r\n"_s;
        QTest::newRow("UTF-16 byte order mark alone") << QByteArray("\xFF\xFE") << QString();
        // 3C D8 A1 DC, little end first, are the units D83C and DCA1, one pair for U+1F0A1.
        QTest::newRow("UTF-16 character beyond the first plane")
            << QByteArray("\xFF\xFE\x3C\xD8\xA1\xDC", 6) << u"\U0001F0A1"_s;
        QTest::newRow("UTF-16, only the first byte order mark dropped")
            << QByteArray("\xFF\xFE\xFF\xFEx\0", 6) << u"\uFEFFx"_s;
        // A lone low half (DC5C) and a high half that ends the file (D83C) each become U+FFFD;
        // unlike a surrogate in UTF-8, they do not make the file unreadable.
        QTest::newRow("UTF-16 halves of pairs alone")
            << QByteArray("\xFE\xFF\xDC\x5C\0a\xD8\x3C", 8) << u"\uFFFDa\uFFFD"_s;
        // Five bytes: after the mark, "a" is one whole unit and the lone "b" is half a unit, which
        // becomes U+FFFD.
        QTest::newRow("UTF-16 cut off in a character") << QByteArray("\xFF\xFE"
                                                                     "a\0b",
            5) << u"a\uFFFD"_s;
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // An ArticleReading holds either text with an empty reason or no text with a reason.
        const ArticleReading reading = DecodeArticle(bytes);
        QVERIFY(reading.text);
        QCOMPARE(*reading.text, text);
        QVERIFY(reading.reason.isEmpty());
    }

    // Bytes that must be refused: a NUL anywhere, whatever the encoding. UTF-16 without its mark
    // is caught this way, since its zero bytes are NULs, while with the mark only a U+0000 unit
    // counts. The later rows put the NUL on the edges of words and blocks and on the change
    // between decodings.
    void notText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NUL in the middle") << QByteArray("abc\0def", 7);
        QTest::newRow("UTF-16 without its byte order mark") << QByteArray("a\0b\0", 4);
        QTest::newRow("UTF-16 holding the character NUL") << QByteArray("\xFF\xFE"
                                                                        "a\0\0\0",
            6);
        QTest::newRow("NUL alone") << QByteArray(1, '\0');
        QTest::newRow("NUL after the last whole word") << QByteArray("12345678\0", 9);
        QTest::newRow("NUL at a word's end") << QByteArray("1234567\0abcdefgh", 16);
        QTest::newRow("NUL just before a letter that is not ASCII")
            << QByteArray("abcdefgh\0\xC3\xA6ijklmnopqrstu", 24);
        QTest::newRow("NUL after a letter that is not ASCII")
            << QByteArray("ab\xC3\xA6\0cdefghijklmnopqrst", 23);
        // The NUL is found even after the file has already fallen back to Windows-1252.
        QTest::newRow("NUL after bytes that are no UTF-8") << QByteArray("\xE6 abcdefghijklmnopqrstu\0", 24);
    }

    void notText()
    {
        QFETCH(QByteArray, bytes);
        const ArticleReading reading = DecodeArticle(bytes);
        QVERIFY(!reading.text);
        // Only the common part of the reason is checked here; readFile checks it in full.
        QVERIFY(reading.reason.contains(u"ikke en tekstfil"_s));
    }

    // An empty name is a file that is never made; a name starting with "/" is used as it stands,
    // outside the temporary folder.
    void readFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // a sparse file of this size instead of the bytes when not 0
        QTest::addColumn<QString>("reason"); // empty when the file reads
        QTest::newRow("a text file") << u"a.txt"_s << QByteArray("x\ny") << qint64(0) << QString();
        QTest::newRow("missing") << QString() << QByteArray() << qint64(0) << u"Filen findes ikke"_s;
        QTest::newRow("a folder") << u"folder"_s << QByteArray() << qint64(0) << u"Navnet er en mappe"_s;
        QTest::newRow("inside a file")
            << u"a.txt/b.txt"_s << QByteArray() << qint64(0) << u"Filen findes ikke"_s;
        // One byte past the limit; readFile makes it sparse, so no 64 MB are written.
        QTest::newRow("larger than 64 MB")
            << u"big.txt"_s << QByteArray() << MaxArticleFileSize + 1 << u"Filen er større end 64 MB"_s;
        // /dev/zero never reaches an end, so it must be refused as not a regular file before any
        // reading.
        QTest::newRow("a device that never ends")
            << u"/dev/zero"_s << QByteArray() << qint64(0) << u"Navnet er ikke en almindelig fil"_s;
        // Opening a FIFO that no writer holds open would block, so it too must be refused before
        // it is opened for reading.
        QTest::newRow("a named pipe nobody writes to")
            << u"pipe"_s << QByteArray() << qint64(0) << u"Navnet er ikke en almindelig fil"_s;
        QTest::newRow("not text") << u"nul.txt"_s << QByteArray("a\0b", 3) << qint64(0)
                                  << u"Filen er ikke en tekstfil (den indeholder NUL-tegn)"_s;
    }

    // Each row gets a fresh folder holding a.txt with "x\ny" and an empty "folder", so the only
    // row that reads expects "x\r\ny".
    void readFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(testing::writeBytes(dir.filePath(u"a.txt"_s), "x\ny"));
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
        const QString path
            = name.startsWith(u'/') ? name : dir.filePath(name.isEmpty() ? u"missing.txt"_s : name);
        if (name == u"pipe"_s) {
            // The FIFO is made only for the "pipe" row; mode 0600 lets its owner read and write
            // it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (size > 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Growing an empty file with resize makes a sparse file of the row's size.
            QVERIFY(file.resize(size));
        } else if (!bytes.isEmpty()) {
            QVERIFY(testing::writeBytes(path, bytes));
        }
        const ArticleReading reading = ReadArticleFile(path);
        QCOMPARE(reading.reason, reason);
        // Text is present exactly when there is no reason.
        QCOMPARE(reading.text.has_value(), reason.isEmpty());
        if (reading.text)
            QCOMPARE(*reading.text, u"x\r\ny"_s);
    }

    // EncodeArticle writes UTF-8 with no BOM and leaves CR LF and a missing final break as they
    // are, so reading the bytes back gives the same text.
    void saveRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("CR LF kept, no BOM") << u"Syd\r\nNord\r\n"_s << QByteArray("Syd\r\nNord\r\n");
        QTest::newRow("Danish and suit symbols as UTF-8")
            << u"æøå ♠♥♦♣"_s
            << QByteArray("\xC3\xA6\xC3\xB8\xC3\xA5 \xE2\x99\xA0\xE2\x99\xA5\xE2\x99\xA6\xE2\x99\xA3");
        QTest::newRow("no final break") << u"a\r\n<pre>\r\nb"_s << QByteArray("a\r\n<pre>\r\nb");
        QTest::newRow("a character outside the BMP") << u"\U0001F0A1"_s << QByteArray("\xF0\x9F\x82\xA1");
    }

    void saveRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"artikel.txt"_s);
        // An earlier, longer file is written first, so the exact byte comparison shows that none
        // of it is left after the new text.
        QVERIFY(testing::writeBytes(path, "an earlier, longer article"));
        // WriteFileAtomically gives std::nullopt when the file is written, else the Danish reason.
        QCOMPARE(WriteFileAtomically(path, EncodeArticle(text)), std::nullopt);
        QCOMPARE(testing::readBytes(path), bytes);
        const ArticleReading back = ReadArticleFile(path);
        QVERIFY(back.text);
        QCOMPARE(*back.text, text);
        // nothing is left behind beside the file
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"artikel.txt"_s });
    }

    void saveKeepsTheFilesPermissionsAndLinks()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"artikel.txt"_s);
        QVERIFY(testing::writeBytes(file, "earlier"));
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(file, permissions));
        QCOMPARE(WriteFileAtomically(file, "new"), std::nullopt);
        // The user bits are masked out because Qt sets ReadUser and WriteUser by the current
        // user's own access, which is not what was set.
        QCOMPARE(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
        // a link stays a link: the file it points to is written
        const QString link = dir.filePath(u"genvej.txt"_s);
        QVERIFY(QFile::link(file, link));
        // Writing by the link's name must write the file it points to and leave the link a link.
        QCOMPARE(WriteFileAtomically(link, "through the link"), std::nullopt);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(testing::readBytes(file), QByteArray("through the link"));
    }

    void saveFailureLeavesTheEarlierFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the name is a folder") << u"folder"_s << false << u"Navnet er en mappe"_s;
        QTest::newRow("the folder is a file")
            << u"earlier.txt/new.txt"_s << false << u"En del af stien er ikke en mappe"_s;
        QTest::newRow("the folder is missing") << u"missing/new.txt"_s << false << u"Mappen findes ikke"_s;
        QTest::newRow("a read-only folder") << u"folder/earlier.txt"_s << true << u"Adgang nægtet"_s;
    }

    // Each row asks for a write that must fail; afterwards both earlier files hold "earlier" and
    // the folder is still a folder.
    void saveFailureLeavesTheEarlierFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
        QVERIFY(testing::writeBytes(dir.filePath(u"earlier.txt"_s), "earlier"));
        QVERIFY(testing::writeBytes(dir.filePath(u"folder/earlier.txt"_s), "earlier"));
        if (readOnlyFolder) {
            // Permissions do not stop the superuser, so the write would succeed and the row would
            // say nothing.
            if (geteuid() == 0)
                QSKIP("the superuser writes into read-only folders");
            QVERIFY(QFile::setPermissions(dir.filePath(u"folder"_s), QFile::ReadOwner | QFile::ExeOwner));
        }
        const auto failure = WriteFileAtomically(dir.filePath(target), EncodeArticle(u"new"_s));
        // The folder's write right is given back before any comparison, as a failed QCOMPARE
        // leaves the function at once and QTemporaryDir must still be able to remove the folder.
        if (readOnlyFolder)
            QFile::setPermissions(
                dir.filePath(u"folder"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(failure, reason);
        QCOMPARE(testing::readBytes(dir.filePath(u"earlier.txt"_s)), QByteArray("earlier"));
        QCOMPARE(testing::readBytes(dir.filePath(u"folder/earlier.txt"_s)), QByteArray("earlier"));
        QVERIFY(QFileInfo(dir.filePath(u"folder"_s)).isDir());
    }

    void failuresOfTheFileSystemAreSaidInDanish_data()
    {
        QTest::addColumn<QString>("action"); // read or write, of a file in the folder of the row's name
        QTest::addColumn<QString>("reason");
        // Each made for real in a namespace of its own: a small file system that is full, one mounted
        // read-only, and a user without rights to a file or a folder (the superuser has them all).
        QTest::newRow("full") << u"write"_s << u"Der er ikke mere plads på disken"_s;
        QTest::newRow("readonly") << u"write"_s << u"Filsystemet er skrivebeskyttet"_s;
        QTest::newRow("forbidden") << u"write"_s << u"Adgang nægtet"_s;
        QTest::newRow("secret") << u"read"_s << u"Adgang nægtet"_s;
    }

    // With VEDHOLT_FILE_SYSTEMS set, this is the child run: it acts on the row's folder inside
    // that path and returns. Without it, the folders are made here and the row is run again as a
    // child under `setpriv` or `unshare`.
    void failuresOfTheFileSystemAreSaidInDanish()
    {
        QFETCH(QString, action);
        QFETCH(QString, reason);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // the rights of a user who is not the superuser, who has them all
        const bool unprivileged = row == u"forbidden" || row == u"secret";
        QString inside = qEnvironmentVariable("VEDHOLT_FILE_SYSTEMS");
        QTemporaryDir dir;
        if (inside.isEmpty()) {
            for (const char *folder : { "full", "readonly", "forbidden", "secret" })
                QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
            QVERIFY(testing::writeBytes(dir.filePath(u"secret/artikel.txt"_s), "hemmelig"));
            QVERIFY(QFile::setPermissions(
                dir.filePath(u"secret/artikel.txt"_s), QFile::ReadOwner | QFile::WriteOwner));
            // Others may list and enter the folder and the folder above it, but only the owner may
            // write; the secret file may be read only by its owner.
            QVERIFY(QFile::setPermissions(dir.filePath(u"forbidden"_s),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
            QVERIFY(QFile::setPermissions(dir.path(),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
            if (unprivileged && geteuid() != 0)
                inside = dir.path();
        }
        if (!inside.isEmpty()) {
            const QString path = inside + u'/' + row + u"/artikel.txt"_s;
            if (action == u"write") {
                // 256 KiB cannot fit on the 64 KB tmpfs mounted over "full", so that row runs out
                // of space.
                const auto failure = WriteFileAtomically(path, QByteArray(256 * 1024, 'x'));
                QCOMPARE(failure, reason);
                QCOMPARE(SaveFailureMessage(path, *failure),
                    u"Artiklen kunne ikke gemmes i \"%1\": %2."_s.arg(path, reason));
            } else {
                QCOMPARE(ReadArticleFile(path).reason, reason);
            }
            // The child run ends here, so it never starts a child of its own.
            return;
        }
        // the same test function, for this row, where the file system or the user is as the row needs
        QString program = QStandardPaths::findExecutable(unprivileged ? u"setpriv"_s : u"unshare"_s);
        if (program.isEmpty())
            QSKIP("no setpriv or unshare to make the file systems or the user with");
        QStringList command;
        if (unprivileged) {
            // The child runs as user and group 65534 with no other groups, so it holds only the
            // others' rights set above: no write into "forbidden" and no reading of the secret
            // file.
            command << u"--reuid=65534"_s << u"--regid=65534"_s << u"--clear-groups"_s << u"--"_s;
        } else {
            // In a new user and mount namespace, mapped to root, "$0" is the folder and "$@" the
            // rest of the command: a 64 KB tmpfs goes over "full" and a read-only one over
            // "readonly" before the test program is started in their place.
            const QString mounts = u"mount -t tmpfs -o size=64k tmpfs \"$0/full\" && "
                                   u"mount -t tmpfs -o ro tmpfs \"$0/readonly\" && exec \"$@\""_s;
            command << u"--user"_s << u"--map-root-user"_s << u"--mount"_s << u"--"_s << u"sh"_s << u"-c"_s
                    << mounts << dir.path();
        }
        // The "function:row" argument makes the child run this one row alone.
        command << QCoreApplication::applicationFilePath()
                << u"failuresOfTheFileSystemAreSaidInDanish:"_s + row;
        // runRowApart passes dir.path() as VEDHOLT_FILE_SYSTEMS, so the child takes the branch
        // above and acts on the folders made here.
        testing::runRowApart(program, command, dir.path(), u"PASS   : TestArticleFile::failuresOf"_s);
    }

    // Both messages put the path in quotes, then the reason, and end with a full stop.
    void messagesNameTheFileAndTheReason()
    {
        QCOMPARE(OpenFailureMessage(u"/tmp/a.txt"_s, u"Filen findes ikke"_s),
            u"Filen \"/tmp/a.txt\" kunne ikke åbnes: Filen findes ikke."_s);
        QCOMPARE(SaveFailureMessage(u"/tmp/a.txt"_s, u"Navnet er en mappe"_s),
            u"Artiklen kunne ikke gemmes i \"/tmp/a.txt\": Navnet er en mappe."_s);
    }
};

// Only a QCoreApplication is made, as these tests use no widgets.
QTEST_GUILESS_MAIN(TestArticleFile)
#include "tst_articlefile.moc"
