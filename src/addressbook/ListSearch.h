#pragma once

#include <QObject>

#include <functional>

class Address_Contact_Manager;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;

// The search box over the main list, its count and hint, and the order toggle beside it.
// Ctrl+F, or typing while the list has the focus, goes to the box; as the user types the list
// shows the matches. In the box, Escape empties it, Down moves into the list onto the first match
// and Enter views the selected match, or else the first.
class ListSearch : public QObject {
    Q_OBJECT

public:
    // The window's controls over and of the list.
    struct Controls {
        QListView *list;
        QLineEdit *box;
        QLabel *count;
        QLabel *hint;
        QCheckBox *bySurname;
    };

    // view: the View command, run on the selected entry.
    ListSearch(Address_Contact_Manager *window, const Controls &controls,
               std::function<void()> view);

    // "42 of 5,000": the entries shown of all contacts, grouped as the user's locale groups.
    static QString countText(int shown, int total);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool searchBoxKey(QKeyEvent *key);
    bool listKey(QKeyEvent *key);
    void showCounts();
    void orderToggled(bool bySurname);

    Address_Contact_Manager *m_window;
    Controls m_controls;
    std::function<void()> m_view;
};
