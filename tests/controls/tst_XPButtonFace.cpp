/*
 * Qt unit tests that paint button faces with XPButtonFace and check the resulting images pixel by
 * pixel. Each test builds an XPButtonLook from a short name such as "pressed+hover" through
 * lookFor, and render paints it at a chosen size, caption and device pixel ratio. The checks cover
 * several kinds of output: exact frame, gradient and ring colours; the region returned by shape;
 * caption colour, access-key underline, centring and wrapping; how edge lines and captions come
 * out on denser screens; and the ::contrastRatio figures that the focus-ring check relies on.
 */
#include "controls/XPButtonFace.h"

#include "controls/FocusMark.h"

#include <QPainter>
#include <QSet>
#include <QTest>
#include <cmath>

// Faces are painted straight from a look, so every state can be drawn at any size.
class tst_XPButtonFace : public QObject {
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void pressedBandsLeaveNoGap_data();
    void pressedBandsLeaveNoGap();
    void shapeCutsTheFourCorners();
    void captionColour_data();
    void captionColour();
    void accessKeyIsUnderlinedNotDrawn();
    void doubledAmpersandDrawsOne();
    void captionIsCentredAndWrapped();
    void denserScreenKeepsEdgeLinesWhole_data();
    void denserScreenKeepsEdgeLinesWhole();
    void denserScreenDrawsTheCaptionAnew_data();
    void denserScreenDrawsTheCaptionAnew();
    void contrastRatio_data();
    void contrastRatio();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void disabledButtonShowsNoFocus();
};

namespace {

// Caption colours that the look supplies, so that counting exact pixels of each colour shows which
// one the face used for the text.
const QColor kForeColor(0, 128, 0);
const QColor kForeHover(255, 0, 0);
// The look never sets this colour, so the disabled caption colour comes from the face itself;
// captionColour expects exactly this value.
const QColor kDisabledText(161, 161, 146);

// Turns a '+'-joined name into a look, for example "disabled+focus+right" gives Enabled false,
// HasFocus true and LastButton 2. The word "pressed" is not read here; render reads it and passes
// it to Redraw instead.
XPButtonLook lookFor(const QString &name)
{
    XPButtonLook look;
    look.Caption = QString(); // the pixel table looks at the face, not the caption
    look.ForeColor = kForeColor;
    look.ForeHover = kForeHover;
    // Defaults to 1; only the word "right" in the name changes it to 2, which the pixel table
    // expects to show the normal face even when pressed.
    look.LastButton = 1;
    const QStringList parts = name.split(QLatin1Char('+'));
    look.Enabled = !parts.contains(QLatin1String("disabled"));
    look.Hovering = parts.contains(QLatin1String("hover"));
    look.HasFocus = parts.contains(QLatin1String("focus"));
    if (parts.contains(QLatin1String("right")))
        look.LastButton = 2;
    return look;
}

// Paints one face at w x h logical pixels. The first argument to Redraw is 1 when the name
// contains "pressed" anywhere, otherwise 0. The default ratio of 1 gives an image exactly w x h,
// which pixels checks before reading it.
QImage render(const QString &name, int w, int h, const QString &caption = QString(),
              qreal ratio = 1)
{
    XPButtonLook look = lookFor(name);
    look.Caption = caption;
    // Fixed family, 12-pixel size and bold, so that caption measurements here match the reference
    // text that doubledAmpersandDrawsOne draws by hand in the same font.
    look.Font = QFont(QStringLiteral("DejaVu Sans"));
    look.Font.setPixelSize(12);
    look.Font.setBold(true);
    XPButtonFace face;
    face.Redraw(name.contains(QLatin1String("pressed")) ? 1 : 0, look, QSize(w, h), ratio);
    return face.image();
}

// Pixels of exactly this colour.
QList<QPoint> inkOf(const QImage &image, const QColor &colour)
{
    // Compares whole QRgb values, alpha included, so smoothed edge pixels that only approach the
    // colour are not counted; only solid ink is returned.
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                points.append({x, y});
    return points;
}

// Starts from a null QRect, which united() replaces with the first pixel. An empty list therefore
// gives a null rectangle of width 0, which callers treat as "no ink".
QRect boundsOf(const QList<QPoint> &points)
{
    QRect bounds;
    for (const QPoint &p : points)
        bounds = bounds.united(QRect(p, QSize(1, 1)));
    return bounds;
}

} // namespace

