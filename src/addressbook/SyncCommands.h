#pragma once

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class AutoSync;
class QDateTime;
class QLabel;
class SyncSetup;
class SyncWindow;
class XPButton;

// The main window's Sync button: the sync window, or the setup first while no account is set up.
// Also the syncs that run by themselves (AutoSync): at start, on the clock and after a change
// made here, never over a contact open for editing; their status beside the Sync button, and a
// desktop notice when syncing stops working and when it works again. The list follows every
// sync.
class SyncCommands : public QObject {
    Q_OBJECT

public:
    explicit SyncCommands(Address_Contact_Manager *window);
    // The two windows work on the main window's data folder: they go with it.
    ~SyncCommands() override;

    // What the Sync button opens.
    QWidget *Sync();
    SyncWindow *SyncWindowOpen();
    SyncSetup *SyncSetupOpen();

    AutoSync *autoSync() const { return m_auto; }

    // When, as the status beside the Sync button says it, in the user's locale: the time today,
    // the day and time before.
    static QString whenShown(const QDateTime &when);
    // Whether the contact file is open for editing: in Edit, in the Notes window being edited, or
    // in the Details window.
    bool openForEditing(const QString &fileName) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStatus();
    void showStatus();

    Address_Contact_Manager *m_window;
    AutoSync *m_auto = nullptr;
    XPButton *m_button = nullptr;
    QWidget *m_status = nullptr; // the mark and the text, beside the Sync button
    QLabel *m_mark = nullptr;
    QLabel *m_text = nullptr;
    QPointer<SyncWindow> m_syncWindow;
    QPointer<SyncSetup> m_setup;
};
