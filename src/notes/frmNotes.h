#pragma once

#include "controls/BorderlessWindow.h"
#include "storage/ContactStore.h"

#include <QString>

class DiskChangeBar;
class ImageControl;
class QFrame;
class QLabel;
class QPlainTextEdit;
class ShapeControl;
class XPButton;

// The note of one contact: shown read-only (view mode), edited after Edit (edit mode) and written
// back to the contact's file by Save. The window keeps the contact it was opened for until the
// next Notes command rebinds it, whatever the main list selects meanwhile. A note is one line in
// the contact file, so the box refuses the Enter key; a stored "¬" stands for a space and shows as
// one.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmNotes : public BorderlessWindow {
    Q_OBJECT

public:
    explicit frmNotes(QWidget *parent = nullptr);

    // What the Notes command does to the window: binds it to the contact whose list text is
    // entryText, as the look-up found it, makes the box read-only and flat (the Edit and Save
    // buttons stay as they are) and shows the stored note, or an empty box under the plain
    // heading when there is none. A note longer than the box edits at ease is shown cut, with a
    // mark, and cannot be edited: Edit is disabled (and Save hidden) until the next bind.
    void bind(const QString &entryText, const ContactLookup &found);

    QString boundContact() const { return m_boundContact; }
    // The file of the contact bound, as the data folder names it.
    QString boundFile() const { return m_boundFile; }
    // Another program wrote or removed the bound contact's file (now: it as it is now). Notes
    // not being edited are shown afresh; edited ones another program changed, or a contact gone,
    // raise the bar: Reload (Discard), Keep Mine, Keep Both.
    void changedOnDisk(const ContactLookup &now);
    // Whether the bound note is shown cut.
    bool noteIsCut() const { return m_cut; }

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ImageControl *Image1 = nullptr;
    QLabel *Label_Notes = nullptr;
    ImageControl *Image4 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image2 = nullptr;
    QPlainTextEdit *Text_Notes = nullptr;
    XPButton *XPButton_Edit = nullptr;
    XPButton *XPButton_Save = nullptr;
    XPButton *XPButton_Close = nullptr;
    QFrame *Frame_OnDisk = nullptr;
    QLabel *Note_OnDisk = nullptr;
    XPButton *XPButton_Reload = nullptr;
    XPButton *XPButton_Keep_Mine = nullptr;
    XPButton *XPButton_Keep_Both = nullptr;

signals:
    // The note reached the contact's file (entryText as bound): the main list's index follows.
    void notesSaved(const QString &entryText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing (Close, Escape, the title strip, the window manager, Exit of the main window) with
    // an edited note asks first; Cancel, or a save that failed, keeps the window open.
    void closeEvent(QCloseEvent *event) override;

private:
    void Text_Notes_Change();
    void refuseEnter();
    void XPButton_Edit_Click();
    void XPButton_Save_Click();
    // Read-only boxes are drawn flat, editable ones sunken.
    void setBoxEditable(bool editable);
    void buildDiskChangeBar();
    void reloadFromDisk();
    void keepMine();
    void keepBoth();

    // Whether the box is being edited and differs from the note as bound or last saved.
    bool hasUnsavedEdits() const;
    // Writes the note while the contact file is as it was read; asks what to do when another
    // program changed or removed it meanwhile. Whether the note was written.
    bool writeNote(const QString &note);
    // After a save: the file as it is now is the one read, as long as it holds this note.
    void rememberWritten(const QString &note);
    void notSaved(const QString &reason);
    // View mode: Edit offered, the box read-only.
    void showSaved();

    QString m_boundContact;
    QString m_savedText;
    // The contact file and what it held when bound (or last saved): its digest tells whether
    // another program wrote it since.
    QString m_boundFile;
    ContactFile m_bound;
    QByteArray m_digest;
    bool m_cut = false;
    // The contact was removed meanwhile and the user keeps the notes: Save makes it again.
    bool m_remakeOnSave = false;
    DiskChangeBar *m_onDisk = nullptr;
};