// One row per checked pixel; each row paints a fresh face, so rows do not depend on each other.
void tst_XPButtonFace::pixels_data()
{
    // look: normal, pressed, disabled, focus, hover, joined with "+"; "right" means the last
    // press came from the right button. Negative x and y count from the right and bottom edges.
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("expected");

    const QColor white(255, 255, 255);
    const QColor border(0, 60, 116), soft(122, 149, 168), innerCorner(37, 87, 131);
    // Converts the Latin-1 look name to QString so that every row has the column types declared
    // above.
    const auto row = [](const char *name, const char *look, int w, int h, int x, int y,
                        const QColor &c) {
        QTest::newRow(name) << QString::fromLatin1(look) << w << h << x << y << c;
    };

    // The normal face of a button 20 pixels tall.
    row("normal: top border", "normal", 60, 20, 5, 0, border);
    // Rows 1 and 2 stay pure white. The gradient begins at row 3, and the bottom three rows above
    // the border have fixed colours.
    row("normal: row 1 background", "normal", 60, 20, 5, 1, white);
    row("normal: row 2 background", "normal", 60, 20, 5, 2, white);
    row("normal: gradient starts", "normal", 60, 20, 5, 3, QColor(255, 255, 253));
    row("normal: gradient second row", "normal", 60, 20, 5, 4, QColor(254, 254, 252));
    row("normal: gradient last row", "normal", 60, 20, 5, 15, QColor(243, 243, 241));
    row("normal: H-4", "normal", 60, 20, 5, 16, QColor(236, 235, 230));
    row("normal: H-3", "normal", 60, 20, 5, 17, QColor(226, 223, 214));
    row("normal: H-2", "normal", 60, 20, 5, 18, QColor(214, 208, 197));
    row("normal: bottom border", "normal", 60, 20, 5, 19, border);
    // A negative x counts from the right edge, so -2 on a 60-wide face is column 58, the last
    // column inside the border.
    row("normal: gradient reaches W-2", "normal", 60, 20, -2, 10, QColor(248, 248, 246));
    row("normal: right border", "normal", 60, 20, -1, 10, border);
    // At height 40 the gradient stops changing partway down and holds that colour (rows 27 and 35
    // match). Row 36, which is H-4, takes the same colour as row 16 at height 20, so the bottom
    // bands are placed relative to the bottom edge.
    row("normal: gradient stops changing", "normal", 60, 40, 5, 27, QColor(231, 231, 229));
    row("normal: gradient stays", "normal", 60, 40, 5, 35, QColor(231, 231, 229));
    row("normal: tall H-4", "normal", 60, 40, 5, 36, QColor(236, 235, 230));

    // Border corners.
    row("border (0,1)", "normal", 60, 20, 0, 1, soft);
    row("border (1,0)", "normal", 60, 20, 1, 0, soft);
    row("border (1,1)", "normal", 60, 20, 1, 1, innerCorner);
    row("border (W-2,0)", "normal", 60, 20, -2, 0, soft);
    row("border (W-1,1)", "normal", 60, 20, -1, 1, soft);
    row("border (W-2,1)", "normal", 60, 20, -2, 1, innerCorner);
    row("border (0,H-2)", "normal", 60, 20, 0, -2, soft);
    row("border (1,H-1)", "normal", 60, 20, 1, -1, soft);
    row("border (1,H-2)", "normal", 60, 20, 1, -2, innerCorner);
    row("border (W-1,H-2)", "normal", 60, 20, -1, -2, soft);
    row("border (W-2,H-1)", "normal", 60, 20, -2, -1, soft);
    row("border (W-2,H-2)", "normal", 60, 20, -2, -2, innerCorner);

    // The pressed face.
    row("pressed: row 1", "pressed", 60, 20, 5, 1, QColor(209, 204, 192));
    row("pressed: row 2", "pressed", 60, 20, 5, 2, QColor(220, 216, 207));
    row("pressed: first band", "pressed", 60, 20, 5, 3, QColor(226, 225, 218));
    row("pressed: first band ends", "pressed", 60, 20, 5, 4, QColor(226, 225, 218));
    row("pressed: later band", "pressed", 60, 20, 5, 5, QColor(225, 224, 217));
    row("pressed: last band", "pressed", 60, 20, 5, 16, QColor(225, 224, 217));
    row("pressed: band reaches W-2", "pressed", 60, 20, -2, 10, QColor(225, 224, 217));
    row("pressed: H-3", "pressed", 60, 20, 5, 17, QColor(234, 233, 227));
    row("pressed: H-2", "pressed", 60, 20, 5, 18, QColor(242, 241, 238));
    row("pressed: border", "pressed", 60, 20, 5, 0, border);
    row("pressed: border corner", "pressed", 60, 20, 1, 1, innerCorner);
    // A hovered pressed face keeps the pressed row 1 colour at (2,1), where the hover ring would
    // otherwise start.
    row("pressed: no ring while hovered", "pressed+hover", 60, 20, 2, 1, QColor(209, 204, 192));
    // With LastButton 2 the face is drawn normally even though Redraw receives the pressed flag.
    row("pressed by right button: normal face", "pressed+right", 60, 20, 5, 3,
        QColor(255, 255, 253));

    // The disabled face: its own frame, no blue border.
    const QColor disabledFill(245, 244, 234), disabledFrame(201, 199, 186);
    const QColor outer(216, 213, 199), inner(234, 233, 222);
    row("disabled: fill", "disabled", 60, 20, 5, 5, disabledFill);
    row("disabled: fill row 1", "disabled", 60, 20, 5, 1, disabledFill);
    row("disabled: frame top", "disabled", 60, 20, 5, 0, disabledFrame);
    row("disabled: frame left", "disabled", 60, 20, 0, 5, disabledFrame);
    row("disabled: frame corner", "disabled", 60, 20, 0, 0, disabledFrame);
    row("disabled: (0,1)", "disabled", 60, 20, 0, 1, outer);
    row("disabled: (1,1)", "disabled", 60, 20, 1, 1, outer);
    row("disabled: (1,0)", "disabled", 60, 20, 1, 0, outer);
    row("disabled: (W-2,0)", "disabled", 60, 20, -2, 0, outer);
    row("disabled: (W-2,1)", "disabled", 60, 20, -2, 1, outer);
    row("disabled: (W-1,1)", "disabled", 60, 20, -1, 1, outer);
    row("disabled: (0,H-2)", "disabled", 60, 20, 0, -2, outer);
    row("disabled: (1,H-2)", "disabled", 60, 20, 1, -2, outer);
    row("disabled: (1,H-1)", "disabled", 60, 20, 1, -1, outer);
    row("disabled: (W-1,H-2)", "disabled", 60, 20, -1, -2, outer);
    row("disabled: (W-2,H-2)", "disabled", 60, 20, -2, -2, outer);
    row("disabled: (W-2,H-1)", "disabled", 60, 20, -2, -1, outer);
    row("disabled: (1,2)", "disabled", 60, 20, 1, 2, inner);
    row("disabled: (2,1)", "disabled", 60, 20, 2, 1, inner);
    row("disabled: (W-3,1)", "disabled", 60, 20, -3, 1, inner);
    row("disabled: (W-2,2)", "disabled", 60, 20, -2, 2, inner);
    row("disabled: (1,H-3)", "disabled", 60, 20, 1, -3, inner);
    row("disabled: (2,H-2)", "disabled", 60, 20, 2, -2, inner);
    row("disabled: (W-2,H-3)", "disabled", 60, 20, -2, -3, inner);
    row("disabled: (W-3,H-2)", "disabled", 60, 20, -3, -2, inner);
    // Disabled wins over hover, focus and press together: the same pixels show the plain disabled
    // colours.
    row("disabled beats hover, focus and press", "disabled+hover+focus+pressed", 60, 20, 2, 1,
        inner);
    row("disabled beats everything: fill", "disabled+hover+focus+pressed", 60, 20, 5, 3,
        disabledFill);

    // The focus ring.
    row("focus: row 1 starts", "focus", 60, 20, 2, 1, QColor(206, 231, 251));
    row("focus: row 1 ends", "focus", 60, 20, -3, 1, QColor(206, 231, 251));
    row("focus: row 2 starts", "focus", 60, 20, 1, 2, QColor(188, 212, 246));
    row("focus: row 2 ends", "focus", 60, 20, -2, 2, QColor(188, 212, 246));
    row("focus: left side outer column", "focus", 60, 20, 1, 3, QColor(186, 211, 246));
    row("focus: left side inner column", "focus", 60, 20, 2, 3, QColor(186, 211, 246));
    row("focus: right side", "focus", 60, 20, -3, 3, QColor(186, 211, 246));
    row("focus: right side outer column", "focus", 60, 20, -2, 3, QColor(186, 211, 246));
    row("focus: face inside the ring", "focus", 60, 20, 3, 3, QColor(255, 255, 253));
    row("focus: side at H-4", "focus", 60, 20, 2, 16, QColor(134, 172, 233));
    row("focus: row H-3", "focus", 60, 20, 1, 17, QColor(130, 169, 232));
    row("focus: row H-3 ends", "focus", 60, 20, -3, 17, QColor(130, 169, 232));
    row("focus: last side stroke at (W-2,H-3)", "focus", 60, 20, -2, 17, QColor(134, 172, 233));
    row("focus: (2,H-2)", "focus", 60, 20, 2, 18, QColor(77, 125, 193));
    row("focus: row H-2", "focus", 60, 20, 3, 18, QColor(97, 125, 229));
    row("focus: row H-2 ends", "focus", 60, 20, -4, 18, QColor(97, 125, 229));
    row("focus: (W-3,H-2)", "focus", 60, 20, -3, 18, QColor(77, 125, 193));
    row("focus: border stays", "focus", 60, 20, 1, 1, innerCorner);
    // On a 40-tall face the ring's side colour changes until row 22 and then holds. Row H-3 at
    // that height takes the same held colour.
    row("focus: side before it stops", "focus", 60, 40, 2, 21, QColor(114, 157, 228));
    row("focus: side stops changing", "focus", 60, 40, 2, 22, QColor(110, 154, 227));
    row("focus: tall row H-3", "focus", 60, 40, 5, 37, QColor(110, 154, 227));

    // The hover ring.
    row("hover: row 1 starts", "hover", 60, 20, 2, 1, QColor(255, 240, 207));
    row("hover: row 1 ends", "hover", 60, 20, -3, 1, QColor(255, 240, 207));
    row("hover: row 2", "hover", 60, 20, 5, 2, QColor(253, 216, 137));
    row("hover: outer side starts", "hover", 60, 20, 1, 2, QColor(254, 223, 154));
    row("hover: outer right side", "hover", 60, 20, -2, 2, QColor(254, 223, 154));
    row("hover: outer side second row", "hover", 60, 20, 1, 3, QColor(253, 220, 147));
    row("hover: inner side starts", "hover", 60, 20, 2, 3, QColor(252, 210, 121));
    row("hover: inner right side", "hover", 60, 20, -3, 3, QColor(252, 210, 121));
    row("hover: outer side at H-3", "hover", 60, 20, 1, 17, QColor(239, 178, 49));
    row("hover: inner side at H-3", "hover", 60, 20, 2, 17, QColor(243, 174, 49));
    row("hover: row H-3", "hover", 60, 20, 5, 17, QColor(243, 174, 49));
    row("hover: row H-3 reaches W-2", "hover", 60, 20, -2, 17, QColor(243, 174, 49));
    row("hover: row H-2 starts", "hover", 60, 20, 2, 18, QColor(229, 151, 0));
    row("hover: row H-2 ends", "hover", 60, 20, -3, 18, QColor(229, 151, 0));
    row("hover: border stays", "hover", 60, 20, 1, 18, innerCorner);
    row("hover: inner side before it stops", "hover", 60, 40, 2, 11, QColor(244, 178, 57));
    row("hover: inner side stops changing", "hover", 60, 40, 2, 12, QColor(243, 174, 49));
    row("hover: outer side stops changing", "hover", 60, 40, 1, 18, QColor(238, 175, 42));
    row("hover: outer side stays", "hover", 60, 40, 1, 37, QColor(238, 175, 42));
    // Hover together with focus gives exactly the plain hover colours, so hover takes precedence
    // over the focus ring.
    row("hover beats focus: row 1", "hover+focus", 60, 20, 2, 1, QColor(255, 240, 207));
    row("hover beats focus: side", "hover+focus", 60, 20, 1, 3, QColor(253, 220, 147));
}

