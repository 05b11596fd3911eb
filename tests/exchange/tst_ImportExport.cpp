/*
 * Tests the ImportExport window that the main window's "XPButton_Import_Export" button opens,
 * through MainWindowFixture, which keeps the message boxes raised in fx.boxes and lists the stored
 * entries. File choosers are answered by a polling timer set up before the click that opens them,
 * so results are awaited with QTRY. The cases check where the button sits, importing with a
 * duplicate choice, dropping files on the window, showing an imported phone card, a long summary
 * that must fit the screen, exporting one or all contacts, and the window closing with the main
 * window.
 */
#include "CardBuilder.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "exchange/ImportExport.h"
#include "storage/RegularFile.h"
#include "support/Control.h"
#include "support/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

class tst_ImportExport : public QObject {
    Q_OBJECT

private slots:
    void buttonSitsBelowBackupRestoreInListMode();
    void importThroughTheWindowShowsTheContact();
    void droppedFilesAreImported();
    void phoneCardWithAPhotoIsShownInView();
    void summaryOfManySkippedCardsFitsTheScreen();
    void exportSelectedWritesThatContact();
    void exportAllNamesAContactItCannotRead();
    void windowGoesWithTheMainWindow();

private:
    static ImportExport *openWindow(MainWindowFixture &fx);
    // Answers the next file chooser with the path, as the user would type it and press Enter.
    static void chooseFileNext(const QString &path);
};

// Clicks the button, then returns the first visible ImportExport among the top-level widgets. It
// returns nullptr if none opened, which each caller checks with QVERIFY.
ImportExport *tst_ImportExport::openWindow(MainWindowFixture &fx)
{
    MainWindowFixture::click(control<XPButton>(fx.window, "XPButton_Import_Export"));
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<ImportExport *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Polls every 10 ms until a QFileDialog is the active modal widget, then picks the path, accepts
// the dialog and deletes the timer. It must be called before the click, because the dialog runs
// modally inside that click.
void tst_ImportExport::chooseFileNext(const QString &path)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its own accept protected
        timer->deleteLater();
    });
    timer->start(10);
}

void tst_ImportExport::buttonSitsBelowBackupRestoreInListMode()
{
    // A contact is given so that fx.select and View can later be used on it.
    MainWindowFixture fx({"Bo Ek"});
    XPButton *above = control<XPButton>(fx.window, "XPButton_Back_Rest");
    XPButton *button = control<XPButton>(fx.window, "XPButton_Import_Export");
    QVERIFY(button->isVisible());
    QCOMPARE(button->caption(), "Import/Export");
    QCOMPARE(button->size(), above->size());
    QCOMPARE(button->x(), above->x());
    // The gap to the backup button above equals that button's gap to the print button above it.
    QCOMPARE(button->y() - above->y(),
             above->y() - control<XPButton>(fx.window, "XPButton_Print_All_Contacts")->y());
    // It covers none of the pictures of the side column, nor do they cover each other.
    const QList<QWidget *> pictures{control<ImageControl>(fx.window, "Image5"),
                                    control<ImageControl>(fx.window, "Image6"),
                                    control<ImageControl>(fx.window, "Image8")};
    for (QWidget *picture : pictures) {
        QVERIFY(picture->isVisible());
        QVERIFY2(!button->geometry().intersects(picture->geometry()),
                 qPrintable(picture->objectName()));
    }
    QVERIFY(!control<ImageControl>(fx.window, "Image6")
                 ->geometry()
                 .intersects(control<ImageControl>(fx.window, "Image5")->geometry()));
    // A contact shown: the side column goes, the button with it.
    fx.select("Bo Ek");
    // Viewing a contact hides the side column, so the button must go with it.
    MainWindowFixture::click(control<XPButton>(fx.window, "XPButton_View"));
    QVERIFY(!button->isVisible());
}

