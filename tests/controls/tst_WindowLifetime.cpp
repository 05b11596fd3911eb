/*
 * Tests the window-lifetime helpers. showOnce keeps at most one live window in a QPointer slot,
 * endProgramWhenNoWindowOpen runs a callback once the last window has closed, and closeAllWindows
 * closes every BorderlessWindow. init installs an end callback that counts into m_ends instead of
 * quitting. cleanup closes whatever is left and runs the event loop once, so closed windows are
 * deleted before the next test begins.
 */
#include "controls/BorderlessWindow.h"
#include "controls/WindowLifetime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTest>

namespace {

BorderlessWindow *newWindow(const char *name)
{
    // Made on the heap with no parent; a close deletes it, which is why the tests watch these
    // windows through QPointer.
    return new BorderlessWindow({.name = name, .width = 3000, .height = 2000});
}

// Counts the close events it gets; a leader closes all the others from its own close, as the
// main window does.
class CountingWindow : public BorderlessWindow {
public:
    CountingWindow(int &closes, bool leader)
        : BorderlessWindow({.name = "frmCounting", .width = 3000, .height = 2000}),
          m_closes(closes), m_leader(leader)
    {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Counts before anything else. A leader then closes the others from inside its own close,
        // so closeAllWindows must cope with windows closed under it and still close each one only
        // once.
        ++m_closes;
        if (m_leader)
            closeOtherWindows(this);
        BorderlessWindow::closeEvent(event);
    }

private:
    // A reference to the test's counter, shared by all the windows of a test; the counter must
    // outlive them.
    int &m_closes;
    bool m_leader;
};

} // namespace

class tst_WindowLifetime : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showOnceMakesOneWindow();
    void programEndsWithTheLastWindow();
    void closeAllWindowsEndsTheProgram();
    void closeAllWindowsClosesEachOnce_data();
    void closeAllWindowsClosesEachOnce();

private:
    int m_ends = 0;
};

void tst_WindowLifetime::init()
{
    m_ends = 0;
    // Ending the program is replaced by a counter, which is reset for each test.
    endProgramWhenNoWindowOpen([this] { ++m_ends; });
}

void tst_WindowLifetime::cleanup()
{
    closeAllWindows();
    // qWait(0) runs the event loop, so deferred deletions happen before the next test.
    QTest::qWait(0);
}

void tst_WindowLifetime::showOnceMakesOneWindow()
{
    QPointer<BorderlessWindow> slot;
    int made = 0;
    const auto create = [&] {
        ++made;
        return newWindow("frmOnce");
    };
    BorderlessWindow *first = showOnce(slot, create);
    QVERIFY(first->isVisible());
    first->showMinimized();
    // While the window is alive, showOnce returns that same window, no longer minimised, without
    // calling create.
    QCOMPARE(showOnce(slot, create), first);
    QCOMPARE(made, 1);
    QVERIFY(!first->isMinimized());

    first->close(); // closing destroys it; the next opening starts afresh
    // The QPointer clears only once the window is deleted, after close has returned, hence the
    // retry.
    QTRY_VERIFY(slot.isNull());
    QVERIFY(showOnce(slot, create) != nullptr);
    QCOMPARE(made, 2);
}

void tst_WindowLifetime::programEndsWithTheLastWindow()
{
    BorderlessWindow *a = newWindow("frmA");
    BorderlessWindow *b = newWindow("frmB");
    a->show();
    b->show();
    b->showMinimized(); // a minimised window is still open
    a->close();
    // Let the end check run: it must find b still open.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(m_ends, 0);
    b->close();
    // Closing the last open window runs the end callback once.
    QTRY_COMPARE(m_ends, 1);
}

void tst_WindowLifetime::closeAllWindowsEndsTheProgram()
{
    QPointer<BorderlessWindow> a = newWindow("frmA");
    QPointer<BorderlessWindow> b = newWindow("frmB");
    a->show();
    b->show();
    closeAllWindows();
    QTRY_COMPARE(m_ends, 1);
    // Both windows must also be deleted, not just closed.
    QTRY_VERIFY(a.isNull() && b.isNull());
}

void tst_WindowLifetime::closeAllWindowsClosesEachOnce_data()
{
    QTest::addColumn<bool>("leaderLast");
    QTest::newRow("the leader among the others") << false;
    QTest::newRow("the leader named last") << true;
}

void tst_WindowLifetime::closeAllWindowsClosesEachOnce()
{
    QFETCH(bool, leaderLast);
    int closes = 0;
    QList<QPointer<BorderlessWindow>> windows;
    for (const bool leader : {false, true, false}) {
        windows.append(new CountingWindow(closes, leader));
        windows.last()->show();
    }
    windows.append(new CountingWindow(closes, false)); // never shown, closed all the same

    // One row passes nullptr and the other passes the leader. In both, each of the four windows,
    // the unshown one included, gets exactly one close event, and the end callback runs once.
    closeAllWindows(leaderLast ? windows[1].data() : nullptr);
    QCOMPARE(closes, 4);
    QTRY_COMPARE(m_ends, 1);
    for (const auto &window : windows)
        QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(tst_WindowLifetime)
#include "tst_WindowLifetime.moc"