// Resolves negative coordinates against the image size, for example y -2 at height 20 reads row
// 18, after first checking that the image has the requested size.
void tst_XPButtonFace::pixels()
{
    QFETCH(QString, look);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, expected);
    const QImage face = render(look, w, h);
    QCOMPARE(face.size(), QSize(w, h));
    QCOMPARE(QColor(face.pixel(x < 0 ? w + x : x, y < 0 ? h + y : y)), expected);
}

// Heights 8 through 26, to cover every height at which the pressed bands might divide the rows
// unevenly.
void tst_XPButtonFace::pressedBandsLeaveNoGap_data()
{
    QTest::addColumn<int>("h");
    for (int h = 8; h <= 26; ++h)
        QTest::addRow("%d pixels tall", h) << h;
}

// Column 5 from row 1 to H-2 must never be pure white. The pressed face has no white rows, so a
// white pixel here means a row that no band covered. Rows 0 and H-1 belong to the border and are
// skipped.
void tst_XPButtonFace::pressedBandsLeaveNoGap()
{
    QFETCH(int, h);
    const QImage face = render(QStringLiteral("pressed"), 40, h);
    for (int y = 1; y <= h - 2; ++y)
        QVERIFY2(face.pixel(5, y) != qRgb(255, 255, 255), qPrintable(QString::number(y)));
}

