/*
 * Tests BorderlessWindow by building TestWindows from definition structs whose sizes and places
 * are given in twips. The expected pixel values equal the twips divided by 15, e.g. 8070×6000
 * twips gives a 538×400 pixel window. Title strips, buttons, labels and shapes are added through
 * the protected builders that TestWindow re-exports. The tests then check the geometry, the look,
 * the mouse handling and the closing. Windows that must be on screen go through open, and every
 * window is recorded in m_windows so that cleanup can delete the ones still alive after each row.
 */
#include "controls/BorderlessWindow.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

// Declared before the first QFETCH: a Release build instantiates the metatype there.
Q_DECLARE_METATYPE(TwipsRect)
Q_DECLARE_METATYPE(XPButtonDef)

namespace {

// A window of the program's kind with its builders in reach of the test.
class TestWindow : public BorderlessWindow {
public:
    // The default definition makes a 355×282 pixel window (5325 and 4230 twips divided by 15). The
    // using-declarations below make the protected builders callable from the test bodies.
    explicit TestWindow(const WindowDef &def = {.name = "frmTest",
                                                .caption = QStringLiteral("Test window"),
                                                .width = 5325,
                                                .height = 4230})
        : BorderlessWindow(def)
    {}
    using BorderlessWindow::addImage;
    using BorderlessWindow::addLabel;
    using BorderlessWindow::addShape;
    using BorderlessWindow::addTitleStrip;
    using BorderlessWindow::addWidget;
    using BorderlessWindow::addXPButton;

    // Counts every call of closeAction, whether or not the window then closes.
    int closeActions = 0;
    // When set, the base closeAction is skipped. A test can then see that the action ran while the
    // window stays open.
    bool keepOpen = false;

protected:
    void closeAction() override
    {
        ++closeActions;
        if (!keepOpen)
            BorderlessWindow::closeAction();
    }
};

// The strip of the login window: Move and Close.
const TitleStripDef kLoginStrip{
    .outlineName = "Shape1", .outline = {120, 120, 5055, 615}, .move = "Image4", .close = "Image3"};

// The strip of the notes window: Move, Minimize and Close.
const TitleStripDef kNotesStrip{.outlineName = "Shape1",
                                .outline = {120, 120, 7815, 615},
                                .move = "Image4",
                                .minimize = "Image3",
                                .close = "Image2"};

} // namespace

class tst_BorderlessWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void windowKind_data();
    void windowKind();
    void stripImagesFollowTheOutline_data();
    void stripImagesFollowTheOutline();
    void stripImagesLookAndTell();
    void formDragMovesByThePointersTravel_data();
    void formDragMovesByThePointersTravel();
    void plainClickOnMoveDoesNotMove();
    void minimizeLeavesOtherWindowsAlone();
    void closeImageRunsTheWindowsCloseAction();
    void buttonFromDefinition_data();
    void buttonFromDefinition();
    void labelsAndShapesFromDefinitions();

private:
    TestWindow *open(TestWindow *window);
    // Held as QPointer because a window with WA_DeleteOnClose may already be deleted when cleanup
    // runs; such a pointer reads as null.
    QList<QPointer<TestWindow>> m_windows;
};

