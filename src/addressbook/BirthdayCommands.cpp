#include "addressbook/BirthdayCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/EditingCommands.h"
#include "birthdays/BirthdayReader.h"
#include "birthdays/BirthdaysWindow.h"
#include "controls/ContactMessages.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "notify/DesktopNotice.h"
#include "search/ContactListModel.h"
#include "storage/Settings.h"

#include <algorithm>

BirthdayCommands::BirthdayCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window)
{}

BirthdayCommands::~BirthdayCommands()
{
    // The window lists the main window's contacts: it goes with it.
    delete m_birthdays;
}

BirthdaysWindow *BirthdayCommands::openWindow()
{
    return showOnce(m_birthdays, [this] {
        auto *w = new BirthdaysWindow(m_window->store().dataFolder(), addressBookEmblem(64));
        w->setSource([this] { return knownBirthdays(); });
        connect(w, &BirthdaysWindow::contactChosen, this, &BirthdayCommands::showContact);
        return w;
    });
}

BirthdaysWindow *BirthdayCommands::Birthdays()
{
    BirthdaysWindow *w = openWindow();
    w->reload();
    return w;
}

void BirthdayCommands::showAtStart()
{
    if (std::exchange(m_lookedAtStart, true))
        return;
    if (!Settings::showBirthdaysAtStart()) {
        emit startLookDone(false);
        return;
    }
    // The list's index reads every contact at start anyway: the look waits for it rather than
    // read the folder a second time beside it.
    if (!lookFromIndex())
        m_waitForIndex = connect(m_window->listModel(), &ContactListModel::indexReadyChanged, this,
                                 [this](bool ready) {
                                     if (ready && lookFromIndex())
                                         disconnect(m_waitForIndex);
                                 });
}

std::optional<QList<ContactBirthday>> BirthdayCommands::knownBirthdays() const
{
    const ContactListModel *model = m_window->listModel();
    if (!model->indexReady())
        return std::nullopt;
    return BirthdayReader::fromLines(model->birthdayLines());
}

bool BirthdayCommands::lookFromIndex()
{
    const std::optional<QList<ContactBirthday>> known = knownBirthdays();
    if (!known)
        return false;
    const QList<UpcomingBirthday> list =
        BirthdayList::upcoming(*known, QDate::currentDate(), BirthdayList::kDefaultDays);
    const bool soon = std::any_of(list.begin(), list.end(),
                                  [](const UpcomingBirthday &b) { return b.daysAway <= 1; });
    if (soon)
        openWindow()->showList(list);
    notifyToday(list);
    emit startLookDone(soon);
    return true;
}

void BirthdayCommands::notifyToday(const QList<UpcomingBirthday> &list)
{
    QStringList lines;
    for (const UpcomingBirthday &b : list) {
        if (b.daysAway == 0)
            lines.append(b.age > 0 ? b.fileName + QStringLiteral(" ") + b.ageText() : b.fileName);
    }
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    if (lines.isEmpty() || Settings::birthdaysNotifiedOn() == today)
        return;
    const QString summary = lines.size() == 1
                                ? tr("Birthday today: %1").arg(list.first().fileName)
                                : tr("%n birthdays today", nullptr, int(lines.size()));
    // Told once a day: a second start the same day keeps quiet.
    if (DesktopNotice::send(summary, lines.join(u'\n')))
        Settings::writeBirthdaysNotifiedOn(today);
}

void BirthdayCommands::showContact(const QString &fileName)
{
    Address_Contact_Manager &w = *m_window;
    if (w.mode() != Address_Contact_Manager::Mode::List) {
        if (!w.settleUnsavedEdits())
            return;
        w.backToList();
    }
    // A search that hides the contact gives way; a contact written since the list was read is
    // listed by reading it again.
    if (!w.selectEntry(fileName)) {
        w.clearSearch();
        if (!w.selectEntry(fileName)) {
            w.reloadList();
            if (!w.selectEntry(fileName)) {
                // Gone meanwhile: said as for any contact that cannot be shown, and no other
                // contact is shown in its place.
                w.clearSelection();
                const ContactLookup found = w.store().lookup(fileName);
                const auto problem =
                    ContactMessages::unshown(fileName, found.refused(), found.reason);
                MsgBox::inform(problem.text, MsgBox::Icon::Information, problem.title, &w);
                return;
            }
        }
    }
    // A file gone since the list was read: View says so, as for any entry.
    w.findChild<EditingCommands *>()->View();
    w.raise();
    w.activateWindow();
}
