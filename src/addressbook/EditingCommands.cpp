#include "addressbook/EditingCommands.h"

#include "addressbook/Address_Contact_Manager.h"
#include "controls/ContactMessages.h"
#include "controls/MsgBox.h"
#include "exchange/ContactImport.h"
#include "storage/ContactFileName.h"
#include "trash/ContactTrash.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

using MsgBox::Icon;

QString highlightTitle()
{
    return QCoreApplication::translate("EditingCommands", " Highlight Name");
}

void inform(const QString &text, const QString &title, QWidget *parent)
{
    MsgBox::inform(text, Icon::Information, title, parent);
}

// A failed write or delete must not pass for a success: the user is told what and why.
// One text for each way a change can fail, with the contact and the reason in it.
const char *const kSavingFailed = QT_TRANSLATE_NOOP("EditingCommands", "Saving %1 failed: %2. ");
const char *const kAddingFailed = QT_TRANSLATE_NOOP("EditingCommands", "Adding %1 failed: %2. ");
const char *const kDeletingFailed =
    QT_TRANSLATE_NOOP("EditingCommands", "Deleting %1 failed: %2. ");

QString failureText(const char *what, const QString &contact, const QString &reason)
{
    return QCoreApplication::translate("EditingCommands", what).arg(contact, reason);
}

// The list entry a typed name gives: the given name, one blank, the surname.
QString typedEntry(const Address_Contact_Manager &window)
{
    return window.boxText(ContactField::Name) + u' ' + window.boxText(ContactField::Surname);
}

} // namespace

EditingCommands::EditingCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window)
{}

void EditingCommands::View()
{
    if (m_window->entryText().isEmpty()) {
        inform(tr("Please highlight name to view! "), highlightTitle(), m_window);
        return;
    }
    // A contact without its file (or with one that cannot be read) is never shown as empty
    // boxes; one read of a file that may hold megabytes gives both the check and the boxes.
    const QString entry = m_window->entryText();
    const ContactLookup found = m_window->store().lookup(entry);
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entry, found.refused(), found.reason);
        inform(problem.text, problem.title, m_window);
        return;
    }
    m_window->showContact(found.record);
}

void EditingCommands::Edit()
{
    Address_Contact_Manager &w = *m_window;
    const QString entry = w.entryText();
    if (entry.isEmpty()) {
        inform(tr("Please highlight name to edit! "), highlightTitle(), &w);
        return;
    }
    // One read gives both the boxes and the digest Save checks the file against.
    const ContactLookup found = w.store().lookupWhole(entry);
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entry, found.refused(), found.reason);
        inform(problem.text, problem.title, &w);
        return;
    }
    m_editedFile = w.store().fileOf(entry);
    loadForEdit(found);
    if (w.anyShownCut())
        inform(tr("Some fields of %1 hold more than %2 characters: they are shown cut "
                  "and cannot be edited here. Save keeps them as they are stored. ")
                   .arg(entry, QLocale().toString(kMaxShownFieldChars)),
               tr(" Fields Shown Cut"), &w);
}

void EditingCommands::loadForEdit(const ContactLookup &found)
{
    m_window->startEdit(found.record);
    m_loaded = m_window->boxesRecord();
    m_editedDigest = found.digest;
    m_editedWhole = found.contact();
    m_remakeOnSave = false;
}

bool EditingCommands::mainFieldsDifferFrom(const ContactLookup &now) const
{
    return !std::equal(now.record.values.cbegin(), now.record.values.cbegin() + kMainFieldCount,
                       m_editedWhole.record.values.cbegin());
}

void EditingCommands::keepMine(const ContactLookup &now)
{
    if (!now.found()) {
        m_remakeOnSave = true;
        return;
    }
    // The file as it is now is taken as the one read: Save's write is held to it.
    m_editedDigest = now.digest;
    m_editedWhole = now.contact();
    m_remakeOnSave = false;
}

bool EditingCommands::keepBoth()
{
    Address_Contact_Manager &w = *m_window;
    w.trimNameBoxes();
    ContactFile copy = m_editedWhole;
    const ContactRecord edited = w.boxesRecord();
    std::copy_n(edited.values.cbegin(), kMainFieldCount, copy.record.values.begin());
    // Two contacts with one UID would be taken for one by an import or a sync.
    copy.extraLines.removeIf([](const QString &line) {
        return line.startsWith(QLatin1StringView("UID:"), Qt::CaseInsensitive) ||
               line.startsWith(QLatin1StringView("UID;"), Qt::CaseInsensitive);
    });
    const QString fileName = freeContactName(w.store(), copy.record);
    const QString title = tr(" Keep Both: %1").arg(fileName);
    if (!ContactFileName::isAllowedInFileName(copy.record[ContactField::Name]) ||
        !ContactFileName::isAllowedInFileName(copy.record[ContactField::Surname]) ||
        copy.record[ContactField::Name].isEmpty()) {
        inform(tr("Please enter name"), tr(" Enter Name"), &w);
        return false;
    }
    const StoreResult written = w.store().writeWhole(fileName, copy, QByteArray());
    if (!written.ok()) {
        inform(failureText(kSavingFailed, fileName, written.reason), title, &w);
        return false;
    }
    w.contactWritten(fileName);
    w.contactWritten(m_editedFile);
    w.backToList();
    w.selectEntry(fileName);
    return true;
}

