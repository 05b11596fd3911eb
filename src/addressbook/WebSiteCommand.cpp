#include "addressbook/WebSiteCommand.h"

#include "controls/MsgBox.h"
#include "storage/ContactStore.h"

#include <QDesktopServices>
#include <QUrl>

void runWebSiteCommand(const QString &entryText, QWidget *parent)
{
    if (entryText.isEmpty()) {
        MsgBox::inform(QStringLiteral("Please highlight name to visit site! "),
                       MsgBox::Icon::Information, QStringLiteral(" Highlight Name"), parent);
        return;
    }
    const QString address = ContactStore().readField(entryText, ContactField::WebSite);
    if (address.isEmpty()) {
        MsgBox::inform(QStringLiteral("No web site address for this contact! "),
                       MsgBox::Icon::Information, QStringLiteral(" No Web Site Addr."), parent);
        return;
    }
    // The fixed scheme keeps a stored text from naming a local file or another kind of address;
    // the browser gets it as one argument, never through a shell.
    QDesktopServices::openUrl(
        QUrl((QStringLiteral("http://") + address).trimmed(), QUrl::TolerantMode));
}
