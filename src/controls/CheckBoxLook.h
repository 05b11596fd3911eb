#pragma once

#include "controls/Fonts.h"

#include <QColor>
#include <QString>

class QCheckBox;

// A two-state check box on a coloured body: its text, font, text colour and ground, and whether
// it starts ticked.
void styleCheckBox(QCheckBox *box, const QString &text, bool ticked, const FontDef &font,
                   const QColor &textColor, const QColor &backColor);
