/*
 * Drives a BorderlessWindow subclass, laid out in twips, with key clicks and checks where the
 * focus goes and what each key sets off. init builds, shows and activates a fresh Window before
 * every test function, and cleanup destroys it, so no focus, position or count carries over from
 * one test to the next. The title strip's pictures come back from addTitleStrip as controls that
 * the tests focus directly. The last test does not use the shared window: it builds its own host
 * of XPButtons and line edits to check how arrow keys move between buttons.
 */
#include "controls/BorderlessWindow.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// Every window of the program can be worked from the keyboard: the title strip's pictures are
// reached by Tab after the window's own controls, Move moves the window with the arrow keys,
// Escape runs the window's way out, Tab leaves a multi-line box, and the arrow keys on a button
// go from button to button.
class tst_KeyboardAccess : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowOpensOnItsOwnControlsAndTabEndsOnTheStrip();
    void arrowsOnMoveMoveTheWindow_data();
    void arrowsOnMoveMoveTheWindow();
    void stripPicturesAnswerSpace();
    void escapeRunsTheWindowsWayOut();
    void tabLeavesTheBox_data();
    void tabLeavesTheBox();
    void arrowsStayOnTheButtons_data();
    void arrowsStayOnTheButtons();

private:
    // Declared here and defined below, so the fixture can hold it through a unique_ptr that init
    // fills and cleanup empties.
    class Window;
    std::unique_ptr<Window> m_window;
};

class tst_KeyboardAccess::Window : public BorderlessWindow {
public:
    // All places and sizes are in twips; the strip's pictures are given by name, and addTitleStrip
    // hands back their controls.
    Window() : BorderlessWindow({.name = "frmTest", .width = 7000, .height = 4000})
    {
        strip = addTitleStrip({.outlineName = "Shape1",
                               .outline = {120, 120, 6615, 615},
                               .move = "Image4",
                               .minimize = "Image3",
                               .close = "Image2"});
        // Text1, Text2 and the button are added in this order, which is the Tab order the first
        // test expects before it reaches the strip's pictures.
        before = addWidget<QLineEdit>("Text1", {240, 1080, 3000, 285});
        box = addWidget<QPlainTextEdit>("Text2", {240, 1500, 3000, 1200});
        button = addXPButton({.name = "XPButton_Ok", .place = {240, 3000, 975, 375}});
        // Makes Tab move the focus out of the multi-line box rather than type a tab;
        // tabLeavesTheBox checks which modifiers still type one.
        letTabLeave(box);
    }
    // Counts each call instead of closing, so the close picture can be triggered again and again
    // without the window going away.
    void closeAction() override { ++closeActions; }

    TitleStrip strip;
    QLineEdit *before = nullptr;
    QPlainTextEdit *box = nullptr;
    XPButton *button = nullptr;
    // Raised by closeAction; stripPicturesAnswerSpace reads it.
    int closeActions = 0;
};

