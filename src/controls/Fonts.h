#pragma once

#include <QFont>

// A font as a window definition names it: "MS Sans Serif" 9.75 pt bold.
struct FontDef {
    const char *family = "MS Sans Serif";
    qreal pointSize = 8.25;
    bool bold = false;
    bool italic = false;

    QFont toFont() const;
};

// Maps the Windows fonts the windows name to the nearest installed fonts (Liberation, Comic Neue,
// DejaVu as the last resort). Called once at start-up, before any window is built.
void installFontSubstitutions();
