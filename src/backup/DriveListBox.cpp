/*
 * Fills a combo box with the home folder first and then each mounted volume. Each entry shows a
 * native path with a label and carries the root path as its item data. drive() reads that item
 * data back. Change is emitted only for a user's choice or for setDrive.
 */
#include "backup/DriveListBox.h"

#include "backup/Volumes.h"

#include <QDir>

DriveListBox::DriveListBox(QWidget *parent) : QComboBox(parent)
{
    refresh();
    // activated fires only on a user's choice, so the index changes made by refresh never emit
    // Change.
    connect(this, &QComboBox::activated, this, &DriveListBox::Change);
}

QString DriveListBox::drive() const
{
    return currentData().toString();
}

bool DriveListBox::setDrive(const QString &rootPath)
{
    const int index = findData(rootPath);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    emit Change();
    return true;
}

void DriveListBox::refresh()
{
    const QString selected = drive();
    const QSignalBlocker quiet(this);
    clear();
    const QString home = Volumes::homeFolder();
    //: The home folder's entry among the drives: "/home/ann [Home]".
    addItem(tr("%1 [Home]").arg(QDir::toNativeSeparators(home)), home);
    for (const Volumes::Volume &volume : Volumes::mounted()) {
        addItem(
            QStringLiteral("%1 [%2]").arg(QDir::toNativeSeparators(volume.rootPath), volume.label),
            volume.rootPath);
    }
    // findData gives -1 when the earlier drive is gone, and qMax then falls back to the home
    // entry.
    setCurrentIndex(qMax(0, findData(selected)));
}

void DriveListBox::showPopup()
{
    refresh();
    QComboBox::showPopup();
}
