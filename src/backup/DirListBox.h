#pragma once

#include <QTreeWidget>

// The folder list: the folder tree from the root down to the current folder, opened along the way.
// The user opens folders to see their subfolders and clicks one to make it the current folder.
// Hidden folders are left out unless the current path runs through them.
class DirListBox : public QTreeWidget {
    Q_OBJECT

public:
    explicit DirListBox(QWidget *parent = nullptr);

    // The current folder.
    QString path() const { return m_path; }
    // Shows the tree down to that folder and makes it current; false when it is not a folder that
    // can be listed, and everything stays as it was.
    bool setPath(const QString &path);

signals:
    // The current folder changed, by the user or by setPath.
    void Change();

private:
    QTreeWidgetItem *newItem(const QString &text, const QString &path);
    void fill(QTreeWidgetItem *item);
    QTreeWidgetItem *child(QTreeWidgetItem *item, const QString &name);
    void takeCurrent(QTreeWidgetItem *item);

    QString m_path;
};
