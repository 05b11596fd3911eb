#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The one door through which a write that replaces a contact file hands over the bytes it is
// about to replace, so they can be kept as an earlier version first. The store calls keep() after
// every check of the write and before the replace: when the keeper fails (a full disk), the write
// fails with that reason and the file stays as it was. Nothing is kept while no keeper is set
// (the program sets one at start for its own data folder).
namespace ReplacedVersions {

// What replaced the file, as the history shows it.
enum class Why {
    Edit,           // Save in the main window
    Notes,          // the Notes window
    Details,        // the Details window
    Groups,         // a group renamed or removed across contacts
    Import,         // an import's update or replace
    Sync,           // a sync that fetched the server's card over it
    Restore,        // a backup's restore
    Merge,          // merged with a duplicate
    HistoryRestore, // an earlier version restored from the history
};
// The word a version's record holds, and back (nothing for an unknown word).
QString keyOf(Why why);
std::optional<Why> whyOf(const QString &key);

struct Replaced {
    QString dataFolder;  // the folder of the contact file
    QString fileName;    // the name the replaced bytes had
    QString newFileName; // the name the contact has after the write (differs on a rename)
    QByteArray bytes;    // the file as it was before the write
    Why why = Why::Edit;
};

// Keeps the bytes; the reason when they could not be kept.
using Keeper = std::function<std::optional<QString>(const Replaced &replaced)>;
// Replaces any earlier keeper; an empty one keeps nothing.
void setKeeper(Keeper keeper);
bool hasKeeper();

// Hands the bytes to the keeper; nothing when they were kept or no keeper is set, else the
// reason for the failed write.
std::optional<QString> keep(const Replaced &replaced);

} // namespace ReplacedVersions
