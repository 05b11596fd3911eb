/*
 * Maps each colour role to one fixed RGB value, with several roles sharing black or white.
 */
#include "controls/SystemColors.h"

QColor sysColor(SysColor role)
{
    switch (role) {
    case SysColor::WindowFrame:
    case SysColor::WindowText:
    case SysColor::ButtonText:
        return QColor(0, 0, 0);
    case SysColor::Window:
    case SysColor::Menu:
        return QColor(255, 255, 255);
    case SysColor::ButtonFace:
        return QColor(236, 233, 216);
    case SysColor::InfoBackground:
        return QColor(255, 255, 225);
    case SysColor::InactiveCaptionText:
        return QColor(216, 228, 248);
    case SysColor::Highlight:
        return QColor(49, 106, 197);
    }
    // Reached only by a value outside the listed enumerators, such as one made by a cast; it falls
    // back to black.
    return QColor(0, 0, 0);
}
