/*
 * Compares the data folder with a snapshot of its file names and stamps, to tell which files must
 * be read and which are gone. of() lists the whole folder. ofNames() looks only at the raw names
 * it is given. A file that is there but cannot be examined counts as unchanged and clears
 * complete. of() then reports no removals, since its list may be short. In snapshot.stamps, an
 * entry's index matches the position of its name in snapshot.files.
 */
#include "watch/FolderScan.h"

#include "storage/ContactFolder.h"

#include <QHash>

FolderScan FolderScan::of(const FolderSnapshot &snapshot)
{
    FolderScan scan;
    scan.generation = snapshot.generation;
    const FileNameList listed =
        ContactFolder(snapshot.dataFolder).listNames(nullptr, &scan.complete);
    const FileNameList &known = snapshot.files;
    // Maps each known name to its index, which is also its index in snapshot.stamps.
    QHash<QStringView, qsizetype> place;
    place.reserve(known.size());
    for (qsizetype i = 0; i < known.size(); ++i)
        place.insert(known.at(i), i);
    // Marks the known names found in the listing. Names left unmarked were removed.
    std::vector<char> seen(std::size_t(known.size()), 0);
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QStringView name = listed.at(i);
        const qsizetype at = place.value(name, -1);
        bool gone = false;
        const ContactFileStamp stamp =
            ContactFileStamp::of(snapshot.dataFolder + name.toString(), &gone);
        if (!stamp.known()) {
            if (gone) // went between the listing and the look: as if not listed
                continue;
            // There, but cannot be looked at (a folder without search permission): as it was.
            scan.complete = false;
            // Marked as seen, so a file that cannot be examined is never reported as removed.
            if (at >= 0)
                seen[std::size_t(at)] = 1;
            continue;
        }
        if (at >= 0) {
            seen[std::size_t(at)] = 1;
            // Same stamp as in the snapshot: unchanged, so nothing to read. A new name or a
            // changed stamp falls through to toRead.
            if (snapshot.stamps[std::size_t(at)] == stamp)
                continue;
        }
        scan.toRead.append(name);
    }
    // Removals are trusted only after a complete listing. A name missing from a partial list may
    // still be there.
    if (scan.complete) {
        for (qsizetype i = 0; i < known.size(); ++i) {
            if (!seen[std::size_t(i)])
                scan.removed.append(known.at(i).toString());
        }
    }
    return scan;
}

FolderScan FolderScan::ofNames(const FolderSnapshot &snapshot, const QSet<QByteArray> &names)
{
    FolderScan scan;
    scan.generation = snapshot.generation;
    const FileNameList &known = snapshot.files;
    QHash<QStringView, qsizetype> place;
    place.reserve(known.size());
    for (qsizetype i = 0; i < known.size(); ++i)
        place.insert(known.at(i), i);
    for (const QByteArray &raw : names) {
        const std::optional<QString> name = ContactFolder::listedName(raw);
        // Raw names that ContactFolder would not list as contacts are ignored.
        if (!name)
            continue;
        const qsizetype at = place.value(*name, -1);
        bool gone = false;
        bool regular = false;
        const ContactFileStamp stamp =
            ContactFileStamp::of(snapshot.dataFolder + *name, &gone, &regular);
        if (!stamp.known() && !gone) {
            scan.complete = false; // there, but cannot be looked at: as it was
            continue;
        }
        // Nothing there, or no file the list would show (a folder, a link to one).
        if (gone || !regular) {
            // Only a name the snapshot knew can be removed. A new name that is already gone leaves
            // nothing to report.
            if (at >= 0)
                scan.removed.append(*name);
            continue;
        }
        if (at >= 0 && snapshot.stamps[std::size_t(at)] == stamp)
            continue;
        scan.toRead.append(*name);
    }
    return scan;
}
