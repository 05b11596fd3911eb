#include "comm/MailHandOver.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cstring>
#include <unistd.h>

extern char **environ;
#endif

namespace {

QString oneLine(QString text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    return text.replace(lineBreak, QStringLiteral(" "));
}

QString crlfLines(QString text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    return text.replace(lineBreak, QStringLiteral("\r\n"));
}

QByteArray encoded(const QString &text, const QByteArray &keep = {})
{
    return text.toUtf8().toPercentEncoding(keep);
}

// On X11 and Wayland desktops Qt passes mailto: addresses to xdg-open and only learns whether
// xdg-open started, not whether anything took the address. Ask the desktop's own registry first;
// where it cannot be asked (no xdg-mime, a sandbox with its own portal), trust the hand-over.
bool desktopHasMailProgram()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb" && !platform.startsWith(u"wayland"))
        return true;
    if (QFile::exists(QStringLiteral("/.flatpak-info")))
        return true;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(500);
        return true;
    }
    // It names the program's desktop file, or says nothing when none is registered.
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    // Elsewhere the platform's hand-over itself fails when no program is registered.
    return true;
#endif
}

} // namespace

QUrl mailtoAddress(const QString &recipient, const QString &subject, const QString &body)
{
    QByteArray address = "mailto:" + encoded(oneLine(recipient), "@");
    QByteArrayList fields;
    if (!subject.isEmpty())
        fields.append("subject=" + encoded(oneLine(subject)));
    if (!body.isEmpty())
        fields.append("body=" + encoded(crlfLines(body)));
    if (!fields.isEmpty())
        address += '?' + fields.join('&');
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

qsizetype mailtoLimit()
{
#ifdef Q_OS_WIN
    // Room on the command line for the mail program's own path and switches.
    return 32767 - 1024;
#else
    // The program's name and the few switches a desktop's opener adds go with it.
    constexpr qsizetype kRoomForTheRest = 4096;
    qsizetype total = ::sysconf(_SC_ARG_MAX);
    if (total <= 0)
        total = 131072;
    for (char **variable = environ; *variable; ++variable)
        total -= qsizetype(std::strlen(*variable) + 1 + sizeof(char *));
    total -= kRoomForTheRest;
#ifdef Q_OS_LINUX
    // MAX_ARG_STRLEN, closing NUL included.
    constexpr qsizetype kMaxArgStrlen = qsizetype{32} * 4096;
    return std::max<qsizetype>(0, std::min(total, kMaxArgStrlen - 1));
#else
    return std::max<qsizetype>(0, total);
#endif
#endif
}

MailHandOver handOverMail(const QUrl &address)
{
    // Starting the opener with a longer one fails just as when no program is there (E2BIG).
    if (address.toEncoded().size() > mailtoLimit())
        return MailHandOver::TooLong;
    if (!desktopHasMailProgram() || !QDesktopServices::openUrl(address))
        return MailHandOver::NoMailProgram;
    return MailHandOver::HandedOver;
}
