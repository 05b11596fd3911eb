/*
 * Runs the email command on the selected entry's text, with the main window as parent, when the
 * Email button is clicked.
 */
#include "addressbook/EmailCommands.h"

#include "addressbook/Address_Contact_Manager.h"

#include "controls/XPButton.h"

EmailCommands::EmailCommands(Address_Contact_Manager *window) : QObject(window), m_window(window)
{
    connect(window->XPButton_Email, &XPButton::Click, this, &EmailCommands::Email);
}

void EmailCommands::Email()
{
    m_email.run(m_window->entryText(), m_window);
}
