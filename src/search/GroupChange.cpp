/*
 * Renames or removes a group in two passes. read() looks up each file whole and keeps only the
 * contacts that are still in the group, each with the digest of the bytes it read. write() then
 * rewrites the extra lines of each kept contact, passing that digest, and sorts the outcome into
 * changed, skipped or failed. A file that cannot be looked up fails with its reason. A contact no
 * longer in the group only raises unchanged.
 */
#include "search/GroupChange.h"

#include "search/CardLineText.h"
#include "storage/ContactStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

GroupChange::Outcome GroupChange::apply(const ContactStore &store,
                                        const QStringList &fileNames) const
{
    Outcome outcome;
    // Every file is read before any is written. Each write still checks its own digest, since
    // files may change between the two passes.
    write(store, read(store, fileNames, &outcome), &outcome);
    return outcome;
}

std::vector<GroupChange::Read>
GroupChange::read(const ContactStore &store, const QStringList &fileNames, Outcome *outcome) const
{
    std::vector<Read> reads;
    for (const QString &fileName : fileNames) {
        const ContactLookup lookup = store.lookupWhole(fileName);
        if (!lookup.found()) {
            outcome->failed.append(QStringLiteral("%1: %2").arg(
                fileName, lookup.refused()
                              ? lookup.reason
                              : QCoreApplication::translate("GroupChange", "it is gone")));
            continue;
        }
        // A contact is in the group when withGroupChanged returns a line for any of its extra
        // lines.
        const bool inGroup = std::any_of(
            lookup.extraLines.begin(), lookup.extraLines.end(), [this](const QString &line) {
                return CardLineText::withGroupChanged(line, group, to).has_value();
            });
        if (inGroup)
            reads.push_back({fileName, lookup.digest});
        else
            ++outcome->unchanged;
    }
    return reads;
}

void GroupChange::write(const ContactStore &writer, const std::vector<Read> &reads,
                        Outcome *outcome) const
{
    const ContactStore store = writer.withWhy(ContactStore::Why::Groups);
    const auto rewrite = [this](const QString &line) {
        return CardLineText::withGroupChanged(line, group, to);
    };
    for (const Read &read : reads) {
        // The digest holds the file to what was read, so the lines rewritten are those seen.
        const StoreResult written = store.rewriteExtraLines(read.fileName, rewrite, read.digest);
        // Changed means the file no longer matches the digest read, so it is named as skipped
        // rather than failed.
        if (written.status == StoreResult::Status::Changed)
            outcome->skipped.append(read.fileName);
        else if (!written.ok())
            outcome->failed.append(QStringLiteral("%1: %2").arg(read.fileName, written.reason));
        else
            outcome->changed.append(read.fileName);
    }
}
