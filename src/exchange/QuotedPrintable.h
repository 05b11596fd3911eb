#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace QuotedPrintable {
// "=XX" becomes the byte XX (either case of hex digit); a soft line break ("=" before a line end)
// goes; an "=" that starts neither stays as it is, so damaged text loses nothing.
QByteArray decode(QByteArrayView encoded);
} // namespace QuotedPrintable
