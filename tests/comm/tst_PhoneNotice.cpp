/*
 * Qt Test cases for the phone-message notice: its designed layout and texts, whether Form_Load
 * decides to show it from CheckedYN under [CheckedPhoneMsg], and what OK, Cancel and the close
 * picture do to that value. Each settings test writes a settings file into a TempAppFolder, then
 * creates the form and calls Form_Load before showing it or clicking anything. The form is
 * destroyed when it closes, which the tests watch through a QPointer. MessageBoxRecorder captures
 * the box shown when the settings file refuses the write.
 */
#include "comm/frmPhoneMsg.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

// Each slot is a test; a slot ending in _data supplies named rows, and the matching test runs once
// per row with QFETCH reading that row's columns.
class tst_PhoneNotice : public QObject {
    Q_OBJECT

private slots:
    void designState();
    void loadFollowsTheFlag_data();
    void loadFollowsTheFlag();
    void okWritesTheBox_data();
    void okWritesTheBox();
    void cancelAndCloseWriteNothing_data();
    void cancelAndCloseWriteNothing();
    void okReportsARefusedWrite();
};

void tst_PhoneNotice::designState()
{
    frmPhoneMsg notice;
    QCOMPARE(notice.size(), QSize(323, 274));
    QCOMPARE(notice.windowTitle(), QStringLiteral("Dalvor Contact Manager Login"));
    QVERIFY(notice.Check1->isChecked());
    QCOMPARE(notice.Check1->text(), QStringLiteral("Do not show this message again."));
    // Grabs the rendered checkbox and samples the pixel one column in from its right edge and one
    // row down, so the test checks the painted background colour rather than the tick or the text.
    const QImage box = notice.Check1->grab().toImage();
    QCOMPARE(QColor(box.pixel(box.width() - 2, 1)), QColor(255, 255, 192));
    QCOMPARE(notice.Label1->text(),
             QStringLiteral("Note:  Phone dialer will only work if a data-fax modem is installed "
                            "on your PC and a microphone and speakers."));
    QCOMPARE(notice.Label2->text(), QStringLiteral("Phone Message"));
    QCOMPARE(notice.XPButton_Ok->caption(), QStringLiteral("OK"));
    // Expected rectangles are given as TwipsRect values passed through toPixels, so the comparison
    // follows whatever that conversion yields rather than hard-coded pixels.
    QCOMPARE(notice.XPButton_Ok->geometry(), (TwipsRect{2160, 3240, 735, 375}).toPixels());
    QCOMPARE(notice.XPButton_Cancel->caption(), QStringLiteral("Cancel"));
    QCOMPARE(notice.XPButton_Cancel->geometry(), (TwipsRect{3120, 3240, 1200, 375}).toPixels());
    QCOMPARE(notice.XPButton_Cancel->foreHover(), QColor(0, 0, 192));
    QCOMPARE(notice.Image3->geometry(), (TwipsRect{3720, 240, 375, 375}).toPixels());
    QCOMPARE(notice.Image2->geometry(), (TwipsRect{4200, 240, 375, 375}).toPixels());
    QCOMPARE(notice.Image2->toolTip(), QStringLiteral(" Close "));
}

void tst_PhoneNotice::loadFollowsTheFlag_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("shown");
    // The rows pin that CheckedYN=5 behaves like 1, and that both a missing section and a
    // non-numeric value count as shown.
    QTest::newRow("1: switched off") << QByteArray("[CheckedPhoneMsg]\r\nCheckedYN=1\r\n") << false;
    QTest::newRow("2: shown") << QByteArray("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n") << true;
    QTest::newRow("5: as 1") << QByteArray("[CheckedPhoneMsg]\r\nCheckedYN=5\r\n") << false;
    QTest::newRow("missing: never switched off")
        << QByteArray("[DataSource]\r\nlogon=1\r\n") << true;
    QTest::newRow("not a number") << QByteArray("[CheckedPhoneMsg]\r\nCheckedYN=yes\r\n") << true;
}

