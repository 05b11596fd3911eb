#include "exchange/ContactImport.h"

#include "exchange/ExtraLines.h"
#include "exchange/ImportSource.h"
#include "storage/ContactBatch.h"
#include "storage/ContactFileName.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

namespace {

using F = ContactField;

// The longest file name, in bytes, that the file systems the program runs on take.
constexpr qsizetype kMaxNameBytes = 255;

QString fileNameOf(const ContactRecord &r)
{
    return ContactFileName::fileNameFor(r[F::Name], r[F::Surname]);
}

// How the batch knows a record that must wait for it: a name as any file system may take it,
// and a UID.
QString nameKey(const QString &fileName)
{
    return u'n' + fileName.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString uidKey(const QString &uid)
{
    return u'u' + uid;
}

// Records and lines that wait for one commit at most: a bound on the memory they take.
constexpr qsizetype kMaxWaiting = 4096;

} // namespace

// What one record comes to: written to a file, skipped, or failed, with the line the summary
// gets, decided before the write so that a stop in between leaves nothing half done.
struct ContactImport::Plan {
    enum class Outcome { Write, Skip, Fail } outcome = Outcome::Write;
    QString line;  // for Skip and Fail; for Write, a line that goes with it
    QString shown; // the contact's name, as the summary gives it
    QString target;
    QString asked; // the file name the card's own name gives, before any number is added
    ContactStore::Expected expected; // what the file must hold when it is written
    bool update = false;
    QString replaces;          // the file an update moves away from, when the name changed
    QByteArray replacesDigest; // and what it held when it was read
    ContactFile contact;
    QString uid;
    // A new contact: nothing to read, nothing to replace. It may wait in the batch.
    bool creates() const
    {
        return outcome == Outcome::Write && !update && replaces.isEmpty() && expected &&
               expected->isEmpty();
    }
};

// The records whose outcome waits for the batch's commit, in order, and the new contacts' files
// written so far into it.
struct ContactImport::Batch {
    struct Waiting {
        QStringList notes;
        Plan plan;
        qsizetype slot = -1; // its place among the batch's results; -1: not in the batch
        StoreResult added;   // for a new contact that could not join the batch: why
    };
    explicit Batch(const ContactStore &store) : files(store) {}
    ContactBatch files;
    QList<Waiting> waiting;
    QSet<QString> keys; // nameKey() and uidKey() of each contact in the batch
};

void ImportSummary::addLine(const QString &line)
{
    if (lines.size() < kMaxLines)
        lines.append(line);
    else
        ++linesLeftOut;
}

QString ImportSummary::counts() const
{
    QStringList out{QCoreApplication::translate("ContactImport", "Imported: %1").arg(imported),
                    QCoreApplication::translate("ContactImport", "Updated: %1").arg(updated),
                    QCoreApplication::translate("ContactImport", "Skipped: %1").arg(skipped),
                    QCoreApplication::translate("ContactImport", "Failed: %1").arg(failed)};
    if (cancelled)
        //: "1 contacts" in English as the summary has always shown it.
        out.append(QCoreApplication::translate(
            "ContactImport", "Stopped: %n contacts were not imported", nullptr, int(notReached)));
    return out.join(u'\n');
}

QString ImportSummary::details() const
{
    QStringList out = lines;
    if (linesLeftOut > 0)
        out.append(
            QCoreApplication::translate("ContactImport", "... and %1 more").arg(linesLeftOut));
    return out.join(u'\n');
}

QString ImportSummary::text() const
{
    const QString more = details();
    return more.isEmpty() ? counts() : counts() + u'\n' + more;
}

ContactImport::ContactImport(const ContactStore &store, DuplicateChoice choice)
    : m_store(store.withWhy(ContactStore::Why::Import)), m_choice(choice),
      m_indexPath(ImportIndex::defaultPath())
{}

ContactImport::~ContactImport() = default;

ImportSummary ContactImport::run(const QStringList &files, const Progress &progress)
{
    ImportSummary summary;
    // A first quick read of each file counts its contacts for the progress, and refuses what is
    // no file to read before anything is written.
    QList<std::pair<QString, bool>> readable;
    qsizetype total = 0;
    for (const QString &file : files) {
        const ImportSource::Survey survey = ImportSource::survey(file);
        if (!survey.refusal.isEmpty()) {
            ++summary.failed;
            summary.addLine(QCoreApplication::translate("ContactImport", "%1: failed, %2")
                                .arg(ImportSource::shownNameOf(file), survey.refusal));
            continue;
        }
        total += survey.records;
        readable.append({file, survey.utf8});
    }
    if (!m_store.ensureDataFolder()) {
        summary.failed += int(total);
        summary.addLine(
            QCoreApplication::translate("ContactImport", "The data folder %1 cannot be made")
                .arg(m_store.dataFolder()));
        return summary;
    }
    m_index = std::make_unique<ImportIndex>();
    m_index->build(m_store, m_indexPath);
    m_batch = std::make_unique<Batch>(m_store);
    const auto finish = [&] {
        commitBatch(summary);
        m_index->keep();
    };
    qsizetype done = 0;
    for (const auto &[file, utf8] : std::as_const(readable)) {
        ImportSource source(file, utf8);
        if (!source.refusal().isEmpty()) {
            commitBatch(summary);
            ++summary.failed;
            summary.addLine(QCoreApplication::translate("ContactImport", "%1: failed, %2")
                                .arg(source.shownName(), source.refusal()));
            continue;
        }
        ImportRecord record;
        while (source.next(record)) {
            if (!record.failure.isEmpty()) {
                Plan failed;
                failed.outcome = Plan::Outcome::Fail;
                failed.line = record.failure;
                carryOut(failed, {}, summary);
                ++done;
                continue;
            }
            // A card that names a contact still in the batch finds it written first.
            if (waitsForBatch(record))
                commitBatch(summary);
            Plan plan = this->plan(record);
            if (progress && !progress(done, std::max(total, done))) {
                finish();
                summary.cancelled = true;
                summary.notReached = int(std::max<qsizetype>(total - done, 1));
                return summary;
            }
            carryOut(plan, std::move(record.notes), summary);
            ++done;
        }
        commitBatch(summary);
        for (const auto &[line, failure] : source.finish()) {
            summary.failed += failure ? 1 : 0;
            summary.addLine(line);
        }
    }
    finish();
    if (progress)
        progress(done, std::max(total, done));
    return summary;
}

bool ContactImport::waitsForBatch(const ImportRecord &record) const
{
    if (m_batch->keys.isEmpty())
        return false;
    if (!record.uid.isEmpty() && m_batch->keys.contains(uidKey(record.uid)))
        return true;
    const ContactRecord &r = record.contact.record;
    return m_batch->keys.contains(nameKey(fileNameOf(r)));
}

QString ContactImport::fileOfUid(const QString &uid, ContactLookup *lookup) const
{
    QString file = m_index->fileOf(uid);
    if (file.isEmpty())
        return {};
    // The hash may stand for another UID, and the file may have changed: its own UID decides.
    *lookup = m_store.lookupWhole(file);
    if (lookup->status == ContactLookup::Status::NotFound)
        return {};
    if (lookup->found()) {
        const QString stored = ExtraLines::uidIn(lookup->extraLines);
        if ((stored.isEmpty() ? ContactMapping::uidFor(file) : stored) != uid)
            return {};
    }
    return file;
}

QString ContactImport::existingFile(const QString &fileName) const
{
    if (m_store.exists(fileName))
        return fileName;
    const QString other = m_index->unnormalisedFileOf(fileName);
    return !other.isEmpty() && m_store.exists(other) ? other : QString();
}

QString freeContactName(const ContactStore &store, ContactRecord &record)
{
    QString name = fileNameOf(record);
    const QString surname = record[F::Surname];
    // A name too long for a file name is never free: the file system refuses to look it up.
    for (int n = 2; store.exists(name) && QFile::encodeName(name).size() <= kMaxNameBytes; ++n) {
        const QString number = QStringLiteral("(%1)").arg(n);
        record[F::Surname] = surname.isEmpty() ? number : surname + u' ' + number;
        name = fileNameOf(record);
    }
    return name;
}

ContactImport::Plan ContactImport::plan(ImportRecord &record) const
{
    Plan plan;
    MappedContact &contact = record.contact;
    ContactRecord &r = contact.record;
    const auto fail = [&plan](const QString &line) {
        plan.outcome = Plan::Outcome::Fail;
        plan.line = line;
        return plan;
    };
    if (!contact.hasName()) {
        plan.outcome = Plan::Outcome::Skip;
        plan.line = QCoreApplication::translate(
            "ContactImport", "A card with no name, organisation or e-mail: skipped");
        return plan;
    }
    // The same name typed on two systems is one contact, and one file name.
    r[F::Name] = r[F::Name].normalized(QString::NormalizationForm_C);
    r[F::Surname] = r[F::Surname].normalized(QString::NormalizationForm_C);
    QString fileName = fileNameOf(r);
    plan.asked = fileName;
    plan.shown = fileName.trimmed();
    if (!contact.nameBefore.isEmpty())
        record.notes.append(
            QCoreApplication::translate("ContactImport", "%1: named %2, as a name cannot hold %3")
                .arg(contact.nameBefore.trimmed(), plan.shown,
                     ContactFileName::forbiddenCharacters()));
    const auto tooLong = [&](const QString &name) {
        const qsizetype bytes = QFile::encodeName(name).size();
        return bytes <= kMaxNameBytes
                   ? QString()
                   : QCoreApplication::translate(
                         "ContactImport",
                         "%1: failed, the name is too long for a file name (%2 bytes; "
                         "a file name may take at most %3)")
                         .arg(name.trimmed())
                         .arg(bytes)
                         .arg(kMaxNameBytes);
    };
    if (const QString why = tooLong(fileName); !why.isEmpty())
        return fail(why);

    const QString existing = existingFile(fileName);
    ContactLookup read;
    const QString matched = record.uid.isEmpty() ? QString() : fileOfUid(record.uid, &read);
    if (!matched.isEmpty()) {
        plan.update = true;
        if (!read.found())
            return fail(QCoreApplication::translate(
                            "ContactImport", "%1: failed, the contact %2 that it updates cannot be "
                                             "read: %3")
                            .arg(plan.shown, matched.trimmed(), read.reason));
        if (existing == matched) {
            fileName = matched;
            plan.expected = read.digest;
        } else if (!existing.isEmpty()) {
            return fail(
                QCoreApplication::translate("ContactImport",
                                            "%1: failed, it would rename %2 to the name of another "
                                            "contact")
                    .arg(plan.shown, matched.trimmed()));
        } else {
            plan.replaces = matched;
            plan.replacesDigest = read.digest;
            plan.expected = QByteArray();
        }
    } else if (!existing.isEmpty()) {
        switch (m_choice) {
        case DuplicateChoice::Skip:
            plan.outcome = Plan::Outcome::Skip;
            plan.line = QCoreApplication::translate(
                            "ContactImport", "%1: skipped, a contact of that name is already there")
                            .arg(plan.shown);
            return plan;
        case DuplicateChoice::Replace:
            // Only what was read is replaced: a file that cannot be read stays as it is.
            read = m_store.lookupWhole(existing);
            if (read.status == ContactLookup::Status::Refused)
                return fail(
                    QCoreApplication::translate(
                        "ContactImport", "%1: failed, the contact of that name cannot be read: %2")
                        .arg(plan.shown, read.reason));
            plan.update = read.found();
            fileName = existing;
            plan.expected = read.digest;
            break;
        case DuplicateChoice::Merge:
            // Merged into what was read, and written only while the file still holds it.
            read = m_store.lookupWhole(existing);
            if (read.status == ContactLookup::Status::Refused)
                return fail(
                    QCoreApplication::translate(
                        "ContactImport", "%1: failed, the contact of that name cannot be read: %2")
                        .arg(plan.shown, read.reason));
            if (!read.found() || !m_merger)
                return fail(QCoreApplication::translate(
                                "ContactImport", "%1: failed, the contact of that name cannot be "
                                                 "merged")
                                .arg(plan.shown));
            plan.update = true;
            plan.target = existing;
            plan.expected = read.digest;
            plan.contact =
                m_merger(read.contact(), {r, ExtraLines::fromProperties(contact.extras)});
            plan.uid = ExtraLines::uidIn(plan.contact.extraLines);
            record.notes.append(QCoreApplication::translate(
                                    "ContactImport", "%1: merged into the contact of that name")
                                    .arg(plan.shown));
            return plan;
        case DuplicateChoice::KeepBoth:
            fileName = freeContactName(m_store, r);
            if (const QString why = tooLong(fileName); !why.isEmpty())
                return fail(why);
            plan.expected = QByteArray();
            break;
        }
    } else {
        plan.expected = QByteArray();
    }
    // A file another program named in another normal form keeps its name, and the name boxes
    // still give it.
    if (fileName != fileNameOf(r)) {
        ContactRecord spelt = r;
        spelt[F::Name] = spelt[F::Name].normalized(QString::NormalizationForm_D);
        spelt[F::Surname] = spelt[F::Surname].normalized(QString::NormalizationForm_D);
        if (fileNameOf(spelt) == fileName)
            r = spelt;
    }
    QList<VCardProperty> extras = contact.extras;
    ContactMapping::dropImpliedUid(extras, fileName);
    plan.target = fileName;
    plan.contact = {r, ExtraLines::fromProperties(extras)};
    plan.uid = record.uid;
    return plan;
}

void ContactImport::carryOut(Plan &plan, QStringList notes, ImportSummary &summary)
{
    Batch &batch = *m_batch;
    if (plan.outcome == Plan::Outcome::Write && !plan.creates()) {
        // A change to a stored contact is made at once, after the new ones before it.
        commitBatch(summary);
        for (const QString &note : std::as_const(notes))
            summary.addLine(note);
        writeNow(plan, summary);
        return;
    }
    Batch::Waiting waiting{std::move(notes), std::move(plan), -1, {}};
    if (waiting.plan.outcome == Plan::Outcome::Write) {
        Plan &p = waiting.plan;
        waiting.added = batch.files.add(p.target, p.contact);
        if (waiting.added.ok()) {
            waiting.slot = batch.files.size() - 1;
            batch.keys.insert(nameKey(p.target));
            batch.keys.insert(nameKey(p.asked));
            batch.keys.insert(uidKey(p.uid.isEmpty() ? ContactMapping::uidFor(p.target) : p.uid));
        }
        p.contact = {}; // in its file now: the batch keeps no contact in memory
    }
    batch.waiting.append(std::move(waiting));
    if (batch.files.isFull() || batch.waiting.size() >= kMaxWaiting)
        commitBatch(summary);
}

void ContactImport::commitBatch(ImportSummary &summary)
{
    Batch &batch = *m_batch;
    const QList<StoreResult> results = batch.files.commit();
    for (Batch::Waiting &w : batch.waiting) {
        for (const QString &note : std::as_const(w.notes))
            summary.addLine(note);
        if (w.plan.outcome != Plan::Outcome::Write)
            report(w.plan, {}, summary);
        else
            report(w.plan, w.slot >= 0 ? results[w.slot] : w.added, summary);
    }
    batch.waiting.clear();
    batch.keys.clear();
}

void ContactImport::writeNow(Plan &plan, ImportSummary &summary)
{
    const StoreResult written = m_store.writeWhole(plan.target, plan.contact, plan.expected);
    if (written.ok() && !plan.replaces.isEmpty()) {
        // The new file is whole before the old name goes: a stop in between leaves both. An old
        // file another program changed meanwhile stays beside it.
        const ContactLookup old = m_store.lookupWhole(plan.replaces);
        if (old.found() && old.digest == plan.replacesDigest)
            m_store.remove(plan.replaces);
        else if (old.status != ContactLookup::Status::NotFound)
            summary.addLine(
                QCoreApplication::translate("ContactImport",
                                            "%1: %2 was changed by another program meanwhile and "
                                            "is kept as it is")
                    .arg(plan.shown, plan.replaces.trimmed()));
    }
    report(plan, written, summary);
}

void ContactImport::report(Plan &plan, const StoreResult &written, ImportSummary &summary)
{
    if (plan.outcome != Plan::Outcome::Write) {
        ++(plan.outcome == Plan::Outcome::Skip ? summary.skipped : summary.failed);
        summary.addLine(plan.line);
        return;
    }
    if (!written.ok()) {
        ++summary.failed;
        const bool madeMeanwhile = written.status == StoreResult::Status::Changed &&
                                   plan.expected && plan.expected->isEmpty();
        summary.addLine(madeMeanwhile
                            ? QCoreApplication::translate(
                                  "ContactImport", "%1: failed, a contact of that name was made by "
                                                   "another program meanwhile")
                                  .arg(plan.shown)
                            : QCoreApplication::translate("ContactImport", "%1: failed, %2")
                                  .arg(plan.shown, written.reason));
        return;
    }
    ++(plan.update ? summary.updated : summary.imported);
    m_index->written(plan.target, plan.uid);
}