void EditingCommands::New()
{
    m_window->startNew();
}

QString EditingCommands::usableFileName(const QString &titleFormat, const QString &self)
{
    Address_Contact_Manager &w = *m_window;
    // Blanks around a name do not survive the contact file, so they go before anything else: the
    // list entry, the file's name and the stored name then agree (the boxes' titles too).
    w.trimNameBoxes();
    const QString title = titleFormat.arg(typedEntry(w));
    const QString given = w.boxText(ContactField::Name);
    const QString surname = w.boxText(ContactField::Surname);
    if (given.isEmpty()) {
        inform(tr("Please enter name"), tr(" Enter Name"), &w);
        return {};
    }
    if (surname.isEmpty()) {
        inform(tr("Please enter surname"), tr(" Enter Surname"), &w);
        return {};
    }
    if (!ContactFileName::isAllowedInFileName(given) ||
        !ContactFileName::isAllowedInFileName(surname)) {
        inform(tr("A name or surname cannot hold any of these characters: %1 ")
                   .arg(ContactFileName::forbiddenCharacters()),
               title, &w);
        return {};
    }
    // Enclosing quotes would be lost too, and the contact would read back under another name.
    if (!ContactFileName::readsBackAsWritten(given) ||
        !ContactFileName::readsBackAsWritten(surname)) {
        inform(tr("A name or surname cannot begin and end with a quotation mark. "), title, &w);
        return {};
    }
    QString fileName = ContactFileName::fileNameFor(given, surname);
    if (w.store().existsApartFrom(fileName, self)) {
        //: The blank before "!" is the Windows program's own.
        inform(tr(" Name %1 already in the contact manager !").arg(typedEntry(w)), title, &w);
        return {};
    }
    return fileName;
}

bool EditingCommands::Add()
{
    Address_Contact_Manager &w = *m_window;
    const QString titleFormat = tr(" Add Name: %1");
    const QString fileName = usableFileName(titleFormat, QString());
    if (fileName.isEmpty())
        return false;
    const QString entry = typedEntry(w);
    const QString title = titleFormat.arg(entry);
    // Written before the entry is listed, so a contact that could not be saved is never shown.
    // With the details given in the Details window, the contact is written whole.
    const QStringList details = w.pendingDetailLines();
    const StoreResult written = details.isEmpty()
                                    ? w.store().write(fileName, w.boxesRecord())
                                    : w.store().writeWhole(fileName, {w.boxesRecord(), details});
    if (!written.ok()) {
        inform(failureText(kAddingFailed, entry, written.reason), title, &w);
        return false;
    }
    w.contactWritten(fileName);
    w.selectEntry(entry);
    w.backToList();
    return true;
}

bool EditingCommands::Save()
{
    Address_Contact_Manager &w = *m_window;
    const ContactRecord record = w.boxesRecord();
    if (record[ContactField::Name] != m_loaded[ContactField::Name] ||
        record[ContactField::Surname] != m_loaded[ContactField::Surname])
        return saveRenamed();
    // Back into the file Edit opened, never one named from the name boxes: a stored name may read
    // back other than the file is named (blanks, quotes, a file renamed by hand), and that name
    // can belong to another contact.
    switch (writeEdits(m_editedFile, record, m_editedFile, tr(" Save Contact"))) {
    case Outcome::Written:
        break;
    case Outcome::Kept: // the edits stay in the boxes, so the user can try again
        return false;
    case Outcome::Dropped:
        return true;
    }
    w.contactWritten(m_editedFile);
    w.backToList();
    return true;
}

bool EditingCommands::saveRenamed()
{
    Address_Contact_Manager &w = *m_window;
    const QString titleFormat = tr(" Rename Contact: %1");
    // The contact's own file under another letter case is no other contact.
    const QString fileName = usableFileName(titleFormat, m_editedFile);
    if (fileName.isEmpty())
        return false;
    const QString entry = typedEntry(w);
    const QString title = titleFormat.arg(entry);
    switch (writeEdits(fileName, w.boxesRecord(), entry, title)) {
    case Outcome::Written:
        break;
    case Outcome::Kept:
        return false;
    case Outcome::Dropped:
        return true;
    }
    m_editedFile = fileName;
    w.reloadList();
    emit w.contactsChangedHere();
    w.selectEntry(fileName);
    w.backToList();
    return true;
}

