/*
 * Keeps, lists, reads, restores and prunes earlier versions of contact files under one history
 * folder, with a sub-folder per contact named from a SHA-256 prefix of its UID or, when it has
 * none, of its file name. keep() is the path a replacing write takes through the keeper that
 * install() registers: it picks the folder, names the version by UTC time, a random number and the
 * reason, and has HistoryFiles make it there. versions() gathers the name folder and the UID
 * folder and sorts both newest first; read() and restore() take the ids it hands out. prune() and
 * spaceUsed() walk every folder of the history.
 */
#include "history/ContactHistory.h"

#include "exchange/ExtraLines.h"
#include "history/HistoryFiles.h"
#include "storage/AtomicFile.h"
#include "storage/ContactFileName.h"
#include "storage/ContactIniLayout.h"
#include "storage/DB_Module.h"
#include "storage/IniDocument.h"
#include "storage/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Pairs a reason with its caption before translation; whyText() searches the table in order.
struct WhyText {
    ReplacedVersions::Why why;
    const char *text;
};
// QT_TRANSLATE_NOOP only marks the texts under the "ContactHistory" context, so that tr() in
// whyText() finds them at run time; a Why missing here gets an empty text.
constexpr WhyText kWhyTexts[] = {
    {ReplacedVersions::Why::Edit, QT_TRANSLATE_NOOP("ContactHistory", "Edited")},
    {ReplacedVersions::Why::Notes, QT_TRANSLATE_NOOP("ContactHistory", "Notes")},
    {ReplacedVersions::Why::Details, QT_TRANSLATE_NOOP("ContactHistory", "Details")},
    {ReplacedVersions::Why::Groups, QT_TRANSLATE_NOOP("ContactHistory", "Groups changed")},
    {ReplacedVersions::Why::Import, QT_TRANSLATE_NOOP("ContactHistory", "Import")},
    {ReplacedVersions::Why::Sync, QT_TRANSLATE_NOOP("ContactHistory", "Sync")},
    {ReplacedVersions::Why::Restore, QT_TRANSLATE_NOOP("ContactHistory", "Restore of a backup")},
    {ReplacedVersions::Why::Merge, QT_TRANSLATE_NOOP("ContactHistory", "Merge")},
    {ReplacedVersions::Why::HistoryRestore,
     QT_TRANSLATE_NOOP("ContactHistory", "Earlier version restored")},
};

// The format is 20 characters, but the two quotes around T print nothing, so a time it writes is
// 18 long (8 digits, T, 9 digits); versionOf() relies on that difference of 2.
const QString kTimeFormat = QStringLiteral("yyyyMMdd'T'HHmmsszzz");

// The first 40 hex digits of the digest: the same text always gives the same folder name, whatever
// characters it holds.
QString hashOf(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(40));
}

// The "u-" and "n-" prefixes keep a UID and a file name that are the same text in different
// folders.
QString uidKey(const QString &uid)
{
    return QStringLiteral("u-") + hashOf(uid);
}

QString nameKey(const QString &fileName)
{
    return QStringLiteral("n-") + hashOf(fileName);
}

// Whether the letters "UID", in any case, are anywhere in the bytes.
bool mayHoldUid(QByteArrayView bytes)
{
    // The bound needs three bytes from i onward, so fewer than three bytes give false; OR-ing 0x20
    // lower-cases only ASCII 'U', 'I' and 'D' to the letters compared.
    for (qsizetype i = 0; i + 2 < bytes.size(); ++i)
        if ((bytes[i] | 0x20) == 'u' && (bytes[i + 1] | 0x20) == 'i' &&
            (bytes[i + 2] | 0x20) == 'd')
            return true;
    // False means the bytes cannot hold a UID line, so uidOf() need not parse them.
    return false;
}

QString uidOf(const QByteArray &bytes)
{
    // Most typed contacts have none: a look at the bytes spares every save reading them whole.
    if (!mayHoldUid(bytes))
        return {};
    // Callers take an empty result as "no UID" and fall back to the name key.
    return ExtraLines::uidIn(ContactIniLayout::extraLinesOf(IniDocument::fromBytes(bytes)));
}

