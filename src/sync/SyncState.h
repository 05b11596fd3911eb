#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// What the last sync left: for each contact file synced, where its card is and what both sides
// held then. A local change shows as a digest that differs, whatever edited the file.
struct SyncedContact {
    QString fileName;
    QString href; // path on the server, percent-encoded as the server gives it
    QByteArray etag;
    QString uid;
    QByteArray digest; // SHA-256 of the file's bytes, hex
    // SHA-256 of the card's content as the contact it gives (SyncLocal::contentDigest), hex; empty
    // in a state from before it was kept. Tells a server's new ETag on the same card from a change.
    QByteArray content;

    bool operator==(const SyncedContact &) const = default;
};

// The state is kept in two files: the whole state (the JSON file, in the form it always had) and
// beside it a journal ("CardDAV-state.journal") of what changed since, one line per save. A save
// appends the entries it changed, so its cost follows the change, not the size of the book; once
// the journal has grown past the whole state, the whole state is written anew and the journal
// started again. A save's line is taken only whole: one a killed process left torn is left out,
// and so is every line after it, which brings back the state of an earlier save, exactly what a
// sync killed before that save would have left.
class SyncState {
public:
    QString addressBook; // the state belongs to this address book only
    QString syncToken;

    const QMap<QString, SyncedContact> &contacts() const { return m_contacts; } // by href
    const SyncedContact *find(const QString &href) const;
    // The entry to change in place (its href stays), or nothing.
    SyncedContact *edit(const QString &href);
    void put(const SyncedContact &contact); // by its href
    bool remove(const QString &href);

    // Cards whose change on the server was not taken in here (the contact file could not be
    // written, or another program changed it meanwhile): fetched again by every sync until it is.
    const QSet<QString> &pending() const { return m_pending; }
    void addPending(const QString &href);
    bool removePending(const QString &href);

    // A missing file is an empty state; a damaged one too, with the reason in *error. A journal
    // that cannot be read is reported so too: what it holds is not known.
    static SyncState load(const QString &path, QString *error = nullptr);
    // Appends what changed since the last save or load, or writes the whole state anew; the
    // reason on failure.
    std::optional<QString> save(const QString &path);
    // The journal beside a state file.
    static QString journalPath(const QString &path);

    // The bytes this state's saves have written, and all states' in this process; for the
    // benchmark.
    qint64 bytesWritten() const { return m_bytesWritten; }
    static qint64 bytesWrittenInProcess();

private:
    std::optional<QString> writeWhole(const QString &path);
    std::optional<QString> append(const QString &path);
    void wrote(qint64 bytes);
    QByteArray changedLine() const;
    void settled();
    // Applies one journal line; false when it is no whole line of a save.
    bool replay(const QByteArray &line);

    QMap<QString, SyncedContact> m_contacts;
    QSet<QString> m_pending;
    // Changed since the last save: hrefs of entries and of pending cards.
    QSet<QString> m_changed, m_pendingChanged;
    QString m_savedToken, m_savedBook;
    // The whole state's mark, which the journal's first line repeats; empty: the next save writes
    // the whole state (an earlier form, a torn or foreign journal, a new address book).
    QByteArray m_mark;
    qint64 m_wholeSize = 0;
    qint64 m_journalSize = 0; // 0: no journal yet
    qint64 m_bytesWritten = 0;
};

// The hex SHA-256 of the bytes.
QByteArray digestOf(const QByteArray &bytes);
