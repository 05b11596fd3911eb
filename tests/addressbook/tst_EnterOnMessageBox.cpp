#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

// Enter on a button whose command shows a message box: the box takes the next press of Enter
// (it closes on the press), and the release then reaches the button again. That release must not
// run the command once more, or each press of Enter closes one box and opens the next, forever.
class tst_EnterOnMessageBox : public QObject {
    Q_OBJECT

private slots:
    void releaseAfterTheBoxRunsNothing_data();
    void releaseAfterTheBoxRunsNothing();
};

void tst_EnterOnMessageBox::releaseAfterTheBoxRunsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("Notes with nothing selected") << "XPButton_Notes"
                                                 << "Please highlight name to view notes! ";
    QTest::newRow("Save that fails") << "XPButton_Save"
                                     << "Saving Ann Lee failed: ";
}

void tst_EnterOnMessageBox::releaseAfterTheBoxRunsNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, boxText);
    MainWindowFixture f({"Ann Lee"});
    Address_Contact_Manager &w = *f.window;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (command == "XPButton_Save") {
        f.select("Ann Lee");
        f.click(control<XPButton>(w, "XPButton_Edit"));
        QTest::keyClicks(control<QLineEdit>(w, "Text_Town"), "Leeds");
        // Read-only: the store refuses the write, whoever runs the test.
        QVERIFY(QFile::setPermissions(f.folder.contactPath("Ann Lee"), QFile::ReadOwner));
    }
    auto *button = w.findChild<XPButton *>(command);
    button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), button);

    // Enter on the button: the command runs and shows its box, which the recorder answers.
    QTest::keyPress(button, Qt::Key_Return);
    QTest::keyRelease(button, Qt::Key_Return);
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY2(f.boxes.last().text.startsWith(boxText), qPrintable(f.boxes.last().text));

    // The next press closed the box; its release comes to the button, which has the focus again.
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyRelease(button, Qt::Key_Return);
    QCOMPARE(f.boxes.count(), 1);

    // A press and release of its own still runs the command.
    QTest::keyPress(button, Qt::Key_Return);
    QTest::keyRelease(button, Qt::Key_Return);
    QCOMPARE(f.boxes.count(), 2);
}

QTEST_MAIN(tst_EnterOnMessageBox)
#include "tst_EnterOnMessageBox.moc"
