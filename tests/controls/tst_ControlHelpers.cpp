/*
 * Data-driven tests for three helper groups: twip-to-pixel conversion and placement, font
 * substitution, and keystrokes posted to the focused widget. initTestCase installs the font
 * substitutions once, before any row runs, so the font rows see the requested families mapped to
 * installed ones. Each test function reads its rows from the matching _data function by column
 * name through QFETCH. The keystroke test builds three line edits, puts the focus and cursor in
 * the middle one, posts one key and checks where the focus, cursor and selection end up once the
 * event loop has run.
 */
#include "controls/Fonts.h"
#include "controls/Keystrokes.h"
#include "controls/Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

class tst_ControlHelpers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twipsToPixels_data();
    void twipsToPixels();
    void placeInTwips();
    void fontsMapToInstalledFonts_data();
    void fontsMapToInstalledFonts();
    void keystrokes_data();
    void keystrokes();
};

void tst_ControlHelpers::initTestCase()
{
    // Must run before the font rows, which expect each requested family to resolve to an installed
    // substitute.
    installFontSubstitutions();
}

void tst_ControlHelpers::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("px");
    QTest::newRow("zero") << 0 << 0;
    // The rows fit 15 twips to a pixel, rounded to the nearest pixel: 22 / 15 = 1.47 gives 1,
    // while 23 / 15 = 1.53 gives 2.
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("rounds down below a half") << 22 << 1;
    QTest::newRow("rounds up from a half") << 23 << 2;
    QTest::newRow("strip image") << 375 << 25;
    QTest::newRow("button width") << 1095 << 73;
    QTest::newRow("odd place") << 169 << 11;
    QTest::newRow("main window") << 9615 << 641;
    // Negative values round to the nearest pixel too, not down: -10 / 15 = -0.67 gives -1, and -7
    // / 15 = -0.47 gives 0.
    QTest::newRow("just left of the edge") << -10 << -1;
    QTest::newRow("small negative") << -7 << 0;
}

void tst_ControlHelpers::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, px);
    QCOMPARE(twipsToPx(twips), px);
}

void tst_ControlHelpers::placeInTwips()
{
    QWidget host;
    auto *child = new QWidget(&host);
    // Each of left, top, width and height converts on its own: 5520 gives 368, 5400 gives 360,
    // 1095 gives 73 and 375 gives 25.
    placeTwips(child, 5520, 5400, 1095, 375);
    QCOMPARE(child->geometry(), QRect(368, 360, 73, 25));
    // The TwipsRect overload converts the same way, and a negative left edge stays negative: -10
    // gives -1, 5055 / 15 = 337 and 315 / 15 = 21.
    placeTwips(child, TwipsRect{-10, 5160, 5055, 315});
    QCOMPARE(child->geometry(), QRect(-1, 344, 337, 21));
}

void tst_ControlHelpers::fontsMapToInstalledFonts_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("installed");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif"
                                          << "Liberation Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Liberation Sans";
    QTest::newRow("Verdana") << "Verdana"
                             << "DejaVu Sans";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Comic Neue";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono";
}

void tst_ControlHelpers::fontsMapToInstalledFonts()
{
    QFETCH(QString, named);
    QFETCH(QString, installed);
    // Builds a bold 9.75-point font for the named family; QFontInfo then reports the family that
    // was actually matched, not the one asked for.
    const QFont font = FontDef{qPrintable(named), 9.75, true}.toFont();
    const QFontInfo info(font);
    QCOMPARE(info.family(), installed);
    QCOMPARE(font.pointSizeF(), 9.75); // the size the window asks for is kept
    QVERIFY(info.bold());
}

void tst_ControlHelpers::keystrokes_data()
{
    QTest::addColumn<int>("stroke");
    QTest::addColumn<int>("focused"); // index of the box with the focus afterwards
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("selected");
    // Focus starts in the middle box (index 1) with the cursor after the second letter of Hello.
    // Tab goes to box 2 and Shift+Tab to box 0, while the editing keys keep the focus in box 1.
    QTest::newRow("Tab") << 0 << 2 << 0 << "";
    QTest::newRow("Shift+Tab") << 1 << 0 << 0 << "";
    QTest::newRow("Home") << 2 << 1 << 0 << "";
    // Shift+End selects from the cursor at 2 to the end at 5, which is the three letters llo.
    QTest::newRow("Shift+End") << 3 << 1 << 5 << "llo";
}

void tst_ControlHelpers::keystrokes()
{
    QFETCH(int, stroke);
    QFETCH(int, focused);
    QFETCH(int, cursor);
    QFETCH(QString, selected);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QList<QLineEdit *> boxes;
    // Three identical sibling boxes, so the Tab chain follows the order in which they are created.
    for (int i = 0; i < 3; ++i) {
        boxes.append(new QLineEdit(QStringLiteral("Hello"), &window));
        layout->addWidget(boxes.last());
    }
    window.show();
    window.activateWindow();
    // Key events only reach an active window, so the test waits for activation before it sets the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    boxes[1]->setFocus();
    boxes[1]->setCursorPosition(2);
    // The focus may only settle once the window system has answered, hence the retrying check.
    QTRY_VERIFY(boxes[1]->hasFocus());

    // The stroke column picks one of the posting helpers by its index.
    switch (stroke) {
    case 0:
        postTab();
        break;
    case 1:
        postShiftTab();
        break;
    case 2:
        postHome();
        break;
    case 3:
        postShiftEnd();
        break;
    }
    QCOMPARE(QApplication::focusWidget(), boxes[1]); // posted: nothing happens before the loop runs
    // QTRY_COMPARE spins the event loop, and that is where the posted key is delivered.
    QTRY_COMPARE(QApplication::focusWidget(), boxes[focused]);
    // Cursor and selection are checked only for the editing keys, which are the ones that leave
    // the focus in the middle box.
    if (focused == 1) {
        QTRY_COMPARE(boxes[1]->cursorPosition(), cursor);
        QCOMPARE(boxes[1]->selectedText(), selected);
    }
}

QTEST_MAIN(tst_ControlHelpers)
#include "tst_ControlHelpers.moc"