void tst_PhoneNotice::loadFollowsTheFlag()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, shown);
    TempAppFolder folder;
    folder.writeSettings(settings);
    frmPhoneMsg notice;
    QCOMPARE(notice.Form_Load(), shown);
    // Shown, the box starts unticked; switched off, it stays ticked.
    QCOMPARE(notice.Check1->isChecked(), !shown);
    // Loading leaves the file alone: the bytes read back equal those written, CRLF line ends
    // included.
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()), settings);
}

void tst_PhoneNotice::okWritesTheBox_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("ticked") << true << QByteArray("1");
    QTest::newRow("unticked") << false << QByteArray("2");
}

void tst_PhoneNotice::okWritesTheBox()
{
    QFETCH(bool, ticked);
    QFETCH(QByteArray, value);
    TempAppFolder folder;
    // Starting from CheckedYN=2 makes Form_Load return true with the box unticked, so one click on
    // the box ticks it.
    folder.writeSettings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n");
    // Held in a QPointer because closing destroys the form; the pointer turns null then, which the
    // final check waits for.
    QPointer<frmPhoneMsg> notice = new frmPhoneMsg;
    QVERIFY(notice->Form_Load());
    notice->show();
    if (ticked)
        QTest::mouseClick(notice->Check1, Qt::LeftButton);
    QCOMPARE(notice->Check1->isChecked(), ticked);
    QTest::mouseClick(notice->XPButton_Ok, Qt::LeftButton);
    // The whole file must equal the single section, so OK writes 1 for ticked and 2 for unticked,
    // keeps CRLF line ends and adds nothing else.
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()),
             "[CheckedPhoneMsg]\r\nCheckedYN=" + value + "\r\n");
    // QTRY_VERIFY keeps processing events until the pointer is null, so destruction may happen
    // after the click returns.
    QTRY_VERIFY(notice.isNull());
}

void tst_PhoneNotice::cancelAndCloseWriteNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Cancel") << "XPButton_Cancel";
    QTest::newRow("Close image") << "Image2";
}

void tst_PhoneNotice::cancelAndCloseWriteNothing()
{
    QFETCH(QString, control);
    TempAppFolder folder;
    const QByteArray settings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n");
    folder.writeSettings(settings);
    QPointer<frmPhoneMsg> notice = new frmPhoneMsg;
    QVERIFY(notice->Form_Load());
    notice->show();
    // Ticking first means any write would store 1, and the final comparison against the untouched
    // bytes would catch it.
    QTest::mouseClick(notice->Check1, Qt::LeftButton);
    // The control is found by object name, so each row's string must match a child's objectName on
    // the form.
    QTest::mouseClick(notice->findChild<QWidget *>(control), Qt::LeftButton);
    QTRY_VERIFY(notice.isNull());
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()), settings);
}

void tst_PhoneNotice::okReportsARefusedWrite()
{
    TempAppFolder folder;
    const QByteArray settings("[CheckedPhoneMsg]\r\nCheckedYN=2\r\n");
    folder.writeSettings(settings);
    // refuseWrites reports false where the file system cannot make the file reject writes, and the
    // test is skipped there.
    if (!folder.refuseWrites(folder.settingsFile()))
        QSKIP("the file system cannot make a file refuse writes");
    // Created before the form so it captures the box that OK shows.
    MessageBoxRecorder boxes;
    QPointer<frmPhoneMsg> notice = new frmPhoneMsg;
    QVERIFY(notice->Form_Load());
    notice->show();
    QTest::mouseClick(notice->Check1, Qt::LeftButton);
    QTest::mouseClick(notice->XPButton_Ok, Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    // Only the text up to the opening parenthesis is fixed; VERIFY2 prints the actual text if it
    // differs.
    QVERIFY2(boxes.last().text.startsWith("The settings could not be saved! ("),
             qPrintable(boxes.last().text));
    QCOMPARE(boxes.last().title, QString(" Settings Not Saved"));
    // The notice goes all the same: the call behind it is not held up.
    QTRY_VERIFY(notice.isNull());
    // The failed write leaves the file byte for byte as it was.
    QCOMPARE(TempAppFolder::readFile(folder.settingsFile()), settings);
}

QTEST_MAIN(tst_PhoneNotice)
#include "tst_PhoneNotice.moc"
