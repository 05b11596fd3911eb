/*
 * Starts a call to the selected contact's phone or mobile number, handing it to the desktop as a
 * tel: link or opening the modem dialer, as Settings::callWith says; Ask leaves the choice to the
 * user. Checks run in order: a selected entry, the contact lookup, a stored number, then the way
 * of calling; each failure shows an information box and stops. The dialer and its notice are kept
 * in function-local static QPointers, so at most one of each is tracked and a deleted window reads
 * as null.
 */
#include "comm/PhoneCall.h"

#include "comm/DesktopCall.h"
#include "comm/frmPhoneMsg.h"
#include "comm/frmPhone_Dialer.h"
#include "controls/ContactMessages.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "storage/ContactStore.h"
#include "storage/Settings.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace {

QPointer<frmPhone_Dialer> &dialerSlot()
{
    static QPointer<frmPhone_Dialer> slot;
    return slot;
}

QPointer<frmPhoneMsg> &noticeSlot()
{
    static QPointer<frmPhoneMsg> slot;
    return slot;
}

struct NumberKind {
    ContactField field;
    QString missingText;
    QString missingTitle;
};

// Any value other than Mobile gives the phone number.
NumberKind kindOf(PhoneCall::Number which)
{
    if (which == PhoneCall::Number::Mobile)
        return {ContactField::MobilePhone,
                QCoreApplication::translate("PhoneCall", "No mobile number for this contact! "),
                QCoreApplication::translate("PhoneCall", " No Mobile Nr.")};
    return {ContactField::Phone,
            QCoreApplication::translate("PhoneCall", "No phone number for this contact! "),
            QCoreApplication::translate("PhoneCall", " No Phone Nr.")};
}

// Only a newly made notice runs Form_Load; if it returns false the unique_ptr deletes it and the
// slot stays empty. With a notice already tracked, fresh stays empty.
void openNotice()
{
    QPointer<frmPhoneMsg> &slot = noticeSlot();
    std::unique_ptr<frmPhoneMsg> fresh;
    if (!slot) {
        fresh = std::make_unique<frmPhoneMsg>();
        // Its load decides: switched off, it closes before it is ever shown.
        if (!fresh->Form_Load())
            return;
    }
    showOnce(slot, [&fresh] { return fresh.release(); });
}

} // namespace

namespace PhoneCall {

void start(Number which, const QString &entryText, QWidget *parent)
{
    if (entryText.isEmpty()) {
        MsgBox::inform(QCoreApplication::translate("PhoneCall", "Please highlight name to Phone! "),
                       MsgBox::Icon::Information,
                       QCoreApplication::translate("PhoneCall", " Highlight Name"), parent);
        return;
    }
    const NumberKind kind = kindOf(which);
    const ContactLookup found = ContactStore().lookup(entryText);
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entryText, found.refused(), found.reason);
        MsgBox::inform(problem.text, MsgBox::Icon::Information, problem.title, parent);
        return;
    }
    const QString number = found.record[kind.field];
    if (number.isEmpty()) {
        MsgBox::inform(kind.missingText, MsgBox::Icon::Information, kind.missingTitle, parent);
        return;
    }
    switch (Settings::callWith()) {
    case Settings::CallWith::Desktop:
        handToDesktop(number, parent);
        return;
    // Desktop is the default button; any answer other than Desktop or Modem, Cancel included, ends
    // without calling.
    case Settings::CallWith::Ask:
        switch (MsgBox::show({.text = QCoreApplication::translate(
                                          "PhoneCall", "Call %1 with the modem, or hand the number "
                                                       "to the desktop's program for calls?")
                                          .arg(number),
                              .title = QCoreApplication::translate("PhoneCall", " Call"),
                              .icon = MsgBox::Icon::Question,
                              .buttons = MsgBox::Buttons::ModemDesktopCancel,
                              .defaultButton = MsgBox::Answer::Desktop},
                             parent)) {
        case MsgBox::Answer::Desktop:
            handToDesktop(number, parent);
            return;
        case MsgBox::Answer::Modem:
            break;
        default:
            return;
        }
        break;
    case Settings::CallWith::Modem:
        break;
    }
    // Reached from the Modem setting or a Modem answer.
    openDialer(number);
}

bool handToDesktop(const QString &number, QWidget *parent)
{
    if (DesktopCall::handOver(number))
        return true;
    // An empty link means the number itself was refused: "ext. 12" stops at the "e" in telUrl.
    // Otherwise nothing took the link.
    MsgBox::inform(DesktopCall::telUrl(number).isEmpty()
                       ? QStringLiteral("\"%1\" is not a number that can be called.").arg(number)
                       : QCoreApplication::translate(
                             "PhoneCall",
                             "The desktop has no program for calls. Install one (GNOME Calls, KDE "
                             "Connect or a softphone), or connect a modem."),
                   MsgBox::Icon::Information,
                   QCoreApplication::translate("PhoneCall", " No Phone Program"), parent);
    return false;
}

frmPhone_Dialer *openDialer(const QString &number)
{
    QPointer<frmPhone_Dialer> &slot = dialerSlot();
    // A dialer closed while its probe unwinds is gone for the user: open a new one.
    if (slot && slot->isClosed())
        slot = nullptr;
    frmPhone_Dialer *dialer = showOnce(slot, [] { return new frmPhone_Dialer; });
    // Set each time, so a reused dialer takes the new number.
    dialer->Text1->setText(number);
    openNotice();
    return dialer;
}

frmPhone_Dialer *dialer()
{
    const QPointer<frmPhone_Dialer> &slot = dialerSlot();
    // Null both for a deleted dialer and for one that is closed but not yet deleted.
    return slot && !slot->isClosed() ? slot.data() : nullptr;
}

frmPhoneMsg *notice()
{
    return noticeSlot().data();
}

} // namespace PhoneCall
