#pragma once

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class frmSettings;

// Settings: opens the settings window, or brings it to the front with its unsaved choices when it
// is open already.
class SettingsCommand : public QObject {
    Q_OBJECT

public:
    explicit SettingsCommand(Address_Contact_Manager *window);

    frmSettings *showSettings();

private:
    QPointer<frmSettings> m_settings;
};
