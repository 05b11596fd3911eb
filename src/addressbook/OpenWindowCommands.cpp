#include "addressbook/OpenWindowCommands.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/WebAddress.h"
#include "addressbook/frmAbout.h"
#include "backup/BackupRestore.h"
#include "comm/PhoneCall.h"
#include "controls/ContactMessages.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "login/frmSettings.h"

#include <QCheckBox>
#include <QDesktopServices>

OpenWindowCommands::OpenWindowCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window), m_notes([main = QPointer(window)](const QString &entry) {
          // The notes window may outlive the main window by a moment at the program's end.
          if (main)
              main->contactWritten(entry);
      })
{
    // The order chosen beside the search box shows at once in an open settings window.
    connect(window, &Address_Contact_Manager::listOrderChosen, this, [this](ContactOrder order) {
        if (m_settings)
            m_settings->Check_Surname->setChecked(order == ContactOrder::Surname);
    });
}

void OpenWindowCommands::Notes()
{
    m_notes.run(m_window->entryText(), m_window);
}

void OpenWindowCommands::Email()
{
    m_email.run(m_window->entryText(), m_window);
}

void OpenWindowCommands::Phone()
{
    PhoneCall::start(PhoneCall::Number::Phone, m_window->entryText(), m_window);
}

void OpenWindowCommands::Mobile()
{
    PhoneCall::start(PhoneCall::Number::Mobile, m_window->entryText(), m_window);
}

void OpenWindowCommands::WebSite()
{
    const QString entry = m_window->entryText();
    if (entry.isEmpty()) {
        MsgBox::inform(tr("Please highlight name to visit site! "), MsgBox::Icon::Information,
                       tr(" Highlight Name"), m_window);
        return;
    }
    const ContactLookup found = m_window->store().lookup(entry);
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entry, found.refused(), found.reason);
        MsgBox::inform(problem.text, MsgBox::Icon::Information, problem.title, m_window);
        return;
    }
    const QString address = found.record[ContactField::WebSite];
    if (address.isEmpty()) {
        MsgBox::inform(tr("No web site address for this contact! "), MsgBox::Icon::Information,
                       tr(" No Web Site Addr."), m_window);
        return;
    }
    // Typed without a scheme beside the form's "http://" label, or stored with its own (from a
    // card, say). Only a web address is opened: a stored text never names a local file or a
    // program to run; the browser gets the address as one argument, never through a shell.
    // Whether it opened is not reported.
    const QString scheme = WebAddress::schemeOf(address);
    if (!scheme.isEmpty() && !WebAddress::isWebScheme(scheme)) {
        MsgBox::inform(tr("The web site address %1 is not opened: only http:// and "
                          "https:// addresses are. ")
                           .arg(address.trimmed()),
                       MsgBox::Icon::Information, tr(" Web Site Not Opened"), m_window);
        return;
    }
    QDesktopServices::openUrl(WebAddress::toOpen(address));
}

void OpenWindowCommands::About()
{
    showOnce(m_about, [] { return new frmAbout; });
}

frmSettings *OpenWindowCommands::Settings()
{
    return showOnce(m_settings, [this] {
        auto *window = new frmSettings;
        connect(window, &frmSettings::saved, m_window, &Address_Contact_Manager::readListOrder);
        return window;
    });
}

BackupRestore *OpenWindowCommands::BackRest()
{
    return showOnce(m_backupRestore, [this] {
        auto *window = new BackupRestore(addressBookEmblem(64));
        // A restore changes the data folder under the list.
        connect(window, &BackupRestore::restored, m_window, &Address_Contact_Manager::reloadList);
        connect(window, &BackupRestore::restored, m_window,
                &Address_Contact_Manager::contactsChangedHere);
        return window;
    });
}
