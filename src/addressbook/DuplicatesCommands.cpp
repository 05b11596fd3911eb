#include "addressbook/DuplicatesCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "controls/WindowLifetime.h"
#include "duplicates/DuplicatesWindow.h"
#include "search/ContactListModel.h"
#include "trash/ContactTrash.h"

#include <QKeySequence>
#include <QShortcut>

DuplicatesCommands::DuplicatesCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window)
{
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), window),
            &QShortcut::activated, this, &DuplicatesCommands::Duplicates);
}

DuplicatesCommands::~DuplicatesCommands()
{
    // The window shows the main window's contacts: it goes with it.
    delete m_duplicates;
}

DuplicatesWindow *DuplicatesCommands::Duplicates()
{
    const bool fresh = !m_duplicates;
    DuplicatesWindow *w = showOnce(m_duplicates, [this] {
        auto *made = new DuplicatesWindow(
            ContactTrash(ContactTrash::defaultFolder(), m_window->store()), addressBookEmblem(64));
        made->setSource([this]() -> std::optional<DuplicatesWindow::Contacts> {
            const ContactListModel *model = m_window->listModel();
            if (!model->indexReady())
                return std::nullopt;
            return model->matchKeys();
        });
        connect(made, &DuplicatesWindow::merged, this,
                [this](const QString &fileName, const QStringList &away) {
                    for (const QString &gone : away)
                        m_window->contactRemoved(gone);
                    m_window->contactWritten(fileName);
                    if (m_window->mode() == Address_Contact_Manager::Mode::List)
                        m_window->selectEntry(fileName);
                });
        return made;
    });
    if (fresh) {
        w->find();
        // Opened before the list's index is read: searched as soon as it is.
        disconnect(m_waitForIndex);
        if (!m_window->listModel()->indexReady())
            m_waitForIndex = connect(m_window->listModel(), &ContactListModel::indexReadyChanged,
                                     this, [this](bool ready) {
                                         if (!ready)
                                             return;
                                         disconnect(m_waitForIndex);
                                         if (m_duplicates)
                                             m_duplicates->find();
                                     });
    }
    return w;
}
