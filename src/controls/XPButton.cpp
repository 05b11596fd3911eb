#include "controls/XPButton.h"

#include "controls/AccessibleControls.h"
#include "controls/InputCodes.h"
#include "controls/SystemColors.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QShortcutEvent>

namespace {

const QString kNamePrefix = QStringLiteral("XPButton");

// The lowest number that no other XPButton of the window carries in its name.
int nextInstanceNumber(const QWidget *window)
{
    static const QRegularExpression numbered(QStringLiteral("^XPButton(\\d+)$"));
    QSet<int> taken;
    if (window) {
        for (const XPButton *button : window->findChildren<XPButton *>()) {
            const auto match = numbered.match(button->objectName());
            if (match.hasMatch())
                taken.insert(match.captured(1).toInt());
        }
    }
    int number = 1;
    while (taken.contains(number))
        ++number;
    return number;
}

} // namespace

XPButton::XPButton(QWidget *parent) : QWidget(parent)
{
    installAccessibleControls();
    setObjectName(kNamePrefix + QString::number(nextInstanceNumber(parent ? window() : nullptr)));
    m_caption = QStringLiteral("Command") + objectName().mid(kNamePrefix.size());
    m_foreColor = sysColor(SysColor::WindowFrame);
    m_foreHover = QColor(0, 0, 0);

    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    HoverTimer.setObjectName(QStringLiteral("HoverTimer"));
    HoverTimer.setParent(this);
    HoverTimer.setInterval(1);
    HoverTimer.setTimerType(Qt::PreciseTimer);
    connect(&HoverTimer, &QTimer::timeout, this, &XPButton::hoverTimerTick);

    SetAccessKeys();
    Redraw(0);
}

void XPButton::setCaption(const QString &caption)
{
    m_caption = caption;
    Redraw(0);
    SetAccessKeys();
}

void XPButton::setForeColor(const QColor &colour)
{
    m_foreColor = colour;
    Redraw(0);
}

void XPButton::setForeHover(const QColor &colour)
{
    m_foreHover = colour;
}

void XPButton::ReadProperties(const Stored &stored, const Ambient &ambient)
{
    const bool enabled = stored.Enabled.value_or(true);
    if (stored.Font)
        setFont(*stored.Font);
    else
        setFont(ambient.font);
    m_caption = stored.Caption.value_or(ambient.name);
    m_foreColor = stored.ForeColor.value_or(ambient.textColor);
    m_foreHover = stored.ForeHover.value_or(m_foreColor);
    setEnabled(enabled);
    SetAccessKeys();
    Redraw(0);
}

XPButton::Stored XPButton::WriteProperties(const Ambient &ambient) const
{
    Stored stored;
    if (testAttribute(Qt::WA_ForceDisabled))
        stored.Enabled = false;
    if (font() != ambient.font)
        stored.Font = font();
    if (m_caption != ambient.name)
        stored.Caption = m_caption;
    stored.ForeColor = m_foreColor;
    // Left out only when reading gives it back: a hover colour equal to the host's text colour but
    // not to ForeColor would otherwise come back as ForeColor.
    if (m_foreHover != ambient.textColor || m_foreHover != m_foreColor)
        stored.ForeHover = m_foreHover;
    return stored;
}

void XPButton::Redraw(int state)
{
    drawFace(state);
    ApplyShape();
    update();
}

void XPButton::drawFace(int state)
{
    XPButtonLook look;
    look.Enabled = isEnabled();
    look.Hovering = Hovering;
    look.HasFocus = HasFocus;
    look.LastButton = LastButton;
    look.Caption = m_caption;
    look.ForeColor = m_foreColor;
    look.ForeHover = m_foreHover;
    look.Font = font();
    look.dpi = logicalDpiY();
    m_face.Redraw(state, look, size(), devicePixelRatioF());
    m_faceState = state;
}

void XPButton::ApplyShape()
{
    setMask(XPButtonFace::shape(size()));
}

bool XPButton::IsMouseOver(const QPoint &globalPos) const
{
    // Only the button itself counts: a window or widget covering it, a cut corner or a disabled
    // button is "elsewhere".
    return isEnabled() && QApplication::widgetAt(globalPos) == this;
}

QString XPButton::accessKeyOf(const QString &caption)
{
    if (caption.size() < 2)
        return {};
    const qsizetype p = caption.indexOf(QLatin1Char('&'));
    if (p < 0 || p == caption.size() - 1)
        return {};
    if (caption.at(p + 1) != QLatin1Char('&'))
        return caption.at(p + 1).toLower();
    // A doubled ampersand draws as one; the key is the character after the next ampersand. With no
    // further ampersand there is no key (the caption shows no underlined letter).
    const qsizetype q = caption.indexOf(QLatin1Char('&'), p + 2);
    if (q < 0 || q == caption.size() - 1)
        return {};
    const QChar candidate = caption.at(q + 1);
    if (candidate == QLatin1Char('&'))
        return {};
    return candidate.toLower();
}

void XPButton::SetAccessKeys()
{
    if (m_accessKeyId != 0)
        releaseShortcut(m_accessKeyId);
    m_accessKeyId = 0;
    m_accessKey = accessKeyOf(m_caption);
    if (m_accessKey.isEmpty())
        return;
    const auto key = static_cast<Qt::Key>(m_accessKey.at(0).toUpper().unicode());
    m_accessKeyId = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, key)));
}