// shape is called on the class itself, with no face painted. Only the single corner pixels are
// removed: their neighbours are kept, and the bounding rectangle still spans the full 60 x 20.
void tst_XPButtonFace::shapeCutsTheFourCorners()
{
    const QRegion shape = XPButtonFace::shape(QSize(60, 20));
    for (const QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 19), QPoint(59, 19)})
        QVERIFY(!shape.contains(corner));
    for (const QPoint kept :
         {QPoint(1, 0), QPoint(0, 1), QPoint(58, 0), QPoint(59, 1), QPoint(0, 18), QPoint(1, 19),
          QPoint(59, 18), QPoint(58, 19), QPoint(30, 10)})
        QVERIFY(shape.contains(kept));
    QCOMPARE(shape.boundingRect(), QRect(0, 0, 60, 20));
}

// Pressed and focused faces keep ForeColor, hover switches to ForeHover even with focus, and
// disabled uses its own colour even when hovered and focused.
void tst_XPButtonFace::captionColour_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("normal") << "normal" << kForeColor;
    QTest::newRow("focused") << "focus" << kForeColor;
    QTest::newRow("pressed") << "pressed" << kForeColor;
    QTest::newRow("hovered") << "hover" << kForeHover;
    QTest::newRow("hovered and focused") << "hover+focus" << kForeHover;
    QTest::newRow("disabled") << "disabled" << kDisabledText;
    QTest::newRow("disabled while hovered") << "disabled+hover+focus" << kDisabledText;
}

