#pragma once

#include "search/ContactFileStamp.h"
#include "storage/FileNameList.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class ContactStore;
class QThreadPool;
struct ContactRecord;

// How a contact is named in surname order.
//
// At once, from the file name alone: Add names a file "Name Surname", so the surname is what
// follows the last blank, and a name without a blank is all surname. Once the contact's fields
// are read, its Name and Surname fields take over, but only where the file name is exactly
// ContactFileName::fileNameFor(Name, Surname): then the fields are known to be what named the file,
// and "Anna van Berg" with the Surname "van Berg" sorts under V. A file renamed by hand, or
// named by an import from other fields, keeps the split of its file name.
struct ContactNames {
    QString surname;
    QString given;

    static ContactNames fromFileName(const QString &fileName);
    // The same split as views into the file name: surname, then given name.
    static std::pair<QStringView, QStringView> splitFileName(QStringView fileName);
    static ContactNames of(const QString &fileName, const ContactRecord &record);
    // "Surname, Name"; the one of them alone when the other is empty.
    QString shown() const;
    bool operator==(const ContactNames &) const = default;
};

// One contact's searchable text, names and groups, as read from its file.
struct IndexedContact {
    QByteArray text; // SearchText::indexText; empty when the file could not be read
    ContactNames names;
    QStringList groups; // CardLineText::groupsIn its kept lines
    // Its first kept BDAY line, whole (parameters such as X-APPLE-OMIT-YEAR count); empty when
    // none. Kept so that the upcoming birthdays come from the list without reading the files.
    QString birthdayLine;
    QByteArray matchKeys; // MatchKeys::packed, for finding duplicates without reading the files
    // The file as it was when read (looked at before the reading, so a change during the reading
    // shows as a stamp that differs from the file's next one).
    ContactFileStamp stamp;

    static IndexedContact read(const ContactStore &store, const QString &fileName);
};

// The fields of many contacts, read in one go off the GUI thread, with their surname order.
struct IndexBuild {
    FileNameList files;
    std::vector<IndexedContact> contacts; // one per file, same place
    std::vector<qsizetype> surnameOrder;  // places in files, sorted by surname then name
    bool cancelled = false;

    // Starts reading every file on pool(), in pieces of which none ever waits on another or on
    // anything else: the piece that ends last sorts, and the future then holds the build. Once
    // *cancel is set the pieces skip what is left and the build is marked cancelled.
    static QFuture<IndexBuild> start(const QString &dataFolder, FileNameList files,
                                     std::shared_ptr<const std::atomic_bool> cancel);
    // The same, waited for (by a thread that belongs to no pool).
    static IndexBuild run(const QString &dataFolder, const FileNameList &files,
                          const std::atomic_bool *cancel);
    // The threads the build runs on: a pool of its own, never Qt's global one, which the raster
    // engine waits on to paint images; a build there would hold the window's first frame back
    // until every contact was read.
    static QThreadPool *pool();
};
