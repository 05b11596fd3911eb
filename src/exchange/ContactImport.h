#pragma once

#include "exchange/ContactMapping.h"
#include "storage/ContactStore.h"

#include <QHash>
#include <QStringList>

#include <functional>

// What to do with a card whose contact name is taken already, for a whole import.
enum class DuplicateChoice { Skip, Replace, KeepBoth };

// The outcome of an import, counted and with one line per contact that needs a word.
struct ImportSummary {
    int imported = 0;
    int updated = 0;
    int skipped = 0;
    int failed = 0;
    QStringList lines;
    bool cancelled = false;
    int notReached = 0; // contacts left when the import was stopped

    QString text() const;
};

// The contact's own file name when no file has it, else the first free one with " (2)",
// " (3)"... added to the surname, which the record then holds: the name boxes still give the
// file's name.
QString freeContactName(const ContactStore &store, ContactRecord &record);

// Reads vCard (.vcf, .vcard and anything else) and CSV (.csv) files and writes their contacts
// into the store, one whole contact file at a time. A card whose UID is a stored contact's
// updates that contact; a taken name is handled by the choice.
class ContactImport {
public:
    // Called between contacts with how many are done; returning false stops the import there.
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;

    ContactImport(const ContactStore &store, DuplicateChoice choice);
    ImportSummary run(const QStringList &files, const Progress &progress = {});

private:
    struct Incoming {
        MappedContact contact;
        QString uid;
    };
    void read(const QString &file, QList<Incoming> &incoming, ImportSummary &summary) const;
    void indexUids();
    void importOne(Incoming &in, ImportSummary &summary);

    const ContactStore &m_store;
    DuplicateChoice m_choice;
    QHash<QString, QString> m_fileByUid;
};
