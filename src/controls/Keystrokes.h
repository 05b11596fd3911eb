#pragma once

#include <Qt>

// Keystrokes injected into whatever widget holds the focus when the event loop next runs, as if
// typed: the press goes to the focus widget, the release to the focus widget after the press (so
// a Tab's release reaches the control the Tab moved to).
void postKeystroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

inline void postTab()
{
    postKeystroke(Qt::Key_Tab);
}
inline void postShiftTab()
{
    postKeystroke(Qt::Key_Backtab, Qt::ShiftModifier);
}
inline void postHome()
{
    postKeystroke(Qt::Key_Home);
}
inline void postShiftEnd()
{
    postKeystroke(Qt::Key_End, Qt::ShiftModifier);
}
