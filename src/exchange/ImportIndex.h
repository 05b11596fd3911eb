#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

class ContactStore;

// Which contact file holds which UID, for an import: a card whose UID is a stored contact's
// updates that contact. Kept from one import to the next beside Settings.ini (never in the data
// folder, where every file is a contact), with a stamp of each file (device, inode, size,
// modification and change time): the next import reads only the files whose stamp changed and
// looks at the stamps of the others. Nothing in it is trusted blindly: any write to a file, by
// whatever program, changes its stamp, so the file is read again; and a UID found here is a hint
// only, which the caller checks against the file's own UID before a card updates it. A kept
// index that is missing, damaged or of another data folder is simply not used.
class ImportIndex {
public:
    // Beside Settings.ini in the program's application folder; empty while none is chosen.
    static QString defaultPath();
    // The largest kept index read: far more contacts than a folder holds.
    static constexpr qint64 kMaxKeptBytes = qint64{256} * 1024 * 1024;

    ImportIndex() = default;
    ~ImportIndex();
    ImportIndex(const ImportIndex &) = delete;
    ImportIndex &operator=(const ImportIndex &) = delete;

    // Lists the data folder and finds each file's UID: from the index kept at keptPath while the
    // file's stamp is the one kept there, else from the file. keptPath empty: none is kept.
    void build(const ContactStore &store, const QString &keptPath);
    // The file the index names for the UID; empty when none.
    QString fileOf(const QString &uid) const;
    // A file whose name is the NFC text given, spelt in another normal form; empty when none.
    QString unnormalisedFileOf(const QString &nfcName) const
    {
        return m_unnormalised.value(nfcName);
    }
    // A file the import has written, holding the UID (empty: the one its name gives).
    void written(const QString &fileName, const QString &uid);
    // Keeps the index for the next import, when it read or wrote enough files for that to pay.
    void keep() const;

    // How many files build() read (for tests).
    qsizetype filesRead() const { return m_filesRead; }

private:
    struct Entry {
        quint64 stamp = 0; // 0: not known, read the file next time
        quint64 uid = 0;
        quint32 nameAt = 0;
        quint32 nameSize = 0;
    };
    void add(QByteArrayView name, quint64 stamp, quint64 uid);
    // The file's stamp folded into 64 bits, 0 when it cannot be looked at; *recent: changed in the
    // last second.
    quint64 stampOf(QByteArrayView name, bool *recent = nullptr) const;

    QString m_keptPath;
    QString m_dataFolder;
    int m_folderFd = -1;
    QByteArray m_names; // each file's name's bytes, end to end
    std::vector<Entry> m_entries;
    QHash<quint64, quint32> m_byUid; // a UID's hash to its entry
    QHash<QString, QString> m_unnormalised;
    qsizetype m_filesRead = 0;
    qsizetype m_filesWritten = 0;
};
