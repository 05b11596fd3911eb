/*
 * Tests the Details window as the main window reaches it through MainWindowFixture. Each test
 * writes contacts into the fixture's folder, opens the main window, selects a contact and opens
 * Details with Ctrl+D or the Details button. It then drives the window's controls and reads back
 * what ContactStore holds on disk. Message boxes are answered in advance with f.boxes.answerNext,
 * and afterwards they are counted and their text checked. Details windows are found as top-level
 * widgets, and cleanup deletes any left over, because they are not children of the main window.
 */
#include "details/DetailsWidgets.h"
#include "details/frmDetails.h"

#include "storage/ContactStore.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using Mode = Address_Contact_Manager::Mode;
using MsgBox::Answer;

namespace {

// Both the contact's entry name and the name the prompts show, e.g. "Save changes to the details
// of Ada Byron?".
const QString kAda = QStringLiteral("Ada Byron");

// One main field (Phone 111) beside three extra lines. Tests compare saved extraLines against
// kAdaLines to check that the existing lines, the unknown X-FOO one too, keep their text and
// order.
const QByteArray kAdaFields = crlfLines({"[Phone]", "Phone=111"});
const QStringList kAdaLines = {QStringLiteral("TEL;TYPE=voice:111"),
                               QStringLiteral("TEL;TYPE=home:333"),
                               QStringLiteral("X-FOO;X-P=1:bar")};

// Numbers lines from 1 under a [vCard] header: {"A","B"} gives "[vCard]", "1=A", "2=B", joined by
// crlfLines.
QByteArray vCardSection(const QStringList &lines)
{
    QStringList ini{QStringLiteral("[vCard]")};
    for (int i = 0; i < lines.size(); ++i)
        ini.append(QStringLiteral("%1=%2").arg(i + 1).arg(lines[i]));
    return crlfLines(ini);
}

// Returns the first visible frmDetails among the top-level widgets, or nullptr. A closed but
// undeleted window is skipped, so QTRY_VERIFY(!detailsWindow()) can wait for one to go.
frmDetails *detailsWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *details = qobject_cast<frmDetails *>(w); details && details->isVisible())
            return details;
    return nullptr;
}

// A fresh ContactStore on each call, so checks see what the store reads now, not what the window
// holds.
ContactLookup stored(const QString &entry)
{
    return ContactStore().lookupWhole(entry);
}

} // namespace

class tst_DetailsWindow : public QObject {
    Q_OBJECT

private slots:
    // Closing a window must not end the application: tests go on after Details or the main window
    // closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // A Details window outlives the main window it was opened from: each test starts without.
    void cleanup()
    {
        // Collected first and deleted after, so topLevelWidgets is not walked while deletion
        // changes it. A QPointer whose window is already destroyed gives nullptr, and deleting
        // that does nothing.
        QList<QPointer<frmDetails>> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *details = qobject_cast<frmDetails *>(w))
                open.append(details);
        for (const QPointer<frmDetails> &w : open)
            delete w.data();
    }
    void ctrlDOpensAndSavesAnAddedPhone();
    void leavingAsksAboutUnsavedDetails_data();
    void leavingAsksAboutUnsavedDetails();
    void newContactGetsItsDetailsWithAdd();
    void editSavesItsFieldsOverSavedDetails();
    void detailsChangedElsewhereAsked();
    void photoPastFileLimitRefusedBeforeWriting();
    void droppedImageIsThePhotoUntilRemoved();
    void buttonAndPhotoCoverNoControl();
    void groupsOfOtherContactsOffered();

private:
    frmDetails *openDetails(MainWindowFixture &f);
};

// Returns nullptr unless the main window reached View mode, so the caller's QVERIFY(w) fails there
// rather than pressing Ctrl+D in another mode.
frmDetails *tst_DetailsWindow::openDetails(MainWindowFixture &f)
{
    f.writeContact(kAda, QStringLiteral("Ada"), QStringLiteral("Byron"),
                   kAdaFields + vCardSection(kAdaLines));
    f.open();
    f.select(kAda);
    f.click(control<XPButton>(f.window, "XPButton_View"));
    if (f.window->mode() != Mode::View)
        return nullptr;
    // Sent to the main window's window handle so the shortcut goes through that window's key
    // handling.
    QTest::keyClick(f.window->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    return detailsWindow();
}

void tst_DetailsWindow::ctrlDOpensAndSavesAnAddedPhone()
{
    MainWindowFixture f;
    frmDetails *w = openDetails(f);
    QVERIFY(w);
    QCOMPARE(w->boundContact(), kAda);
    // The first phone row holds 333, not the main field's 111, even though a TEL;TYPE=voice:111
    // line is stored.
    QCOMPARE(control<QLineEdit>(w, "Phone_0_Value")->text(), QStringLiteral("333"));

    // Adding a phone makes row 1 and moves focus into its value. QTRY_VERIFY waits because focus
    // may arrive only after events are processed.
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Add_Phone"));
    auto *value = control<QLineEdit>(w, "Phone_1_Value");
    QTRY_VERIFY(value->hasFocus());
    QTest::keyClicks(value, "444");
    auto *label = control<QComboBox>(w, "Phone_1_Label");
    // Selecting first makes the typed "work" replace the label already shown rather than extend
    // it.
    label->lineEdit()->selectAll();
    QTest::keyClicks(label->lineEdit(), "work");
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));

    const ContactLookup now = stored(kAda);
    // The new line goes after the existing TEL lines and before X-FOO. The main Phone stays 111,
    // no box is asked, and the window reports nothing unsaved after Save.
    QCOMPARE(now.extraLines, (QStringList{kAdaLines[0], kAdaLines[1],
                                          QStringLiteral("TEL;TYPE=work:444"), kAdaLines[2]}));
    QCOMPARE(now.record[ContactField::Phone], QStringLiteral("111"));
    QCOMPARE(f.boxes.count(), 0);
    QVERIFY(!w->hasUnsavedEdits());
}

