#include "addressbook/WebAddress.h"

namespace WebAddress {

QString schemeOf(const QString &address)
{
    // A scheme is a letter, then letters, digits, "+", "-" or "." (RFC 3986); "www.example.ch:80"
    // names none, for no "//" follows its colon.
    const QString text = address.trimmed();
    const qsizetype end = text.indexOf(QStringLiteral("://"));
    if (end <= 0)
        return {};
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool other = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!letter && (i == 0 || !other))
            return {};
    }
    return text.first(end).toLower();
}

bool isWebScheme(const QString &scheme)
{
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}

QUrl toOpen(const QString &address)
{
    const QString text = address.trimmed();
    return QUrl(schemeOf(text).isEmpty() ? QStringLiteral("http://") + text : text,
                QUrl::TolerantMode);
}

} // namespace WebAddress
