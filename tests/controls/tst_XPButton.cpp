/*
 * Exercises XPButton as the middle one of three buttons on a host window. init builds the host,
 * connects each of the middle button's signals to a logger that records the signal's name and its
 * integer arguments, shows and activates the host, parks the pointer outside the buttons, gives
 * the middle button the focus, and then clears the log. Most tests feed run a blank-separated
 * script of pointer and key steps and compare the log, or read pixels from the button's face image
 * to check how it looks. The property tests round-trip XPButton::Stored through ReadProperties and
 * WriteProperties against an ambient font, colour and name.
 */
#include "controls/XPButton.h"

#include "controls/MsgBox.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

// Registers Stored with the meta-type system, so that it can be a QTest data column.
Q_DECLARE_METATYPE(XPButton::Stored)

// A host window with three buttons side by side; the middle one is the one under test. Events
// are logged by name with their arguments, so a table row can say what the host must see.
class tst_XPButton : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newInstanceDefaults();
    void events_data();
    void events();
    void pressedFace_data();
    void pressedFace();
    void ringsFollowHoverAndFocus();
    void foreHoverShowsAtNextRedraw();
    void coveredButtonIsNotHovered();
    void heldSpaceClicksOnce();
    void arrowsMoveFocus_data();
    void arrowsMoveFocus();
    void accessKeyOf_data();
    void accessKeyOf();
    void accessKeyClicks();
    void disabledButtonRaisesNothing();
    void shownButtonShowsItsFace();
    void readPropertiesDefaults_data();
    void readPropertiesDefaults();
    void writtenPropertiesReadBack_data();
    void writtenPropertiesReadBack();

private:
    void run(const QString &script);
    // A point on the host below the buttons, which end at y = 40, so the pointer there is over no
    // button.
    QPoint outside() const { return m_host->mapToGlobal(QPoint(5, 95)); }
    bool pressedLook() const
    {
        // Compares one pixel of the face image with the colour that the pressed look paints there.
        return QColor(m_button->face().pixel(5, 3)) == QColor(226, 225, 218);
    }

    // Owns the host; the three buttons are its children and are deleted with it.
    std::unique_ptr<QWidget> m_host;
    XPButton *m_first = nullptr;
    XPButton *m_button = nullptr;
    XPButton *m_last = nullptr;
    QStringList m_log;
};

void tst_XPButton::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->setObjectName(QStringLiteral("host"));
    m_host->resize(400, 120);
    m_first = new XPButton(m_host.get());
    m_button = new XPButton(m_host.get());
    m_last = new XPButton(m_host.get());
    m_first->setGeometry(10, 10, 100, 30);
    m_button->setGeometry(150, 10, 100, 30);
    m_last->setGeometry(290, 10, 100, 30);
    m_button->setCaption(QStringLiteral("Save"));

    // Makes one logger per signal name. Its variadic lambda takes any signal's arguments, writes
    // each one as a number and appends, for example, MouseDown(1,0,10,10), or just the bare name
    // when there are no arguments.
    const auto log = [this](const char *name) {
        return [this, name](auto... args) {
            QStringList parts;
            (parts.append(QString::number(args)), ...);
            m_log.append(QString::fromLatin1(name) +
                         (parts.isEmpty() ? QString() : '(' + parts.join(',') + ')'));
        };
    };
    connect(m_button, &XPButton::Click, this, log("Click"));
    connect(m_button, &XPButton::MouseDown, this, log("MouseDown"));
    connect(m_button, &XPButton::MouseMove, this, log("MouseMove"));
    connect(m_button, &XPButton::MouseUp, this, log("MouseUp"));
    connect(m_button, &XPButton::KeyPress, this, log("KeyPress"));
    connect(m_button, &XPButton::KeyDown, this, log("KeyDown"));
    connect(m_button, &XPButton::KeyUp, this, log("KeyUp"));
    connect(m_button, &XPButton::MouseOver, this, log("MouseOver"));
    connect(m_button, &XPButton::MouseOut, this, log("MouseOut"));

    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    // Each test starts with the pointer away from the button, so no hover is left over from the
    // test before.
    QCursor::setPos(outside());
    m_button->setFocus();
    QTRY_VERIFY(m_button->hasFocus());
    // Cleared last, to drop the events raised while the host was being shown and focused.
    m_log.clear();
}

void tst_XPButton::cleanup()
{
    m_host.reset();
    m_log.clear();
}