// The version a file name describes, or one without an id when it describes none.
ContactHistory::Version versionOf(const QString &key, const QString &name, qint64 size)
{
    // A default Version has an empty id, which versionsIn() uses to drop names it cannot read.
    ContactHistory::Version version;
    // With no dot, mid(0) hands whyOf() the whole name; the dot < 0 test below turns that case
    // down whatever it returns.
    const qsizetype dot = name.lastIndexOf(u'.');
    const std::optional<ReplacedVersions::Why> why = ReplacedVersions::whyOf(name.mid(dot + 1));
    // Only the time prefix is parsed: for a name of 18 time characters, then "-", hex and ".edit",
    // left(18) keeps just the time.
    QDateTime when = QDateTime::fromString(name.left(kTimeFormat.size() - 2), kTimeFormat);
    if (dot < 0 || !why || !when.isValid())
        return version;
    // fromString() gives a local time; keep() wrote the name from UTC, so the same date and time
    // are taken again as UTC.
    when = QDateTime(when.date(), when.time(), Qt::UTC);
    version.id = key + u'/' + name;
    version.when = when;
    version.why = *why;
    version.size = size;
    return version;
}

// Whether the id names a version inside the history: "<folder>/<file>", no more.
bool plainId(const QString &id)
{
    // Exactly one slash and neither part beginning with a dot, so "../x", "a/.." and "a/b/c" are
    // all refused and a read stays inside the history folder.
    const QStringList parts = id.split(u'/');
    return parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty() &&
           !parts[0].startsWith(u'.') && !parts[1].startsWith(u'.');
}

