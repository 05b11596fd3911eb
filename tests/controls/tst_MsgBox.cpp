/*
 * Tests MsgBox in two ways. The first uses MessageBoxRecorder, which records each box asked for
 * and answers it without showing anything. The second uses real modal QMessageBoxes, answered by
 * BoxUser: it polls every 10 ms for the active modal widget and, once a visible QMessageBox is up,
 * stops polling and hands the box to a callback that reads what it shows and presses a button or
 * Escape. centredOverClampsToTheScreen checks the placement helper on fixed rectangles, and
 * realBoxIsCentredOverItsWindow checks that a real box lands over the window it was given, or over
 * the active one.
 */
#include "controls/MsgBox.h"
#include "controls/Placement.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Plays the user of the next real box: once it is up, hands it to act, which answers it. Never
// waits for ever on a box that does not come.
class BoxUser {
public:
    explicit BoxUser(std::function<void(QMessageBox *)> act) : m_act(std::move(act))
    {
        // The MsgBox call under test blocks until its box is answered, so answering has to come
        // from a timer that keeps firing inside the box's own event loop.
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Ticks that come before the box is shown, or while some other modal widget is active,
            // do nothing.
            if (!box || !box->isVisible())
                return;
            // Stopped before the callback runs, so it acts only once, even though pressing a
            // button lets the event loop run again.
            m_poll.stop();
            m_act(box);
        });
        m_poll.start();
        // The fallback timer is parented to m_poll and goes with it. After 10 seconds it closes
        // whatever modal widget is up, so a box that is never answered does not hold the test for
        // ever.
        QTimer::singleShot(10000, &m_poll, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
    }

private:
    std::function<void(QMessageBox *)> m_act;
    // Held by value, so destroying the BoxUser stops the polling and cancels the fallback with it.
    QTimer m_poll;
};

} // namespace

class tst_MsgBox : public QObject {
    Q_OBJECT

private slots:
    void recorderRecordsAndAnswers();
    void recorderShowsTheStateWhileTheBoxIsUp();
    void realBox_data();
    void realBox();
    void centredOverClampsToTheScreen_data();
    void centredOverClampsToTheScreen();
    void realBoxIsCentredOverItsWindow_data();
    void realBoxIsCentredOverItsWindow();
};

void tst_MsgBox::recorderRecordsAndAnswers()
{
    MessageBoxRecorder boxes;
    using namespace MsgBox;
    // While the recorder is active, no box appears, and inform answers Ok.
    QCOMPARE(inform(QStringLiteral("Please highlight name to view notes! "), Icon::Information,
                    QStringLiteral(" Highlight Name")),
             Answer::Ok);
    // With no answer queued, ask returns the default it was given, which is No.
    QCOMPARE(ask(QStringLiteral("Delete?"), Icon::Question, QStringLiteral(" Delete"), Answer::No),
             Answer::No); // nothing queued: the default button
    // A queued answer is used by the next box only, and it overrides that box's default.
    boxes.answerNext(Answer::Yes);
    QCOMPARE(ask(QStringLiteral("Overwrite?"), Icon::Question, QString(), Answer::No), Answer::Yes);
    // "spase" is the Windows program's spelling, kept.
    QCOMPARE(show({QStringLiteral("Use spase bar to go to next line!")}), Answer::Ok);

    // An empty title is recorded as the program's own title. The record keeps the default that was
    // asked for, not the answer that was given, so the third entry says No although ask returned
    // Yes. show with only a text records no icon, an Ok button and Ok.
    const QList<Box> expected{
        {"Please highlight name to view notes! ", " Highlight Name", Icon::Information, Buttons::Ok,
         Answer::Ok},
        {"Delete?", " Delete", Icon::Question, Buttons::YesNo, Answer::No},
        {"Overwrite?", "Ombrel Contact Manager", Icon::Question, Buttons::YesNo, Answer::No},
        {"Use spase bar to go to next line!", "Ombrel Contact Manager", Icon::None, Buttons::Ok,
         Answer::Ok},
    };
    QCOMPARE(boxes.boxes(), expected);
}