// Runs a script of steps separated by blanks: "move@x,y" moves the pointer to a point of the
// button (dragging while a button is held), "leave" moves it onto the host and waits for the
// hover look to end, "pressL@x,y", "releaseL@x,y", "dclickL@x,y" (L left, R right) and
// "down:Key" / "up:Key" with Space, Return or a letter; "box" shows a real message box and
// closes it with a press of Enter.
void tst_XPButton::run(const QString &script)
{
    // SkipEmptyParts lets a script contain repeated blanks.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The verb is whatever comes before @ or :, so pressL@10,10 gives pressL and down:Space
        // gives down.
        const QString verb = step.section(QLatin1Char('@'), 0, 0).section(QLatin1Char(':'), 0, 0);
        const QStringList xy = step.section(QLatin1Char('@'), 1).split(QLatin1Char(','));
        // A step without coordinates acts at (10, 10).
        const QPoint at = xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint(10, 10);
        const QString keyName = step.section(QLatin1Char(':'), 1);
        // Any other key name is taken by its first letter, upper-cased to give Qt's key code:
        // down:A gives Key_A.
        const Qt::Key key = keyName == QLatin1String("Space")    ? Qt::Key_Space
                            : keyName == QLatin1String("Return") ? Qt::Key_Return
                            : keyName.isEmpty()                  ? Qt::Key_unknown
                                                : Qt::Key(keyName.at(0).toUpper().unicode());
        // Only a trailing R chooses the right button; every other verb uses the left one.
        const Qt::MouseButton mouse =
            verb.endsWith(QLatin1Char('R')) ? Qt::RightButton : Qt::LeftButton;
        if (verb == QLatin1String("move")) {
            QTest::mouseMove(m_button, at);
        } else if (verb == QLatin1String("leave")) {
            QCursor::setPos(outside());
            // Waits for the hover timer to stop, which is when the hover look ends, so the next
            // step starts without it.
            QTRY_VERIFY(!m_button->findChild<QTimer *>(QStringLiteral("HoverTimer"))->isActive());
        } else if (verb.startsWith(QLatin1String("press"))) {
            QTest::mousePress(m_button, mouse, Qt::NoModifier, at);
        } else if (verb.startsWith(QLatin1String("release"))) {
            QTest::mouseRelease(m_button, mouse, Qt::NoModifier, at);
        } else if (verb.startsWith(QLatin1String("dclick"))) {
            QTest::mouseDClick(m_button, mouse, Qt::NoModifier, at);
        } else if (verb == QLatin1String("box")) {
            // A real modal message box, closed by a press of Enter once it is active.
            QTimer::singleShot(0, this, [] {
                QWidget *box = QApplication::activeModalWidget();
                QVERIFY(box && QTest::qWaitForWindowActive(box));
                QTest::keyPress(box, Qt::Key_Return);
            });
            // Blocks until the queued single shot closes the box with Enter; while it is up, the
            // box holds the focus instead of the button.
            MsgBox::inform(QStringLiteral("box"), MsgBox::Icon::None, QString(), m_host.get());
        } else if (verb == QLatin1String("down")) {
            QTest::keyPress(m_button, key);
        } else if (verb == QLatin1String("up")) {
            QTest::keyRelease(m_button, key);
        } else {
            // An unknown verb fails the test, so a mistyped script cannot pass.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

void tst_XPButton::newInstanceDefaults()
{
    QWidget window;
    auto *first = new XPButton(&window);
    auto *second = new XPButton(&window);
    // Default names and captions are numbered from 1 within the host.
    QCOMPARE(first->objectName(), QStringLiteral("XPButton1"));
    QCOMPARE(first->caption(), QStringLiteral("Command1"));
    QCOMPARE(second->caption(), QStringLiteral("Command2"));
    delete first; // the next new instance takes the free number
    QCOMPARE((new XPButton(&window))->caption(), QStringLiteral("Command1"));
    QCOMPARE(second->foreHover(), QColor(0, 0, 0));
    QCOMPARE(second->foreColor(), QColor(0, 0, 0)); // the window-frame colour
    QVERIFY(second->isEnabled());
    QCOMPARE(second->font(), window.font());
    const auto *timer = second->findChild<QTimer *>(QStringLiteral("HoverTimer"));
    QVERIFY(timer);
    // The hover timer exists from construction, with a 1 ms interval, and stays idle until the
    // pointer arrives.
    QCOMPARE(timer->interval(), 1);
    QVERIFY(!timer->isActive());
}

void tst_XPButton::events_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    // The first argument of a mouse signal is the held button, 0 for none, 1 for left and 2 for
    // right; the second is 0 in every row. Entering and leaving log MouseOver and MouseOut.
    QTest::newRow("enter, move, leave")
        << "move@10,10 move@12,10 move@14,10 leave"
        << QStringList{"MouseOver", "MouseMove(0,0,10,10)", "MouseMove(0,0,12,10)", "MouseOut"};
    // Click follows MouseUp only when a left button is released over the button, even at another
    // point than the press.
    QTest::newRow("left click") << "pressL@10,10 releaseL@11,12"
                                << QStringList{"MouseDown(1,0,10,10)", "MouseUp(1,0,11,12)",
                                               "Click"};
    // Releasing at x = 150, beyond the button's 100-pixel width, logs MouseUp but no Click.
    QTest::newRow("left press, release off the button")
        << "pressL@10,10 releaseL@150,10"
        << QStringList{"MouseDown(1,0,10,10)", "MouseUp(1,0,150,10)"};
    // A right press and release never clicks.
    QTest::newRow("right click") << "pressR@10,10 releaseR@10,10"
                                 << QStringList{"MouseDown(2,0,10,10)", "MouseUp(2,0,10,10)"};
    // The second press of a double-click is logged as MouseDown at (0, 0), and its release brings
    // no second Click.
    QTest::newRow("double-click") << "pressL@10,10 releaseL@10,10 dclickL@10,10 releaseL@10,10"
                                  << QStringList{"MouseDown(1,0,10,10)", "MouseUp(1,0,10,10)",
                                                 "Click", "MouseDown(1,0,0,0)",
                                                 "MouseUp(1,0,10,10)"};
    QTest::newRow("left drag within the button")
        << "pressL@10,10 move@12,10 move@14,10 releaseL@14,10"
        << QStringList{"MouseDown(1,0,10,10)", "MouseMove(1,0,12,10)", "MouseUp(1,0,14,10)",
                       "Click"};
    // Dragging a held left button off the button still logs every move, with coordinates outside
    // it, and ends without a Click.
    QTest::newRow("left drag off the button")
        << "pressL@10,10 move@12,10 move@150,10 move@160,10 releaseL@160,10"
        << QStringList{"MouseDown(1,0,10,10)", "MouseMove(1,0,12,10)", "MouseMove(1,0,150,10)",
                       "MouseMove(1,0,160,10)", "MouseUp(1,0,160,10)"};
    // When the first move after the press is already off the button, no MouseMove is logged at
    // all.
    QTest::newRow("left drag off, moved before any move inside")
        << "pressL@10,10 move@150,10 releaseL@150,10"
        << QStringList{"MouseDown(1,0,10,10)", "MouseUp(1,0,150,10)"};
    // A right drag logs its moves with button 2 and never clicks.
    QTest::newRow("right drag") << "pressR@10,10 move@12,10 move@14,10 releaseR@14,10"
                                << QStringList{"MouseDown(2,0,10,10)", "MouseMove(2,0,12,10)",
                                               "MouseMove(2,0,14,10)", "MouseUp(2,0,14,10)"};
    // Key signals carry the key code, 32 for Space and 13 for Return. Click comes from releasing
    // the key that was last pressed and is logged before KeyUp.
    QTest::newRow("space") << "down:Space up:Space"
                           << QStringList{"KeyDown(32,0)", "KeyPress(32)", "Click", "KeyUp(32,0)"};
    QTest::newRow("enter") << "down:Return up:Return"
                           << QStringList{"KeyDown(13,0)", "KeyPress(13)", "Click", "KeyUp(13,0)"};
    // Pressing A after Space replaces the held key, so releasing Space clicks nothing. KeyPress
    // carries the character typed, 97 for a lower-case a.
    QTest::newRow("space with another key between")
        << "down:Space down:A up:Space up:A"
        << QStringList{"KeyDown(32,0)", "KeyPress(32)", "KeyDown(65,0)",
                       "KeyPress(97)",  "KeyUp(32,0)",  "KeyUp(65,0)"};
    // A key's press is used up by its click: the release of a later press that went elsewhere (to
    // a message box the click opened) clicks nothing.
    QTest::newRow("enter released twice")
        << "down:Return up:Return up:Return"
        << QStringList{"KeyDown(13,0)", "KeyPress(13)", "Click", "KeyUp(13,0)", "KeyUp(13,0)"};
    QTest::newRow("space released twice")
        << "down:Space up:Space up:Space"
        << QStringList{"KeyDown(32,0)", "KeyPress(32)", "Click", "KeyUp(32,0)", "KeyUp(32,0)"};
    // A message box between press and release takes the focus: the key code does not outlast it.
    QTest::newRow("enter pressed, a box closed by enter, enter released")
        << "down:Return box up:Return"
        << QStringList{"KeyDown(13,0)", "KeyPress(13)", "KeyUp(13,0)"};
    // Releasing a different key from the one that was pressed clicks nothing.
    QTest::newRow("space pressed, enter released")
        << "down:Space up:Return" << QStringList{"KeyDown(32,0)", "KeyPress(32)", "KeyUp(13,0)"};
}

void tst_XPButton::events()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    run(script);
    QCOMPARE(m_log, expected);
}

