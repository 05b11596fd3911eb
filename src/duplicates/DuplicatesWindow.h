#pragma once

#include "controls/BorderlessWindow.h"
#include "duplicates/DuplicateFinder.h"
#include "duplicates/MergeWindow.h"
#include "trash/ContactTrash.h"

#include <QFutureWatcher>
#include <QPixmap>
#include <QPointer>

#include <atomic>
#include <memory>

class ImageControl;
class QLabel;
class QTreeWidget;
class ShapeControl;
class XPButton;

// The Duplicates window: the groups of contacts that are likely one person, each with why it was
// found, searched for on a thread of its own while the window stays responsive ("Searching...").
// Merge... (or Enter, or a double-click) opens the Merge window for the selected group; Find
// Again searches afresh; Close and Escape close it.
class DuplicatesWindow : public BorderlessWindow {
    Q_OBJECT

public:
    explicit DuplicatesWindow(ContactTrash trash, const QPixmap &logo = {},
                              QWidget *parent = nullptr);
    ~DuplicatesWindow() override;

    using Contacts = QList<std::pair<QString, QByteArray>>;
    // Where the contacts' MatchKeys come from: the main list's index. Nothing (the index is not
    // read yet): the window says it is searching, and the caller calls find() once it can.
    using Source = std::function<std::optional<Contacts>()>;
    void setSource(Source source) { m_source = std::move(source); }
    // Searches afresh, from the source, in the background.
    void find();
    // Searches these contacts in the background.
    void findAmong(Contacts contacts);
    bool searching() const { return m_searching; }

    const QList<DuplicateGroup> &groups() const { return m_groups; }
    // Selects the group holding that file; false when none is listed.
    bool selectGroupOf(const QString &fileName);
    MergeWindow *Merge();
    MergeWindow *mergeWindow() const { return m_mergeWindow; }

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label_Count = nullptr;
    QTreeWidget *List_Groups = nullptr;
    XPButton *XPButton_Merge = nullptr;
    XPButton *XPButton_Find = nullptr;
    XPButton *XPButton_Close = nullptr;

signals:
    // A search ended and its groups are listed.
    void found();
    // Contacts were merged: the one written, and the files that went to the trash.
    void merged(const QString &fileName, const QStringList &mergedAway);
    // Right after merged: what the merge did, for taking it back.
    void mergeDone(const ContactMerge::Outcome &outcome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showGroups();
    void stopSearch();
    void enableCommands();
    void takeMerge(const QString &fileName, const QStringList &mergedAway);

    ContactTrash m_trash;
    QPixmap m_logo;
    Source m_source;
    QList<DuplicateGroup> m_groups;
    QFutureWatcher<QList<DuplicateGroup>> m_watcher;
    std::shared_ptr<std::atomic_bool> m_cancel;
    QPointer<MergeWindow> m_mergeWindow;
    bool m_searching = false; // till its groups are shown
};
