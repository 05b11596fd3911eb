#pragma once

#include "birthdays/BirthdayList.h"

#include <QObject>
#include <QPointer>

#include <optional>

class Address_Contact_Manager;
class BirthdaysWindow;

// The main window's Birthdays button and Ctrl+B: the "Upcoming birthdays" window, whose chosen
// contact the main window shows; and the look at start-up that opens it when a birthday is today
// or tomorrow, unless the settings turned that off.
class BirthdayCommands : public QObject {
    Q_OBJECT

public:
    explicit BirthdayCommands(Address_Contact_Manager *window);
    ~BirthdayCommands() override;

    // What the Birthdays button opens: the window, reading the contacts afresh.
    BirthdaysWindow *Birthdays();
    // Once the main window is up: takes the birthdays from the list's index once it is read and
    // opens the window when one is today or tomorrow. Does nothing when the setting says not to,
    // or a second time.
    void showAtStart();
    // Shows the contact in the main window's view mode, the list selecting it; unsaved edits in
    // the main window are asked about first.
    void showContact(const QString &fileName);

signals:
    // The look at start-up is done, whether or not it opened the window.
    void startLookDone(bool opened);

private:
    BirthdaysWindow *openWindow();
    // The birthdays of the list's index; nothing until it is read.
    std::optional<QList<ContactBirthday>> knownBirthdays() const;
    // The look at start-up, from the index: false while it is not read yet.
    bool lookFromIndex();
    // The desktop hears of today's birthdays in the list, once a day.
    void notifyToday(const QList<UpcomingBirthday> &list);

    Address_Contact_Manager *m_window;
    QPointer<BirthdaysWindow> m_birthdays;
    QMetaObject::Connection m_waitForIndex;
    bool m_lookedAtStart = false;
};