void tst_XPButton::pressedFace_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("pressed");
    // A held left button, a held Space or a held Return shows the pressed look; a held right
    // button does not.
    QTest::newRow("left held") << "pressL@10,10" << true;
    QTest::newRow("left released") << "pressL@10,10 releaseL@10,10" << false;
    QTest::newRow("right held") << "pressR@10,10" << false;
    QTest::newRow("space held after gaining the focus") << "down:Space" << true;
    QTest::newRow("enter held") << "down:Return" << true;
    // After a right click, a held Space shows no pressed look.
    QTest::newRow("space held after a right click")
        << "pressR@10,10 releaseR@10,10 down:Space" << false;
    // Dragging a held left button off the button drops the pressed look, while dragging within it
    // keeps the look.
    QTest::newRow("left dragged off the button") << "pressL@10,10 move@12,10 move@150,10" << false;
    QTest::newRow("left dragged within the button") << "pressL@10,10 move@12,10" << true;
}

void tst_XPButton::pressedFace()
{
    QFETCH(QString, script);
    QFETCH(bool, pressed);
    run(script);
    QCOMPARE(pressedLook(), pressed);
    // Leave no button or key held for the next row.
    QTest::mouseRelease(m_button, script.contains(QLatin1String("pressR")) ? Qt::RightButton
                                                                           : Qt::LeftButton);
}

