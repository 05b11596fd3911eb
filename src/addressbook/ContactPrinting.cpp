#include "addressbook/ContactPrinting.h"

#include "addressbook/ContactPrintDetails.h"
#include "addressbook/ContactPrintList.h"
#include "addressbook/ContactPrintout.h"
#include "addressbook/PrintTarget.h"
#include "controls/ContactMessages.h"
#include "controls/ShownText.h"
#include "storage/ContactStore.h"
#include "storage/Settings.h"

#include <optional>

using namespace ContactPrintout;

namespace {

// The notes start a little further in on the page of one contact than on the pages of all.
constexpr int kNotesLeftOfOne = 280;
constexpr int kNotesLeftOfAll = 250;
constexpr int kNotesRightGap = 20;
// The pages of all contacts start one inch in from the left and the top.
constexpr int kOneInch = 1440;

// Read when the command is given: 1 prints the notes, 2 does not, anything else does nothing.
std::optional<bool> notesWanted(const Settings::FlagKey &flag)
{
    switch (Settings::readFlag(flag)) {
    case Settings::FlagValue::One:
        return true;
    case Settings::FlagValue::Two:
        return false;
    default:
        return std::nullopt;
    }
}

// A field longer than a window shows is printed as the windows show it, cut with its mark: the
// pages of a note of megabytes (written by another program) would take minutes to lay out.
ContactRecord asShown(const ContactRecord &record)
{
    ContactRecord shown;
    for (std::size_t i = 0; i < kContactFieldCount; ++i)
        shown.values[i] = ShownText::cut(record.values[i], kMaxShownFieldChars);
    return shown;
}

} // namespace

ContactPrinting::ContactPrinting(PrintHost &host, PrinterChooser &chooser)
    : m_host(host), m_chooser(chooser)
{}

ContactPrinting::Outcome ContactPrinting::printSelectedContact()
{
    if (m_host.entryText().isEmpty())
        return Outcome::NoSelection;
    const std::optional<bool> notes = notesWanted(Settings::kPrintNotesOfContact);
    if (!notes)
        return Outcome::NotAsked;
    return *notes ? Print_Contact_Notes() : Print_Contact();
}

ContactPrinting::Outcome ContactPrinting::printAllContacts(Progress progress)
{
    m_progress = std::move(progress);
    const std::optional<bool> notes = notesWanted(Settings::kPrintNotesOfAll);
    if (!notes)
        return Outcome::NotAsked;
    if (Settings::readFlag(Settings::kPrintAllAsList) == Settings::FlagValue::One)
        return printList();
    return *notes ? Print_All_Notes() : Print_All();
}

ContactPrinting::Outcome ContactPrinting::printSelected(bool withNotes)
{
    const QString entry = m_host.entryText();
    const ContactLookup found = ContactStore().lookupWhole(entry);
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entry, found.refused(), found.reason);
        m_problems = {problem.text};
        m_problemTitle = problem.title;
        return Outcome::NotRead;
    }
    const ContactRecord contact = asShown(found.record);
    const PrintedDetails details = PrintedDetails::of(found.record, found.extraLines);
    return run(m_chooser.choosePrinter(), [&](PrintTarget &printer) {
        m_host.setBusy(true);
        printer.endLine();
        setFieldFont(printer);
        for (int i = 0; i < 4; ++i)
            printer.printLine(kFiveSpaces);
        drawPhoto(printer, details, printer.currentY());
        printContactBlock(printer, contact);
        printDetailLines(printer, details);
        if (withNotes) {
            printNotesHeading(printer);
            Print_Wrapped(printer, contact[ContactField::Notes], kNotesLeftOfOne, kNotesRightGap);
        }
        printer.endDocument();
    });
}

ContactPrinting::Outcome ContactPrinting::printEvery(bool withNotes)
{
    bool stopped = false;
    const Outcome outcome = run(m_chooser.choosePrinter(), [&](PrintTarget &printer) {
        const ContactStore store;
        const int count = m_host.entryCount();
        for (int i = 0; i < count; ++i) {
            if (m_progress && !m_progress(i, count)) {
                stopped = true;
                return;
            }
            const ContactLookup found = readEntry(store, i);
            if (!found.found())
                continue;
            const ContactRecord contact = asShown(found.record);
            const PrintedDetails details = PrintedDetails::of(found.record, found.extraLines);
            m_host.setBusy(true);
            printer.endLine();
            printer.setCurrentX(kOneInch);
            printer.setCurrentY(kOneInch);
            setFieldFont(printer);
            // Only this first line starts an inch in; its end brings x back to the left edge.
            printer.printLine(kFiveSpaces);
            drawPhoto(printer, details, printer.currentY());
            printContactBlock(printer, contact);
            printDetailLines(printer, details);
            if (withNotes) {
                printNotesHeading(printer);
                Print_Wrapped(printer, contact[ContactField::Notes], kNotesLeftOfAll,
                              kNotesRightGap);
                // The first completes the notes' last line.
                printer.printLine(kFiveSpaces);
                printer.printLine(kFiveSpaces);
            }
            printer.endDocument();
        }
    });
    return stopped && outcome == Outcome::Printed ? Outcome::Stopped : outcome;
}

ContactPrinting::Outcome ContactPrinting::printList()
{
    bool stopped = false;
    const Outcome outcome = run(m_chooser.choosePrinter(), [&](PrintTarget &printer) {
        const ContactStore store;
        ContactListPrintout list(printer);
        const int count = m_host.entryCount();
        for (int i = 0; i < count; ++i) {
            // The lines printed so far go out as one document.
            if (m_progress && !m_progress(i, count)) {
                stopped = true;
                break;
            }
            const ContactLookup found = readEntry(store, i, false);
            if (!found.found())
                continue;
            m_host.setBusy(true);
            list.add(asShown(found.record));
        }
        printer.endDocument();
    });
    return stopped && outcome == Outcome::Printed ? Outcome::Stopped : outcome;
}

ContactLookup ContactPrinting::readEntry(const ContactStore &store, int index, bool whole)
{
    m_host.selectEntry(index);
    const QString entry = m_host.entryText();
    ContactLookup found = whole ? store.lookupWhole(entry) : store.lookup(entry);
    if (!found.found()) {
        // Left out and reported afterwards: never printed as an empty contact.
        const auto problem = ContactMessages::unshown(entry, found.refused(), found.reason);
        m_problems.append(problem.text);
        m_problemTitle = problem.title;
    }
    return found;
}

ContactPrinting::Outcome ContactPrinting::run(PrintTarget *printer,
                                              const std::function<void(PrintTarget &)> &body)
{
    if (!printer)
        return Outcome::Cancelled;
    Outcome outcome = Outcome::Printed;
    try {
        body(*printer);
        printer->finish();
    } catch (const PrintFailed &) {
        printer->abort();
        outcome = Outcome::Failed;
    }
    m_host.setBusy(false);
    return outcome;
}
