#include "addressbook/WebSiteAndAboutCommands.h"

#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/frmAbout.h"

#include "controls/ImageControl.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"

#include <QDesktopServices>
#include <QUrl>

WebSiteAndAboutCommands::WebSiteAndAboutCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window)
{
    connect(window->XPButton_Web_Site, &XPButton::Click, this, &WebSiteAndAboutCommands::WebSite);
    connect(window->Image8, &ImageControl::Click, this, &WebSiteAndAboutCommands::About);
}

void WebSiteAndAboutCommands::WebSite()
{
    const QString entry = m_window->entryText();
    if (entry.isEmpty()) {
        MsgBox::inform(QStringLiteral("Please highlight name to visit site! "),
                       MsgBox::Icon::Information, QStringLiteral(" Highlight Name"), m_window);
        return;
    }
    // Stored without a scheme, as typed beside the form's "http://" label.
    const QString address = m_window->store().readField(entry, ContactField::WebSite);
    if (address.isEmpty()) {
        MsgBox::inform(QStringLiteral("No web site address for this contact! "),
                       MsgBox::Icon::Information, QStringLiteral(" No Web Site Addr."), m_window);
        return;
    }
    // The fixed scheme keeps a stored text from naming a local file or a program to run; the
    // browser gets the address as one argument, never through a shell. Whether it opened is not
    // reported.
    QDesktopServices::openUrl(
        QUrl((QStringLiteral("http://") + address).trimmed(), QUrl::TolerantMode));
}

void WebSiteAndAboutCommands::About()
{
    showOnce(m_about, [] { return new frmAbout; });
}
