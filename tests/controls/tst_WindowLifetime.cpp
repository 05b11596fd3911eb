#include "controls/BorderlessWindow.h"
#include "controls/WindowLifetime.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

BorderlessWindow *newWindow(const char *name)
{
    return new BorderlessWindow({.name = name, .width = 3000, .height = 2000});
}

} // namespace

class tst_WindowLifetime : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showOnceMakesOneWindow();
    void programEndsWithTheLastWindow();
    void closeAllWindowsEndsTheProgram();

private:
    int m_ends = 0;
};

void tst_WindowLifetime::init()
{
    m_ends = 0;
    endProgramWhenNoWindowOpen([this] { ++m_ends; });
}

void tst_WindowLifetime::cleanup()
{
    closeAllWindows();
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
    QCOMPARE(showOnce(slot, create), first);
    QCOMPARE(made, 1);
    QVERIFY(!first->isMinimized());

    first->close(); // closing destroys it; the next opening starts afresh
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
    QTRY_VERIFY(a.isNull() && b.isNull());
}

QTEST_MAIN(tst_WindowLifetime)
#include "tst_WindowLifetime.moc"
