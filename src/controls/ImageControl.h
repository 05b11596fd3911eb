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
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

signals:
    // A left-button press and release over the picture.
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
    bool m_leftPressed = false;
};
