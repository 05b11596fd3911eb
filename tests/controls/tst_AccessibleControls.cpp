/*
 * Tests how an XPButton and a pressable ImageControl present themselves to assistive tools and to
 * the keyboard, using Qt's accessibility interfaces and simulated keys. Before every test function
 * and every data row, init builds a fresh host widget holding one button and one navy 25×25
 * picture with a padded " Close " tooltip. After each one, cleanup destroys that host, so no state
 * carries from one row to the next. Every interface lookup goes through describe, which stops the
 * run rather than return null. Each data-driven test pairs a _data function that declares columns
 * and rows with a body that fetches them by the same column names.
 */
#include "controls/AccessibleControls.h"
#include "controls/FocusMark.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// What a screen reader and the keyboard find on the program's own buttons: XPButtons and the
// pictures that act as buttons.
class tst_AccessibleControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonIsNamedByItsCaption_data();
    void buttonIsNamedByItsCaption();
    void buttonStates();
    void pressActionClicks_data();
    void pressActionClicks();
    void pictureButtonIsNamedByItsTooltip();
    void plainPictureIsNoButton();
    void pictureKeys_data();
    void pictureKeys();
    void pictureFocusRingStandsOut_data();
    void pictureFocusRingStandsOut();

private:
    // Owns the host widget. The button and picture are its children, so resetting it in cleanup
    // deletes them too. The two raw pointers then dangle until the next init sets them again.
    std::unique_ptr<QWidget> m_host;
    XPButton *m_button = nullptr;
    ImageControl *m_picture = nullptr;
};

namespace {

// Returns the widget's accessible interface. When there is none, qFatal ends the whole run, so
// test bodies can use the result without a null check.
QAccessibleInterface *describe(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

// A solid 25×25 pixmap, the size init gives the picture, so a grabbed image of the picture and the
// tile line up pixel for pixel.
QPixmap tile(const QColor &colour)
{
    QPixmap pixmap(25, 25);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

void tst_AccessibleControls::initTestCase()
{
    // Switched on once for the whole run, before any test asks for an interface.
    QAccessible::setActive(true);
}

void tst_AccessibleControls::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(200, 100);
    m_button = new XPButton(m_host.get());
    m_button->setGeometry(10, 10, 80, 25);
    m_picture = new ImageControl(m_host.get());
    m_picture->setGeometry(100, 10, 25, 25);
    m_picture->setPicture(tile(QColor(0, 0, 128)));
    // The blanks around the tooltip are deliberate: pictureButtonIsNamedByItsTooltip expects the
    // accessible name without them.
    m_picture->setToolTip(QStringLiteral(" Close "));
    // Being pressable is what makes the picture a button. plainPictureIsNoButton shows that a
    // picture without it gets neither the Button role nor keyboard focus.
    m_picture->setPressable(true);
}

void tst_AccessibleControls::cleanup()
{
    m_host.reset();
}

void tst_AccessibleControls::buttonIsNamedByItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("plain") << "Print All Contacts"
                           << "Print All Contacts"
                           << "";
    // A single ampersand marks the access key and is dropped from the name. The letter after it
    // becomes Alt plus that letter, e.g. "&Save" gives the name Save and the shortcut Alt+S.
    QTest::newRow("access key") << "&Save"
                                << "Save"
                                << "Alt+S";
    QTest::newRow("key inside") << "Back&up"
                                << "Backup"
                                << "Alt+U";
    // A doubled ampersand stands for one literal ampersand and marks no key. In the next row the
    // doubled pair is passed over, and the single ampersand before B still gives Alt+B.
    QTest::newRow("doubled ampersand") << "Tom && Jerry"
                                       << "Tom & Jerry"
                                       << "";
    QTest::newRow("doubled, then key") << "A && &B"
                                       << "A & B"
                                       << "Alt+B";
}

void tst_AccessibleControls::buttonIsNamedByItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, shortcut);
    m_button->setCaption(caption);
    QAccessibleInterface *iface = describe(m_button);
    QCOMPARE(iface->role(), QAccessible::PushButton);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Accelerator), shortcut);
}

void tst_AccessibleControls::buttonStates()
{
    // The window must be shown and active first; otherwise setFocus gives the button no real focus
    // and state.focused stays false.
    m_host->show();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    m_button->setFocus();
    QAccessible::State state = describe(m_button)->state();
    QVERIFY(state.focusable);
    QVERIFY(state.focused);
    QVERIFY(!state.disabled);

    // Disabling the button while it has focus is expected to take the focus away as well, so the
    // state reports disabled and not focused.
    m_button->setEnabled(false);
    state = describe(m_button)->state();
    QVERIFY(state.disabled);
    QVERIFY(!state.focused);
}

void tst_AccessibleControls::pressActionClicks_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("button") << false << true << 1;
    QTest::newRow("disabled button") << false << false << 0;
    QTest::newRow("picture button") << true << true << 1;
    QTest::newRow("disabled picture button") << true << false << 0;
}

