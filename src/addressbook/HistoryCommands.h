#pragma once

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class HistoryWindow;
class XPButton;

// The main window's side of the history: the History button (in the list, below New) and Ctrl+H
// open the History window of the selected contact; a version restored there is shown in the list
// as any other write is.
class HistoryCommands : public QObject {
    Q_OBJECT

public:
    HistoryCommands(Address_Contact_Manager *window, XPButton *button);

    // The window of the selected contact; none (after saying so) when none is selected.
    HistoryWindow *History();

private:
    Address_Contact_Manager *m_window;
    QPointer<HistoryWindow> m_historyWindow;
};