// Counts exact pixels of each candidate colour. Every colour except the expected one must be
// absent, and the expected one must cover more than 10 pixels, so that an empty caption does not
// pass.
void tst_XPButtonFace::captionColour()
{
    QFETCH(QString, look);
    QFETCH(QColor, expected);
    const QImage face = render(look, 80, 24, QStringLiteral("Save"));
    int found = 0;
    for (const QColor &colour : {kForeColor, kForeHover, kDisabledText}) {
        const qsizetype ink = inkOf(face, colour).size();
        if (colour == expected)
            found = int(ink);
        else
            QCOMPARE(ink, 0);
    }
    QVERIFY(found > 10);
}

// The ampersand adds no width: every letter pixel of "Save" must appear at the same place in
// "&Save". The extra pixels are then treated as the underline.
void tst_XPButtonFace::accessKeyIsUnderlinedNotDrawn()
{
    const QList<QPoint> plain = inkOf(render(QStringLiteral("normal"), 80, 24, "Save"), kForeColor);
    const QList<QPoint> marked =
        inkOf(render(QStringLiteral("normal"), 80, 24, "&Save"), kForeColor);
    // Every letter pixel stays where it was: the ampersand itself takes no room.
    for (const QPoint &p : plain)
        QVERIFY(marked.contains(p));
    QList<QPoint> underline;
    for (const QPoint &p : marked)
        if (!plain.contains(p))
            underline.append(p);
    QVERIFY(!underline.isEmpty());
    const QRect line = boundsOf(underline);
    // The underline may be at most two rows thick and must start no higher than two rows above the
    // lowest letter pixel.
    QVERIFY(line.height() <= 2);
    QVERIFY(line.top() > boundsOf(plain).bottom() - 3);  // at the foot of the letters
    // Narrower than half the word, so only the marked letter is underlined.
    QVERIFY(line.width() < boundsOf(plain).width() / 2); // under the one letter
}

