#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// Every window of the program is made when it is first opened and destroyed when it closes; a
// window that is open already is brought to the front instead of being made again.
template <class Window, class Create> Window *showOnce(QPointer<Window> &slot, Create create)
{
    if (!slot)
        slot = create();
    if (slot->isMinimized())
        slot->showNormal();
    else
        slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

// The program ends when, after an event has been handled, none of its windows is open. Qt's own
// rule does not fit: windows kept out of the task bar do not count for it. onEnd is what ending
// means (QCoreApplication::quit unless a test says otherwise).
void endProgramWhenNoWindowOpen(std::function<void()> onEnd = {});

// Closes every window of the program in turn, last (when given) after all others; the program
// then ends. A window that another one's close closed meanwhile is not closed again.
void closeAllWindows(QWidget *last = nullptr);
// The same for every window but keep.
void closeOtherWindows(QWidget *keep);
