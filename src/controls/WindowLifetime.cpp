#include "controls/WindowLifetime.h"

#include "controls/BorderlessWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

bool anyWindowOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return qobject_cast<const BorderlessWindow *>(w) && w->isVisible();
    });
}

// Looks at the windows once the event that may have closed the last of them has been handled.
class EndWatcher : public QObject {
public:
    explicit EndWatcher(std::function<void()> onEnd) : m_onEnd(std::move(onEnd))
    {
        m_check.setSingleShot(true);
        m_check.setInterval(0);
        connect(&m_check, &QTimer::timeout, this, [this] {
            if (!anyWindowOpen())
                m_onEnd();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) &&
            qobject_cast<BorderlessWindow *>(watched))
            m_check.start();
        return false;
    }

private:
    std::function<void()> m_onEnd;
    QTimer m_check;
};

EndWatcher *&watcher()
{
    static EndWatcher *instance = nullptr;
    return instance;
}

// The program's windows but one, in the order Qt keeps them.
QList<QPointer<QWidget>> programWindows(const QWidget *except)
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != except && qobject_cast<BorderlessWindow *>(window))
            windows.append(window);
    }
    return windows;
}

// Closes the windows in turn. Each is marked while the outermost call runs, so a window whose own
// close closes the others (the main window) does not close again those closed or being closed.
void closeEach(const QList<QPointer<QWidget>> &windows)
{
    static const char *const kClosing = "dalvorClosing";
    static int depth = 0;
    ++depth;
    for (const QPointer<QWidget> &window : windows) {
        if (!window || window->property(kClosing).toBool())
            continue;
        window->setProperty(kClosing, true);
        window->close();
    }
    if (--depth == 0) {
        for (const QPointer<QWidget> &window : windows) {
            if (window)
                window->setProperty(kClosing, QVariant());
        }
    }
}

} // namespace

void endProgramWhenNoWindowOpen(std::function<void()> onEnd)
{
    QApplication::setQuitOnLastWindowClosed(false);
    if (!onEnd)
        onEnd = [] {
            QCoreApplication::quit();
        };
    delete watcher();
    watcher() = new EndWatcher(std::move(onEnd));
    watcher()->setParent(qApp);
    qApp->installEventFilter(watcher());
}

void closeOtherWindows(QWidget *keep)
{
    closeEach(programWindows(keep));
}

void closeAllWindows(QWidget *last)
{
    QList<QPointer<QWidget>> windows = programWindows(last);
    if (last)
        windows.append(last);
    closeEach(windows);
}