void tst_ImportExport::importThroughTheWindowShowsTheContact()
{
    MainWindowFixture fx({"Ann Lee"});
    ImportExport *window = openWindow(fx);
    QVERIFY(window);
    const QString path = fx.folder.path() + "/new.vcf";
    TempAppFolder::writeFile(path, VCardWriter::write({card({prop("FN", {"Ann Lee"})}),
                                                       card({prop("FN", {"Cy Ray"})})}));
    // With Keep Both, the second "Ann Lee" is stored beside the first as "Ann Lee (2)" instead of
    // being skipped.
    QTest::mouseClick(window->Option_Keep_Both, Qt::LeftButton);
    QCOMPARE(window->duplicateChoice(), DuplicateChoice::KeepBoth);
    chooseFileNext(path);
    MainWindowFixture::click(window->XPButton_Import);
    // QTRY waits, since the chooser is answered from the timer inside the modal loop.
    QTRY_COMPARE(fx.boxes.count(), 1);
    QCOMPARE(fx.boxes.last().text, "Imported: 2\nUpdated: 0\nSkipped: 0\nFailed: 0");
    QCOMPARE(fx.boxes.last().title, " Import - Export");
    QCOMPARE(fx.entries(), (QStringList{"Ann Lee", "Ann Lee (2)", "Cy Ray"}));
}

void tst_ImportExport::droppedFilesAreImported()
{
    MainWindowFixture fx({"Bo Ek"});
    const QString path = fx.folder.path() + "/dropped.vcf";
    TempAppFolder::writeFile(path, VCardWriter::write({card({prop("FN", {"Di Fox"})})}));
    QMimeData data;
    // One .vcf and one .txt: the drop is accepted because at least one dropped file can be
    // imported, and the .txt adds nothing.
    data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(fx.folder.path() + "/x.txt")});
    const QPoint middle = fx.window->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fx.window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fx.window, &drop);
    // The drop is handled within sendEvent, so the summary box is already there without waiting.
    QCOMPARE(fx.boxes.count(), 1);
    QCOMPARE(fx.entries(), (QStringList{"Bo Ek", "Di Fox"}));

    // Nothing to import: the drop is refused.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(fx.folder.path() + "/x.txt")});
    QDragEnterEvent refused(middle, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fx.window, &refused);
    QVERIFY(!refused.isAccepted());
}

void tst_ImportExport::phoneCardWithAPhotoIsShownInView()
{
    MainWindowFixture fx;
    ImportExport *window = openWindow(fx);
    QVERIFY(window);
    const QString path = fx.folder.path() + "/phone.vcf";
    TempAppFolder::writeFile(path, phoneCard("Wi\xC5\x9Bniewska", "Ma\xC5\x82gorzata", 29 * 1024));
    // Imports directly, with no chooser; the UTF-8 name must come back as the given name followed
    // by the family name.
    QCOMPARE(window->importFiles({path}).imported, 1);
    const QString name = QString::fromUtf8("Ma\xC5\x82gorzata Wi\xC5\x9Bniewska");
    fx.select(name);
    MainWindowFixture::click(control<XPButton>(fx.window, "XPButton_View"));
    // Viewing the imported contact raised no box besides the import summary, and its name and
    // mobile fill the fields.
    QCOMPARE(fx.boxes.count(), 1); // the summary; no refusal to show the contact
    QCOMPARE(control<QLineEdit>(fx.window, "Text_Name")->text(),
             QString::fromUtf8("Ma\xC5\x82gorzata"));
    QCOMPARE(control<QLineEdit>(fx.window, "Text_Mobile")->text(), "+48 600 000 000");
}

