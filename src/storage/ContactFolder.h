#pragma once

#include "storage/FileNameList.h"

#include <QString>
#include <QStringList>

#include <optional>

// The data folder the contact files lie in: its listing, its temporaries, its mode, and which
// names are taken in it. Knows nothing of what a contact file holds.
class ContactFolder {
public:
    // The folder, with its trailing separator.
    explicit ContactFolder(QString dataFolder);
    // The data folder of the program's application folder.
    ContactFolder();

    const QString &dataFolder() const { return m_dataFolder; }
    QString pathOf(const QString &fileName) const { return m_dataFolder + fileName; }

    // Creates the data folder and its parents when missing, each folder it creates with mode
    // 0700 (an address book is personal data).
    bool ensureDataFolder() const;
    // Creates a folder and its missing parents, each readable by its owner alone.
    static bool makePrivateFolder(const QString &path);

    // Removes the temporary files a killed save left in the folder (".dalvor-XXXXXX", see
    // AtomicFile); returns how many went. A temporary of a save still running would go too.
    int removeStaleTemporaries() const;

    // The names of the regular files directly in the data folder (a symbolic link counts when it
    // ends at a regular file), hidden files included, in the order the listing gives them.
    // Left out: folders, FIFOs, devices, sockets, dangling links, the writer's temporary files,
    // and names that are not valid UTF-8 (they could not be reached by their listed text); how
    // many of the last were left out goes to *undecodable when given. A folder that cannot be
    // listed gives an empty list.
    QStringList list(int *undecodable = nullptr) const;
    // The same names in one text, for long lists. *complete, when given, says whether the folder
    // could be listed at all: an empty list from a folder that could not is not an empty folder.
    FileNameList listNames(int *undecodable = nullptr, bool *complete = nullptr) const;
    // A name of the folder as listNames gives it, from its bytes on disk; nothing for a name the
    // listing leaves out (bytes that are not UTF-8, a temporary of the atomic writer).
    static std::optional<QString> listedName(QByteArrayView raw);

    // Whether anything of that name is in the data folder already: writing a new contact there
    // must never replace another file, hidden or not, nor run into a folder.
    bool exists(const QString &fileName) const;

    // Whether anything of that name is there that is not the file self: on a file system that
    // ignores letter case, another spelling of self's own name is self.
    bool existsApartFrom(const QString &fileName, const QString &self) const;

    // The file a list entry names (see ContactFileName::fileOf): the one of exactly its text,
    // else the one of its text without the blanks at its ends.
    QString fileOf(const QString &entryText) const;

private:
    QString m_dataFolder;
};
