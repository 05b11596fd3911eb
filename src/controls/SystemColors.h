#pragma once

#include <QColor>

// The system colours the windows name by their role. They are the fixed values of the Windows XP
// default colour scheme, so the program looks the same under every desktop theme.
enum class SysColor {
    WindowFrame,
    Window,
    WindowText,
    ButtonFace,
    ButtonText,
    Menu,
    InfoBackground,
    InactiveCaptionText,
    Highlight,
};

QColor sysColor(SysColor role);