bool XPButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent *>(event)->shortcutId() == m_accessKeyId && m_accessKeyId != 0) {
        LastButton = 1;
        clicked();
        return true;
    }
    return QWidget::event(event);
}

void XPButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Moved to a screen of another density since the last redraw: drawn again for this one.
    if (m_face.ratio() != devicePixelRatioF())
        drawFace(m_faceState);
    painter.drawImage(QPointF(0, 0), m_face.image());
}

void XPButton::resizeEvent(QResizeEvent *)
{
    Redraw(0);
}

void XPButton::showEvent(QShowEvent *)
{
    Redraw(0);
}

void XPButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        Redraw(0);
    QWidget::changeEvent(event);
}

void XPButton::focusInEvent(QFocusEvent *)
{
    HasFocus = true;
    if (isEnabled()) {
        LastButton = 1;
        Redraw(0);
    }
}

void XPButton::focusOutEvent(QFocusEvent *)
{
    HasFocus = false;
    // A key pressed before the focus left (to a message box, say) is not this button's to finish.
    LastKeyCode = 0;
    Redraw(0);
}

void XPButton::buttonPressed(qint16 button, qint16 shift, float x, float y)
{
    if (!isEnabled())
        return;
    emit MouseDown(button, shift, x, y);
    LastButton = button;
    Redraw(1);
}

void XPButton::press()
{
    if (!isEnabled())
        return;
    LastButton = 1;
    clicked();
}

void XPButton::clicked()
{
    if (LastButton != 1)
        return;
    Redraw(0);
    emit Click();
}

void XPButton::mousePressEvent(QMouseEvent *event)
{
    m_pressedButton = event->button();
    m_pressIsDoubleClick = false;
    buttonPressed(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
                  static_cast<float>(event->position().x()),
                  static_cast<float>(event->position().y()));
}

void XPButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click comes here instead of as a press; Qt's implicit grab
    // brings its release back to this button.
    if (LastButton != 1)
        return;
    m_pressedButton = event->button();
    m_pressIsDoubleClick = true;
    buttonPressed(1, 0, 0, 0);
}

void XPButton::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
                 static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
    Redraw(0);
    const bool isClick = event->button() == m_pressedButton && !m_pressIsDoubleClick &&
                         rect().contains(event->position().toPoint());
    if (event->button() == m_pressedButton)
        m_pressedButton = Qt::NoButton;
    if (isClick)
        clicked();
}

void XPButton::mouseMoveEvent(QMouseEvent *event)
{
    const qint16 button = mouseButtonCode(event->buttons());
    const qint16 shift = shiftCode(event->modifiers());
    const auto x = static_cast<float>(event->position().x());
    const auto y = static_cast<float>(event->position().y());

    if (button < 2) {
        if (!IsMouseOver(event->globalPosition().toPoint())) {
            // Only while a button holds the pointer captured.
            if (MoveLatch == 0)
                return;
            Redraw(0);
        } else {
            if (MoveLatch == 1)
                return;
            MoveLatch = 1;
            if (button == 0 && !Hovering) {
                HoverTimer.start();
                Hovering = true;
                MoveLatch = 0;
                Redraw(0);
                emit MouseOver();
            } else if (button == 1) {
                // The pressed face with the caption in the hover colour.
                Hovering = true;
                Redraw(1);
                Hovering = false;
            }
        }
    }
    emit MouseMove(button, shift, x, y);
}

void XPButton::hoverTimerTick()
{
    if (IsMouseOver(QCursor::pos()))
        return;
    HoverTimer.stop();
    Hovering = false;
    MoveLatch = 0;
    Redraw(0);
    emit MouseOut();
}

void XPButton::keyPressEvent(QKeyEvent *event)
{
    const qint16 code = keyCode(event->key());
    LastKeyCode = code;
    switch (code) {
    case 32:
    case 13:
        Redraw(1);
        break;
    case 37:
    case 39:
        moveFocusToButton(true);
        break;
    case 38:
    case 40:
        moveFocusToButton(false);
        break;
    default:
        break;
    }
    emit KeyDown(code, shiftCode(event->modifiers()));
    if (!event->text().isEmpty())
        emit KeyPress(static_cast<qint16>(event->text().at(0).unicode()));
}

void XPButton::moveFocusToButton(bool forward)
{
    // Once the key's own events are done, as a typed Tab would move it.
    QMetaObject::invokeMethod(
        this,
        [this, forward] {
            if (!hasFocus())
                return;
            // In the order of Tab, but only onto the window's buttons and never round past its
            // first or last: a text box or a title-strip picture shows the focus faintly or not
            // at all, and Enter on the strip's Close ends the program.
            QWidget *const top = window();
            for (QWidget *w = this;;) {
                w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
                if (!w || w == this || w == top)
                    return;
                auto *button = qobject_cast<XPButton *>(w);
                if (button && button->window() == top && button->isVisibleTo(top) &&
                    button->isEnabled() && (button->focusPolicy() & Qt::TabFocus)) {
                    button->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

void XPButton::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its press but is released once.
    if (event->isAutoRepeat())
        return;
    const qint16 code = keyCode(event->key());
    if ((code == 13 && LastKeyCode == 13) || (code == 32 && LastKeyCode == 32)) {
        // The press is used up before the click: a message box the click opens may be closed by
        // the next press of the key, whose release then comes here without a press of its own.
        LastKeyCode = 0;
        Redraw(0);
        LastButton = 1;
        emit Click();
    }
    emit KeyUp(code, shiftCode(event->modifiers()));
}
