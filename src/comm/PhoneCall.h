#pragma once

#include <QString>

class QWidget;
class frmPhone_Dialer;
class frmPhoneMsg;

// The main window's Phone and Mobile commands, apart from the window: they dial the phone or
// mobile number stored for the selected contact.
namespace PhoneCall {

enum class Number { Phone, Mobile };

// The command for the contact whose file is entryText (the main list's selected entry; empty
// when none is selected). Says in a message box why it stops; otherwise opens the dialer holding
// the number, then the phone notice. parent is the window the boxes belong to.
void start(Number which, const QString &entryText, QWidget *parent = nullptr);

// Hands the number to the desktop's program for calls; says why when it cannot (not a number,
// nothing on the desktop takes calls) and returns false.
bool handToDesktop(const QString &number, QWidget *parent = nullptr);

// Opens the dialer, or brings the open one to the front without a new probe, and puts number in
// its number box; then opens the phone notice, which stays only while it is switched on.
frmPhone_Dialer *openDialer(const QString &number);

// The open dialer and notice, if any.
frmPhone_Dialer *dialer();
frmPhoneMsg *notice();

} // namespace PhoneCall
