#pragma once

#include "controls/BorderlessWindow.h"
#include "trash/ContactTrash.h"

#include <QPixmap>

class ImageControl;
class QLabel;
class QTreeWidget;
class ShapeControl;
class XPButton;

// The Trash window: the deleted contacts, newest first, with when and why each went. Restore
// (or Enter) puts the selected one back, asking when its name is taken meanwhile; Delete for
// Good (or Delete) and Empty Trash remove for good, after asking; Close and Escape close it.
class TrashWindow : public BorderlessWindow {
    Q_OBJECT

public:
    explicit TrashWindow(ContactTrash trash, const QPixmap &logo = {}, QWidget *parent = nullptr);

    // Lists the trash again.
    void reload();
    // The ids listed, top to bottom.
    QStringList shownIds() const;
    // Selects the entry of that id; false when it is not listed.
    bool selectId(const QString &id);

    void Restore();
    void DeleteForGood();
    void EmptyTrash();

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label_Count = nullptr;
    QTreeWidget *List_Trash = nullptr;
    XPButton *XPButton_Restore = nullptr;
    XPButton *XPButton_Delete = nullptr;
    XPButton *XPButton_Empty = nullptr;
    XPButton *XPButton_Close = nullptr;

signals:
    // A contact came back into the data folder under this file name (over a contact of that
    // name, which went to the trash, when the user chose to replace it).
    void restored(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString selectedId() const;
    void enableCommands();

    ContactTrash m_trash;
};