// Spellings are compared first; canonical paths are empty for folders that do not exist, so two
// missing folders never match on that second test.
bool sameFolder(const QString &a, const QString &b)
{
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Cleaning the path drops a trailing separator, which folderOfKey() needs to join with a single
// "/".
ContactHistory::ContactHistory(const QString &historyFolder, ContactStore store)
    : m_folder(QDir::cleanPath(historyFolder)), m_store(std::move(store))
{}

ContactHistory::ContactHistory() : ContactHistory(defaultFolder(), ContactStore()) {}

QString ContactHistory::defaultFolder()
{
    return DB_Module::AppFolder() + QStringLiteral("/History");
}

QString ContactHistory::whyText(Why why)
{
    for (const WhyText &w : kWhyTexts)
        if (w.why == why)
            return tr(w.text);
    return {};
}

QString ContactHistory::folderOfKey(const QString &key) const
{
    return m_folder + u'/' + key;
}

std::optional<QString> ContactHistory::keep(const ReplacedVersions::Replaced &replaced) const
{
    const QString uid = uidOf(replaced.bytes);
    // Without a UID the key comes from the new file name, so after a rename the version already
    // sits in the folder the contact will be found by.
    const QString key = uid.isEmpty() ? nameKey(replaced.newFileName) : uidKey(uid);
    const QString folder = folderOfKey(key);
    // The random hex part keeps two versions made in the same millisecond apart; the reason word
    // after the dot is what versionOf() reads back.
    const QString name = QDateTime::currentDateTimeUtc().toString(kTimeFormat) + u'-' +
                         QString::number(QRandomGenerator::system()->generate64(), 16) + u'.' +
                         ReplacedVersions::keyOf(replaced.why);
    // The path of the file as it is on disk, which makeVersion() may link to instead of writing
    // the bytes again.
    const QString from = QDir(replaced.dataFolder).filePath(replaced.fileName);
    // The folder is made when the version cannot be (its contact's first, or pruning at start
    // took it away empty): a save looks at no folder beforehand.
    std::optional<QString> failure =
        HistoryFiles::makeVersion(from, replaced.bytes, folder + u'/' + name);
    // At most two more tries, each after making the folder: a first attempt that fails only
    // because the folder is missing succeeds on the second.
    for (int attempt = 0; failure && attempt < 2; ++attempt) {
        // A folder that cannot be made ends the save with that reason; the failure of
        // makeVersion() is dropped.
        if ((failure = HistoryFiles::ensureFolder(folder)))
            return failure;
        failure = HistoryFiles::makeVersion(from, replaced.bytes, folder + u'/' + name);
    }
    if (failure)
        return failure;
    // A contact without a UID is known by its name: its earlier versions follow it to the new
    // one. One that cannot be moved stays where the old name finds it.
    if (uid.isEmpty() && replaced.newFileName != replaced.fileName) {
        // Renames and the removal below go unchecked: a version that fails to move stays in the
        // old folder, and rmdir() only removes a folder that is empty.
        const QString old = folderOfKey(nameKey(replaced.fileName));
        for (const QString &version : HistoryFiles::versionNames(old))
            QFile::rename(old + u'/' + version, folder + u'/' + version);
        QDir().rmdir(old);
    }
    return std::nullopt;
}

// versionNames() sorts by name, and the time prefix makes that the order of making, oldest first.
QList<ContactHistory::Version> ContactHistory::versionsIn(const QString &key) const
{
    QList<Version> found;
    const QString folder = folderOfKey(key);
    for (const QString &name : HistoryFiles::versionNames(folder)) {
        const Version version = versionOf(key, name, QFileInfo(folder + u'/' + name).size());
        if (!version.id.isEmpty())
            found.append(version);
    }
    return found;
}

QList<ContactHistory::Version> ContactHistory::versions(const QString &fileName) const
{
    // The name folder is always looked at; the UID folder only when the current file can be read
    // and holds a UID.
    QList<Version> found = versionsIn(nameKey(fileName));
    const RegularFile::ReadResult now = RegularFile::read(m_store.pathOf(fileName));
    if (now.ok())
        if (const QString uid = uidOf(now.bytes); !uid.isEmpty())
            found.append(versionsIn(uidKey(uid)));
    std::sort(found.begin(), found.end(), [](const Version &a, const Version &b) {
        // Only the file part is compared, so versions from both folders interleave by the time in
        // their names, newest first.
        return a.id.section(u'/', 1) > b.id.section(u'/', 1);
    });
    return found;
}

RegularFile::ReadResult ContactHistory::read(const QString &id) const
{
    if (!plainId(id))
        return {RegularFile::ReadResult::Status::Missing, {}, {}};
    return RegularFile::read(m_folder + u'/' + id);
}

StoreResult ContactHistory::restore(const QString &fileName, const QString &id,
                                    const ContactLookup &current) const
{
    const RegularFile::ReadResult version = read(id);
    if (!version.ok())
        return StoreResult::failed(
            tr("the earlier version cannot be read: %1")
                .arg(version.reason.isEmpty() ? tr("it is gone") : version.reason));
    // HistoryRestore is the reason the content being replaced is kept under, and Name and Surname
    // are the fields passed to replaceWith().
    return m_store.withWhy(Why::HistoryRestore)
        .replaceWith(fileName, version.bytes, {ContactField::Name, ContactField::Surname},
                     current.record, current.digest);
}

// Only files that versionsIn() accepts are counted; other files in the folders are not.
qint64 ContactHistory::spaceUsed() const
{
    qint64 total = 0;
    for (const QString &key : HistoryFiles::keyFolders(m_folder))
        for (const Version &version : versionsIn(key))
            total += version.size;
    return total;
}

int ContactHistory::prune(int keepVersions, int keepDays, const QDateTime &now) const
{
    int removed = 0;
    // Any version made before this instant is old enough to go, whatever the count.
    const QDateTime oldest = now.toUTC().addDays(-keepDays);
    for (const QString &key : HistoryFiles::keyFolders(m_folder)) {
        const QString folder = folderOfKey(key);
        const QList<Version> kept = versionsIn(key); // oldest first
        for (qsizetype i = 0; i < kept.size(); ++i) {
            // With 5 versions and keepVersions 3: i = 0 gives 5 > 3 and i = 1 gives 4 > 3, both
            // go; from i = 2 on 3 > 3 fails. keepVersions 0 removes them all.
            const bool beyondCount = kept.size() - i > keepVersions;
            // A version counts as removed only when the file really went.
            if ((beyondCount || kept[i].when < oldest) &&
                QFile::remove(m_folder + u'/' + kept[i].id))
                ++removed;
        }
        // Only an empty folder goes; a version kept meanwhile keeps it.
        QDir().rmdir(folder);
    }
    // The history folder is flushed only when something was removed in it.
    if (removed > 0)
        AtomicFile::syncFolder(m_folder);
    return removed;
}

int ContactHistory::pruneAsSet()
{
    // Pruning runs against the default folder as it is at this call.
    return ContactHistory().prune(Settings::historyKeepVersions(), Settings::historyKeepDays());
}

void ContactHistory::install()
{
    // The folders as they are at each write: a test, or --data-dir, may point the program at
    // another application folder after this.
    ReplacedVersions::setKeeper([](const ReplacedVersions::Replaced &replaced)
                                    -> std::optional<QString> {
        // A store of another folder (a backup's) keeps no versions here.
        if (!sameFolder(replaced.dataFolder, DB_Module::DataFolder()))
            return std::nullopt;
        // A new ContactHistory on each write, so defaultFolder() is read at the moment of the
        // write and never cached.
        return ContactHistory(defaultFolder(), ContactStore(replaced.dataFolder)).keep(replaced);
    });
}