void tst_MsgBox::recorderShowsTheStateWhileTheBoxIsUp()
{
    MessageBoxRecorder boxes;
    bool busy = false;
    QStringList seen;
    // The callback runs while each box is up and sees busy as it stands at that moment, so only
    // the first box is reported as busy.
    boxes.whileShown([&](const MsgBox::Box &box) {
        seen.append(box.text + (busy ? QStringLiteral(" while busy") : QString()));
    });
    busy = true;
    MsgBox::inform(QStringLiteral("First"), MsgBox::Icon::None, QString());
    busy = false;
    MsgBox::inform(QStringLiteral("Second"), MsgBox::Icon::None, QString());
    QCOMPARE(seen, (QStringList{"First while busy", "Second"}));
}

void tst_MsgBox::realBox_data()
{
    QTest::addColumn<int>("buttons"); // 0 OK, 1 Yes/No, 2 Save/Discard/Cancel
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 for Escape
    QTest::addColumn<int>("answer");
    using namespace MsgBox;
    // The icon column indexes the icons array in realBox; a press of 0 means Escape.
    QTest::newRow("OK, information") << 0 << int(Icon::Information) << int(Answer::Ok)
                                     << int(QMessageBox::Ok) << int(Answer::Ok);
    QTest::newRow("OK, no icon, escape")
        << 0 << int(Icon::None) << int(Answer::Ok) << 0 << int(Answer::Ok);
    QTest::newRow("Yes/No, default No, Yes pressed")
        << 1 << int(Icon::Question) << int(Answer::No) << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("Yes/No, default Yes, No pressed")
        << 1 << int(Icon::Question) << int(Answer::Yes) << int(QMessageBox::No) << int(Answer::No);
    // Escape on a Yes/No box answers No, whatever the default was.
    QTest::newRow("Yes/No, escape")
        << 1 << int(Icon::Question) << int(Answer::Yes) << 0 << int(Answer::No);
    QTest::newRow("Save/Discard/Cancel, Save pressed")
        << 2 << int(Icon::Question) << int(Answer::Save) << int(QMessageBox::Save)
        << int(Answer::Save);
    QTest::newRow("Save/Discard/Cancel, Discard pressed")
        << 2 << int(Icon::Question) << int(Answer::Save) << int(QMessageBox::Discard)
        << int(Answer::Discard);
    QTest::newRow("Save/Discard/Cancel, Cancel pressed")
        << 2 << int(Icon::Question) << int(Answer::Save) << int(QMessageBox::Cancel)
        << int(Answer::Cancel);
    // Escape on a Save/Discard/Cancel box answers Cancel.
    QTest::newRow("Save/Discard/Cancel, escape")
        << 2 << int(Icon::Question) << int(Answer::Save) << 0 << int(Answer::Cancel);
    // A default that is not one of the box's buttons falls back to its first.
    QTest::newRow("Save/Discard/Cancel, default Yes asked, escape")
        << 2 << int(Icon::Question) << int(Answer::Yes) << 0 << int(Answer::Cancel);
}

