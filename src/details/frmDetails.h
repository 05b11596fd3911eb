#pragma once

#include "controls/BorderlessWindow.h"
#include "details/ContactDetails.h"
#include "storage/ContactStore.h"

#include <QList>
#include <QString>

#include <functional>

class DateBox;
class DiskChangeBar;
class EntryRow;
class ImageControl;
class PhotoBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class ShapeControl;
class XPButton;

// Everything a contact holds beyond its main fields: the photo, birthday and anniversary,
// nickname, job title, department and role, the further phones, e-mails, addresses and web
// addresses, the groups, and the other kept properties (read-only, with their names). A sibling of
// the Notes window: bound to one contact until the next Details command, Save writes it whole.
class frmDetails : public BorderlessWindow {
    Q_OBJECT

public:
    explicit frmDetails(QWidget *parent = nullptr);

    // A contact that has its file: Save writes the file whole, while it is as it was read.
    void bind(const QString &entryText, const ContactLookup &found);
    // A contact not written yet (the main window's new contact): Save hands the lines (and the
    // record, where an entry filled an empty main field) to keep, which writes them with the
    // contact.
    using Keep = std::function<void(const Details::Applied &)>;
    void bindNew(const ContactRecord &record, const QStringList &lines, Keep keep);
    // Where the group choice gets the groups of every contact from.
    void setGroupSource(std::function<QStringList()> source);

    QString boundContact() const { return m_entry; }
    // The file of the contact bound; empty for a new contact.
    QString boundFile() const { return m_file; }
    // Another program wrote or removed the bound contact's file (now: it as it is now). Details
    // not edited are shown afresh; edited ones another program changed, or a contact gone, raise
    // the bar: Reload (Discard), Keep Mine, Keep Both.
    void changedOnDisk(const ContactLookup &now);
    bool hasUnsavedEdits() const;
    // The details as the controls hold them.
    Details::View editedView() const;
    // Load... with the file chosen: the photo replaces the shown one, unless it is no image or
    // would make the contact file too large (said in a message).
    bool loadPhotoFrom(const QString &path);
    // Save: whether the details were written (or handed over, for a new contact).
    bool save();
    // Closes without asking, dropping unsaved details (those of a new contact that was left).
    void closeDiscarding();

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image4 = nullptr;
    QLabel *Label_Details = nullptr;
    QScrollArea *Scroll_Details = nullptr;
    PhotoBox *Photo = nullptr;
    XPButton *XPButton_Load_Photo = nullptr;
    XPButton *XPButton_Remove_Photo = nullptr;
    QLineEdit *Text_Nickname = nullptr;
    QLineEdit *Text_Title = nullptr;
    QLineEdit *Text_Department = nullptr;
    QLineEdit *Text_Role = nullptr;
    DateBox *Birthday = nullptr;
    DateBox *Anniversary = nullptr;
    QComboBox *Combo_Group = nullptr;
    XPButton *XPButton_Add_Group = nullptr;
    XPButton *XPButton_Save = nullptr;
    XPButton *XPButton_Close = nullptr;
    QFrame *Frame_OnDisk = nullptr;
    QLabel *Note_OnDisk = nullptr;
    XPButton *XPButton_Reload = nullptr;
    XPButton *XPButton_Keep_Mine = nullptr;
    XPButton *XPButton_Keep_Both = nullptr;

signals:
    // The details reached the contact's file (entryText as bound).
    void detailsSaved(const QString &entryText);

protected:
    // Closing with unsaved details asks first; Cancel, or a save that failed, keeps it open.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildContent();
    void buildDiskChangeBar();
    void reloadFromDisk();
    void keepMine();
    void keepBoth();
    QVBoxLayout *addSection(const QString &heading, QVBoxLayout *into);
    void showContact(const ContactRecord &record, const QStringList &lines);
    EntryRow *addEntryRow(const Details::Entry &entry);
    void addEntry(Details::Entry::Kind kind);
    void removeEntryRow(EntryRow *row);
    void showGroups();
    void addGroup();
    void showOthers();
    void chooseFile();
    void notSaved(const QString &reason);
    // The file as it is now, for the size a write would give; empty when there is none.
    QByteArray currentBytes() const;

    QString m_entry;
    QString m_file; // empty for a new contact
    ContactFile m_bound;
    QByteArray m_digest;
    Keep m_keep;
    // The contact was removed meanwhile and the user keeps the details: Save makes it again.
    bool m_remakeOnSave = false;
    DiskChangeBar *m_onDisk = nullptr;
    Details::View m_view;
    QByteArray m_photo;
    QList<EntryRow *> m_rows;
    QStringList m_groups;
    std::function<QStringList()> m_groupSource;

    QWidget *m_content = nullptr;
    QVBoxLayout *m_sections[4] = {};
    QVBoxLayout *m_groupRows = nullptr;
    QVBoxLayout *m_otherRows = nullptr;
};
