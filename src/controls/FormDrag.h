#pragma once

class QWidget;

// Moves the window of Theform with the pointer until the mouse button is released, from a press
// on one of its controls. The window manager's own move is asked for first; where it refuses (no
// window manager, the offscreen platform) the window follows the pointer itself. Returns at once.
void FormDrag(QWidget *Theform);