TestWindow *tst_BorderlessWindow::open(TestWindow *window)
{
    m_windows.append(window);
    window->show();
    // A window that is not exposed only causes a warning; the test's own checks decide whether it
    // passes.
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

void tst_BorderlessWindow::cleanup()
{
    for (const QPointer<TestWindow> &window : std::as_const(m_windows))
        delete window.data();
    m_windows.clear();
}

void tst_BorderlessWindow::windowKind_data()
{
    QTest::addColumn<bool>("inTaskBar");
    QTest::addColumn<bool>("topMost");
    QTest::newRow("not in the task bar") << false << false;
    QTest::newRow("in the task bar") << true << false;
    QTest::newRow("top-most") << false << true;
}

void tst_BorderlessWindow::windowKind()
{
    QFETCH(bool, inTaskBar);
    QFETCH(bool, topMost);
    auto *window = open(new TestWindow({.name = "frmNotes",
                                        .caption = QStringLiteral("Dalvor Contact Manager - Notes"),
                                        .width = 8070,
                                        .height = 6000,
                                        .inTaskBar = inTaskBar,
                                        .topMost = topMost}));
    QCOMPARE(window->objectName(), QStringLiteral("frmNotes"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Dalvor Contact Manager - Notes"));
    QCOMPARE(window->size(), QSize(538, 400));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // A window kept out of the task bar is expected to be a Qt::Tool window; a window in the task
    // bar is expected not to be.
    QCOMPARE(window->windowType() == Qt::Tool, !inTaskBar);
    QCOMPARE(bool(window->windowFlags() & Qt::WindowStaysOnTopHint), topMost);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window is expected to be centred on the primary screen: half the leftover width and
    // height, shifted by the screen's own origin.
    QCOMPARE(window->frameGeometry().topLeft(),
             QPoint((screen.width() - 538) / 2, (screen.height() - 400) / 2) + screen.topLeft());
    // The point (3,3) lies inside the window, where the body is expected to paint navy.
    QCOMPARE(QColor(window->grab().toImage().pixel(3, 3)), QColor(0, 0, 128));
}

void tst_BorderlessWindow::stripImagesFollowTheOutline_data()
{
    // Outline and the images' places as the windows' tables give them.
    QTest::addColumn<TwipsRect>("outline");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<int>("top");
    QTest::addColumn<QList<int>>("lefts");
    // In every row the close image's right edge sits 120 twips inside the outline's right edge,
    // and each image to its left steps back 480 twips. For notes: 120 + 7815 − 120 − 375 = 7440,
    // then 6960 and 6480.
    QTest::newRow("main window") << TwipsRect{120, 120, 9375, 615} << true << 240
                                 << QList<int>{8040, 8520, 9000};
    QTest::newRow("notes") << TwipsRect{120, 120, 7815, 615} << true << 240
                           << QList<int>{6480, 6960, 7440};
    QTest::newRow("login") << TwipsRect{120, 120, 5055, 615} << false << 240
                           << QList<int>{4200, 4680};
    QTest::newRow("settings") << TwipsRect{120, 120, 6615, 615} << false << 240
                              << QList<int>{5760, 6240};
    // The dialer's taller outline comes with an imageTop of 290 instead of 240.
    QTest::newRow("dialer") << TwipsRect{120, 120, 4215, 735} << true << 290
                            << QList<int>{2880, 3360, 3840};
}

void tst_BorderlessWindow::stripImagesFollowTheOutline()
{
    QFETCH(TwipsRect, outline);
    QFETCH(bool, minimize);
    QFETCH(int, top);
    QFETCH(QList<int>, lefts);
    // This window is only built, never shown, because the geometry is set when the controls are
    // built.
    auto *window = new TestWindow({.name = "frmTest", .width = 9615, .height = 7950});
    m_windows.append(window);
    const auto strip = window->addTitleStrip({.outlineName = "Shape2",
                                              .outline = outline,
                                              .move = "Image4",
                                              .minimize = minimize ? "Image2" : nullptr,
                                              .close = "Image1",
                                              .imageTop = top});
    QCOMPARE(strip.outline->geometry(), outline.toPixels());
    // The images are listed left to right, move first and close last, to match the lefts column.
    // Without a minimize name, the strip is expected to build no minimize image and leave that
    // pointer null.
    QList<ImageControl *> images{strip.move};
    if (minimize)
        images.append(strip.minimize);
    else
        QVERIFY(!strip.minimize);
    images.append(strip.close);
    QCOMPARE(images.size(), lefts.size());
    for (int i = 0; i < images.size(); ++i)
        QCOMPARE(images[i]->geometry(), (TwipsRect{lefts[i], top, 375, 375}.toPixels()));
    // The images carry the names given in the definition, so findChild can find them.
    QCOMPARE(window->findChild<ImageControl *>("Image4"), strip.move);
    QCOMPARE(window->findChild<ImageControl *>("Image1"), strip.close);
}

void tst_BorderlessWindow::stripImagesLookAndTell()
{
    auto *window = new TestWindow;
    m_windows.append(window);
    const auto strip = window->addTitleStrip(kNotesStrip);
    QCOMPARE(strip.move->toolTip(), QStringLiteral(" Move "));
    QCOMPARE(strip.minimize->toolTip(), QStringLiteral(" Minimize "));
    QCOMPARE(strip.close->toolTip(), QStringLiteral(" Close "));
    // Only the move image gets its own bitmap cursor. The close image sets no cursor of its own.
    QCOMPARE(strip.move->cursor().shape(), Qt::BitmapCursor);
    QVERIFY(!strip.close->testAttribute(Qt::WA_SetCursor));
    for (const ImageControl *image : {strip.move, strip.minimize, strip.close})
        QCOMPARE(image->picture().size(), QSize(25, 25));
    QCOMPARE(strip.outline->border(), QColor(Qt::white));
    QVERIFY(!strip.outline->fill());

    // A copy of the notes definition with only the close tooltip changed.
    auto mailStrip = kNotesStrip;
    mailStrip.closeToolTip = QStringLiteral(" Close - Exit ");
    QCOMPARE(window->addTitleStrip(mailStrip).close->toolTip(), QStringLiteral(" Close - Exit "));
}

void tst_BorderlessWindow::formDragMovesByThePointersTravel_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("travel");
    QTest::newRow("left button") << Qt::LeftButton << QPoint(40, 25);
    // Only the left button moves the window.
    QTest::newRow("right button") << Qt::RightButton << QPoint();
    QTest::newRow("middle button") << Qt::MiddleButton << QPoint();
}

void tst_BorderlessWindow::formDragMovesByThePointersTravel()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, travel);
    auto *window = open(new TestWindow);
    auto *other = open(new TestWindow);
    ImageControl *image = window->addTitleStrip(kLoginStrip).move;
    image->show();
    const QPoint start = window->pos();
    const QPoint otherStart = other->pos();

    // Offscreen, no window manager takes the move: the window follows the pointer itself.
    QTest::mouseMove(image, QPoint(5, 5));
    // The pointer is first placed on the image, so the press starts at a known point. The held
    // move then travels 45−5 by 30−5, i.e. 40 by 25 pixels, which is the left-button row's
    // expected travel.
    QTest::mousePress(image, button, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(image, QPoint(45, 30)); // the button is held: a drag
    // QTRY polls because the move may only take effect through the event loop.
    QTRY_COMPARE(window->pos(), start + travel);
    QTest::mouseRelease(image, button, Qt::NoModifier, QPoint(5, 5));

    // The release ended the move: the pointer goes on alone. (The move is handled before
    // mouseMove returns.)
    QTest::mouseMove(image, QPoint(20, 20));
    QCOMPARE(window->pos(), start + travel);
    // The second open window must not move along with the dragged one.
    QCOMPARE(other->pos(), otherStart);
}

void tst_BorderlessWindow::plainClickOnMoveDoesNotMove()
{
    auto *window = open(new TestWindow);
    ImageControl *move = window->addTitleStrip(kLoginStrip).move;
    move->show();
    const QPoint start = window->pos();
    QTest::mouseMove(move, QPoint(5, 5));
    // Press and release with no movement between them. The move that follows happens with no
    // button held.
    QTest::mouseClick(move, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(move, QPoint(20, 15));
    QCOMPARE(window->pos(), start);
}

void tst_BorderlessWindow::minimizeLeavesOtherWindowsAlone()
{
    auto *dialer = new TestWindow({.name = "frmPhone_Dialer", .width = 4455, .height = 5460});
    auto *main = new TestWindow({.name = "Address_Contact_Manager", .width = 9615, .height = 7950});
    ImageControl *minimize = dialer->addTitleStrip(kNotesStrip).minimize;
    main->addTitleStrip(kNotesStrip);
    // The main window is shown first, so the dialer opens on top of it before its minimize image
    // is clicked.
    open(main);
    open(dialer);
    QTest::mouseClick(minimize, Qt::LeftButton);
    QTRY_VERIFY(dialer->isMinimized());
    QVERIFY(!main->isMinimized());
    QVERIFY(main->isVisible());
}

void tst_BorderlessWindow::closeImageRunsTheWindowsCloseAction()
{
    auto *keeper = open(new TestWindow);
    keeper->keepOpen = true;
    ImageControl *close = keeper->addTitleStrip(kLoginStrip).close;
    close->show();
    QTest::mouseClick(close, Qt::RightButton); // only the left button clicks
    QCOMPARE(keeper->closeActions, 0);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(keeper->closeActions, 1);
    // keepOpen skipped the base action, so the window is still shown.
    QVERIFY(keeper->isVisible());

    // Unless a window says otherwise, Close closes it, and a closed window is gone.
    QPointer<TestWindow> plain = open(new TestWindow);
    close = plain->addTitleStrip(kLoginStrip).close;
    close->show();
    QTest::mouseClick(close, Qt::LeftButton);
    // The default action closes the window, WA_DeleteOnClose then deletes it, and the QPointer
    // turns null. QTRY waits because the deletion may only happen later in the event loop.
    QTRY_VERIFY(plain.isNull());
}

void tst_BorderlessWindow::buttonFromDefinition_data()
{
    QTest::addColumn<XPButtonDef>("def");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("foreColor");
    QTest::addColumn<QColor>("foreHover");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("enabled");

    const QColor black(0, 0, 0), red(255, 0, 0), green(0, 128, 0), blue(0, 0, 192);
    QTest::newRow("the notes window's Close")
        << XPButtonDef{.name = "XPButton_Close",
                       .place = {6720, 5400, 1095, 375},
                       .caption = QStringLiteral("Close"),
                       .foreColor = green,
                       .foreHover = red,
                       .font = FontDef{"MS Sans Serif", 9.75, true}}
        << "Close" << green << red << "MS Sans Serif" << true;
    // Fields left out fall back: the caption to the button's name, the hover colour to the caption
    // colour, and the font to the window's font.
    QTest::newRow("caption, hover and font left out")
        << XPButtonDef{.name = "XPButton_Contacts",
                       .place = {600, 1440, 1335, 375},
                       .foreColor = blue,
                       .enabled = false}
        << "XPButton_Contacts" << blue << blue << "Tahoma" << false;
    // With no caption colour, the window's navy text colour is expected for both the colour and
    // the hover colour.
    QTest::newRow("caption colour left out")
        << XPButtonDef{.name = "XPButton_Ok", .place = {2640, 3360, 735, 375}} << "XPButton_Ok"
        << QColor(0, 0, 128) << QColor(0, 0, 128) << "Tahoma" << true;
}

void tst_BorderlessWindow::buttonFromDefinition()
{
    QFETCH(XPButtonDef, def);
    QFETCH(QString, caption);
    QFETCH(QColor, foreColor);
    QFETCH(QColor, foreHover);
    QFETCH(QString, family);
    QFETCH(bool, enabled);
    // This window provides the fallbacks the rows rely on: its font family and its navy text
    // colour.
    auto *window = new TestWindow({.name = "frmPhone_Dialer",
                                   .width = 4455,
                                   .height = 5460,
                                   .font = {"Tahoma", 8.25},
                                   .textColor = QColor(0, 0, 128)});
    m_windows.append(window);
    XPButton *button = window->addXPButton(def);
    QCOMPARE(button->objectName(), QString::fromUtf8(def.name));
    QCOMPARE(window->findChild<XPButton *>(def.name), button);
    QCOMPARE(button->geometry(), def.place.toPixels());
    QCOMPARE(button->caption(), caption);
    QCOMPARE(button->foreColor(), foreColor);
    QCOMPARE(button->foreHover(), foreHover);
    QCOMPARE(button->font().family(), family);
    QCOMPARE(button->isEnabled(), enabled);
}

void tst_BorderlessWindow::labelsAndShapesFromDefinitions()
{
    auto *window = new TestWindow;
    m_windows.append(window);
    QLabel *heading = window->addLabel({.name = "Label2",
                                        .place = {720, 240, 3375, 495},
                                        .text = QStringLiteral("Login"),
                                        .font = FontDef{"Comic Sans MS", 14.25, true},
                                        .color = QColor(Qt::white),
                                        .align = Qt::AlignHCenter});
    // Each value is the twips divided by 15: 720, 240, 3375 and 495 give 48, 16, 225 and 33.
    QCOMPARE(heading->geometry(), QRect(48, 16, 225, 33));
    QCOMPARE(heading->text(), QStringLiteral("Login"));
    QCOMPARE(heading->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(heading->font().pointSizeF(), 14.25);
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Only a horizontal alignment was given, and AlignTop is expected to be added to it.
    QCOMPARE(heading->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(!heading->autoFillBackground());

    // This place gives only a position, so the label takes its size hint and its colour falls back
    // to the window's text colour. The 1080 and 1680 twips give 72 and 112 pixels.
    QLabel *sized = window->addLabel({.name = "Label1", .place = {1080, 1680}, .text = "To:"});
    QCOMPARE(sized->pos(), QPoint(72, 112));
    QCOMPARE(sized->size(), sized->sizeHint());
    QCOMPARE(sized->palette().color(QPalette::WindowText), window->textColor());

    ShapeControl *panel = window->addShape({.name = "Shape3",
                                            .place = {240, 1080, 4815, 2895},
                                            .kind = ShapeControl::RoundedRectangle,
                                            .fill = QColor(255, 255, 192),
                                            .border = QColor(255, 255, 192)});
    // Shape2 has a border and no fill. Its left edge at 120 twips lands on pixel column 8, which
    // the checks below read.
    window->addShape({.name = "Shape2", .place = {120, 960, 5055, 3135}, .border = Qt::white});
    open(window);
    const QImage shown = window->grab().toImage();
    const QRect p = panel->geometry();
    QCOMPARE(QColor(shown.pixel(p.center())), QColor(255, 255, 192));
    // The rounded corner leaves the panel's top-left pixel showing the navy window body.
    QCOMPARE(QColor(shown.pixel(p.topLeft())), QColor(0, 0, 128)); // rounded off
    QCOMPARE(QColor(shown.pixel(8, 100)), QColor(Qt::white));      // the body outline
    QCOMPARE(QColor(shown.pixel(9, 100)), QColor(0, 0, 128));      // transparent inside
    // Shapes let mouse events through to whatever lies beneath them.
    QVERIFY(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
}

QTEST_MAIN(tst_BorderlessWindow)
#include "tst_BorderlessWindow.moc"
