// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/fileaccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vedholt::text {

namespace {

// Closes the descriptor when it goes, and on request removes the file it was opened for.
class OpenFile
{
public:
    // Takes ownership of the descriptor; an empty removeAfter means the destructor only closes,
    // and a name means the file is unlinked too, as on every early return of a write.
    explicit OpenFile(int descriptor, QByteArray removeAfter = {})
        : m_descriptor(descriptor)
        , m_removeAfter(std::move(removeAfter))
    { }
    ~OpenFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_removeAfter.isEmpty())
            ::unlink(m_removeAfter.constData());
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    int descriptor() const { return m_descriptor; }
    // Closes now; the error number when closing failed (a write the system kept for later).
    int close()
    {
        // The descriptor is set to -1 first, so the destructor does not close it a second time.
        const int result = ::close(std::exchange(m_descriptor, -1));
        return result == 0 ? 0 : errno;
    }
    // After the rename the temporary name is the real file, so clearing the name keeps the
    // destructor from unlinking it.
    void keep() { m_removeAfter.clear(); }

private:
    int m_descriptor;
    QByteArray m_removeAfter;
};

QString readReason(int error)
{
    return FileErrorReason(error, FileAction::Read);
}

QString writeReason(int error)
{
    return FileErrorReason(error, FileAction::Write);
}

// Where the file really is: the file a link points to, so that writing replaces that file rather
// than the link. A link to nowhere is written where it points too.
QByteArray resolvedName(const QByteArray &name)
{
    // lstat looks only at the name itself, so a plain file or a missing name is returned as given.
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return name;
    // realpath follows every link, but only when the target exists; otherwise readlink takes one
    // step.
    if (char *real = ::realpath(name.constData(), nullptr)) {
        QByteArray resolved(real);
        std::free(real);
        return resolved;
    }
    char target[PATH_MAX];
    const ssize_t length = ::readlink(name.constData(), target, sizeof target);
    // A length that fills the buffer may be cut short, so the name is kept rather than a wrong
    // target.
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target))
        return name;
    const QByteArray pointed(target, length);
    if (pointed.startsWith('/'))
        return pointed;
    const qsizetype slash = name.lastIndexOf('/');
    // A relative target counts from the link's folder: "/docs/a.txt" pointing to "b.txt" gives
    // "/docs/b.txt".
    return slash < 0 ? pointed : name.first(slash + 1) + pointed;
}

} // namespace

// Turns an errno value into a translated reason; ENOENT and ENOTDIR read differently by action,
// because a missing file on reading means a missing folder on writing, which creates the file.
QString FileErrorReason(int error, FileAction action)
{
    switch (error) {
    case ENOENT:
        return action == FileAction::Read ? QCoreApplication::translate("FileAccess", "Filen findes ikke")
                                          : QCoreApplication::translate("FileAccess", "Mappen findes ikke");
    case ENOTDIR:
        return action == FileAction::Read
            ? QCoreApplication::translate("FileAccess", "Filen findes ikke")
            : QCoreApplication::translate("FileAccess", "En del af stien er ikke en mappe");
    case EISDIR:
        return QCoreApplication::translate("FileAccess", "Navnet er en mappe");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileAccess", "Adgang nægtet");
    case EROFS:
        return QCoreApplication::translate("FileAccess", "Filsystemet er skrivebeskyttet");
    case ENOSPC:
        return QCoreApplication::translate("FileAccess", "Der er ikke mere plads på disken");
    case EDQUOT:
        return QCoreApplication::translate("FileAccess", "Din diskkvote er brugt op");
    case EFBIG:
        return QCoreApplication::translate("FileAccess", "Filen er for stor til filsystemet");
    case EIO:
        return QCoreApplication::translate("FileAccess", "Disken meldte en fejl ved læsning eller skrivning");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileAccess", "Navnet er for langt");
    case ELOOP:
        return QCoreApplication::translate("FileAccess", "Stien indeholder for mange symbolske links");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("FileAccess", "Der er for mange åbne filer");
    case ENOMEM:
        return QCoreApplication::translate("FileAccess", "Der er ikke hukommelse nok");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("FileAccess", "Filen er i brug");
    case EINVAL:
        return QCoreApplication::translate("FileAccess", "Navnet kan ikke bruges på dette filsystem");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("FileAccess", "Enheden findes ikke");
    case ESTALE:
        return QCoreApplication::translate("FileAccess", "Filen findes ikke længere på netværksdrevet");
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return QCoreApplication::translate("FileAccess", "Netværksdrevet svarer ikke");
    default:
        return QCoreApplication::translate("FileAccess", "Ukendt fejl nr. %1 fra systemet").arg(error);
    }
}

