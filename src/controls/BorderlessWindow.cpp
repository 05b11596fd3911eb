#include "controls/BorderlessWindow.h"

#include "controls/FormDrag.h"
#include "controls/ImageControl.h"
#include "controls/StripPictures.h"
#include "controls/XPButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

BorderlessWindow::BorderlessWindow(const WindowDef &def, QWidget *parent)
    : QWidget(parent), m_backColor(def.backColor), m_textColor(def.textColor)
{
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (!def.inTaskBar)
        flags |= Qt::Tool;
    if (def.topMost)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromUtf8(def.name));
    setWindowTitle(def.caption);
    setFont(def.font.toFont());
    setFixedSize(twipsToPx(def.width), twipsToPx(def.height));
}

void BorderlessWindow::FormDrag(QWidget *Theform)
{
    ::FormDrag(Theform);
}

void BorderlessWindow::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    update();
}

void BorderlessWindow::setVisible(bool visible)
{
    // Each opening of a window is a new instance, so centring the first showing centres them all.
    if (visible && !m_placed) {
        m_placed = true;
        moveStripToEndOfTabChain();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
            m_askedPlace = pos();
        }
    }
    QWidget::setVisible(visible);
}

bool BorderlessWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        m_askedPlace.reset();
    } else if (event->type() == QEvent::Move && m_askedPlace && pos() != *m_askedPlace) {
        // A window the program shows before any other of its own (the login gate) is reported by
        // some window managers at the screen's corner, though it stands where it asked to be; Qt
        // takes that for its place, and a message box centred over it opens at the corner. So
        // the first such report before the window is first active is answered by asking for the
        // place once more: where the window stands there already, only Qt's idea of it changes.
        // A move the program makes itself is meant.
        const QPoint asked = *m_askedPlace;
        m_askedPlace.reset();
        if (event->spontaneous()) {
            const bool handled = QWidget::event(event);
            move(asked);
            return handled;
        }
    }
    return QWidget::event(event);
}

void BorderlessWindow::moveStripToEndOfTabChain()
{
    // Made first, the strip's pictures would come first, and the window would open with the
    // focus on Move instead of on its first box or button.
    QWidget *last = nullptr;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        const bool inStrip = std::find(m_stripPictures.cbegin(), m_stripPictures.cend(), w) !=
                             m_stripPictures.cend();
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !inStrip)
            last = w;
    }
    if (!last)
        return;
    // Going round the chain, the strip already follows the last control; what has to move is
    // where the window starts it. Qt leaves an order it finds already right alone, passing over
    // controls that take no focus, the window among them, so the window takes it for a moment.
    const Qt::FocusPolicy own = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    for (ImageControl *picture : std::as_const(m_stripPictures)) {
        setTabOrder(last, picture);
        last = picture;
    }
    setFocusPolicy(own);
}

void BorderlessWindow::closeAction()
{
    close();
}

void BorderlessWindow::minimizeAction()
{
    showMinimized();
}

void BorderlessWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
}

XPButton *BorderlessWindow::addXPButton(const XPButtonDef &def, QWidget *host)
{
    host = host ? host : this;
    auto *button = new XPButton(host);
    button->setObjectName(QString::fromUtf8(def.name));
    placeTwips(button, def.place);
    XPButton::Stored stored;
    if (!def.enabled)
        stored.Enabled = false;
    if (def.font)
        stored.Font = def.font->toFont();
    stored.Caption = def.caption;
    stored.ForeColor = def.foreColor;
    stored.ForeHover = def.foreHover;
    button->ReadProperties(stored, {host->font(), m_textColor, button->objectName()});
    button->setVisible(def.visible);
    return button;
}

