#pragma once

#include <QComboBox>

// The drive list: a drop-down of the places a backup can go to or come from, the user's home
// folder first, then every mounted volume. A drive is named by its root folder.
class DriveListBox : public QComboBox {
    Q_OBJECT

public:
    explicit DriveListBox(QWidget *parent = nullptr);

    // The root folder of the selected drive.
    QString drive() const;
    // Selects the drive with that root folder and reports the change; false when no such drive is
    // listed (not mounted, or no disk in it), and the selection stays.
    bool setDrive(const QString &rootPath);

    // Lists the drives again, keeping the selection where it is still listed.
    void refresh();

signals:
    // The user chose a drive, or setDrive selected one.
    void Change();

protected:
    // A stick put in after the window opened shows up when the list drops down.
    void showPopup() override;
};
