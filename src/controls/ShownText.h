#pragma once

#include <QString>

// A text too long for a window to show and edit in one box is shown cut: its beginning, then a
// mark that says so and how long the whole text is. A window that shows a cut text keeps it from
// being edited, so the text stored is never replaced by the part shown.
namespace ShownText {

// Whether a text of that many characters is shown cut.
inline bool isCut(const QString &text, qsizetype limit)
{
    return text.size() > limit;
}

// The text whole when it fits in limit characters; else as much of its beginning as leaves room
// for the mark (never half of a character outside the basic plane), and the mark.
QString cut(const QString &text, qsizetype limit);

// The mark at the end of a text of that many characters shown cut.
QString mark(qsizetype wholeLength);

} // namespace ShownText
