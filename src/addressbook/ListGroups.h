#pragma once

#include <QObject>
#include <QString>

class Address_Contact_Manager;
class QComboBox;
class XPButton;

// The group choice under the search box: "All contacts" or one group (with its number of
// contacts), which narrows the list together with the search text; the groups come from the
// list's index. The Group... button beside it renames or removes the chosen group in every
// contact that is in it, asking first; a contact another writer changed meanwhile is skipped and
// named afterwards, never overwritten.
class ListGroups : public QObject {
    Q_OBJECT

public:
    ListGroups(Address_Contact_Manager *window, QComboBox *choice, XPButton *change);

    // "Family (12)".
    static QString choiceText(const QString &group, int count);

    // The commands of the Group... button's menu. Rename first makes the choice a box holding the
    // group's name: Enter renames, Escape or leaving it keeps the name.
    void startRename();
    void renameChosen(const QString &to);
    void removeChosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void chosen(int index);
    void showMenu();
    void endRename(bool rename);
    // Rewrites the group in its contacts (to empty: removes it), then tells the list of each
    // contact written and reports those left out.
    void change(const QString &group, const QString &to);
    QString chosenGroup() const;

    Address_Contact_Manager *m_window;
    QComboBox *m_choice;
    XPButton *m_change;
    bool m_renaming = false;
};