EditingCommands::Outcome EditingCommands::writeEdits(const QString &to, const ContactRecord &record,
                                                     const QString &entry, const QString &title)
{
    Address_Contact_Manager &w = *m_window;
    const ContactStore &store = w.store();
    QByteArray expected = m_editedDigest;
    ContactRecord edited = record;
    bool makeAgain = std::exchange(m_remakeOnSave, false);
    for (;;) {
        StoreResult result;
        if (makeAgain) {
            // Everything the file held when Edit read it (notes, kept card lines), with the edits.
            ContactFile whole = m_editedWhole;
            std::copy_n(edited.values.cbegin(), kMainFieldCount, whole.record.values.begin());
            result = store.writeWhole(to, whole, QByteArray());
            if (result.status == StoreResult::Status::Changed)
                result.reason = tr("a contact of that name was made meanwhile");
        } else if (to == m_editedFile) {
            result = store.write(to, edited, expected);
        } else {
            result = store.rename(m_editedFile, to, edited, expected);
        }
        if (result.ok())
            return Outcome::Written;
        if (result.status != StoreResult::Status::Changed || makeAgain) {
            inform(failureText(kSavingFailed, entry, result.reason), title, &w);
            return Outcome::Kept;
        }

        // Another program wrote the file since Edit read it: never written over unasked.
        const ContactLookup now = store.lookupWhole(m_editedFile);
        if (now.status == ContactLookup::Status::Refused) {
            const auto problem = ContactMessages::notRead(m_editedFile, now.reason);
            inform(problem.text, problem.title, &w);
            return Outcome::Kept;
        }
        const QString name = ContactFileName::trimBlanks(m_editedFile);
        if (now.found()) {
            // Notes or kept card lines alone changed: Save writes neither, so nothing is lost.
            if (std::equal(now.record.values.cbegin(), now.record.values.cbegin() + kMainFieldCount,
                           m_editedWhole.record.values.cbegin())) {
                expected = now.digest;
                continue;
            }
            w.contactWritten(m_editedFile);
            switch (MsgBox::askToSave(
                tr("%1 was changed by another program since you began to edit it. "
                   "Save the fields you changed into it as it is now, discard your "
                   "changes and show the contact as it is now, or cancel and go on "
                   "editing?")
                    .arg(name),
                tr(" Contact Changed"), &w)) {
            case MsgBox::Answer::Save:
                // The other program's fields stay where the user changed nothing.
                for (std::size_t i = 0; i < kMainFieldCount; ++i)
                    if (record.values[i] == m_loaded.values[i])
                        edited.values[i] = now.record.values[i];
                expected = now.digest;
                continue;
            case MsgBox::Answer::Discard:
                loadForEdit(now);
                return Outcome::Kept;
            default:
                return Outcome::Kept;
            }
        }
        switch (MsgBox::askToSave(
            tr("%1 was removed or renamed by another program since you began to edit "
               "it. Save it again, with everything it held and your changes, discard "
               "your changes, or cancel and go on editing?")
                .arg(name),
            tr(" Contact Removed"), &w)) {
        case MsgBox::Answer::Save:
            makeAgain = true;
            continue;
        case MsgBox::Answer::Discard:
            w.reloadList();
            w.backToList();
            return Outcome::Dropped;
        default:
            return Outcome::Kept;
        }
    }
}

void EditingCommands::Delete()
{
    Address_Contact_Manager &w = *m_window;
    const QString entry = w.entryText();
    if (entry.isEmpty()) {
        inform(tr("Please highlight name to delete! "), highlightTitle(), &w);
        return;
    }
    // "Comfirm" and "address  book" with two blanks: kept as the Windows program shows them.
    //: "address  book" with two blanks is the Windows program's own spelling.
    if (MsgBox::ask(tr("Delete %1 from your address  book? ").arg(entry), Icon::None,
                    //: "Comfirm" is the Windows program's own spelling of "Confirm".
                    tr(" Comfirm Delete: %1").arg(entry), MsgBox::Answer::Yes,
                    &w) != MsgBox::Answer::Yes)
        return;

    // Into the trash, whole, so Undo brings it back. A file that is gone already leaves only its
    // entry to remove; one that stays (it could not be moved) keeps it.
    QString trashId;
    const StoreResult removed = ContactTrash(ContactTrash::defaultFolder(), w.store())
                                    .trash(entry, ContactTrash::Why::Deleted, {}, &trashId);
    if (!removed.ok()) {
        inform(failureText(kDeletingFailed, entry, removed.reason),
               tr(" Comfirm Delete: %1").arg(entry), &w);
        return;
    }
    // No file was deleted: the entry, which names nothing, goes, and the user is told so.
    if (removed.status == StoreResult::Status::AlreadyGone) {
        const auto gone = ContactMessages::notFound(entry);
        inform(gone.text + tr("It is taken off the list. "), gone.title, &w);
    }
    w.contactRemoved(entry);
    w.clearSelection();
    // Still in list mode: the commands and the focus as the list now stands.
    w.setMode(Address_Contact_Manager::Mode::List);
    if (!trashId.isEmpty())
        emit deleted(entry, trashId);
}
