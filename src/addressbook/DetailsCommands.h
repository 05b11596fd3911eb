#pragma once

#include "details/DetailsCommand.h"

#include <QObject>
#include <QStringList>

class Address_Contact_Manager;
class PhotoBox;
class XPButton;

// The main window's side of the Details window: the Details button and Ctrl+D in view, edit and
// new mode, the contact's photo in view mode, and the details of a new contact until Add writes
// them with it.
// In view and edit mode the window edits the contact's file itself (only its kept card lines
// change, so an open Edit saves its fields over them without asking, as with Notes); in new mode
// there is no file yet, so its Save keeps the details here and Add writes the contact whole.
class DetailsCommands : public QObject {
    Q_OBJECT

public:
    DetailsCommands(Address_Contact_Manager *window, XPButton *button,
                    std::function<QStringList()> groups = {});

    void Details();
    // The details a new contact was given, for Add to write with it; edits still open in the
    // Details window are part of the contact being added and are taken too.
    QStringList pendingLines();
    DetailsCommand &command() { return m_command; }
    PhotoBox *photo() const { return m_photo; }

private:
    void modeChanged();
    void showPhoto();
    void keepNew(const ContactRecord &opened, const Details::Applied &applied);

    Address_Contact_Manager *m_window;
    DetailsCommand m_command;
    PhotoBox *m_photo = nullptr;
    QStringList m_pending;
};
