// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/drafts.h"

#include "text/articlefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::text {

namespace {

// DecodeDraft compares this with the whole first line, read as Latin-1, so another version or any
// trailing character, such as a CR, means the bytes are no draft.
constexpr QByteArrayView header = "Vedholt-kladde 1";
const QString draftSuffix = u".vhk"_s;

// Escapes everything first and converts to UTF-8 once. U+2029 becomes the two escapes \r\n, so it
// reads back as CR LF, not as U+2029. Every other character passes unchanged, '=' included, since
// a reader splits only at a line's first '='.
void appendEscaped(QByteArray &out, QStringView value)
{
    QString escaped;
    escaped.reserve(value.size() + value.size() / 16);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += u"\\\\";
            break;
        case u'\r':
            escaped += u"\\r";
            break;
        case u'\n':
            escaped += u"\\n";
            break;
        case QChar::ParagraphSeparator:
            escaped += u"\\r\\n";
            break;
        default:
            escaped += c;
        }
    }
    out += escaped.toUtf8();
}

// Undoes appendEscaped: a backslash takes the next character, turning r into CR, n into LF and any
// other character, such as a second backslash, into itself. A backslash at the very end is kept.
// For example, the escaped a\\b\nc gives a, backslash, b, LF, c.
QString unescaped(QStringView value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        text += next == u'r' ? QChar(u'\r') : next == u'n' ? QChar(u'\n') : next;
    }
    return text;
}

// The escaped value holds no raw LF, so each entry ends on exactly one line.
void entry(QByteArray &out, QByteArrayView key, QStringView value)
{
    out += key;
    out += '=';
    appendEscaped(out, value);
    out += '\n';
}

} // namespace

QString Draft::field(const QString &name) const
{
    // Linear search in which the first of duplicate names wins; a name that is not found gives an
    // empty string, just like an empty field.
    for (const auto &[key, text] : fields) {
        if (key == name)
            return text;
    }
    return {};
}

QByteArray EncodeDraft(const Draft &draft)
{
    QByteArray out;
    out.reserve(draft.article.size() + 4096);
    out += header;
    out += '\n';
    // Written in UTC with milliseconds, so DecodeDraft reads the same instant back.
    entry(out, "saved", draft.saved.toUTC().toString(Qt::ISODateWithMs));
    entry(out, "file", draft.fileName);
    entry(out, "caret", QString::number(draft.caret));
    for (const auto &[name, text] : draft.fields)
        entry(out, QByteArray("field." + name.toUtf8()), text);
    // Written last; the capacity reserved above is the article's size plus a margin for the other
    // entries.
    entry(out, "article", draft.article);
    return out;
}

std::optional<Draft> DecodeDraft(const QByteArray &bytes)
{
    // Bytes that are no UTF-8 are decoded with replacement characters rather than refused. The LF
    // that ends the last entry leaves an empty last line, which has no '=' and is skipped.
    const QString text = QString::fromUtf8(bytes);
    const QStringList lines = text.split(u'\n');
    if (lines.isEmpty() || lines.front() != QString::fromLatin1(header))
        return std::nullopt;
    Draft draft;
    bool saved = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = QStringView(line).first(equals);
        const QString value = unescaped(QStringView(line).sliced(equals + 1));
        if (key == u"saved") {
            draft.saved = QDateTime::fromString(value, Qt::ISODateWithMs);
            // A later "saved" entry overrides an earlier one, so only the last one decides whether
            // the draft counts; the same holds for every other key.
            saved = draft.saved.isValid();
        } else if (key == u"file") {
            draft.fileName = value;
        } else if (key == u"caret") {
            // A caret that is not a number reads as 0.
            draft.caret = value.toInt();
        } else if (key == u"article") {
            draft.article = value;
        } else if (key.startsWith(u"field.")) {
            // Skips the six characters of "field."; fields keep the order they have in the file.
            draft.fields.append({ key.sliced(6).toString(), value });
        }
    }
    if (!saved)
        return std::nullopt;
    return draft;
}

