#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Address_Contact_Manager;
class EditingCommands;
class LiveList;
class QFrame;
class QLabel;
class XPButton;

// The main window following its data folder (LiveList): another program's additions, changes
// and removals reach the list as they happen. A contact shown in view mode is shown afresh (or
// the window goes back to the list when it is gone); one open in Edit is flagged at once by a bar
// over the foot of its boxes, which neither takes the focus nor stops the typing, and which screen
// readers hear: Reload (Discard when the contact is gone), Keep Mine and Keep Both. Save's own
// question about another program's change stays as it was for whoever saves without answering.
// An open Notes or Details window whose contact changed or went is told as well, and does the
// same.
class DiskChangeCommands : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QFrame *bar = nullptr;
        QLabel *text = nullptr;
        XPButton *reload = nullptr;
        XPButton *keepMine = nullptr;
        XPButton *keepBoth = nullptr;
    };

    DiskChangeCommands(Address_Contact_Manager *window, EditingCommands *editing,
                       Controls controls);

    // From now on the list follows the folder (once its index is being read).
    void start();
    LiveList *liveList() const { return m_live; }

private:
    void contactsChanged(const QStringList &written, const QStringList &removed);
    void tellOpenWindows(const QStringList &written, const QStringList &removed) const;
    void modeChanged();
    void flag(bool gone);
    void hideBar();
    void reload();
    void keepMine();
    void keepBoth();

    Address_Contact_Manager *m_window;
    EditingCommands *m_editing;
    Controls m_controls;
    LiveList *m_live = nullptr;
    QString m_viewed; // the contact shown in view mode
    bool m_gone = false;
};
