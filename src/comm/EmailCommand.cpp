/*
 * Runs the main window's Email command: checks that an entry is selected, looks the contact up,
 * reads its stored email, and only then opens or reuses the one composer. Each failure shows an
 * information box over parent and stops with no composer opened.
 */
#include "comm/EmailCommand.h"

#include "comm/frmMAPIOutXpress.h"

#include "controls/ContactMessages.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "storage/ContactStore.h"

#include <QCoreApplication>
#include <QLineEdit>

void EmailCommand::run(const QString &entryText, QWidget *parent)
{
    if (entryText.isEmpty()) {
        MsgBox::inform(
            QCoreApplication::translate("EmailCommand", "Please highlight name to email! "),
            MsgBox::Icon::Information,
            QCoreApplication::translate("EmailCommand", " Highlight Name"), parent);
        return;
    }
    // Put in as stored: the user's mail program judges the address.
    const ContactLookup found = ContactStore().lookup(entryText);
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entryText, found.refused(), found.reason);
        MsgBox::inform(problem.text, MsgBox::Icon::Information, problem.title, parent);
        return;
    }
    const QString address = found.record[ContactField::Email];
    if (address.isEmpty()) {
        MsgBox::inform(
            QCoreApplication::translate("EmailCommand", "No email address for this contact! "),
            MsgBox::Icon::Information,
            QCoreApplication::translate("EmailCommand", " No Email Addr."), parent);
        return;
    }
    // m_window is a QPointer, so a composer that was deleted reads as null.
    frmMAPIOutXpress *window = showOnce(m_window, [] { return new frmMAPIOutXpress; });
    // Only the recipient is set, so a message already typed in an open composer stays.
    window->txtSendTo->setText(address);
}

frmMAPIOutXpress *EmailCommand::window() const
{
    return m_window;
}