void tst_AccessibleControls::pressActionClicks()
{
    QFETCH(bool, picture);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    // The cast gives both branches of the conditional the same type.
    QWidget *control = picture ? static_cast<QWidget *>(m_picture) : m_button;
    control->setEnabled(enabled);
    // The spy is made after setEnabled, so only clicks caused by doAction are counted. Each branch
    // builds its own spy because the two Click signals belong to different classes.
    const auto spy = picture ? std::make_unique<QSignalSpy>(m_picture, &ImageControl::Click)
                             : std::make_unique<QSignalSpy>(m_button, &XPButton::Click);
    QAccessibleActionInterface *actions = describe(control)->actionInterface();
    QVERIFY(actions);
    // A disabled control must not list the press action at all. Calling it anyway on the next line
    // must produce no click.
    QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), enabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy->count(), clicks);
}

void tst_AccessibleControls::pictureButtonIsNamedByItsTooltip()
{
    QAccessibleInterface *iface = describe(m_picture);
    QCOMPARE(iface->role(), QAccessible::Button);
    // The blanks around the tooltip are trimmed from the name.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Close"));
    QVERIFY(iface->state().focusable);

    // A name given on purpose wins over the tooltip.
    m_picture->setAccessibleName(QStringLiteral("Close - Exit"));
    QCOMPARE(describe(m_picture)->text(QAccessible::Name), QStringLiteral("Close - Exit"));
}

void tst_AccessibleControls::plainPictureIsNoButton()
{
    // Built without setPressable, so it stays a plain image. The host owns it and deletes it in
    // cleanup.
    auto *emblem = new ImageControl(m_host.get());
    emblem->setPicture(tile(Qt::red));
    QVERIFY(describe(emblem)->role() != QAccessible::Button);
    QCOMPARE(emblem->focusPolicy(), Qt::NoFocus);
    // Taking the focus from the keyboard only: a click leaves it where it was.
    QCOMPARE(m_picture->focusPolicy(), Qt::TabFocus);
}

void tst_AccessibleControls::pictureKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressedHere");
    QTest::addColumn<int>("clicks");
    QTest::newRow("space") << int(Qt::Key_Space) << true << 1;
    QTest::newRow("return") << int(Qt::Key_Return) << true << 1;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 1;
    QTest::newRow("another key") << int(Qt::Key_A) << true << 0;
    // The release of a key whose press closed a message box the click opened.
    QTest::newRow("release without press") << int(Qt::Key_Space) << false << 0;
}

void tst_AccessibleControls::pictureKeys()
{
    QFETCH(int, key);
    QFETCH(bool, pressedHere);
    QFETCH(int, clicks);
    QSignalSpy spy(m_picture, &ImageControl::Click);
    const auto qtKey = static_cast<Qt::Key>(key);
    if (pressedHere) {
        QTest::keyPress(m_picture, qtKey);
        QCOMPARE(spy.count(), 0); // a button clicks at the release
        // A held key repeats its press; the click still comes once.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(m_picture, &repeat);
    }
    // In the "release without press" row only this release arrives. It must not click, because the
    // press it belongs to went elsewhere.
    QTest::keyRelease(m_picture, qtKey);
    QCOMPARE(spy.count(), clicks);
}

void tst_AccessibleControls::pictureFocusRingStandsOut_data()
{
    QTest::addColumn<QColor>("picture");
    QTest::newRow("navy") << QColor(0, 0, 128);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("mid grey") << QColor(119, 119, 119);
    QTest::newRow("orange") << QColor(229, 151, 0);
}

void tst_AccessibleControls::pictureFocusRingStandsOut()
{
    QFETCH(QColor, picture);
    m_picture->setPicture(tile(picture));
    m_host->show();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    m_button->setFocus();
    // Grabbed while the button has the focus, so this is the picture without a ring. It is the
    // reference each ring pixel is compared against.
    const QImage without = m_picture->grab().toImage();
    m_picture->setFocus(Qt::TabFocusReason);
    // The focus change can go through the event loop, so the test waits for it before grabbing
    // again.
    QTRY_VERIFY(m_picture->hasFocus());
    const QImage with = m_picture->grab().toImage();

    // Along the whole edge, one of the ring's two lines differs from the picture at least 3:1.
    const int w = with.width();
    const int h = with.height();
    QList<std::pair<QPoint, QPoint>> ring; // outer pixel, the inner one beside it
    // Both loops skip the four corner pixels. For the 25×25 tile that leaves 23 pairs per side, 92
    // in all.
    for (int x = 1; x < w - 1; ++x) {
        ring.append({{x, 0}, {x, 1}});
        ring.append({{x, h - 1}, {x, h - 2}});
    }
    for (int y = 1; y < h - 1; ++y) {
        ring.append({{0, y}, {1, y}});
        ring.append({{w - 1, y}, {w - 2, y}});
    }
    for (const auto &[outer, inner] : std::as_const(ring)) {
        // Each pixel is compared with the same pixel in the unfocused grab. The ring therefore
        // only has to stand out from the picture beneath it, and only in the better of its two
        // lines.
        const double best =
            std::max(contrastRatio(with.pixelColor(outer), without.pixelColor(outer)),
                     contrastRatio(with.pixelColor(inner), without.pixelColor(inner)));
        QVERIFY2(
            best >= 3.0,
            qPrintable(QStringLiteral("at %1,%2: %3").arg(outer.x()).arg(outer.y()).arg(best)));
    }
    // Inside the ring the picture shows as it was.
    QCOMPARE(with.pixelColor(w / 2, h / 2), without.pixelColor(w / 2, h / 2));
}

QTEST_MAIN(tst_AccessibleControls)
#include "tst_AccessibleControls.moc"
