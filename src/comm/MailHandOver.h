#pragma once

#include <QString>
#include <QUrl>

// Handing a message to the user's own mail program through a mailto: address.

// The mailto: address of a message. Every part is percent-encoded as UTF-8 (only letters, digits,
// "-", ".", "_", "~" and the recipient's "@" stay as they are), so no text can add recipients,
// headers or parameters: "&", "?", "=", "#", "+", "," and ";" are all encoded. The recipient and
// subject are one line each, their line breaks turned into blanks; the body's line breaks are sent
// as CR LF (%0D%0A). An empty subject or body is left out.
QUrl mailtoAddress(const QString &recipient, const QString &subject, const QString &body);

// Hands the address over. False when nothing on the system takes mailto: addresses or the
// hand-over failed; true once a mail program has it (or a handler a test put in with
// QDesktopServices::setUrlHandler).
bool handOverMail(const QUrl &address);
