#include "controls/FormDrag.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Follows the pointer for one move: every mouse move of the application places the window at its
// starting place plus the pointer's travel; the first release ends the move.
class PointerFollower : public QObject {
public:
    PointerFollower(QWidget *window, QPoint pointerStart)
        : QObject(qApp), m_window(window), m_windowStart(window->pos()),
          m_pointerStart(pointerStart)
    {
        qApp->installEventFilter(this);
    }

    static void start(QWidget *window)
    {
        // One move at a time; a new press replaces a move that never saw its release.
        delete s_current.data();
        s_current = new PointerFollower(window, QCursor::pos());
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pointer = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (m_window)
                m_window->move(m_windowStart + (pointer - m_pointerStart));
        } else if (event->type() == QEvent::MouseButtonRelease || !m_window) {
            deleteLater();
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPoint m_windowStart;
    QPoint m_pointerStart;
    static inline QPointer<PointerFollower> s_current;
};

} // namespace

void FormDrag(QWidget *Theform)
{
    if (!Theform)
        return;
    QWidget *window = Theform->window();
    // The press gave the mouse to the control that was pressed; the move takes it over.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWindow *handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    PointerFollower::start(window);
}