void tst_XPButton::ringsFollowHoverAndFocus()
{
    // Pixel (2, 1) of the face lies on the ring; white there means no ring.
    const QColor orange(255, 240, 207), blue(206, 231, 251), none(255, 255, 255);
    const auto ring = [this] {
        return QColor(m_button->face().pixel(2, 1));
    };
    // The button starts focused and not hovered, so the ring shows the focus.
    QCOMPARE(ring(), blue);
    run(QStringLiteral("move@10,10"));
    QVERIFY(m_button->isHovering());
    QCOMPARE(ring(), orange); // hover wins over focus
    m_first->setFocus();
    QTRY_VERIFY(!m_button->hasFocus());
    // Losing the focus while hovered keeps the hover ring.
    QCOMPARE(ring(), orange);
    run(QStringLiteral("leave"));
    // With neither hover nor focus, there is no ring.
    QCOMPARE(ring(), none);
    m_button->setFocus();
    // Retried, because the ring is redrawn only once the focus event has arrived.
    QTRY_COMPARE(ring(), blue);
}

void tst_XPButton::foreHoverShowsAtNextRedraw()
{
    m_button->setForeColor(QColor(0, 128, 0));
    run(QStringLiteral("move@10,10"));
    // Scans every pixel of the face for an exact colour match.
    const auto inked = [this](const QColor &c) {
        const QImage &face = m_button->face();
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixel(x, y) == c.rgb())
                    return true;
        return false;
    };
    // While hovered, the caption is drawn in the hover colour, black by default, and not in the
    // green fore colour.
    QVERIFY(inked(QColor(0, 0, 0)));
    m_button->setForeHover(QColor(255, 0, 0));
    QCOMPARE(m_button->foreHover(), QColor(255, 0, 0));
    // Setting the hover colour stores it at once but leaves the face as it was drawn.
    QVERIFY(inked(QColor(0, 0, 0)));
    QVERIFY(!inked(QColor(255, 0, 0)));
    m_button->setCaption(m_button->caption()); // any redraw
    // After a redraw, the new hover colour shows.
    QVERIFY(inked(QColor(255, 0, 0)));
}

