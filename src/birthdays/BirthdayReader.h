#pragma once

#include "birthdays/BirthdayList.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QThreadPool;

// The birthdays of every contact in a data folder. Only a file whose text holds "BDAY" is parsed,
// and of its lines only those of the extra section that are a BDAY property, so a folder of tens
// of thousands of contacts, many with a photo, is read in a fraction of a second; the files are
// read on as many threads as the machine offers. Safe to call off the GUI thread.
namespace BirthdayReader {

struct Result {
    QList<ContactBirthday> birthdays; // in the order of the folder's listing
    // Contact files that could not be read (too large, not regular, unreadable), with the reason,
    // and how many names the listing could not name (not valid UTF-8): their birthdays are
    // unknown, not absent.
    QStringList unreadable;
    int undecodable = 0;
};

// cachePath: where the birthdays found are kept for the next read (BirthdayCache), so that only
// the files changed since are read again; empty to read every file.
Result read(const QString &dataFolder, const QString &cachePath = {});

// The birthday a contact file's bytes hold; an invalid date when none (or none that is a date).
// With one, the card's UID goes to *uid when given (empty when it has none).
CardDate birthdayIn(QByteArrayView fileBytes, QString *uid = nullptr);

// The birthdays of contacts whose BDAY lines are known already (the list's index holds them):
// file name and line each; a line that gives no date is left out.
QList<ContactBirthday> fromLines(const QList<std::pair<QString, QString>> &lines);

// Where a read started from the GUI runs: a pool of its own, so that it never takes the threads
// Qt's painting waits on, nor waits on work queued behind itself there.
QThreadPool *pool();

} // namespace BirthdayReader