void tst_DetailsWindow::leavingAsksAboutUnsavedDetails_data()
{
    // One row per answer to the prompt about unsaved edits.
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Save") << Answer::Save;
    QTest::newRow("Discard") << Answer::Discard;
    QTest::newRow("Cancel") << Answer::Cancel;
}

void tst_DetailsWindow::leavingAsksAboutUnsavedDetails()
{
    QFETCH(Answer, answer);
    MainWindowFixture f;
    // A QPointer, because Save and Discard may delete the window, leaving w null for the last
    // check.
    QPointer<frmDetails> w = openDetails(f);
    QVERIFY(w);
    QTest::keyClicks(control<QLineEdit>(w, "Text_Nickname"), "Countess");
    f.boxes.answerNext(answer);
    // Escape in a field leaves the window, which asks because the nickname is unsaved.
    QTest::keyClick(control<QLineEdit>(w, "Text_Nickname"), Qt::Key_Escape);

    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(f.boxes.last().text, QStringLiteral("Save changes to the details of Ada Byron?"));
    const QStringList lines = stored(kAda).extraLines;
    // Only Save writes the nickname, and every answer leaves the first three lines as they were.
    // Only Cancel keeps the window open.
    QCOMPARE(lines.contains(QStringLiteral("NICKNAME:Countess")), answer == Answer::Save);
    QCOMPARE(lines.first(3), kAdaLines);
    QCOMPARE(w && w->isVisible(), answer == Answer::Cancel);
}

void tst_DetailsWindow::newContactGetsItsDetailsWithAdd()
{
    MainWindowFixture f;
    f.open();
    f.click(control<XPButton>(f.window, "XPButton_New"));
    QCOMPARE(f.window->mode(), Mode::New);
    // fieldBoxes is indexed by ContactField, as the Company index below shows; 0 and 1 take Name
    // and Surname here.
    QTest::keyClicks(fieldBoxes(*f.window)[0], "Grace");
    QTest::keyClicks(fieldBoxes(*f.window)[1], "Hopper");
    f.click(control<XPButton>(f.window, "XPButton_Details"));
    frmDetails *w = detailsWindow();
    QVERIFY(w);
    QTest::keyClicks(control<QLineEdit>(w, "Text_Title"), "Rear Admiral");
    auto *year = control<QSpinBox>(w, "Birthday_Year");
    // Index 9 of the day box and index 12 of the month box give day 09 and month 12. With the year
    // left at 0, the line is BDAY:--1209, a date with no year.
    control<QComboBox>(w, "Birthday_Day")->setCurrentIndex(9);
    control<QComboBox>(w, "Birthday_Month")->setCurrentIndex(12);
    QCOMPARE(year->value(), 0); // no year unless one is given
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));
    // Saving in Details for a contact still being typed writes no file.
    QVERIFY(!stored(QStringLiteral("Grace Hopper")).found()); // only Add writes a new contact
    // Typed but not saved in Details: Add takes it with the rest of the new contact.
    QTest::keyClicks(control<QLineEdit>(w, "Text_Role"), "Teacher");
    f.click(control<XPButton>(f.window, "XPButton_Add"));

    const ContactLookup now = stored(QStringLiteral("Grace Hopper"));
    QVERIFY(now.found());
    // Lines saved in Details and typed after that both reach the file with Add, in the order BDAY,
    // TITLE, ROLE.
    QCOMPARE(now.extraLines,
             (QStringList{QStringLiteral("BDAY:--1209"), QStringLiteral("TITLE:Rear Admiral"),
                          QStringLiteral("ROLE:Teacher")}));
    QCOMPARE(f.boxes.count(), 0);
    QTRY_VERIFY(!detailsWindow()); // nothing left to keep for a contact added
}