FileReading ReadFileBytes(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // Not waiting for a writer: a named pipe opens at once and is refused below.
    OpenFile file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.descriptor() < 0)
        return { std::nullopt, readReason(errno) };
    struct stat status = {};
    if (::fstat(file.descriptor(), &status) != 0)
        return { std::nullopt, readReason(errno) };
    if (S_ISDIR(status.st_mode))
        return { std::nullopt, QCoreApplication::translate("FileAccess", "Navnet er en mappe") };
    if (!S_ISREG(status.st_mode))
        return { std::nullopt,
            QCoreApplication::translate("FileAccess", "Navnet er ikke en almindelig fil") };
    // Too large is told by the third field alone, with no reason text.
    if (status.st_size > limit)
        return { std::nullopt, {}, true };
    // The file may grow while it is read: no more than one byte over the limit is read.
    QByteArray bytes(qMin<qint64>(status.st_size, limit) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // A full buffer grows by doubling up to limit + 1; once limit + 1 bytes are in, the file
        // is over the limit.
        if (filled == bytes.size()) {
            if (filled > limit)
                return { std::nullopt, {}, true };
            bytes.resize(qMin<qint64>(limit + 1, 2 * filled));
        }
        const ssize_t got
            = ::read(file.descriptor(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        // A read interrupted by a signal is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return { std::nullopt, readReason(errno) };
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        return { std::nullopt, {}, true };
    bytes.truncate(filled);
    return { std::move(bytes), {} };
}

std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    // Resolving links means the rename replaces the file the link points to and leaves the link in
    // place.
    const QByteArray name = resolvedName(QFile::encodeName(path));
    struct stat status = {};
    const bool exists = ::stat(name.constData(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        return QCoreApplication::translate("FileAccess", "Navnet er en mappe");
    if (exists && !S_ISREG(status.st_mode))
        return QCoreApplication::translate("FileAccess", "Navnet er ikke en almindelig fil");
    // A file that may not be written is not replaced either, though its folder would allow it.
    if (exists && ::access(name.constData(), W_OK) != 0)
        return writeReason(errno);

    // The new file beside the old one, so that taking its place is one rename on the same file system.
    const qsizetype slash = name.lastIndexOf('/');
    // With no slash the folder is empty and the temporary file goes in the working directory;
    // sliced(slash + 1) is then the whole name.
    const QByteArray folder = slash < 0 ? QByteArray() : name.first(slash + 1);
    const QByteArray base = name.sliced(slash + 1);
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0; ++attempt) {
        // A hidden name with a random base-36 suffix; O_EXCL makes the open fail rather than reuse
        // a file that is there, and a clash is retried up to 100 times before giving up.
        temporary
            = folder + '.' + base + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && (errno != EEXIST || attempt == 100))
            return writeReason(errno);
    }
    OpenFile file(descriptor, temporary);
    // The new file takes the old file's permission bits; a new name keeps 0666 less the umask.
    if (exists)
        ::fchmod(descriptor, status.st_mode & 07777);
    // write may put fewer bytes than asked, so the loop goes on from where it stopped.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put
            = ::write(descriptor, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return writeReason(errno);
        written += put;
    }
    // The data reaches the disk before the rename, so a crash cannot leave the name pointing at an
    // empty file; EINVAL, from a file that cannot be synced, is passed over.
    if (::fdatasync(descriptor) != 0 && errno != EINVAL)
        return writeReason(errno);
    // Errors of writes the system delayed can appear only on close, and are reported before the
    // old file is replaced.
    if (const int error = file.close())
        return writeReason(error);
    // On one file system rename swaps the name in a single step, so readers see the old file or
    // the new, never part of one.
    if (::rename(temporary.constData(), name.constData()) != 0)
        return writeReason(errno);
    file.keep();
    return std::nullopt;
}

std::optional<QString> MakeFolders(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // each folder from the top down; the ones that are there already are passed by
    for (qsizetype slash = name.indexOf('/', 1);; slash = name.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? name : name.first(slash);
        if (!folder.isEmpty() && ::mkdir(folder.constData(), 0777) != 0) {
            const int error = errno;
            struct stat status = {};
            // EEXIST is passed over only when stat, which follows links, shows a folder.
            if (error != EEXIST || ::stat(folder.constData(), &status) != 0)
                return writeReason(error);
            if (!S_ISDIR(status.st_mode))
                return QCoreApplication::translate("FileAccess", "En del af stien er ikke en mappe");
        }
        if (slash < 0)
            return std::nullopt;
    }
}

} // namespace vedholt::text
