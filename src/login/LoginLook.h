#pragma once

#include "controls/ControlDefs.h"

#include <QColor>
#include <QString>

class QCheckBox;

// What the login, first-login and settings windows share in their look.
namespace LoginLook {

inline const QColor kNavy{0, 0, 128};
inline const QColor kCream{255, 255, 192};
inline const QColor kHover{0, 0, 192};
inline constexpr FontDef kBold{"MS Sans Serif", 9.75, true};
inline constexpr FontDef kHeading{"Comic Sans MS", 14.25, true};
inline constexpr const char *kGateTitle = "Dalvor Contact Manager Login";

// An OK or Cancel button of these windows: bold, hovering in a brighter blue.
XPButtonDef boldButton(const char *name, const TwipsRect &place, const QString &caption,
                       const QColor &foreColor);

// A two-state check box on the cream body: navy bold text on the cream background.
void styleCheckBox(QCheckBox *box, const QString &text, bool ticked);

} // namespace LoginLook
