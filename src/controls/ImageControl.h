#pragma once

#include <QPixmap>
#include <QWidget>

// A picture on a window: shows its picture at its natural size from the top-left corner, or
// stretched over the whole control, and tells its host about the mouse. Its tooltip and pointer
// are the widget's own (setToolTip, setCursor).
class ImageControl : public QWidget {
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    // The picture as painted at the control's present size and device pixel ratio: scaled once
    // for that size and ratio and kept, so that a paint only copies pixels.
    QPixmap shownPicture();
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    // A picture that acts as a button: Tab reaches it (a click does not move the focus), it shows a
    // focus ring, Space or Enter clicks it, and screen readers see a button named by its tooltip.
    bool pressable() const { return m_pressable; }
    void setPressable(bool pressable);
    // What a click does: emits Click.
    void press();

signals:
    // A left-button press and release over the picture.
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // A key pressed while the picture has the focus.
    void KeyDown(qint16 KeyCode, qint16 Shift);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_shown; // m_picture scaled for m_shownSize at m_shownRatio
    QSize m_shownSize;
    qreal m_shownRatio = 0;
    bool m_stretch = false;
    bool m_leftPressed = false;
    bool m_pressable = false;
    int m_heldKey = 0; // Space or Enter pressed here, clicking at its release
};
