#pragma once

#include "controls/BorderlessWindow.h"
#include "duplicates/ContactMerge.h"
#include "trash/ContactTrash.h"

#include <QPixmap>

class ImageControl;
class QButtonGroup;
class QLabel;
class QScrollArea;
class ShapeControl;
class XPButton;

// The Merge window: the contacts of a group side by side, a row for each field with one choice
// per contact, the fuller value chosen beforehand. The name row says which contact is kept
// (its file, its UID and its photo); every further phone, e-mail, address, web address, group
// and other line of all of them is kept, and the notes are joined. Merge writes it and sends the
// others to the trash; Cancel and Escape close the window and change nothing.
class MergeWindow : public BorderlessWindow {
    Q_OBJECT

public:
    MergeWindow(ContactTrash trash, const QStringList &fileNames, const QPixmap &logo = {},
                QWidget *parent = nullptr);

    // The contacts as read when the window opened (or read again after a change elsewhere).
    const QList<ContactMerge::Member> &members() const { return m_members; }
    ContactMerge::Choices choices() const;
    // Chooses the member's value of the row, as a click on its option would.
    void choose(ContactMerge::Row row, int member);
    // The option of the row and member, for tests and screen readers.
    QRadioButton *option(ContactMerge::Row row, int member) const;

    void Merge();

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label_Intro = nullptr;
    QScrollArea *Area_Fields = nullptr;
    QLabel *Label_Kept = nullptr;
    XPButton *XPButton_Merge = nullptr;
    XPButton *XPButton_Cancel = nullptr;

signals:
    // The contacts were merged into fileName; mergedAway went to the trash.
    void merged(const QString &fileName, const QStringList &mergedAway);
    // Right after merged: what the merge did, for taking it back.
    void mergeDone(const ContactMerge::Outcome &outcome);

private:
    // Reads the contacts and lays out their rows; false (and a message) when one cannot be read.
    bool readMembers();
    void buildRows();

    ContactTrash m_trash;
    QStringList m_fileNames;
    QList<ContactMerge::Member> m_members;
    QList<QButtonGroup *> m_rows;
};
