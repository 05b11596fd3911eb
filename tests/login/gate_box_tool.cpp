// Shows the first-login window as the program's first window, presses OK with no password and
// prints where the message box that answers stands, with the screen's size:
//     box <x> <y> <width> <height> screen <width> <height>
// Run on a real X display with a window manager (tst_GateOnScreen starts both).
#include "controls/XPButton.h"
#include "login/frmFirstLogin.h"
#include "support/TempAppFolder.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TempAppFolder folder;
    auto *gate = new frmFirstLogin({});
    gate->show();
    if (!QTest::qWaitForWindowActive(gate))
        return 2;
    QString result;
    // Runs while the box is up, in the box's own event loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QRect at = box->frameGeometry();
        const QSize screen = gate->screen()->geometry().size();
        result = QStringLiteral("box %1 %2 %3 %4 screen %5 %6")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height())
                     .arg(screen.width())
                     .arg(screen.height());
        poll.stop();
        box->accept();
    });
    poll.start(20);
    gate->XPButton_Ok->press();
    QTextStream(stdout) << result << Qt::endl;
    // Ends without the window's closing, which would store the (empty) login.
    std::_Exit(result.isEmpty() ? 3 : 0);
}
