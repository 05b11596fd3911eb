#pragma once

#include "controls/BorderlessWindow.h"
#include "history/ContactHistory.h"

#include <QPixmap>

class ImageControl;
class QLabel;
class QTreeWidget;
class ShapeControl;
class XPButton;

// The History window of one contact: its earlier versions, newest first, with when and what
// wrote each; what changed between the selected one and the contact as it is now, field by
// field; and the space the history takes. Restore (or Enter) puts the selected version back,
// after asking, held to the file as it was read; Close and Escape close it.
class HistoryWindow : public BorderlessWindow {
    Q_OBJECT

public:
    HistoryWindow(ContactHistory history, QString fileName, const QPixmap &logo = {},
                  QWidget *parent = nullptr);

    // Reads the contact and its versions again.
    void reload();
    // The ids listed, top to bottom.
    QStringList shownIds() const;
    // Selects the version of that id; false when it is not listed.
    bool selectId(const QString &id);
    // The changes shown: field, then, now.
    QList<QStringList> shownChanges() const;

    void Restore();

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label_Contact = nullptr;
    QTreeWidget *List_Versions = nullptr;
    QLabel *Label_Changes = nullptr;
    QTreeWidget *List_Changes = nullptr;
    QLabel *Label_Space = nullptr;
    XPButton *XPButton_Restore = nullptr;
    XPButton *XPButton_Close = nullptr;

signals:
    // The contact's file now holds an earlier version.
    void restored(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString selectedId() const;
    static QString title();
    void showChanges();

    ContactHistory m_history;
    QString m_fileName;
    QByteArray m_currentBytes;
    ContactLookup m_current; // the file as read, its digest holding the restore to it
};