// "&&" must show a single ampersand. Only the width and height of the ink are compared, because
// the two images need not place the text at the same offset.
void tst_XPButtonFace::doubledAmpersandDrawsOne()
{
    const QRect doubled =
        boundsOf(inkOf(render(QStringLiteral("normal"), 120, 24, "Tom && Jerry"), kForeColor));

    // The same text with a single ampersand, drawn plainly in the same font.
    QImage reference(120, 24, QImage::Format_RGB32);
    // The reference is drawn without antialiasing or hinting, so its letters come out in the exact
    // colour that inkOf counts.
    reference.fill(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainter painter(&reference);
    painter.setFont(font);
    painter.setPen(kForeColor);
    painter.drawText(reference.rect(), Qt::AlignCenter, QStringLiteral("Tom & Jerry"));
    painter.end();
    const QRect single = boundsOf(inkOf(reference, kForeColor));

    QCOMPARE(doubled.width(), single.width());
    QCOMPARE(doubled.height(), single.height());
}

// On a 100 x 40 face the centre is at 49.5, 19.5. The one-line caption's ink must be centred
// within 1.5 pixels across and within 3 pixels down.
void tst_XPButtonFace::captionIsCentredAndWrapped()
{
    const QRect oneLine =
        boundsOf(inkOf(render(QStringLiteral("normal"), 100, 40, "One Two"), kForeColor));
    QVERIFY(qAbs((oneLine.left() + oneLine.right()) / 2.0 - 49.5) <= 1.5);
    QVERIFY(qAbs((oneLine.top() + oneLine.bottom()) / 2.0 - 19.5) <= 3);

    // Too narrow for both words: two lines, centred one above the other.
    const QRect twoLines =
        boundsOf(inkOf(render(QStringLiteral("normal"), 40, 40, "One Two"), kForeColor));
    QVERIFY(twoLines.height() > oneLine.height() + 6);
    QVERIFY(qAbs((twoLines.top() + twoLines.bottom()) / 2.0 - 19.5) <= 3);
}

// Five looks at four ratios give 20 rows; %g names them, for example "focus at 1.25".
void tst_XPButtonFace::denserScreenKeepsEdgeLinesWhole_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<qreal>("ratio");
    for (const char *look : {"normal", "focus", "hover", "pressed", "disabled"})
        for (const qreal ratio : {1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", look, ratio) << QString::fromLatin1(look) << ratio;
}

// The frame and ring lines along the edges are the logical face's own, each exactly
// round(ratio) device pixels thick, never one thick here and two there.
void tst_XPButtonFace::denserScreenKeepsEdgeLinesWhole()
{
    QFETCH(QString, look);
    QFETCH(qreal, ratio);
    const int w = 60, h = 20;
    const QImage logical = render(look, w, h);
    const QImage device = render(look, w, h, QString(), ratio);
    const int dw = qRound(w * ratio), dh = qRound(h * ratio), line = qRound(ratio);
    QCOMPARE(device.size(), QSize(dw, dh));
    QCOMPARE(device.devicePixelRatio(), ratio);

    // Device rows or columns [first, first + line) of logical row or column i at an edge.
    const auto span = [line](int i, int count, int deviceCount) {
        return i < 3 ? i * line : deviceCount - (count - i) * line;
    };
    const QList<int> edgeRows{0, 1, 2, h - 4, h - 3, h - 2, h - 1};
    const QList<int> edgeColumns{0, 1, 2, w - 3, w - 2, w - 1};
    for (const int i : edgeRows) {
        // Besides the edge columns, the middle column w/2 is sampled at the single device column
        // dw/2. This checks the top and bottom lines away from the corners, where no fixed span
        // applies.
        for (const int j : edgeColumns + QList<int>{w / 2}) {
            const int x0 = j == w / 2 ? dw / 2 : span(j, w, dw);
            const int x1 = j == w / 2 ? x0 + 1 : x0 + line;
            for (int y = span(i, h, dh); y < span(i, h, dh) + line; ++y)
                for (int x = x0; x < x1; ++x)
                    QVERIFY2(device.pixel(x, y) == logical.pixel(j, i),
                             qPrintable(QStringLiteral("logical (%1, %2), device (%3, %4)")
                                            .arg(j)
                                            .arg(i)
                                            .arg(x)
                                            .arg(y)));
        }
    }
    // Down the sides between them the outer frame column stays line pixels wide.
    for (int y = 3 * line; y < dh - 4 * line; ++y) {
        for (int x = 0; x < line; ++x) {
            QCOMPARE(device.pixel(x, y), logical.pixel(0, h / 2));
            QCOMPARE(device.pixel(dw - 1 - x, y), logical.pixel(w - 1, h / 2));
        }
        QVERIFY(device.pixel(line, y) != logical.pixel(0, h / 2));
    }
}

void tst_XPButtonFace::denserScreenDrawsTheCaptionAnew_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.5, 2.0, 3.0})
        QTest::addRow("%g", ratio) << ratio;
}