void tst_KeyboardAccess::init()
{
    m_window = std::make_unique<Window>();
    // Keeps a close from deleting the window, since m_window owns it and deletes it in cleanup.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_KeyboardAccess::cleanup()
{
    // Destroying the window here means the next init starts from a new window with a fresh focus
    // chain.
    m_window.reset();
}

void tst_KeyboardAccess::windowOpensOnItsOwnControlsAndTabEndsOnTheStrip()
{
    // The window opens with the focus on its first own control, not on the strip that was added
    // before it.
    QTRY_COMPARE(QApplication::focusWidget(), m_window->before);
    const QList<QWidget *> order{m_window->box,         m_window->button,
                                 m_window->strip.move,  m_window->strip.minimize,
                                 m_window->strip.close, m_window->before};
    for (QWidget *expected : order) {
        // Each click goes to whatever has the focus, so the loop follows the chain: button, then
        // the strip's move, minimize and close pictures, then round to Text1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void tst_KeyboardAccess::arrowsOnMoveMoveTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("shift");
    // Each arrow shifts the window by 10 pixels in its own direction.
    QTest::newRow("left") << int(Qt::Key_Left) << QPoint(-10, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << QPoint(0, -10);
    QTest::newRow("right") << int(Qt::Key_Right) << QPoint(10, 0);
    QTest::newRow("down") << int(Qt::Key_Down) << QPoint(0, 10);
}

void tst_KeyboardAccess::arrowsOnMoveMoveTheWindow()
{
    QFETCH(int, key);
    QFETCH(QPoint, shift);
    ImageControl *move = m_window->strip.move;
    move->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(move->hasFocus());
    const QPoint before = m_window->pos();
    QTest::keyClick(move, static_cast<Qt::Key>(key));
    // Retried, because the new position may only be reported after the key event has returned.
    QTRY_COMPARE(m_window->pos(), before + shift);
    // The focus must stay on the move picture, so that further arrows keep moving the window.
    QVERIFY(move->hasFocus());
}

void tst_KeyboardAccess::stripPicturesAnswerSpace()
{
    ImageControl *close = m_window->strip.close;
    close->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(close->hasFocus());
    // Space and Return each run closeAction once on the close picture, so the count goes to 1 and
    // then to 2.
    QTest::keyClick(close, Qt::Key_Space);
    QCOMPARE(m_window->closeActions, 1);
    QTest::keyClick(close, Qt::Key_Return);
    QCOMPARE(m_window->closeActions, 2);
}

void tst_KeyboardAccess::escapeRunsTheWindowsWayOut()
{
    int ways = 0;
    // onEscape registers the window's way out. Escape from each of three different kinds of
    // control must reach it, which gives three calls.
    onEscape(m_window.get(), [&ways] { ++ways; });
    for (QWidget *from :
         {static_cast<QWidget *>(m_window->before), static_cast<QWidget *>(m_window->box),
          static_cast<QWidget *>(m_window->button)}) {
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        QTest::keyClick(from, Qt::Key_Escape);
    }
    QCOMPARE(ways, 3);
}

void tst_KeyboardAccess::tabLeavesTheBox_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    // The box holds ab with the cursor between a and b. Tab and Shift+Tab leave the text as it is
    // and move the focus to the neighbours, while Ctrl+Tab types a tab at the cursor, giving a,
    // tab, b, and keeps the focus.
    QTest::newRow("tab") << int(Qt::NoModifier) << false << "ab"
                         << "XPButton_Ok";
    QTest::newRow("shift+tab") << int(Qt::ShiftModifier) << false << "ab"
                               << "Text1";
    QTest::newRow("ctrl+tab") << int(Qt::ControlModifier) << false << "a\tb"
                              << "Text2";
    // When the box is read-only, Ctrl+Tab types nothing, but the focus still stays in the box.
    QTest::newRow("ctrl+tab, read-only") << int(Qt::ControlModifier) << true << "ab"
                                         << "Text2";
}

void tst_KeyboardAccess::tabLeavesTheBox()
{
    QFETCH(int, modifiers);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    QPlainTextEdit *box = m_window->box;
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("ab"));
    QTest::keyClick(box, Qt::Key_Left);
    box->setReadOnly(readOnly);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Shift+Tab is sent as Key_Backtab together with the Shift modifier.
    QTest::keyClick(box, mods & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, mods);
    QCOMPARE(box->toPlainText(), text);
    // The focus is checked by object name, using the names the window gave its controls.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void tst_KeyboardAccess::arrowsStayOnTheButtons_data()
{
    // The host holds, in the order Tab goes: a box, A, B (disabled), C, D (hidden), a box, E.
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    // Going forward from C, the hidden D and the box after it are skipped, so the focus lands on
    // E.
    QTest::newRow("past a hidden button and a box") << "C" << int(Qt::Key_Right) << "E";
    // Going backward from C, the disabled B is skipped, so the focus lands on A.
    QTest::newRow("past a disabled button") << "C" << int(Qt::Key_Down) << "A";
    // At either end of the buttons an arrow leaves the focus where it is rather than going round.
    QTest::newRow("not back round from the first") << "A" << int(Qt::Key_Up) << "A";
    QTest::newRow("not on round from the last") << "E" << int(Qt::Key_Left) << "E";
}

// Arrows move the focus as Tab does, but only from button to button: never onto a box or a
// picture, where its mark is faint or missing, and never round the window's ends.
void tst_KeyboardAccess::arrowsStayOnTheButtons()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, focused);
    QWidget host;
    new QLineEdit(&host);
    QMap<QString, XPButton *> buttons;
    // An empty name stands for a line edit between D and E; the first line edit was created before
    // the loop.
    for (const char *name : {"A", "B", "C", "D", "", "E"}) {
        if (!*name) {
            new QLineEdit(&host);
            continue;
        }
        auto *button = new XPButton(&host);
        button->setObjectName(QString::fromLatin1(name));
        buttons.insert(button->objectName(), button);
    }
    // B is disabled and D is hidden, so both must be passed over.
    buttons["B"]->setEnabled(false);
    buttons["D"]->hide();
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    buttons[from]->setFocus();
    QTRY_VERIFY(buttons[from]->hasFocus());

    QTest::keyClick(buttons[from], Qt::Key(key));
    QCoreApplication::processEvents(); // the focus moves once the key's events are done
    QCOMPARE(QApplication::focusWidget(), buttons[focused]);
}

QTEST_MAIN(tst_KeyboardAccess)
#include "tst_KeyboardAccess.moc"
