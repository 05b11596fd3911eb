#pragma once

#include "controls/XPButtonFace.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

// The program's own push button, used on every window in place of the platform's button. It draws
// itself (XPButtonFace), shows an orange ring while the pointer is over it, a blue ring while it
// has the focus, a sunken face while pressed and a flat grey face while disabled. Hosts set its
// Caption, enabled state and visibility and handle its Click signal.
//
// Enabled and Font are the widget's own (setEnabled, setFont); a disabled button takes no input.
class XPButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor ForeHover READ foreHover WRITE setForeHover)

public:
    // A new instance is named "XPButton" followed by the lowest number no other XPButton of its
    // window carries, and captioned "Command" followed by that number.
    explicit XPButton(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &colour);
    QColor foreHover() const { return m_foreHover; }
    // Shows at the next redraw, not at once.
    void setForeHover(const QColor &colour);

    // The properties a window definition stores for a button. A missing value reads as the default
    // the comment gives; writing leaves out what reading would give back anyway.
    struct Stored {
        std::optional<bool> Enabled;     // written only when false; missing: true
        std::optional<QFont> Font;       // written when it differs from the host's font
        std::optional<QString> Caption;  // written when it differs from the name; missing: name
        std::optional<QColor> ForeColor; // always written; missing: the host's text colour
        std::optional<QColor> ForeHover; // missing: the ForeColor just read
    };
    // What the host supplies: its font, its text colour and the instance's name.
    struct Ambient {
        QFont font;
        QColor textColor;
        QString name;
    };
    void ReadProperties(const Stored &stored, const Ambient &ambient);
    Stored WriteProperties(const Ambient &ambient) const;

    // Read-only views of the state, for hosts and tests.
    bool isHovering() const { return Hovering; }
    qint16 lastButton() const { return LastButton; }
    qint16 lastKeyCode() const { return LastKeyCode; }
    QString accessKey() const { return m_accessKey; } // lower case; empty when none
    const QImage &face() const { return m_face.image(); }

    // What a click does, for keyboard and screen-reader users: emits Click unless disabled.
    void press();

    // The access key a caption gives: the character after its first single ampersand.
    static QString accessKeyOf(const QString &caption);

signals:
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void KeyPress(qint16 KeyAscii);
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseOver();
    void MouseOut();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void Redraw(int state);
    void drawFace(int state);
    void ApplyShape();
    bool IsMouseOver(const QPoint &globalPos) const;
    void SetAccessKeys();
    void buttonPressed(qint16 button, qint16 shift, float x, float y);
    void clicked();
    // Arrow keys: the focus to the window's next (or previous) button that takes it.
    void moveFocusToButton(bool forward);
    void hoverTimerTick();

    QString m_caption;
    QColor m_foreColor;
    QColor m_foreHover;

    bool Hovering = false;
    qint16 MoveLatch = 0;
    bool HasFocus = false;
    qint16 LastButton = 0;
    qint16 LastKeyCode = 0;
    QTimer HoverTimer;

    XPButtonFace m_face;
    int m_faceState = 0; // the state the face was last drawn in
    QString m_accessKey;
    int m_accessKeyId = 0;
    // The press a release may complete to a click; a double-click's press never does.
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    bool m_pressIsDoubleClick = false;
};
