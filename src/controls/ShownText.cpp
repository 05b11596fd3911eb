/*
 * Builds the shortened form of a long text: its kept beginning, then a translated mark giving the
 * whole length in the locale's digits.
 */
#include "controls/ShownText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace ShownText {

QString mark(qsizetype wholeLength)
{
    return QCoreApplication::translate("ShownText", " \u2026 [shown cut: %1 characters in all]")
        .arg(QLocale().toString(qint64(wholeLength)));
}

QString cut(const QString &text, qsizetype limit)
{
    if (!isCut(text, limit))
        return text;
    const QString end = mark(text.size());
    // The mark counts toward the limit; a limit shorter than the mark keeps nothing, leaving only
    // the mark.
    qsizetype kept = std::max<qsizetype>(0, limit - end.size());
    // Cutting after a high surrogate would split it from its pair, so one unit fewer is kept.
    if (kept > 0 && text[kept - 1].isHighSurrogate())
        --kept;
    return text.first(kept) + end;
}

} // namespace ShownText
