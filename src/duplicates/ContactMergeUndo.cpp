// Taking a merge back.
#include "duplicates/ContactMergeUndo.h"

#include "history/ContactHistory.h"
#include "storage/clsIniFile.h"
#include "trash/ContactTrash.h"

#include <QCoreApplication>

namespace ContactMerge {

// Checks everything before writing anything: the kept file still has the digest the merge left,
// its version from before the merge is in the history, and every contact merged away is still in
// the trash with its name free. Each failed check returns Changed with a reason and changes
// nothing.
Undone undo(const ContactTrash &trash, const ContactHistory &history, const Outcome &merge)
{
    Undone out;
    const auto refuse = [&out](const QString &why) {
        out.result = {StoreResult::Status::Changed, why};
        return out;
    };
    const ContactStore &store = trash.store();
    const ContactLookup now = store.lookupWhole(merge.fileName);
    // A missing file, an empty after digest or a different digest all refuse, so a change made
    // after the merge is never written over.
    if (merge.after.isEmpty() || !now.found() || now.digest != merge.after)
        return refuse(QCoreApplication::translate("ContactMerge", "%1 was changed since the merge.")
                          .arg(merge.fileName));

    // The version the merge kept: the newest of the file's versions holding what it replaced.
    QByteArray before;
    // Versions are taken in the order the history gives them; the first one tagged Merge whose
    // bytes digest to merge.before is used, and one that fails to read or holds other bytes is
    // passed over.
    for (const ContactHistory::Version &v : history.versions(merge.fileName)) {
        if (v.why != ContactHistory::Why::Merge)
            continue;
        const RegularFile::ReadResult read = history.read(v.id);
        if (read.ok() && clsIniFile::digestOf(read.bytes) == merge.before) {
            before = read.bytes;
            break;
        }
    }
    if (before.isEmpty())
        return refuse(QCoreApplication::translate(
                          "ContactMerge",
                          "The version of %1 from before the merge is no longer in the history.")
                          .arg(merge.fileName));

    // Every trash entry is checked before the file is written, so a missing entry or a taken name
    // refuses while nothing is changed yet.
    QList<ContactTrash::Entry> away;
    for (const QString &id : merge.trashed) {
        const ContactTrash::Entry entry = trash.entry(id);
        if (entry.id.isEmpty())
            return refuse(QCoreApplication::translate(
                "ContactMerge", "A contact merged away is no longer in the trash."));
        if (store.exists(entry.fileName))
            return refuse(
                QCoreApplication::translate("ContactMerge", "The name %1 is taken since the merge.")
                    .arg(entry.fileName));
        away.append(entry);
    }

    // The file back whole, as it was: its name is the one the merge kept.
    out.result = store.withWhy(ContactHistory::Why::HistoryRestore)
                     .replaceWith(merge.fileName, before, {}, now.record, now.digest);
    // The replace is held to the record and digest looked up at the start; if it fails, no contact
    // leaves the trash and its result is returned.
    if (!out.result.ok())
        return out;
    out.restored.append(merge.fileName);
    QStringList failures;
    // A restore that reports the name taken counts as a failure even when its result is ok;
    // failures are collected rather than stopping the loop, since the kept file is already back.
    for (const ContactTrash::Entry &entry : away) {
        const ContactTrash::Restored back = trash.restore(entry.id, ContactTrash::Taken::Ask);
        if (back.result.ok() && !back.nameTaken)
            out.restored.append(back.fileName);
        else
            failures.append(QStringLiteral("%1: %2").arg(
                entry.fileName,
                back.nameTaken ? QCoreApplication::translate("ContactMerge", "its name is taken")
                               : back.result.reason));
    }
    // The result then lists each file left in the trash with its reason, while restored still
    // names those that came back.
    if (!failures.isEmpty())
        out.result = StoreResult::failed(
            QCoreApplication::translate("ContactMerge", "These stayed in the trash:\n%1")
                .arg(failures.join(u'\n')));
    return out;
}

} // namespace ContactMerge
