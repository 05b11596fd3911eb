#include "comm/EmailCommand.h"

#include "comm/frmMAPIOutXpress.h"

#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "storage/ContactStore.h"

#include <QLineEdit>

void EmailCommand::run(const QString &entryText, QWidget *parent)
{
    if (entryText.isEmpty()) {
        MsgBox::inform(QStringLiteral("Please highlight name to email! "),
                       MsgBox::Icon::Information, QStringLiteral(" Highlight Name"), parent);
        return;
    }
    // Put in as stored: the user's mail program judges the address.
    const ContactLookup found = ContactStore().lookup(entryText);
    if (!found.found()) {
        MsgBox::inform(found.problemText(entryText), MsgBox::Icon::Information,
                       found.problemTitle(), parent);
        return;
    }
    const QString address = found.record[ContactField::Email];
    if (address.isEmpty()) {
        MsgBox::inform(QStringLiteral("No email address for this contact! "),
                       MsgBox::Icon::Information, QStringLiteral(" No Email Addr."), parent);
        return;
    }
    frmMAPIOutXpress *window = showOnce(m_window, [] { return new frmMAPIOutXpress; });
    window->txtSendTo->setText(address);
}

frmMAPIOutXpress *EmailCommand::window() const
{
    return m_window;
}
