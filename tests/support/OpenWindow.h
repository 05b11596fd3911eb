#pragma once

#include <QApplication>
#include <QWidget>

// The program's visible window of that class, or null: what the user would see open.
template <class Window> Window *openWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}
