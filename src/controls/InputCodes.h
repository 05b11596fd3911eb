#pragma once

#include <Qt>

// The Windows numbers that the controls' events hand to their hosts: mouse buttons (left 1,
// right 2, middle 4), shift state (Shift 1, Ctrl 2, Alt 4) and virtual key codes.
qint16 mouseButtonCode(Qt::MouseButtons buttons);
qint16 shiftCode(Qt::KeyboardModifiers modifiers);
qint16 keyCode(int qtKey); // 0 for keys without a code of their own
