#include "controls/Placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint centredOver(QSize size, const QRect &over, const QRect &area)
{
    int x = over.left() + (over.width() - size.width()) / 2;
    int y = over.top() + (over.height() - size.height()) / 2;
    x = std::max(area.left(), std::min(x, area.left() + area.width() - size.width()));
    y = std::max(area.top(), std::min(y, area.top() + area.height() - size.height()));
    return {x, y};
}

QWidget *ownerWindow(QWidget *parent)
{
    const auto shown = [](QWidget *window) {
        return window && window->isVisible() && !window->isMinimized() ? window : nullptr;
    };
    if (parent)
        if (QWidget *window = shown(parent->window()))
            return window;
    if (QWidget *window = shown(QApplication::activeWindow()))
        return window;
    if (QWidget *window = shown(QApplication::activeModalWidget()))
        return window;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip &&
            shown(window))
            return window;
    return nullptr;
}

void centreOver(QWidget *box, const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect over = owner ? owner->frameGeometry() : area;
    // Right after the window manager takes a window in, the frame it puts around it can still be
    // its first 1x1 square: the window's own rectangle is then the truer one.
    if (owner && (over.width() < owner->width() || over.height() < owner->height()))
        over = owner->geometry();
    // move() places the frame's corner; the frame is known here once the platform gives it.
    box->move(centredOver(box->frameGeometry().size(), over, area));
}
