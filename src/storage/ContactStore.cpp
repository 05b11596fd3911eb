#include "storage/ContactStore.h"

#include "storage/AtomicFile.h"
#include "storage/DB_Module.h"
#include "storage/RegularFile.h"
#include "storage/clsIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

const QString kForbidden = QStringLiteral("\\/:*?\"<>|");

// Only the blank character counts here, as in the names the user types.
QStringView trimBlanksView(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

QString trimBlanks(const QString &text)
{
    return trimBlanksView(text).toString();
}

// A name that stays inside the data folder and names one entry of it.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(u'\0'))
#ifdef Q_OS_WIN
           && !name.contains(u'\\') && !name.contains(u':')
#endif
        ;
}

// An extra line is stored so that IniDocument::value gives it back exactly: in quotes where the
// engine would otherwise trim blanks or strip quotes of its own.
QString storedExtraLine(const QString &line)
{
    return IniDocument::readBack(line) == line ? line : u'"' + line + u'"';
}

// Each field's section and key as text, made once: every contact read looks all of them up.
struct FieldKey {
    ContactField field;
    QString section;
    QString key;
};

const std::vector<FieldKey> &fieldKeys()
{
    static const std::vector<FieldKey> keys = [] {
        std::vector<FieldKey> out;
        for (const ContactFieldInfo &info : contactFields())
            out.push_back(
                {info.field, QString::fromLatin1(info.section), QString::fromLatin1(info.keyRead)});
        return out;
    }();
    return keys;
}

ContactRecord recordOf(const IniDocument &doc)
{
    ContactRecord record;
    for (const FieldKey &f : fieldKeys())
        record[f.field] = doc.value(f.section, f.key);
    return record;
}

fs::path nativePath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// The name as the listing gives it, when its bytes are valid UTF-8 (and so map back to the same
// bytes); nothing when they are not: such a file could not be reached by its listed text.
bool isAscii(QByteArrayView raw)
{
    return std::all_of(raw.begin(), raw.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<QString> decodedName(QByteArrayView raw)
{
    if (isAscii(raw)) // the same in every encoding the names may be in
        return QString::fromLatin1(raw);
    const QString decoded = QFile::decodeName(raw.toByteArray());
    if (QFile::encodeName(decoded) != raw)
        return std::nullopt;
    return decoded;
}

// The thirteen main fields in the order a contact file holds them.
QList<IniWrite> mainFieldWrites(const ContactRecord &record)
{
    QList<IniWrite> writes;
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        const ContactFieldInfo &info = contactFields()[i];
        writes.append({QString::fromLatin1(info.section), QString::fromLatin1(info.keyWritten),
                       record[info.field]});
    }
    return writes;
}

} // namespace

QString ContactLookup::problemText(const QString &entryText) const
{
    if (status == Status::NotFound)
        return QStringLiteral("\"%1\" could not be found: there is no contact file of that name. ")
            .arg(entryText);
    return QStringLiteral("\"%1\" cannot be read: %2. ").arg(entryText, reason);
}

QString ContactLookup::problemTitle() const
{
    return status == Status::NotFound ? QStringLiteral(" Contact Not Found")
                                      : QStringLiteral(" Contact Not Read");
}

