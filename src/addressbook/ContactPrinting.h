#pragma once

#include "storage/StoreResult.h"

#include <QString>
#include <QStringList>

#include <functional>

class ContactStore;
class PrintTarget;
class PrinterChooser;

// What printing needs of the window whose contact list it prints.
class PrintHost {
public:
    virtual ~PrintHost() = default;
    // The text of the list's selected entry, the contact's file name; empty when none is selected.
    virtual QString entryText() const = 0;
    virtual int entryCount() const = 0;
    // Selects the entry as a click on it would, with all a click does.
    virtual void selectEntry(int index) = 0;
    // The hourglass while a contact is being printed.
    virtual void setBusy(bool busy) = 0;
};

// The Print and Print All Contacts commands: the contact's fields as labelled lines, its details
// that have a value and its photo and, when the settings say so, its notes word-wrapped below
// them; Print All prints a compact list instead when the settings ask for it. Each run asks for the
// printer first; cancel prints nothing. Shows nothing itself: the window tells the user what the
// outcome calls for.
class ContactPrinting {
public:
    enum class Outcome {
        NoSelection, // Print with no entry selected: nothing was asked or printed
        NotAsked,    // the print-notes setting is neither 1 nor 2: nothing happened
        Cancelled,   // the print dialog was cancelled
        Printed,
        Failed,  // the printer failed: the run stopped and its open document was dropped
        NotRead, // the selected contact has no file or it cannot be read: nothing was printed
        Stopped, // the progress asked to stop: the contacts before were printed whole
    };

    // Told before each contact of a run over all contacts, with how many are done of how many;
    // false stops the run there. The contacts already printed go out whole, so nothing is left
    // half printed.
    using Progress = std::function<bool(int done, int total)>;

    ContactPrinting(PrintHost &host, PrinterChooser &chooser);

    // The selected contact, with notes when "Checked2" is 1, without when it is 2.
    Outcome printSelectedContact();
    // Every contact in list order, one document each, with notes when "Checked3" is 1, without
    // when it is 2; or, when the settings ask for the compact list, one document of a line per
    // contact (still only when "Checked3" is 1 or 2). Leaves the last entry printed selected.
    Outcome printAllContacts(Progress progress = {});

    Outcome Print_Contact_Notes() { return printSelected(true); }
    Outcome Print_Contact() { return printSelected(false); }
    Outcome Print_All_Notes() { return printEvery(true); }
    Outcome Print_All() { return printEvery(false); }

    // After NotRead, or after printing all contacts when some could not be read (they are left
    // out): what to tell the user, and the title; empty when every contact was read.
    QString problemText() const { return m_problems.join(QString()); }
    QString problemTitle() const { return m_problemTitle; }

private:
    Outcome printSelected(bool withNotes);
    Outcome printEvery(bool withNotes);
    Outcome printList();
    // Selects the entry and reads its contact; one that cannot be read is noted as a problem.
    ContactLookup readEntry(const ContactStore &store, int index, bool whole = true);
    // Runs the body on the chosen printer; on a failure drops the open document. Either way the
    // pointer is normal again afterwards.
    Outcome run(PrintTarget *printer, const std::function<void(PrintTarget &)> &body);

    PrintHost &m_host;
    PrinterChooser &m_chooser;
    Progress m_progress;
    QStringList m_problems;
    QString m_problemTitle;
};
