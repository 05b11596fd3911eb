/*
 * Opens the import and export window, and feeds it the vCard and CSV files dropped on the main
 * window. showOnce is given the guarded pointer and a factory that builds the window. Its
 * contactsChanged signal reloads the main window's list and reports the change there. The event
 * filter on the main window accepts a drag only in list mode, and only when its URLs name such
 * files; at the drop, it hands them to the window.
 */
#include "addressbook/ImportExportCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "controls/WindowLifetime.h"
#include "exchange/ImportExport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

ImportExportCommands::ImportExportCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

ImportExportCommands::~ImportExportCommands()
{
    // The pointer is empty when the window is gone, and delete on a null pointer does nothing.
    delete m_importExport;
}

ImportExport *ImportExportCommands::ImportExportWindow()
{
    return showOnce(m_importExport, [this] {
        auto *w = new ImportExport(
            m_window->store(), [this] { return m_window->entryText(); }, addressBookEmblem(64));
        connect(w, &ImportExport::contactsChanged, m_window, &Address_Contact_Manager::reloadList);
        connect(w, &ImportExport::contactsChanged, m_window,
                &Address_Contact_Manager::contactsChangedHere);
        return w;
    });
}

QStringList ImportExportCommands::importableFiles(const QList<QUrl> &urls)
{
    QStringList files;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        // Case is ignored, so "Work.VCF" passes. A non-local URL gives an empty path, which
        // matches none of the endings.
        if (path.endsWith(u".vcf", Qt::CaseInsensitive) ||
            path.endsWith(u".vcard", Qt::CaseInsensitive) ||
            path.endsWith(u".csv", Qt::CaseInsensitive))
            files.append(path);
    }
    return files;
}

bool ImportExportCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window ||
        (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop))
        return QObject::eventFilter(watched, event);
    // Both filtered events can be cast this way, since QDragEnterEvent derives from QDropEvent.
    auto *drop = static_cast<QDropEvent *>(event);
    // Only the list mode takes files: the list is what shows the contacts they bring.
    const QStringList files =
        m_window->mode() == Address_Contact_Manager::Mode::List && drop->mimeData()->hasUrls()
            ? importableFiles(drop->mimeData()->urls())
            : QStringList();
    if (files.isEmpty()) {
        // Ignoring the drag enter refuses the drag, so no drop follows. Returning true still keeps
        // the event from the window.
        event->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // Only the drop imports. The accepted drag enter just lets the drop come.
    if (event->type() == QEvent::Drop)
        ImportExportWindow()->importFiles(files);
    return true;
}