// The real box: shown modally with the title, text, icon and buttons asked for, and answering
// with the button pressed. A timer plays the user.
void tst_MsgBox::realBox()
{
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, defaultButton);
    QFETCH(int, press);
    QFETCH(int, answer);

    // Filled in by the BoxUser callback while the box is up, then compared after MsgBox::show has
    // returned.
    QString title, text;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
    BoxUser user([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        shownButtons = box->standardButtons();
        // standardButton maps the default push button back to its enum value.
        shownDefault = box->standardButton(box->defaultButton());
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });

    // Blocks until BoxUser answers. The empty title given here must come out as the program's own
    // title.
    const MsgBox::Answer got =
        MsgBox::show({QStringLiteral("No notes for this contact! "), QString(), MsgBox::Icon(icon),
                      MsgBox::Buttons(buttons), MsgBox::Answer(defaultButton)});

    QCOMPARE(int(got), answer);
    QCOMPARE(title, QStringLiteral("Ombrel Contact Manager"));
    QCOMPARE(text, QStringLiteral("No notes for this contact! "));
    // Indexed by the icon value, so this relies on Icon::None, Information and Question being 0, 1
    // and 2.
    const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                       QMessageBox::Question};
    QCOMPARE(shownIcon, icons[icon]);
    // OK and Save/Discard/Cancel boxes have a fixed default: Ok, or Save even when Yes was asked
    // for. A Yes/No box follows the default it was given.
    if (buttons == 0) {
        QCOMPARE(shownButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shownDefault, QMessageBox::Ok);
    } else if (buttons == 2) {
        QCOMPARE(shownButtons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(shownDefault, QMessageBox::Save);
    } else {
        QCOMPARE(shownButtons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(shownDefault,
                 defaultButton == int(MsgBox::Answer::No) ? QMessageBox::No : QMessageBox::Yes);
    }
}

void tst_MsgBox::centredOverClampsToTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QPoint>("expected");
    // The screen area is (0, 0) 800 x 600 throughout.
    QTest::newRow("centred") << QSize(200, 100) << QRect(100, 50, 400, 300) << QPoint(200, 150);
    // Odd sizes round towards the top-left: 100 + (400 - 201) / 2 = 199 and 50 + (300 - 101) / 2 =
    // 149, because integer division drops the half.
    QTest::newRow("odd sizes") << QSize(201, 101) << QRect(100, 50, 400, 300) << QPoint(199, 149);
    // Centring would give -50 + (100 - 200) / 2 = -100 and -20 + (80 - 100) / 2 = -30, which is
    // clamped to the screen's top-left corner.
    QTest::newRow("window near the left and top edges")
        << QSize(200, 100) << QRect(-50, -20, 100, 80) << QPoint(0, 0);
    // Centring would give (750, 600), which is pulled back so the box ends at the screen's edges:
    // 800 - 200 = 600 and 600 - 100 = 500.
    QTest::newRow("window past the right and bottom edges")
        << QSize(200, 100) << QRect(700, 550, 300, 200) << QPoint(600, 500);
    // A box wider and taller than the screen is pinned at the top-left corner, so its left and top
    // edges stay on the screen.
    QTest::newRow("box larger than the screen")
        << QSize(900, 700) << QRect(100, 50, 400, 300) << QPoint(0, 0);
}

void tst_MsgBox::centredOverClampsToTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(QRect, over);
    QFETCH(QPoint, expected);
    QCOMPARE(centredOver(size, over, QRect(0, 0, 800, 600)), expected);
}

void tst_MsgBox::realBoxIsCentredOverItsWindow_data()
{
    QTest::addColumn<int>("parentKind"); // 0 the window, 1 a control in it, 2 none, 3 hidden
    QTest::newRow("window passed") << 0;
    QTest::newRow("control of the window passed") << 1;
    QTest::newRow("nothing passed: the active window") << 2;
    QTest::newRow("hidden window passed: the shown one") << 3;
}

// A window placed well off the screen's centre: the box opens over the window's centre.
void tst_MsgBox::realBoxIsCentredOverItsWindow()
{
    QFETCH(int, parentKind);
    // Frameless, so the window's frame and client rectangles coincide and the two centres can be
    // compared directly.
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(40, 30, 360, 240);
    auto *control = new QPushButton(QStringLiteral("Save"), &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Never shown: passing it must make the box fall back to the window that is shown and active.
    QWidget hidden;

    // parentKind 2 leaves parent null, so the box places itself over the active window.
    QWidget *parent = nullptr;
    if (parentKind == 0)
        parent = &window;
    else if (parentKind == 1)
        parent = control;
    else if (parentKind == 3)
        parent = &hidden;

    QRect boxGeometry;
    BoxUser user([&](QMessageBox *box) {
        boxGeometry = box->geometry();
        box->button(QMessageBox::Ok)->click();
    });
    MsgBox::inform(QStringLiteral("Please highlight name to view notes! "),
                   MsgBox::Icon::Information, QStringLiteral(" Highlight Name"), parent);

    // An empty rectangle would mean the callback never ran, that is, no box appeared.
    QVERIFY(!boxGeometry.isEmpty());
    const QPoint offset = boxGeometry.center() - window.geometry().center();
    // Allows up to two pixels of rounding between the centre of the box and the centre of the
    // window.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4, window centre %5,%6")
                            .arg(boxGeometry.x())
                            .arg(boxGeometry.y())
                            .arg(boxGeometry.width())
                            .arg(boxGeometry.height())
                            .arg(window.geometry().center().x())
                            .arg(window.geometry().center().y())));
}

QTEST_MAIN(tst_MsgBox)
#include "tst_MsgBox.moc"