void tst_XPButton::coveredButtonIsNotHovered()
{
    run(QStringLiteral("move@10,10"));
    QVERIFY(m_button->isHovering());
    // Another widget put over the button takes the pointer away from it.
    auto *cover = new QLineEdit(m_host.get());
    cover->setGeometry(m_button->geometry());
    cover->show();
    // Hovering must end although the pointer never moved; the check retries until the button
    // notices, and a single MouseOut is logged.
    QTRY_VERIFY(!m_button->isHovering());
    QCOMPARE(m_log, (QStringList{"MouseOver", "MouseMove(0,0,10,10)", "MouseOut"}));
}

void tst_XPButton::heldSpaceClicksOnce()
{
    // A held key repeats: X sends a release and a press for every repeat, marked as such.
    const auto send = [this](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        // Sent straight to the button, with the repeat flag set as given.
        QApplication::sendEvent(m_button, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 2; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    // The repeated release and press pairs must not end the press, so the pressed look stays.
    QVERIFY(pressedLook());
    send(QEvent::KeyRelease, false);
    // Each repeated press logs KeyDown and KeyPress again, but the repeated releases log nothing;
    // one Click and one KeyUp come from the final real release.
    QCOMPARE(m_log, (QStringList{"KeyDown(32,0)", "KeyPress(32)", "KeyDown(32,0)", "KeyPress(32)",
                                 "KeyDown(32,0)", "KeyPress(32)", "Click", "KeyUp(32,0)"}));
}

void tst_XPButton::arrowsMoveFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    // Right and Left both move forward, to the last button; Up and Down both move backward, to the
    // first.
    QTest::newRow("right: forward") << int(Qt::Key_Right) << "last";
    QTest::newRow("left: forward") << int(Qt::Key_Left) << "last";
    QTest::newRow("up: backward") << int(Qt::Key_Up) << "first";
    QTest::newRow("down: backward") << int(Qt::Key_Down) << "first";
}

void tst_XPButton::arrowsMoveFocus()
{
    QFETCH(int, key);
    QFETCH(QString, focused);
    QTest::keyClick(m_button, Qt::Key(key));
    QTRY_COMPARE(QApplication::focusWidget(), focused == QLatin1String("last") ? m_last : m_first);
    // Arrow keys move the focus without clicking.
    QVERIFY(!m_log.contains(QLatin1String("Click")));
}

void tst_XPButton::accessKeyOf_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    // The access key is the lower-cased character after the first single ampersand.
    QTest::newRow("first letter") << "&Save"
                                  << "s";
    QTest::newRow("inner letter") << "Sa&ve"
                                  << "v";
    QTest::newRow("lower-cased") << "E&XIT"
                                 << "x";
    QTest::newRow("digit") << "&1"
                           << "1";
    QTest::newRow("first single ampersand counts") << "&Print &All"
                                                   << "p";
    // There is no key when the caption has no ampersand, when nothing follows it, or when it is
    // doubled, since a doubled ampersand stands for a plain ampersand.
    QTest::newRow("no ampersand") << "Save"
                                  << "";
    QTest::newRow("one character") << "S"
                                   << "";
    QTest::newRow("lone ampersand") << "&"
                                    << "";
    QTest::newRow("ampersand last") << "Save&"
                                    << "";
    QTest::newRow("only a doubled ampersand") << "&&"
                                              << "";
    QTest::newRow("doubled ampersand inside") << "Save && Exit"
                                              << "";
    // A doubled ampersand is skipped as a pair, so the next single one counts: A&&B&C gives c, and
    // in A&&&B the first two pair up and the third marks B.
    QTest::newRow("doubled, then a marked letter") << "A&&B&C"
                                                   << "c";
    QTest::newRow("tripled ampersand") << "A&&&B"
                                       << "b";
    // A single ampersand at the very end, after a doubled pair, marks nothing.
    QTest::newRow("doubled, then an ampersand last") << "&&x&"
                                                     << "";
    QTest::newRow("doubled twice") << "&&a&&b"
                                   << "";
}