// On a denser screen the caption is drawn at the device's resolution: as large as at ratio 1, but
// not the ratio 1 letters enlarged.
void tst_XPButtonFace::denserScreenDrawsTheCaptionAnew()
{
    QFETCH(qreal, ratio);
    const QImage logical = render(QStringLiteral("normal"), 80, 24, "Save");
    const QImage device = render(QStringLiteral("normal"), 80, 24, "Save", ratio);
    // FastTransformation copies each logical pixel into a block, which is what merely enlarged
    // letters would look like.
    const QImage enlarged =
        logical.scaled(device.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // Letter pixels: the caption colour, or mostly it where the letters are smoothed.
    const auto ink = [](const QImage &image) {
        QList<QPoint> points;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb c = image.pixel(x, y);
                    qRed(c) < 128 && qBlue(c) < 128 && qGreen(c) < 200)
                    points.append({x, y});
        return points;
    };
    // Inside the frame only: the frame's dark blue is no letter.
    const auto inside = [](const QImage &image, qreal r) {
        const int edge = 3 * qRound(r);
        return image.copy(edge, edge, image.width() - 2 * edge, image.height() - 2 * edge);
    };
    const QRect letters = boundsOf(ink(inside(logical, 1)));
    const QList<QPoint> deviceInk = ink(inside(device, ratio));
    const QRect deviceLetters = boundsOf(deviceInk);
    QVERIFY(!letters.isEmpty());
    // The letter bounds, divided by the ratio, must stay within 3 pixels of the logical bounds in
    // both directions.
    QVERIFY2(
        qAbs(deviceLetters.width() / ratio - letters.width()) <= 3,
        qPrintable(QStringLiteral("%1 vs %2").arg(deviceLetters.width()).arg(letters.width())));
    QVERIFY(qAbs(deviceLetters.height() / ratio - letters.height()) <= 3);

    // More than a tenth of the device ink pixels must differ from the enlarged image, which rules
    // out a plain scale-up of the ratio 1 caption.
    int differing = 0;
    for (const QPoint &p : deviceInk) {
        const QPoint at = p + QPoint(3 * qRound(ratio), 3 * qRound(ratio));
        if (device.pixel(at) != enlarged.pixel(at))
            ++differing;
    }
    QVERIFY2(differing > deviceInk.size() / 10, qPrintable(QString::number(differing)));

    // At ratio 2 the crop offset is 6, an even number, so 2 x 2 blocks in crop coordinates line up
    // with blocks in the device image. One block that is partly ink and partly face proves the
    // letters were not pixel-doubled.
    if (ratio == 2) {
        // Pixel-doubled letters would leave every aligned 2 x 2 block all letter or all face.
        const QSet<QPoint> inked(deviceInk.begin(), deviceInk.end());
        bool mixed = false;
        for (int y = 0; y + 1 < device.height() && !mixed; y += 2) {
            for (int x = 0; x + 1 < device.width() && !mixed; x += 2) {
                const int count = inked.contains({x, y}) + inked.contains({x + 1, y}) +
                                  inked.contains({x, y + 1}) + inked.contains({x + 1, y + 1});
                mixed = count != 0 && count != 4;
            }
        }
        QVERIFY(mixed);
    }
}

