#include "comm/DesktopCall.h"

#include <QDesktopServices>

namespace DesktopCall {

QUrl telUrl(const QString &number)
{
    QString text = number.trimmed();
    // "+44 (0)20 7946 0000": the 0 in brackets is dialled only from within the country.
    if (text.startsWith(u'+'))
        text.remove(QStringLiteral("(0)"));
    QString dialled;
    bool digits = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            dialled.append(c);
            digits = true;
        } else if ((c == u'+' && dialled.isEmpty()) || c == u'*') {
            dialled.append(c);
        } else if (c == u'#') {
            dialled.append(QStringLiteral("%23"));
        } else if (c == u' ' || c == u'-' || c == u'.' || c == u'(' || c == u')' || c == u'/') {
            continue;
        } else {
            // Letters, a second "+", a line break: not a number to call.
            return {};
        }
    }
    if (!digits)
        return {};
    return QUrl::fromEncoded(QByteArrayLiteral("tel:") + dialled.toLatin1(), QUrl::StrictMode);
}

bool handOver(const QString &number)
{
    const QUrl url = telUrl(number);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace DesktopCall