void tst_DetailsWindow::editSavesItsFieldsOverSavedDetails()
{
    MainWindowFixture f;
    f.writeContact(kAda, QStringLiteral("Ada"), QStringLiteral("Byron"),
                   kAdaFields + vCardSection(kAdaLines));
    f.open();
    f.select(kAda);
    // In Edit mode the main window holds unsaved field edits while Details saves its own lines.
    // Saving the main window afterwards must keep both.
    f.click(control<XPButton>(f.window, "XPButton_Edit"));
    QCOMPARE(f.window->mode(), Mode::Edit);
    QTest::keyClicks(fieldBoxes(*f.window)[int(ContactField::Company)], "Analytical Engines");
    QTest::keyClick(f.window->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    frmDetails *w = detailsWindow();
    QVERIFY(w);
    QTest::keyClicks(control<QLineEdit>(w, "Text_Title"), "Analyst");
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));
    w->close();
    f.click(control<XPButton>(f.window, "XPButton_Save"));

    QCOMPARE(f.boxes.count(), 0); // Edit wrote none of the lines Details did: nothing to ask
    const ContactLookup now = stored(kAda);
    QCOMPARE(now.record[ContactField::Company], QStringLiteral("Analytical Engines"));
    // Company comes from the main window's Save, and TITLE from Details appended after the
    // existing lines.
    QCOMPARE(now.extraLines, kAdaLines + QStringList{QStringLiteral("TITLE:Analyst")});
}

void tst_DetailsWindow::detailsChangedElsewhereAsked()
{
    MainWindowFixture f;
    frmDetails *w = openDetails(f);
    QVERIFY(w);
    QTest::keyClicks(control<QLineEdit>(w, "Text_Role"), "Author");
    // Another program keeps a line of its own meanwhile.
    const QStringList theirs = kAdaLines + QStringList{QStringLiteral("NOTE;X-BY=other:theirs")};
    // Rewritten under the open window, with its unsaved Role, so Save finds the stored details
    // changed.
    f.writeContact(kAda, QStringLiteral("Ada"), QStringLiteral("Byron"),
                   kAdaFields + vCardSection(theirs));
    f.boxes.answerNext(Answer::Cancel);
    // Cancel leaves the other writer's file as it is and keeps the typed Role pending.
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(f.boxes.last().text.startsWith(u"The details of Ada Byron were changed by another"));
    QCOMPARE(stored(kAda).extraLines, theirs); // nothing written over them
    QVERIFY(w->hasUnsavedEdits());

    f.boxes.answerNext(Answer::Discard);
    // Discard drops the typed Role and reloads. The file stays theirs, and the field shows the
    // stored value, empty.
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));
    QCOMPARE(stored(kAda).extraLines, theirs);
    QCOMPARE(control<QLineEdit>(w, "Text_Role")->text(), QString()); // shown as they are now
    QVERIFY(!w->hasUnsavedEdits());
}

void tst_DetailsWindow::photoPastFileLimitRefusedBeforeWriting()
{
    MainWindowFixture f;
    // A kept line that leaves less room than a photo takes.
    const QString filler = QStringLiteral("X-FILLER:") + QString(4 * 1024 * 1024 - 20'000, u'x');
    f.writeContact(kAda, QStringLiteral("Ada"), QStringLiteral("Byron"), vCardSection({filler}));
    // Raw bytes, so the final check proves the file was not touched at all.
    const QByteArray before = f.folder.readFile(f.folder.contactPath(kAda));
    f.open();
    f.select(kAda);
    f.click(control<XPButton>(f.window, "XPButton_View"));
    f.click(control<XPButton>(f.window, "XPButton_Details"));
    frmDetails *w = detailsWindow();
    QVERIFY(w);

    // Pixel values mixed from x and y make an image that compresses poorly, so its photo is large.
    QImage noise(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 31) % 256, (x * y) % 256, (x ^ y) % 256));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noise.png"));
    QVERIFY(noise.save(path));
    // Refused: one box explains why, no photo is shown, nothing is marked unsaved, and the file
    // keeps its bytes.
    QVERIFY(!w->loadPhotoFrom(path));
    QCOMPARE(f.boxes.count(), 1);
    QVERIFY(f.boxes.last().text.startsWith(u"The photo would make the contact too large"));
    QVERIFY(!control<PhotoBox>(w, "Photo")->hasPhoto());
    QVERIFY(!w->hasUnsavedEdits());
    QCOMPARE(f.folder.readFile(f.folder.contactPath(kAda)), before);
}

