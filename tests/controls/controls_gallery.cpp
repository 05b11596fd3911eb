// A window showing every look of the program's controls, for looking at them under a real X
// server. Not shipped and not a test: build it with
//     cmake --build build-test --target controls_gallery
#include "controls/BorderlessWindow.h"
#include "controls/Fonts.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "controls/XPButtonFace.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// Button and small label fonts shared by every control built below; kHover is the default hover
// text colour.
const FontDef kButtonFont{"MS Sans Serif", 9.75, true};
const FontDef kSmallFont{"MS Sans Serif", 8.25, true};
const QColor kHover(0, 0, 192);

// A face drawn straight from a look, as a picture: states a live button only shows while the
// pointer or a key holds it.
QPixmap facePicture(int state, bool hovering, bool focus, bool enabled, QSize size)
{
    XPButtonLook look;
    look.Enabled = enabled;
    look.Hovering = hovering;
    look.HasFocus = focus;
    look.LastButton = 1;
    // The ampersand marks a shortcut letter, so every drawn face also shows the mnemonic
    // underline.
    look.Caption = QStringLiteral("&Save");
    look.ForeColor = QColor(0, 0, 0);
    look.ForeHover = kHover;
    look.Font = kButtonFont.toFont();
    XPButtonFace face;
    // The state argument is 1 only for the pressed row and 0 otherwise; hover, focus and enabled
    // come from the look.
    face.Redraw(state, look, size);
    // Converted to ARGB32 so the corner pixels below can hold full transparency.
    QImage image = face.image().convertToFormat(QImage::Format_ARGB32);
    // Clears the four corner pixels; for the 89 by 25 face these are (0,0), (88,0), (0,24) and
    // (88,24).
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
          QPoint(size.width() - 1, size.height() - 1)})
        image.setPixel(corner, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

QPixmap emblem()
{
    // Draws on a transparent 34 by 34 pixmap: a rounded square inset by 3 pixels and 28 across,
    // with three lines of length 16, 16 and 11.
    QPixmap pixmap(34, 34);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 192));
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(QRectF(3, 3, 28, 28), 5, 5);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawLine(9, 12, 25, 12);
    p.drawLine(9, 17, 25, 17);
    p.drawLine(9, 22, 20, 22);
    return pixmap;
}

