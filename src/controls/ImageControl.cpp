#include "controls/ImageControl.h"

#include "controls/AccessibleControls.h"
#include "controls/FocusMark.h"
#include "controls/InputCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageControl::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_shown = {};
    update();
}

void ImageControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    m_shown = {};
    update();
}

QPixmap ImageControl::shownPicture()
{
    if (m_picture.isNull())
        return {};
    const QSize size = m_stretch ? this->size() : m_picture.deviceIndependentSize().toSize();
    const qreal ratio = devicePixelRatioF();
    if (!m_shown.isNull() && size == m_shownSize && ratio == m_shownRatio)
        return m_shown;
    const QSize device = (QSizeF(size) * ratio).toSize();
    // Smooth scaling is costly (and may wait on Qt's global threads): done once per size and
    // ratio, never at every paint. A picture already of the screen's pixels is taken as it is.
    m_shown = m_picture.size() == device || device.isEmpty()
                  ? m_picture
                  : m_picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_shown.setDevicePixelRatio(ratio);
    m_shownSize = size;
    m_shownRatio = ratio;
    return m_shown;
}

void ImageControl::setPressable(bool pressable)
{
    installAccessibleControls();
    m_pressable = pressable;
    // Only Tab: a click keeps the focus where it was, as it always has.
    setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
}

void ImageControl::press()
{
    emit Click();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (const QPixmap shown = shownPicture(); !shown.isNull())
        painter.drawPixmap(0, 0, shown);
    if (m_pressable && hasFocus())
        drawPictureFocusMark(painter, rect());
}

void ImageControl::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    emit KeyDown(keyCode(key), shiftCode(event->modifiers()));
    if (m_pressable && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            m_heldKey = key;
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageControl::keyReleaseEvent(QKeyEvent *event)
{
    // Like a button, at the release of the key pressed here: a message box the click opens and
    // the same key closes sends its release back here without a press.
    if (event->isAutoRepeat() || event->key() != m_heldKey || m_heldKey == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    m_heldKey = 0;
    press();
}

void ImageControl::focusInEvent(QFocusEvent *)
{
    update();
}

void ImageControl::focusOutEvent(QFocusEvent *)
{
    m_heldKey = 0;
    update();
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    emit MouseDown(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
                   static_cast<float>(event->position().x()),
                   static_cast<float>(event->position().y()));
}

void ImageControl::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(mouseButtonCode(event->buttons()), shiftCode(event->modifiers()),
                   static_cast<float>(event->position().x()),
                   static_cast<float>(event->position().y()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = event->button() == Qt::LeftButton && m_leftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    emit MouseUp(mouseButtonCode(event->button()), shiftCode(event->modifiers()),
                 static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
    if (click)
        emit Click();
}
