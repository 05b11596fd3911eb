#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class Address_Contact_Manager;
class EditingCommands;
class QFrame;
class QLabel;
class QShortcut;
class TrashWindow;
class XPButton;

// The main window's side of the trash: after a delete, the note "Deleted <name>." over the foot
// of the list, whose Undo (or Ctrl+Z) brings the contact back, listed and selected; it goes after
// a few seconds (not while the mouse or the focus is on it), at the next delete or when the
// window leaves the list. Other commands that can be taken back the same way (a merge) show the
// note too. The Trash button and Ctrl+T open the Trash window, whose restored contacts the list
// shows the same way.
class TrashCommands : public QObject {
    Q_OBJECT

public:
    struct Controls {
        XPButton *trash;
        QFrame *note;
        QLabel *noteText;
        XPButton *undo;
    };
    TrashCommands(Address_Contact_Manager *window, EditingCommands *editing,
                  const Controls &controls);
    ~TrashCommands() override;

    // How long the note stays, unless the mouse or the focus is on it.
    static constexpr int kNoteMilliseconds = 10000;

    // Shows the note with this text; its Undo (or Ctrl+Z) calls undo, in list mode.
    void offerUndo(const QString &text, const QString &hint, std::function<void()> undo);
    // Takes back what the note names: brings back a deleted contact (asking when its name was
    // taken meanwhile), or calls the undo offered.
    void Undo();
    TrashWindow *Trash();
    // The trash entry Undo would bring back; empty when the note is gone.
    const QString &undoId() const { return m_undoId; }
    // Lists the restored contact and selects it, a search that hides it giving way.
    void showRestored(const QString &fileName);

private:
    void showNote(const QString &entry, const QString &trashId);
    void hideNote();

    Address_Contact_Manager *m_window;
    Controls m_controls;
    QShortcut *m_undoKey = nullptr;
    QTimer m_noteTimer;
    QString m_undoId;
    std::function<void()> m_undo; // what the note's Undo does
    QPointer<TrashWindow> m_trashWindow;
};