ContactStore::ContactStore(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

ContactStore::ContactStore() : ContactStore(DB_Module::DataFolder()) {}

bool ContactStore::ensureDataFolder() const
{
    return makePrivateFolder(m_dataFolder);
}

bool ContactStore::makePrivateFolder(const QString &path)
{
#ifdef Q_OS_WIN
    return QDir().mkpath(path);
#else
    // Each missing folder, from the top down, is made 0700 (the umask may narrow it further).
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString folder = target; !QFileInfo::exists(folder);
         folder = QFileInfo(folder).absolutePath()) {
        missing.prepend(folder);
        if (QFileInfo(folder).absolutePath() == folder)
            break;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(target).isDir();
#endif
}

int ContactStore::removeStaleTemporaries() const
{
    int removed = AtomicFile::removeStaleTemporaries(m_dataFolder);
    const QString settingsFolder = QFileInfo(DB_Module::SettingsFile()).absolutePath();
    if (QDir(settingsFolder) != QDir(m_dataFolder))
        removed += AtomicFile::removeStaleTemporaries(settingsFolder);
    return removed;
}

QStringList ContactStore::list(int *undecodable) const
{
    return listNames(undecodable).toStringList();
}

FileNameList ContactStore::listNames(int *undecodable) const
{
    FileNameList names;
    int leftOut = 0;
    // The entry type comes with the listing; only symbolic links cost a look at the target, and
    // a link counts when it ends at a regular file.
    RegularFile::forEachEntry(m_dataFolder, [&](const RegularFile::FolderEntry &entry) {
        if (!entry.endsAtRegular)
            return;
        if (isAscii(entry.name)) { // the same in every encoding the names may be in
            const QLatin1StringView name(entry.name);
            if (!AtomicFile::isTemporaryName(name))
                names.appendLatin1(name);
            return;
        }
        const std::optional<QString> name = decodedName(entry.name);
        if (!name)
            ++leftOut;
        else if (!AtomicFile::isTemporaryName(*name))
            names.append(*name);
    });
    if (undecodable)
        *undecodable = leftOut;
    return names;
}

bool ContactStore::exists(const QString &fileName) const
{
    if (!isPlainName(fileName))
        return false;
    std::error_code ec;
    return fs::symlink_status(nativePath(pathOf(fileName)), ec).type() != fs::file_type::not_found;
}

bool ContactStore::existsApartFrom(const QString &fileName, const QString &self) const
{
    if (!exists(fileName) || fileName == self)
        return false;
    if (!isPlainName(self))
        return true;
    std::error_code ec;
    if (fs::equivalent(nativePath(pathOf(fileName)), nativePath(pathOf(self)), ec))
        return false;
    if (fileName.compare(self, Qt::CaseInsensitive) != 0)
        return true;
    // Some file systems that ignore case (exFAT through FUSE) give each spelling of a name its
    // own inode number: there, a spelling that no entry of the folder holds is self's.
    const QByteArray wanted = QFile::encodeName(fileName);
    bool listed = false;
    const bool read =
        RegularFile::forEachEntry(m_dataFolder, [&](const RegularFile::FolderEntry &e) {
            listed = listed || e.name == QByteArrayView(wanted);
        });
    return !read || listed;
}

QString ContactStore::fileOf(const QString &entryText) const
{
    // Only an entry with blanks at its ends can name two files; any other names itself, and
    // needs no look at the disk (exports and the index ask this of every contact).
    const QString trimmed = trimBlanks(entryText);
    return trimmed.size() == entryText.size() || exists(entryText) ? entryText : trimmed;
}

namespace {

ContactLookup lookupIn(const ContactStore &store, const QString &entryText, bool whole)
{
    ContactLookup result;
    const QString fileName = store.fileOf(entryText);
    if (!isPlainName(fileName) || AtomicFile::isTemporaryName(fileName))
        return result;
    const RegularFile::ReadResult file = RegularFile::read(store.pathOf(fileName));
    switch (file.status) {
    case RegularFile::ReadResult::Status::Read:
        break;
    case RegularFile::ReadResult::Status::Missing:
        return result;
    case RegularFile::ReadResult::Status::NotRegular:
    case RegularFile::ReadResult::Status::TooLarge:
    case RegularFile::ReadResult::Status::Failed:
        result.status = ContactLookup::Status::Refused;
        result.reason = file.reason;
        return result;
    }
    const IniDocument doc = IniDocument::fromBytes(file.bytes);
    result.record = recordOf(doc);
    result.status = ContactLookup::Status::Found;
    if (whole) {
        const QString extras = ContactStore::extraSection();
        for (const QString &key : doc.sectionKeys(extras))
            result.extraLines.append(doc.value(extras, key));
        result.digest = clsIniFile::digestOf(file.bytes);
    }
    return result;
}

} // namespace

ContactLookup ContactStore::lookup(const QString &entryText) const
{
    return lookupIn(*this, entryText, false);
}

ContactLookup ContactStore::lookupWhole(const QString &entryText) const
{
    return lookupIn(*this, entryText, true);
}

ContactRecord ContactStore::read(const QString &entryText) const
{
    return lookup(entryText).record;
}

ContactFile ContactStore::readWhole(const QString &entryText) const
{
    return lookupWhole(entryText).contact();
}

namespace {

StoreResult updateFile(const QString &path, const std::function<void(IniDocument &)> &change,
                       const ContactStore::Expected &expected)
{
    clsIniFile ini;
    ini.setFile(path);
    if (expected)
        ini.expectDigest(*expected);
    QString error;
    if (!ini.Update(change, &error))
        return {ini.Stale() ? StoreResult::Status::Changed : StoreResult::Status::Failed, error};
    return {};
}

} // namespace

StoreResult ContactStore::writeWhole(const QString &fileName, const ContactFile &contact,
                                     const Expected &expected) const
{
    if (trimBlanks(fileName).isEmpty())
        return StoreResult::failed(QStringLiteral("the contact has neither a name nor a surname"));
    if (!isPlainName(fileName))
        return StoreResult::failed(QStringLiteral("the name is not a valid file name"));
    std::error_code ec;
    if (fs::symlink_status(nativePath(pathOf(fileName)), ec).type() == fs::file_type::symlink)
        return StoreResult::failed(QStringLiteral("the contact file is a symbolic link"));
    const auto change = [&contact](IniDocument &doc) {
        for (const ContactFieldInfo &info : contactFields()) {
            const QString section = QString::fromLatin1(info.section);
            const QString &value = contact.record[info.field];
            if (info.field == ContactField::Notes && value.isEmpty() &&
                doc.sectionKeys(section).isEmpty())
                continue;
            doc.setValue(section, QString::fromLatin1(info.keyWritten), value);
        }
        doc.removeSection(extraSection());
        for (qsizetype i = 0; i < contact.extraLines.size(); ++i)
            doc.setValue(extraSection(), QString::number(i + 1),
                         storedExtraLine(contact.extraLines[i]));
    };
    return updateFile(pathOf(fileName), change, expected);
}

QString ContactStore::readField(const QString &entryText, ContactField field) const
{
    return lookup(entryText).record[field];
}

StoreResult ContactStore::write(const QString &fileName, const ContactRecord &record,
                                const Expected &expected) const
{
    if (trimBlanks(fileName).isEmpty())
        return StoreResult::failed(QStringLiteral("the contact has neither a name nor a surname"));
    if (!isPlainName(fileName))
        return StoreResult::failed(QStringLiteral("the name is not a valid file name"));
    return writeValues(fileName, mainFieldWrites(record), expected);
}

StoreResult ContactStore::rename(const QString &fromEntry, const QString &to,
                                 const ContactRecord &record, const Expected &expected) const
{
    const QString from = fileOf(fromEntry);
    if (!isPlainName(from))
        return StoreResult::failed(QStringLiteral("no contact is named"));
    if (trimBlanks(to).isEmpty())
        return StoreResult::failed(QStringLiteral("the contact has neither a name nor a surname"));
    if (!isPlainName(to) || AtomicFile::isTemporaryName(to))
        return StoreResult::failed(QStringLiteral("the name is not a valid file name"));
    if (from == to)
        return write(from, record, expected);
    const QString oldPath = pathOf(from);
    const QString newPath = pathOf(to);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(nativePath(oldPath), ec);
    if (status.type() == fs::file_type::symlink)
        return StoreResult::failed(QStringLiteral("the contact file is a symbolic link"));
    if (status.type() == fs::file_type::regular &&
        (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return StoreResult::failed(QStringLiteral("the file is read-only"));

    if (existsApartFrom(to, from))
        return StoreResult::failed(QStringLiteral("a contact named %1 is there already").arg(to));
    if (exists(to)) {
        // Another spelling of the same file, on a file system that ignores letter case: the
        // contents are replaced in place first, then the name takes its new case.
        if (const StoreResult written = write(from, record, expected); !written.ok())
            return written;
        fs::rename(nativePath(oldPath), nativePath(newPath), ec);
        if (ec)
            return StoreResult::failed(QString::fromStdString(ec.message()));
        AtomicFile::syncFolder(m_dataFolder);
        return {};
    }

    const RegularFile::ReadResult old = RegularFile::read(oldPath);
    if (expected && *expected != (old.ok() ? clsIniFile::digestOf(old.bytes) : QByteArray()))
        return {StoreResult::Status::Changed,
                old.status == RegularFile::ReadResult::Status::Missing
                    ? QStringLiteral("the file was removed or renamed by another program since "
                                     "it was read")
                    : QStringLiteral("the file was changed by another program since it was read")};
    if (!old.ok())
        return StoreResult::failed(
            QStringLiteral("the file cannot be read: %1")
                .arg(old.reason.isEmpty() ? QStringLiteral("it is gone") : old.reason));
    // Everything but the main fields (the notes, the extra section, sections of other programs)
    // comes along unchanged.
    IniDocument doc = IniDocument::fromBytes(old.bytes);
    for (const IniWrite &w : mainFieldWrites(record))
        doc.setValue(w.section, w.key, w.value);
    const QByteArray renamed = doc.toBytes();
    if (renamed.size() > RegularFile::kMaxBytes)
        return StoreResult::failed(RegularFile::tooLargeReason(renamed.size()));
    if (const std::optional<QString> failure = AtomicFile::create(newPath, renamed, oldPath))
        return StoreResult::failed(*failure);
    // The new file is whole and on the disk before the old one goes: a crash from here on leaves
    // both files, never neither.
    QFile oldFile(oldPath);
    if (!oldFile.remove()) {
        const QString why = oldFile.errorString();
        QFile::remove(newPath);
        AtomicFile::syncFolder(m_dataFolder);
        return StoreResult::failed(why);
    }
    // A removal that does not reach the disk only brings the old file back beside the new one.
    AtomicFile::syncFolder(m_dataFolder);
    return {};
}

StoreResult ContactStore::writeValues(const QString &fileName, const QList<IniWrite> &writes,
                                      const Expected &expected) const
{
    // A link in the data folder (a restored backup may bring one) must not turn a contact's save
    // into a write over whatever file it points at.
    std::error_code ec;
    if (fs::symlink_status(nativePath(pathOf(fileName)), ec).type() == fs::file_type::symlink)
        return StoreResult::failed(QStringLiteral("the contact file is a symbolic link"));
    return updateFile(
        pathOf(fileName),
        [&writes](IniDocument &doc) {
            for (const IniWrite &w : writes)
                doc.setValue(w.section, w.key, w.value);
        },
        expected);
}

StoreResult ContactStore::writeNotes(const QString &entryText, const QString &notes,
                                     const Expected &expected) const
{
    const QString fileName = fileOf(entryText);
    if (!isPlainName(fileName))
        return StoreResult::failed(QStringLiteral("no contact is named"));
    // The notes belong to a contact that is there: a save never makes a stray file.
    std::error_code ec;
    if (fs::symlink_status(nativePath(pathOf(fileName)), ec).type() == fs::file_type::not_found)
        return {expected ? StoreResult::Status::Changed : StoreResult::Status::Failed,
                QStringLiteral("\"%1\" could not be found").arg(entryText)};
    const ContactFieldInfo &info = fieldInfo(ContactField::Notes);
    return writeValues(
        fileName,
        {{QString::fromLatin1(info.section), QString::fromLatin1(info.keyWritten), notes}},
        expected);
}

StoreResult ContactStore::remove(const QString &entryText, const Expected &expected) const
{
    const QString fileName = fileOf(entryText);
    if (!isPlainName(fileName))
        return StoreResult::failed(QStringLiteral("no contact is named"));
    const QString path = pathOf(fileName);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(nativePath(path), ec);
    if (status.type() == fs::file_type::not_found)
        return {StoreResult::Status::AlreadyGone, {}};
    if (status.type() == fs::file_type::directory)
        return StoreResult::failed(QStringLiteral("it is a folder, not a contact file"));
    if (status.type() != fs::file_type::symlink &&
        (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return StoreResult::failed(QStringLiteral("the file is read-only"));
    if (expected) {
        const RegularFile::ReadResult now = RegularFile::read(path);
        if (!now.ok())
            return StoreResult::failed(now.reason);
        if (clsIniFile::digestOf(now.bytes) != *expected)
            return {StoreResult::Status::Changed,
                    QStringLiteral("the file was changed by another program since it was read")};
    }
    QFile file(path);
    if (!file.remove())
        return StoreResult::failed(file.errorString());
    return {};
}

QString ContactStore::trimBlanks(const QString &text)
{
    return ::trimBlanks(text);
}

QStringView ContactStore::trimBlanksView(QStringView text)
{
    return ::trimBlanksView(text);
}

bool ContactStore::readsBackAsWritten(const QString &value)
{
    // Asked of the file format itself, so the answer follows its reading rules exactly.
    IniDocument probe;
    const QString name = QStringLiteral("s");
    probe.setValue(name, name, value);
    return probe.value(name, name) == value;
}

QString ContactStore::fileNameFor(const QString &givenName, const QString &surname)
{
    return trimBlanks(givenName) + u' ' + surname;
}

bool ContactStore::isAllowedInFileName(const QString &text)
{
    for (const QChar c : text) {
        if (kForbidden.contains(c) || c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString ContactStore::extraSection()
{
    return QStringLiteral("vCard");
}

QString ContactStore::forbiddenCharacters()
{
    QStringList shown;
    for (const QChar c : kForbidden)
        shown.append(QString(c));
    return shown.join(u' ');
}