void tst_DetailsWindow::droppedImageIsThePhotoUntilRemoved()
{
    MainWindowFixture f;
    frmDetails *w = openDetails(f);
    QVERIFY(w);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("face.png"));
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 80));
    QVERIFY(image.save(path));

    auto *photo = control<PhotoBox>(w, "Photo");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint middle = photo->rect().center();
    // A drop is only meaningful after the drag enter is accepted, so both events go to the photo
    // box in that order.
    QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(photo, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(photo, &drop);
    QVERIFY(photo->hasPhoto());
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));

    QStringList lines = stored(kAda).extraLines;
    // The photo is one line appended after the existing ones.
    QCOMPARE(lines.size(), kAdaLines.size() + 1);
    QCOMPARE(lines.first(kAdaLines.size()), kAdaLines);
    QVERIFY(lines.last().startsWith(u"PHOTO:data:image/jpeg;base64,"));
    // Everything after the first comma, i.e. the base64 after "base64,".
    const QByteArray stored64 = lines.last().section(u',', 1).toLatin1();
    // 1600 x 1200 is stored scaled to 512 x 384, keeping 4:3 (1600 / 512 = 3.125, 1200 / 3.125 =
    // 384).
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(stored64)).size(), QSize(512, 384));
    // The main window shows it in view mode at once.
    QTRY_VERIFY(control<PhotoBox>(f.window, "Image_Photo")->isVisible());

    MainWindowFixture::click(control<XPButton>(w, "XPButton_Remove_Photo"));
    QVERIFY(!photo->hasPhoto());
    MainWindowFixture::click(control<XPButton>(w, "XPButton_Save"));
    // Removing and saving gives back exactly the original lines, and the main window hides its
    // photo.
    QCOMPARE(stored(kAda).extraLines, kAdaLines);
    QVERIFY(!control<PhotoBox>(f.window, "Image_Photo")->isVisible());
}

void tst_DetailsWindow::buttonAndPhotoCoverNoControl()
{
    MainWindowFixture f;
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QByteArray jpeg = ContactPhoto::fromImage(image).jpeg;
    f.writeContact(kAda, QStringLiteral("Ada"), QStringLiteral("Byron"),
                   vCardSection({QStringLiteral("PHOTO:data:image/jpeg;base64,") +
                                 QString::fromLatin1(jpeg.toBase64())}));
    f.open();
    auto *button = control<XPButton>(f.window, "XPButton_Details");
    // Before any selection the Details button is hidden. After View it must show in each of View,
    // Edit and New.
    QVERIFY(!button->isVisible()); // the list has no contact to show details of
    f.select(kAda);
    f.click(control<XPButton>(f.window, "XPButton_View"));
    auto *photo = control<PhotoBox>(f.window, "Image_Photo");
    QVERIFY(photo->isVisible());
    QVERIFY(photo->hasPhoto());
    for (const Mode mode : {Mode::View, Mode::Edit, Mode::New}) {
        f.window->setMode(mode);
        QVERIFY(button->isVisible());
        // Every control the user works with, the field boxes in their form too.
        for (QWidget *other : f.window->findChildren<QWidget *>()) {
            // Qt::NoFocus is 0, so labels and other unfocusable widgets are skipped.
            if (other == button || other == photo || !other->isVisible() || !other->focusPolicy())
                continue;
            // Each control's top-left is mapped into the main window's coordinates, so controls
            // nested inside others are compared in one frame with the button's and photo's
            // geometry.
            const QRect place(other->mapTo(f.window.data(), QPoint(0, 0)), other->size());
            QVERIFY2(!place.intersects(button->geometry()), qPrintable(other->objectName()));
            // The photo is checked only in View mode, the mode it was shown in.
            if (mode == Mode::View)
                QVERIFY2(!place.intersects(photo->geometry()), qPrintable(other->objectName()));
        }
    }
}

void tst_DetailsWindow::groupsOfOtherContactsOffered()
{
    MainWindowFixture f;
    f.writeContact(QStringLiteral("Bob Kay"), QStringLiteral("Bob"), QStringLiteral("Kay"),
                   vCardSection({QStringLiteral("CATEGORIES:Family,Chess club")}));
    f.writeContact(kAda, QStringLiteral("Ada"), QStringLiteral("Byron"),
                   kAdaFields + vCardSection(kAdaLines));
    f.open();
    // Waits for the index over all contacts, from which groups of other contacts can be offered.
    QVERIFY(f.waitForIndex());
    f.select(kAda);
    f.click(control<XPButton>(f.window, "XPButton_View"));
    QTest::keyClick(f.window->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    frmDetails *w = detailsWindow();
    QVERIFY(w);
    auto *choice = control<QComboBox>(w, "Combo_Group");
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i)
        offered.append(choice->itemText(i));
    // Offered sorted: "Chess club" comes first although Bob's line lists Family first.
    QCOMPARE(offered, (QStringList{QStringLiteral("Chess club"), QStringLiteral("Family")}));
}

QTEST_MAIN(tst_DetailsWindow)
#include "tst_DetailsWindow.moc"