// Builds the whole gallery in its constructor from BorderlessWindow's add calls; every place
// rectangle uses the same units as the window's width and height.
class frmGallery : public BorderlessWindow {
public:
    frmGallery()
        : BorderlessWindow({.name = "frmGallery",
                            .caption = QStringLiteral("Dalvor Contact Manager - Gallery"),
                            .width = 9615,
                            .height = 7950,
                            .inTaskBar = true})
    {
        addImage({.name = "Image5", .place = {240, 160, 510, 510}, .picture = emblem()});
        addLabel({.name = "Label1",
                  .place = {960, 240, 6975, 375},
                  .text = QStringLiteral("Dalvor Contact Manager"),
                  .font = FontDef{"Comic Sans MS", 14.25, true},
                  .color = QColor(Qt::white),
                  .align = Qt::AlignHCenter});
        // The title strip uses the Shape1 outline, with the three named images acting as the move,
        // minimize and close controls.
        addTitleStrip({.outlineName = "Shape1",
                       .outline = {120, 120, 9375, 615},
                       .move = "Image3",
                       .minimize = "Image2",
                       .close = "Image1"});
        addShape({.name = "Shape2", .place = {120, 960, 9375, 6855}, .border = Qt::white});
        addShape({.name = "Shape3",
                  .place = {240, 1080, 2055, 6615},
                  .kind = ShapeControl::RoundedRectangle,
                  .fill = QColor(128, 128, 255),
                  .border = QColor(255, 255, 192)});
        addShape({.name = "Shape4",
                  .place = {2400, 1080, 6975, 6615},
                  .kind = ShapeControl::RoundedRectangle,
                  .fill = QColor(255, 255, 192),
                  .border = QColor(255, 255, 192)});

        // Live buttons in the left column.
        const char *names[] = {"XPButton_Contacts", "XPButton_View", "XPButton_Print",
                               "XPButton_Edit",     "XPButton_New",  "XPButton_Exit"};
        const char *captions[] = {"Contacts", "&View", "Print", "Edit", "New", "Exit"};
        // Six live buttons spaced 720 units apart from 1440; the Exit button has red text and a
        // green hover, and Edit is built disabled to show that look live.
        for (int i = 0; i < 6; ++i) {
            const bool exit = i == 5;
            addXPButton({.name = names[i],
                         .place = {600, 1440 + 720 * i, 1335, 375},
                         .caption = QString::fromLatin1(captions[i]),
                         .foreColor = exit ? QColor(255, 0, 0) : QColor(0, 0, 0),
                         .foreHover = exit ? QColor(0, 128, 0) : kHover,
                         .font = kButtonFont,
                         .enabled = i != 3});
        }
        // Sits directly below the column at 1440 + 720 * 6 = 5760, shorter at 255 and in the small
        // font.
        addXPButton({.name = "XPButton_Settings",
                     .place = {600, 1440 + 720 * 6, 1335, 255},
                     .caption = QStringLiteral("Settings"),
                     .foreColor = QColor(0, 0, 0),
                     .foreHover = kHover,
                     .font = kSmallFont});

        // Every look, drawn as pictures: normal, hover, focus, hover with focus, pressed,
        // disabled; at the main window's button size and a small square keypad size.
        const char *looks[] = {"normal", "hover", "focus", "hover+focus", "pressed", "disabled"};
        // One row per look, 600 units apart from 1320: the label sits 60 lower, and three face
        // sizes fill three columns, 89 by 25, 33 by 33 and 137 by 25.
        for (int i = 0; i < 6; ++i) {
            const int top = 1320 + 600 * i;
            addLabel({.name = "LabelLook",
                      .place = {2640, top + 60, 1500, 255},
                      .text = QString::fromLatin1(looks[i]),
                      .font = kSmallFont,
                      .color = QColor(0, 0, 128)});
            const bool hover = i == 1 || i == 3;
            const bool focus = i == 2 || i == 3;
            const int state = i == 4 ? 1 : 0;
            const bool enabled = i != 5;
            addImage({.name = "ImageFace",
                      .place = {4200, top, 1335, 375},
                      .picture = facePicture(state, hover, focus, enabled, {89, 25})});
            // The square face is 495 tall against a 375 row, so it starts 60 higher, half the 120
            // difference, to stay centred on the row.
            addImage({.name = "ImageFace",
                      .place = {5760, top - 60, 495, 495},
                      .picture = facePicture(state, hover, focus, enabled, {33, 33})});
            addImage({.name = "ImageFace",
                      .place = {6480, top, 2055, 375},
                      .picture = facePicture(state, hover, focus, enabled, {137, 25})});
        }
        // A caption longer than the button's width, to show how the face fits it.
        addXPButton({.name = "XPButton_Long",
                     .place = {2640, 5040, 1095, 495},
                     .caption = QStringLiteral("Print All Contacts"),
                     .foreColor = QColor(0, 128, 0),
                     .foreHover = kHover,
                     .font = kButtonFont});
        // The doubled ampersand shows a literal & next to the shortcut-marking single & used by
        // &View.
        addXPButton({.name = "XPButton_Amp",
                     .place = {3960, 5040, 1695, 375},
                     .caption = QStringLiteral("Tom && Jerry"),
                     .foreColor = QColor(0, 0, 0),
                     .foreHover = kHover,
                     .font = kButtonFont});
        addXPButton({.name = "XPButton_5",
                     .place = {5880, 5040, 495, 495},
                     .caption = QStringLiteral("5"),
                     .foreColor = QColor(0, 0, 128),
                     .foreHover = QColor(0, 0, 0),
                     .font = FontDef{"Tahoma", 9.75, true}});
        // addWidget returns the typed widget so it can be set up directly; the text is capped at
        // 20 characters.
        auto *box = addWidget<QLineEdit>("Text_Name", {2640, 5760, 3015, 375});
        box->setMaxLength(20);
        box->setText(QStringLiteral("Alice"));
        addLabel({.name = "Label_Name",
                  .place = {2640, 6240, 6495, 855},
                  .text = QStringLiteral("Labels wrap their text within their width, in the "
                                         "window's text colour unless they name one."),
                  .font = kSmallFont,
                  .color = QColor(0, 0, 128)});
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Font substitutions are installed before the window is built, so every control created
    // afterwards uses them.
    installFontSubstitutions();
    auto *window = new frmGallery;
    window->show();
    window->activateWindow();
    // Focus goes to View so the gallery shows the live focus look; findChild may return null,
    // hence the check.
    if (auto *view = window->findChild<XPButton *>(QStringLiteral("XPButton_View")))
        view->setFocus();
    return QApplication::exec();
}
