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

// The longest mailto: address, in bytes of its encoded form, that can be handed over. On Linux
// the address reaches xdg-open as one argument of a new program: the kernel takes at most
// MAX_ARG_STRLEN (131072) bytes per argument, its closing NUL included, and ARG_MAX bytes for
// all arguments and the environment together. Windows passes it on a command line of at most
// 32767 characters.
qsizetype mailtoLimit();

enum class MailHandOver {
    HandedOver,    // a mail program has it (or a handler a test put in with setUrlHandler)
    NoMailProgram, // nothing on the system takes mailto: addresses, or the hand-over failed
    TooLong,       // longer than mailtoLimit(): not tried, as no program could be given it
};

MailHandOver handOverMail(const QUrl &address);
