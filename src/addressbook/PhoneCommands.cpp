/*
 * Connects the main window's Phone and Mobile buttons to PhoneCall::start, passing which number to
 * dial and the main window's entry text.
 */
#include "addressbook/PhoneCommands.h"

#include "addressbook/Address_Contact_Manager.h"
#include "comm/PhoneCall.h"
#include "controls/XPButton.h"

// Parented to the main window, so it and its connections go when that window is destroyed.
PhoneCommands::PhoneCommands(Address_Contact_Manager *window) : QObject(window), m_window(window)
{
    connect(window->XPButton_Phone, &XPButton::Click, this, &PhoneCommands::Phone);
    connect(window->XPButton_Mobile, &XPButton::Click, this, &PhoneCommands::Mobile);
}

void PhoneCommands::Phone()
{
    PhoneCall::start(PhoneCall::Number::Phone, m_window->entryText(), m_window);
}

void PhoneCommands::Mobile()
{
    PhoneCall::start(PhoneCall::Number::Mobile, m_window->entryText(), m_window);
}