void tst_XPButton::accessKeyOf()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    // The static helper and the key kept by setCaption must agree.
    QCOMPARE(XPButton::accessKeyOf(caption), key);
    m_button->setCaption(caption);
    QCOMPARE(m_button->accessKey(), key);
}

void tst_XPButton::accessKeyClicks()
{
    m_button->setCaption(QStringLiteral("&Go"));
    m_first->setFocus();
    QTRY_VERIFY(m_first->hasFocus());
    // Alt+G sent to the host reaches the button through its access key while another button has
    // the focus. It clicks once and leaves lastButton at 1, the value that left-button events
    // carry in the log.
    QTest::keyClick(m_host.get(), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(m_log.count(QStringLiteral("Click")), 1);
    QCOMPARE(m_button->lastButton(), qint16(1));

    m_button->setCaption(QStringLiteral("&Stop")); // the old key is given up
    m_log.clear();
    // Once the caption has changed, Alt+G no longer does anything.
    QTest::keyClick(m_host.get(), Qt::Key_G, Qt::AltModifier);
    QVERIFY(m_log.isEmpty());
    QTest::keyClick(m_host.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(m_log, QStringList{"Click"});
}

void tst_XPButton::disabledButtonRaisesNothing()
{
    // While disabled, the face shows the flat colour at (5, 5).
    m_button->setEnabled(false);
    const QColor flat(245, 244, 234);
    QCOMPARE(QColor(m_button->face().pixel(5, 5)), flat);
    m_button->setCaption(QStringLiteral("&Go"));
    // Neither the pointer, nor keys, nor the access key raise any event on a disabled button, and
    // it never starts hovering.
    run(QStringLiteral("move@10,10 move@12,10 pressL@10,10 releaseL@10,10 dclickL@10,10 "
                       "releaseL@10,10 down:Space up:Space down:Return up:Return"));
    QTest::keyClick(m_host.get(), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(m_log, QStringList());
    QVERIFY(!m_button->isHovering());

    m_button->setEnabled(true);
    // Enabling redraws the face in its normal colour, and clicks work again.
    QCOMPARE(QColor(m_button->face().pixel(5, 5)), QColor(253, 253, 251));
    run(QStringLiteral("pressL@10,10 releaseL@10,10"));
    QVERIFY(m_log.contains(QLatin1String("Click")));
}

void tst_XPButton::shownButtonShowsItsFace()
{
    QPalette palette;
    // A magenta host background makes the pixels cut from the button's corners easy to find on the
    // host's grab.
    palette.setColor(QPalette::Window, Qt::magenta);
    m_host->setPalette(palette);
    m_host->setAutoFillBackground(true);
    // With the focus elsewhere and the pointer outside, the face carries no ring.
    m_first->setFocus();
    QTRY_VERIFY(!m_button->hasFocus());

    const QImage face = m_button->face();
    const QImage shown = m_button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // What the widget paints is exactly its face image, once the grab is converted to the same
    // format.
    QCOMPARE(shown, face);

    // On the window the four corner pixels are cut away: the host shows through.
    const QImage host = m_host->grab().toImage();
    const QRect g = m_button->geometry();
    for (const QPoint corner : {g.topLeft(), g.topRight(), g.bottomLeft(), g.bottomRight()})
        QCOMPARE(QColor(host.pixel(corner)), QColor(Qt::magenta));
    // The pixel next to a corner belongs to the button's border, not to the host.
    QCOMPARE(QColor(host.pixel(g.topLeft() + QPoint(1, 0))), QColor(122, 149, 168));
    QCOMPARE(QColor(host.pixel(g.topLeft() + QPoint(5, 3))), QColor(face.pixel(5, 3)));
}

void tst_XPButton::readPropertiesDefaults_data()
{
    QTest::addColumn<XPButton::Stored>("stored");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("foreColor");
    QTest::addColumn<QColor>("foreHover");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hostFont");

    const QColor red(255, 0, 0), green(0, 128, 0);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    // With nothing stored, the caption is the ambient name, both colours are the ambient colour,
    // and the font is the host's.
    QTest::newRow("nothing stored") << XPButton::Stored{} << "XPButton_Save" << QColor(0, 0, 128)
                                    << QColor(0, 0, 128) << true << true;
    // With only a caption and a fore colour stored, the hover colour falls back to the stored fore
    // colour rather than to the ambient colour.
    QTest::newRow("hover missing: the fore colour")
        << XPButton::Stored{{}, {}, QStringLiteral("Exit"), red, {}} << "Exit" << red << red << true
        << true;
    // Values that are stored override the ambient ones, the font and the disabled state included.
    QTest::newRow("everything stored")
        << XPButton::Stored{false, courier, QStringLiteral("&Go"), red, green} << "&Go" << red
        << green << false << false;
}

void tst_XPButton::readPropertiesDefaults()
{
    QFETCH(XPButton::Stored, stored);
    QFETCH(QString, caption);
    QFETCH(QColor, foreColor);
    QFETCH(QColor, foreHover);
    QFETCH(bool, enabled);
    QFETCH(bool, hostFont);

    QFont hostsFont(QStringLiteral("Tahoma"));
    hostsFont.setPointSizeF(8.25);
    // The ambient values passed are a host font, a text colour and the name used as the default
    // caption.
    m_button->ReadProperties(stored,
                             {hostsFont, QColor(0, 0, 128), QStringLiteral("XPButton_Save")});
    QCOMPARE(m_button->caption(), caption);
    QCOMPARE(m_button->foreColor(), foreColor);
    QCOMPARE(m_button->foreHover(), foreHover);
    QCOMPARE(m_button->isEnabled(), enabled);
    QCOMPARE(m_button->font() == hostsFont, hostFont);
    // The access key is worked out again from whatever caption was read.
    QCOMPARE(m_button->accessKey(), XPButton::accessKeyOf(caption));
}

void tst_XPButton::writtenPropertiesReadBack_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("foreColor");
    QTest::addColumn<QColor>("foreHover");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("written");

    const QColor black(0, 0, 0), navy(0, 0, 128), red(255, 0, 0), green(0, 128, 0);
    // Values equal to the defaults are left out: a caption equal to the ambient name, enabled, the
    // ambient font, and a hover colour equal to the fore colour. ForeColor is written in every
    // row, even when it equals the ambient colour.
    QTest::newRow("plain button") << "XPButton_1" << black << black << true
                                  << QStringList{"ForeColor"};
    // A hover colour that differs from the fore colour is written.
    QTest::newRow("own caption and hover")
        << "1" << black << navy << true << QStringList{"Caption", "ForeColor", "ForeHover"};
    // Disabled is written, and so are both colours.
    QTest::newRow("disabled") << "XPButton_1" << red << green << false
                              << QStringList{"Enabled", "ForeColor", "ForeHover"};
    // A hover colour equal to the window's text colour but not to the caption colour: left out,
    // it would read back as the caption colour.
    QTest::newRow("hover in the window's text colour")
        << "5" << navy << black << true << QStringList{"Caption", "ForeColor", "ForeHover"};
}

void tst_XPButton::writtenPropertiesReadBack()
{
    QFETCH(QString, caption);
    QFETCH(QColor, foreColor);
    QFETCH(QColor, foreHover);
    QFETCH(bool, enabled);
    QFETCH(QStringList, written);

    // The ambient colour is black and the name is XPButton_1, matching the caption in the rows
    // that leave Caption out.
    const XPButton::Ambient ambient{m_host->font(), QColor(0, 0, 0), QStringLiteral("XPButton_1")};
    m_button->setFont(ambient.font);
    m_button->setCaption(caption);
    m_button->setForeColor(foreColor);
    m_button->setForeHover(foreHover);
    m_button->setEnabled(enabled);
    const XPButton::Stored stored = m_button->WriteProperties(ambient);

    // The fields present in Stored are gathered in the fixed order Enabled, Font, Caption,
    // ForeColor, ForeHover, which is the order the rows list them in.
    QStringList keys;
    if (stored.Enabled)
        keys << "Enabled";
    if (stored.Font)
        keys << "Font";
    if (stored.Caption)
        keys << "Caption";
    if (stored.ForeColor)
        keys << "ForeColor";
    if (stored.ForeHover)
        keys << "ForeHover";
    QCOMPARE(keys, written);

    XPButton copy(m_host.get());
    // A new button that reads the stored values back against the same ambient must end with every
    // value set above.
    copy.ReadProperties(stored, ambient);
    QCOMPARE(copy.caption(), caption);
    QCOMPARE(copy.foreColor(), foreColor);
    QCOMPARE(copy.foreHover(), foreHover);
    QCOMPARE(copy.isEnabled(), enabled);
}

QTEST_MAIN(tst_XPButton)
#include "tst_XPButton.moc"