void tst_ImportExport::summaryOfManySkippedCardsFitsTheScreen()
{
    QStringList names;
    QList<VCard> cards;
    for (int i = 0; i < 200; ++i) {
        names.append(QString("Given%1 Family%1").arg(i));
        cards.append(card({prop("FN", {names.last()})}));
    }
    // All 200 names already exist, so every card is skipped and the summary holds 200 skip lines.
    MainWindowFixture fx(names);
    ImportExport *window = openWindow(fx);
    QVERIFY(window);
    const QString path = fx.folder.path() + "/again.vcf";
    TempAppFolder::writeFile(path, VCardWriter::write(cards));

    // The real box, as the user sees it: on the screen whole, its OK button too, the lines of
    // the skipped cards in an area that scrolls.
    MsgBox::setHandler({});
    QRect screen, box, ok;
    int scrollRange = -1;
    QTimer poll;
    // Once the box is shown, stores the screen, box and OK geometry and the range of any visible
    // scroll area, then clicks OK so that importFiles can return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        poll.stop();
        screen = shown->screen()->availableGeometry();
        box = shown->frameGeometry();
        QAbstractButton *button = shown->button(QMessageBox::Ok);
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        for (QAbstractScrollArea *area : shown->findChildren<QAbstractScrollArea *>())
            if (area->isVisible())
                scrollRange = area->verticalScrollBar()->maximum();
        button->click();
    });
    poll.start(10);
    const ImportSummary summary = window->importFiles({path});
    QCOMPARE(summary.skipped, 200);
    QVERIFY2(
        screen.contains(box),
        qPrintable(
            QString("box %1 px tall on a screen of %2").arg(box.height()).arg(screen.height())));
    QVERIFY(screen.contains(ok));
    // scrollRange stays -1 when no visible scroll area was found, and 0 when the lines fit without
    // scrolling.
    QVERIFY2(scrollRange > 0, "the skipped cards are not in an area that scrolls");
}

void tst_ImportExport::exportSelectedWritesThatContact()
{
    MainWindowFixture fx({"Ann Lee", "Bo Ek"});
    ImportExport *window = openWindow(fx);
    QVERIFY(window);
    MainWindowFixture::click(window->XPButton_Export_Selected);
    // With nothing selected, the first click only shows this box and opens no chooser.
    QCOMPARE(fx.boxes.last().text, "Please highlight a name in the list to export it! ");
    fx.select("Bo Ek");
    const QString path = fx.folder.path() + "/one.vcf";
    chooseFileNext(path);
    MainWindowFixture::click(window->XPButton_Export_Selected);
    QTRY_COMPARE(fx.boxes.last().text, "Exported: 1");
    const QByteArray written = TempAppFolder::readFile(path);
    QVERIFY(written.contains("FN:Bo Ek\r\n"));
    // Only the selected contact is written; the other one is absent.
    QVERIFY(!written.contains("Ann"));
}

void tst_ImportExport::exportAllNamesAContactItCannotRead()
{
    MainWindowFixture fx({"Ann Lee", "Bo Ek"});
    // Grown past the file limit since the list was read.
    fx.writeContact("Bo Ek", "Bo", "Ek",
                    "[Notes]\r\nNotes=" + QByteArray(RegularFile::kMaxBytes, 'x') + "\r\n");
    ImportExport *window = openWindow(fx);
    QVERIFY(window);
    const QString path = fx.folder.path() + "/all.vcf";
    chooseFileNext(path);
    MainWindowFixture::click(window->XPButton_Export_All);
    QTRY_VERIFY(!fx.boxes.boxes().isEmpty());
    const QString text = fx.boxes.last().text;
    QVERIFY2(text.startsWith("Exported: 1\nFailed: 1\nBo Ek: failed, the file is too large"),
             qPrintable(text));
    const QByteArray written = TempAppFolder::readFile(path);
    QVERIFY(written.contains("FN:Ann Lee\r\n"));
    // The readable contact is written as the only card, and the failed one leaves no empty card
    // behind.
    QCOMPARE(written.count("BEGIN:VCARD"), 1);
}

void tst_ImportExport::windowGoesWithTheMainWindow()
{
    // QPointer turns null when the window is destroyed, which the test checks after the fixture's
    // scope ends.
    QPointer<ImportExport> window;
    {
        MainWindowFixture fx({"Ann Lee"});
        window = openWindow(fx);
        QVERIFY(window);
    }
    QVERIFY(window.isNull());
}

// QTEST_MAIN rather than the GUI-less form, since these tests build widgets and send them events.
QTEST_MAIN(tst_ImportExport)
#include "tst_ImportExport.moc"