QString DraftCaption(const Draft &draft)
{
    const QString when = draft.saved.toLocalTime().toString(u"dd.MM.yyyy HH:mm:ss"_s);
    if (!draft.fileName.isEmpty())
        return when + u"  "_s + QFileInfo(draft.fileName).fileName();
    QStringList words;
    qsizetype length = 0;
    // simplified() turns CR LF and runs of whitespace into single spaces. With words of ten
    // letters each, the length grows 11, 22, 33, 44, 55, and the sixth word gives 65 > 60, so five
    // words are shown.
    for (const QString &word : draft.article.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (words.size() == 8 || length + word.size() > 60)
            break;
        words << word;
        length += word.size() + 1;
    }
    return when + u"  "_s + (words.isEmpty() ? u"(tom artikel)"_s : words.join(u' '));
}

QString DraftFolder::newDraftPath(const QDateTime &start, qint64 processId) const
{
    // The UTC time to the millisecond, plus the process id, keeps runs apart. The fixed-width time
    // stamp makes the names sort by start time.
    return m_path + u"/kladde-"_s + start.toUTC().toString(u"yyyyMMdd-HHmmss-zzz"_s) + u'-'
        + QString::number(processId) + draftSuffix;
}

QStringList DraftFolder::draftFiles() const
{
    // the most recently written first; equal times by name, the later run first
    QFileInfoList infos = QDir(m_path).entryInfoList({ u"*"_s + draftSuffix }, QDir::Files);
    // Newest modification time first; ties fall back to name order, descending.
    std::sort(infos.begin(), infos.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() > b.fileName();
    });
    QStringList paths;
    for (const QFileInfo &info : infos)
        paths << info.filePath();
    return paths;
}

std::optional<QString> DraftFolder::write(const QString &file, const Draft &draft) const
{
    // Either failure returns before any old draft is removed.
    if (auto failure = MakeFolders(m_path))
        return failure;
    if (auto failure = WriteFileAtomically(file, EncodeDraft(draft)))
        return failure;
    // A draft dated ahead of the clock may well be the latest one: written before the clock was set back
    // (a flat clock battery starts years back) or while it ran ahead. It stays, and counts for none of
    // the kept ones.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(60);
    // Going newest first, drafts more than a minute ahead are neither counted nor removed. Every
    // draft past the twentieth is removed except the file just written: of 25 drafts, none ahead,
    // the five oldest go.
    qsizetype kept = 0;
    for (const QString &path : draftFiles()) {
        if (QFileInfo(path).lastModified() > ahead)
            continue;
        if (++kept > KeptDrafts && path != file)
            QFile::remove(path);
    }
    return std::nullopt;
}

QList<StoredDraft> DraftFolder::list() const
{
    QList<StoredDraft> drafts;
    for (const QString &path : draftFiles()) {
        QFile file(path);
        // Files that cannot be opened, or that DecodeDraft refuses, are left out silently.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (auto draft = DecodeDraft(file.readAll()))
            drafts.append({ path, std::move(*draft) });
    }
    return drafts;
}

DraftWriter::DraftWriter(DraftFolder folder, QString file, Report report)
    : m_folder(std::move(folder))
    , m_file(std::move(file))
    , m_report(std::move(report))
    , m_thread([this] { run(); })
{ }

DraftWriter::~DraftWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so run cannot miss it between its check and its wait. run returns
        // only once nothing is pending, so a draft handed over last is still written.
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void DraftWriter::post(Draft draft)
{
    {
        std::lock_guard lock(m_mutex);
        // Overwrites a draft the thread has not yet taken, so only the newest one is written.
        m_pending = std::move(draft);
    }
    m_wake.notify_one();
}

void DraftWriter::flush()
{
    std::unique_lock lock(m_mutex);
    // Waits until nothing is pending and no write is under way; a draft posted during the wait
    // extends it.
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
}

void DraftWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_pending; });
        if (!m_pending)
            return; // stopped with nothing left to write
        Draft draft = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        // The lock is released during the write and the report, so post and flush never wait for
        // the disk.
        lock.unlock();
        const auto failure = m_folder.write(m_file, draft);
        if (m_report)
            m_report(failure);
        lock.lock();
        m_writing = false;
        // notify_all, because several threads may be waiting in flush.
        m_idle.notify_all();
    }
}

} // namespace vedholt::text
