/*
 * Makes a press and a release for a key and queues them, so both are delivered later, from the
 * event loop, to whichever widget has the focus at each moment.
 */
#include "controls/Keystrokes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

QString keyText(Qt::Key key)
{
    // Only Tab and Backtab carry text; any other key carries none, so a posted letter types
    // nothing into a text box.
    return key == Qt::Key_Tab || key == Qt::Key_Backtab ? QStringLiteral("\t") : QString();
}

void deliver(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // No focus widget: the keystroke goes nowhere, as typing into no window does.
    if (QWidget *target = QApplication::focusWidget()) {
        QKeyEvent event(type, key, modifiers, keyText(key));
        QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace

void postKeystroke(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Queued: the call returns at once, and the focus widget is read when the lambda runs, not
    // when it is posted.
    QMetaObject::invokeMethod(
        qApp,
        [key, modifiers] {
            deliver(QEvent::KeyPress, key, modifiers);
            deliver(QEvent::KeyRelease, key, modifiers);
        },
        Qt::QueuedConnection);
}
