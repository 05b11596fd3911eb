#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// A drawn rectangle, square-cornered or rounded, filled and/or outlined. It is scenery: the mouse
// goes through it to whatever lies below. Shapes are drawn in the order they are created, so a
// window creates them before the controls that lie on them.
class ShapeControl : public QWidget {
    Q_OBJECT

public:
    enum Kind { Rectangle, RoundedRectangle };

    explicit ShapeControl(QWidget *parent = nullptr);

    void setKind(Kind kind);
    void setFill(std::optional<QColor> fill);     // none: transparent inside
    void setBorder(std::optional<QColor> border); // none: no outline
    void setBorderWidth(int pixels);              // drawn inside the control's rectangle

    Kind kind() const { return m_kind; }
    std::optional<QColor> fill() const { return m_fill; }
    std::optional<QColor> border() const { return m_border; }
    int borderWidth() const { return m_borderWidth; }

    // The corner radius of a rounded rectangle of this size, in pixels.
    static int cornerRadius(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Rectangle;
    std::optional<QColor> m_fill;
    std::optional<QColor> m_border;
    int m_borderWidth = 1;
};
