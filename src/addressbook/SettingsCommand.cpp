/*
 * Connects the Settings button to showSettings, which hands showOnce the QPointer to the settings
 * window and a factory that builds a new one.
 */
#include "addressbook/SettingsCommand.h"

#include "addressbook/Address_Contact_Manager.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmSettings.h"

SettingsCommand::SettingsCommand(Address_Contact_Manager *window) : QObject(window)
{
    connect(window->XPButton_Settings, &XPButton::Click, this, &SettingsCommand::showSettings);
}

frmSettings *SettingsCommand::showSettings()
{
    // A QPointer reads null once its window is destroyed, so showOnce can tell a closed window
    // from an open one.
    return showOnce(m_settings, [] { return new frmSettings; });
}