// Expected ratios run from 1 for identical colours to 21 for black on white, the same whichever
// colour is given first.
void tst_XPButtonFace::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(0, 60, 116) << QColor(0, 60, 116) << 1.0;
    QTest::newRow("grey 119 on white") << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

// The result must be within 0.01 of the expected value; on failure the message shows the computed
// figure.
void tst_XPButtonFace::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(::contrastRatio(a, b))));
}

// Sizes include a square and a tall face, so the ring is checked at more than one aspect ratio.
void tst_XPButtonFace::focusMarkStandsOut_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("60 x 20") << QSize(60, 20);
    QTest::newRow("main window button") << QSize(89, 25);
    QTest::newRow("dialer key") << QSize(33, 33);
    QTest::newRow("tall") << QSize(120, 60);
}

// The ring outline is the rectangle inset 4 pixels from each edge; on 60 x 20 that is x 4 to 55
// and y 4 to 15. Each pixel on it must contrast by at least 3 with the same pixel on the unfocused
// face.
void tst_XPButtonFace::focusMarkStandsOut()
{
    // Every pixel of the ring, against the face the same button shows without the focus.
    QFETCH(QSize, size);
    const QImage focused = render(QStringLiteral("focus"), size.width(), size.height());
    const QImage plain = render(QStringLiteral("normal"), size.width(), size.height());
    const QRect ring(4, 4, size.width() - 8, size.height() - 8);
    QList<QPoint> points;
    for (int x = ring.left(); x <= ring.right(); ++x)
        points << QPoint(x, ring.top()) << QPoint(x, ring.bottom());
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        points << QPoint(ring.left(), y) << QPoint(ring.right(), y);
    for (const QPoint &p : std::as_const(points)) {
        const double ratio = ::contrastRatio(focused.pixelColor(p), plain.pixelColor(p));
        QVERIFY2(ratio >= 3.0,
                 qPrintable(QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(ratio)));
    }
    // Inside the ring the face is as it was.
    const QPoint centre(size.width() / 2, size.height() / 2);
    // The focus mark must not reach the centre of the face.
    QCOMPARE(focused.pixelColor(centre), plain.pixelColor(centre));
}

// QImage equality compares pixels, so focus must change nothing at all on a disabled face, caption
// included.
void tst_XPButtonFace::disabledButtonShowsNoFocus()
{
    QCOMPARE(render(QStringLiteral("disabled+focus"), 60, 20, QStringLiteral("Save")),
             render(QStringLiteral("disabled"), 60, 20, QStringLiteral("Save")));
}

// Creates the application object that the painting needs and runs every slot declared above.
QTEST_MAIN(tst_XPButtonFace)
#include "tst_XPButtonFace.moc"
