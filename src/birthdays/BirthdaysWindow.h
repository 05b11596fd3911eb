#pragma once

#include "birthdays/BirthdayList.h"
#include "controls/BorderlessWindow.h"

#include <QDate>
#include <QFutureWatcher>
#include <QPixmap>

#include <functional>
#include <optional>

class ImageControl;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class ShapeControl;
class XPButton;

// The "Upcoming birthdays" window: the contacts whose birthday comes within the next days, today
// first, with the day, the name, the age they turn and how far away it is. Enter, a double-click
// or View shows the selected contact in the main window; Close and Escape close it. The contacts
// are read off the GUI thread.
class BirthdaysWindow : public BorderlessWindow {
    Q_OBJECT

public:
    explicit BirthdaysWindow(const QString &dataFolder, const QPixmap &logo = {},
                             QWidget *parent = nullptr);
    ~BirthdaysWindow() override;

    // Where the birthdays come from without reading the folder: the main list's index, once it
    // is read. Nothing from it (or no source): the folder is read.
    using Source = std::function<std::optional<QList<ContactBirthday>>()>;
    void setSource(Source source) { m_source = std::move(source); }
    // Lists the birthdays from today on: from the source at once, else read from the folder in
    // the background.
    void reload();
    // Lists these birthdays, as read already.
    void showList(const QList<UpcomingBirthday> &list, int unreadable = 0);
    const QList<UpcomingBirthday> &shownList() const { return m_list; }
    int days() const { return m_days; }

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label_Days = nullptr;
    QTreeWidget *List_Birthdays = nullptr;
    XPButton *XPButton_View = nullptr;
    XPButton *XPButton_Close = nullptr;

signals:
    // The user asked to see this contact (its file name, the main list's entry).
    void contactChosen(const QString &fileName);
    // The list is shown, read afresh or handed over.
    void listed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void viewSelected();
    // Each column but the name's as wide as its widest text.
    void fitColumns(const QList<QTreeWidgetItem *> &items);

    QString m_dataFolder;
    Source m_source;
    int m_days = BirthdayList::kDefaultDays;
    QList<UpcomingBirthday> m_list;
    QFutureWatcher<QPair<QList<UpcomingBirthday>, int>> m_reading;
};