QLabel *BorderlessWindow::addLabel(const LabelDef &def, QWidget *host)
{
    auto *label = new QLabel(def.text, host ? host : this);
    label->setObjectName(QString::fromUtf8(def.name));
    if (def.font)
        label->setFont(def.font->toFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, def.color.value_or(m_textColor));
    if (def.backColor) {
        palette.setColor(QPalette::Window, *def.backColor);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    label->setAlignment(def.align | Qt::AlignTop);
    label->setWordWrap(true);
    placeTwips(label, def.place);
    if (def.place.width == 0 && def.place.height == 0) {
        label->setWordWrap(false);
        label->adjustSize();
    }
    label->setVisible(def.visible);
    return label;
}

ShapeControl *BorderlessWindow::addShape(const ShapeDef &def, QWidget *host)
{
    auto *shape = new ShapeControl(host ? host : this);
    shape->setObjectName(QString::fromUtf8(def.name));
    shape->setKind(def.kind);
    shape->setFill(def.fill);
    shape->setBorder(def.border);
    shape->setBorderWidth(def.borderWidth);
    placeTwips(shape, def.place);
    shape->setVisible(def.visible);
    return shape;
}

ImageControl *BorderlessWindow::addImage(const ImageDef &def, QWidget *host)
{
    auto *image = new ImageControl(host ? host : this);
    image->setObjectName(QString::fromUtf8(def.name));
    image->setPicture(def.picture);
    image->setStretch(def.stretch);
    image->setToolTip(def.toolTip);
    if (def.pointer)
        image->setCursor(*def.pointer);
    placeTwips(image, def.place);
    image->setVisible(def.visible);
    return image;
}

BorderlessWindow::TitleStrip BorderlessWindow::addTitleStrip(const TitleStripDef &def,
                                                             QWidget *host)
{
    TitleStrip strip;
    strip.outline =
        addShape({.name = def.outlineName, .place = def.outline, .border = Qt::white}, host);

    constexpr int kSize = 375;
    constexpr int kSpacing = 480;
    const int rightmost = def.outline.left + def.outline.width - 120 - kSize;
    const int count = def.minimize ? 3 : 2;
    int left = rightmost - (count - 1) * kSpacing;
    const auto next = [&] {
        const TwipsRect place{left, def.imageTop, kSize, kSize};
        left += kSpacing;
        return place;
    };

    strip.move = addImage({.name = def.move,
                           .place = next(),
                           .picture = stripPicture(StripImageKind::Move),
                           .toolTip = tr(" Move "),
                           .pointer = movePointer()},
                          host);
    // Only a press of the left button starts the move, and only the press: the release belongs to
    // the move. A window manager's move ends at the release of the left button, so a move begun by
    // another button would go on following the pointer after that button is let go.
    connect(strip.move, &ImageControl::MouseDown, this, [this](qint16 button) {
        if (button == 1)
            FormDrag(this);
    });
    // From the keyboard, the arrow keys move the window while Move has the focus.
    connect(strip.move, &ImageControl::KeyDown, this, [this](qint16 code) {
        constexpr int kStep = 10;
        const QPoint steps[] = {{-kStep, 0}, {0, -kStep}, {kStep, 0}, {0, kStep}};
        if (code >= 37 && code <= 40)
            move(pos() + steps[code - 37]);
    });

    if (def.minimize) {
        strip.minimize = addImage({.name = def.minimize,
                                   .place = next(),
                                   .picture = stripPicture(StripImageKind::Minimize),
                                   .toolTip = tr(" Minimize ")},
                                  host);
        connect(strip.minimize, &ImageControl::Click, this, &BorderlessWindow::minimizeAction);
    }

    strip.close = addImage({.name = def.close,
                            .place = next(),
                            .picture = stripPicture(StripImageKind::Close),
                            .toolTip = def.closeToolTip},
                           host);
    connect(strip.close, &ImageControl::Click, this, &BorderlessWindow::closeAction);
    for (ImageControl *picture : {strip.move, strip.minimize, strip.close}) {
        if (picture) {
            picture->setPressable(true);
            m_stripPictures.append(picture);
        }
    }
    return strip;
}

namespace {

const QColor kPanelYellow(255, 255, 192);

} // namespace

QRadioButton *BorderlessWindow::addPanelOption(const char *name, const TwipsRect &place,
                                               const QString &text)
{
    constexpr FontDef kOptionFont{"MS Sans Serif", 9.75, true};
    auto *button = addWidget<QRadioButton>(name, place);
    button->setText(text);
    button->setFont(kOptionFont.toFont());
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, kPanelYellow);
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    button->setPalette(palette);
    button->setBackgroundRole(QPalette::Window); // a button's own role is the grey face
    button->setAutoFillBackground(true);
    return button;
}

BorderlessWindow::ToolFrame BorderlessWindow::addToolFrame(const QPixmap &logo,
                                                           const QString &heading, int panelHeight)
{
    constexpr FontDef kHeadingFont{"Comic Sans MS", 15.75, true};
    ToolFrame frame;
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape2",
                                            .outline = {120, 120, 7215, 615},
                                            .move = "Image3",
                                            .close = "Image1"});
    frame.Shape2 = strip.outline;
    frame.Image3 = strip.move;
    frame.Image1 = strip.close;
    frame.Image2 = addImage(
        {.name = "Image2", .place = {240, 170, 510, 510}, .picture = logo, .stretch = true});
    frame.Label3 = addLabel({.name = "Label3",
                             .place = {1320, 240, 4455, 495},
                             .text = heading,
                             .font = kHeadingFont,
                             .color = Qt::white,
                             .align = Qt::AlignHCenter});
    frame.Shape3 =
        addShape({.name = "Shape3", .place = {120, 960, 7215, panelHeight}, .border = Qt::white});
    frame.Shape1 = addShape({.name = "Shape1",
                             .place = {240, 1080, 6975, panelHeight - 240},
                             .kind = ShapeControl::RoundedRectangle,
                             .fill = kPanelYellow,
                             .border = kPanelYellow});
    return frame;
}
