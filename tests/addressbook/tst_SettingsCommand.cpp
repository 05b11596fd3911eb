/*
 * Checks the main window's Settings button. A settings file written before the first press decides
 * which boxes start checked. A second press while the window is open brings back that same window,
 * with the user's unsaved choice, rather than making another. After Cancel the window is
 * destroyed, so the next press builds a new one from the file. The cleanup slot closes every
 * window and runs pending deletes, so no settings window carries over into another test.
 */
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "login/frmSettings.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTest>

namespace {

// Counts only visible frmSettings top-level widgets, so a window that is hidden but not yet
// deleted is not found.
QList<frmSettings *> openSettingsWindows()
{
    QList<frmSettings *> found;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *settings = qobject_cast<frmSettings *>(w); settings && settings->isVisible())
            found.append(settings);
    }
    return found;
}

} // namespace

class tst_SettingsCommand : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void opensOnceAndLoadsOnlyWhenMade();
};

void tst_SettingsCommand::cleanup()
{
    closeAllWindows();
    // Runs pending deleteLater calls now, so windows closed above no longer exist when the next
    // test lists the top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_SettingsCommand::opensOnceAndLoadsOnlyWhenMade()
{
    MainWindowFixture f;
    f.folder.writeSettings("[DataSource]\r\nlogon=2\r\n[CheckedDataSource]\r\nChecked2=1\r\n");

    f.click(control<XPButton>(f.window, "XPButton_Settings"));
    QCOMPARE(openSettingsWindows().size(), 1);
    QPointer<frmSettings> settings = openSettingsWindows().first();
    QVERIFY(!settings->Check1->isChecked());
    QVERIFY(settings->Check2->isChecked());

    // A second press brings the same window to the front with the user's unsaved choice.
    settings->Check3->setChecked(true);
    f.click(control<XPButton>(f.window, "XPButton_Settings"));
    QCOMPARE(openSettingsWindows(), QList<frmSettings *>{settings.data()});
    QVERIFY(settings->Check3->isChecked());

    // Closed without saving, the next press makes it afresh from the file.
    f.click(settings->XPButton_Cancel);
    // QTRY_VERIFY spins the event loop until the window's deferred delete has run, which the
    // QPointer shows by turning null.
    QTRY_VERIFY(settings.isNull());
    f.click(control<XPButton>(f.window, "XPButton_Settings"));
    QCOMPARE(openSettingsWindows().size(), 1);
    QVERIFY(!openSettingsWindows().first()->Check3->isChecked());
}

QTEST_MAIN(tst_SettingsCommand)
#include "tst_SettingsCommand.moc"
