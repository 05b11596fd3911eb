#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class frmNotes;

// The main window's Notes command: opens the notes window for the selected contact, or brings
// the open one to the front and binds it to that contact. The host keeps one of these for as long
// as it lives and runs it with its list's selected text.
class NotesCommand {
public:
    // saved: told the entry whose note the window wrote, after every successful Save.
    explicit NotesCommand(std::function<void(const QString &)> saved = {});

    // entryText: the selected entry of the main list, empty when none is; parent: the window the
    // "highlight a name" message stands over.
    void run(const QString &entryText, QWidget *parent = nullptr);

    // The open notes window, or null.
    frmNotes *window() const;

private:
    std::function<void(const QString &)> m_saved;
    QPointer<frmNotes> m_window;
};
