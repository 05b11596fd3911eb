#pragma once

#include "exchange/ContactMapping.h"
#include "exchange/ImportIndex.h"
#include "exchange/ImportSource.h"
#include "storage/ContactStore.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

// What to do with a card whose contact name is taken already, for a whole import.
enum class DuplicateChoice { Skip, Replace, KeepBoth };

// The outcome of an import, counted, with one line per contact that needs a word. The lines are
// kept up to kMaxLines, the rest only counted, so an import of a million damaged records still
// ends with a summary that fits in memory and on a screen.
struct ImportSummary {
    static constexpr qsizetype kMaxLines = 1000;

    int imported = 0;
    int updated = 0;
    int skipped = 0;
    int failed = 0;
    QStringList lines;
    qsizetype linesLeftOut = 0;
    bool cancelled = false;
    int notReached = 0; // contacts left when the import was stopped

    void addLine(const QString &line);
    // The counts, and how many were not reached when the import was stopped.
    QString counts() const;
    // The lines, and how many more there were.
    QString details() const;
    QString text() const;
};

// The contact's own file name when no file has it, else the first free one with " (2)",
// " (3)"... added to the surname, which the record then holds: the name boxes still give the
// file's name. A name that grows too long for a file name (255 bytes) is given as it is then,
// for the write to refuse.
QString freeContactName(const ContactStore &store, ContactRecord &record);

// Reads vCard (.vcf, .vcard and anything else) and CSV (.csv) files and writes their contacts
// into the store, one whole contact file at a time, as each is read: memory stays flat in the
// number of contacts. A card whose UID is a stored contact's updates that contact; a taken name
// is handled by the choice. A contact is replaced only while its file still holds what the
// import read of it; one that another program changed meanwhile is reported, not overwritten.
class ContactImport {
public:
    // Called for each contact before it is written, with how many are done and how many the
    // files hold; returning false stops the import there.
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;
    // The largest import file read.
    static constexpr qint64 kMaxFileBytes = ImportSource::kMaxFileBytes;

    ContactImport(const ContactStore &store, DuplicateChoice choice);
    ~ContactImport();
    // Where the index of UIDs is kept between imports (see ImportIndex); by default beside
    // Settings.ini, empty for none.
    void setIndexPath(const QString &path) { m_indexPath = path; }
    ImportSummary run(const QStringList &files, const Progress &progress = {});
    // How many contact files the last run read to find their UIDs (for tests).
    qsizetype filesReadForUids() const { return m_index ? m_index->filesRead() : 0; }

private:
    struct Plan;
    struct Batch;
    Plan plan(ImportRecord &record) const;
    // New contacts wait in a batch, made durable together; everything else is written at once,
    // after the batch. The summary's lines keep the order of the records.
    void carryOut(Plan &plan, QStringList notes, ImportSummary &summary);
    void writeNow(Plan &plan, ImportSummary &summary);
    void report(Plan &plan, const StoreResult &written, ImportSummary &summary);
    void commitBatch(ImportSummary &summary);
    // Whether the record names a contact, or a UID, still waiting in the batch.
    bool waitsForBatch(const ImportRecord &record) const;
    // The stored contact a card's UID names, when it is still that contact's.
    QString fileOfUid(const QString &uid, ContactLookup *lookup) const;
    // The file of that name, or one whose name is the same text in another Unicode normal form.
    QString existingFile(const QString &fileName) const;

    // A copy: its writes are the import's (ContactStore::Why::Import) for the history.
    const ContactStore m_store;
    DuplicateChoice m_choice;
    QString m_indexPath;
    std::unique_ptr<ImportIndex> m_index;
    std::unique_ptr<Batch> m_batch;
};
