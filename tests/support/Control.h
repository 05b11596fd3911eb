#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// The control of a window by its object name and type, as a test reaches the controls a window
// keeps to itself. A control that is not there stops the test at once, naming what was looked
// for, instead of failing later on a null pointer.
template <class T> T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "FAIL: %s has no %s named %s\n", qPrintable(window.objectName()),
                     T::staticMetaObject.className(), name);
        std::abort();
    }
    return found;
}

template <class T> T *control(const QWidget *window, const char *name)
{
    if (!window) {
        std::fprintf(stderr, "FAIL: no window to look for %s in\n", name);
        std::abort();
    }
    return control<T>(*window, name);
}
