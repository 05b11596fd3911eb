#pragma once

#include "controls/ControlDefs.h"

#include <QWidget>

#include <optional>

class ImageControl;
class QLabel;
class QRadioButton;
class XPButton;

// The base of every window of the program: no system frame or title bar, its own background,
// opened centred on the primary screen, destroyed when closed. A derived window builds its
// controls in its constructor from construction tables (ControlDefs.h) with the add* helpers, and
// gets its title strip's behaviour from addTitleStrip: a press on Move drags the window, Minimize
// minimises it, Close runs closeAction().
class BorderlessWindow : public QWidget {
    Q_OBJECT

public:
    explicit BorderlessWindow(const WindowDef &def, QWidget *parent = nullptr);

    // Moves the window of Theform with the pointer until the button is released.
    void FormDrag(QWidget *Theform);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);
    // The window's text colour: the colour its controls take unless they name their own.
    QColor textColor() const { return m_textColor; }

    void setVisible(bool visible) override;

    // The strip's images of a window, for the window's own wiring and for tests.
    struct TitleStrip {
        ShapeControl *outline = nullptr;
        ImageControl *move = nullptr;
        ImageControl *minimize = nullptr;
        ImageControl *close = nullptr;
    };
    // The frame the tool windows (Backup/Restore, Import/Export) share, in their design's names.
    struct ToolFrame {
        ShapeControl *Shape2 = nullptr; // the title strip's outline
        ImageControl *Image3 = nullptr; // move
        ImageControl *Image1 = nullptr; // close
        ImageControl *Image2 = nullptr; // the logo
        QLabel *Label3 = nullptr;       // the heading
        ShapeControl *Shape3 = nullptr; // the panel's white outline
        ShapeControl *Shape1 = nullptr; // the light yellow panel inside it
    };

protected:
    // What the Close image does. Closing the window, unless the window says otherwise.
    virtual void closeAction();
    void minimizeAction();

    // Controls from table rows; host is the widget they are placed in (the window when null).
    XPButton *addXPButton(const XPButtonDef &def, QWidget *host = nullptr);
    QLabel *addLabel(const LabelDef &def, QWidget *host = nullptr);
    ShapeControl *addShape(const ShapeDef &def, QWidget *host = nullptr);
    ImageControl *addImage(const ImageDef &def, QWidget *host = nullptr);
    TitleStrip addTitleStrip(const TitleStripDef &def, QWidget *host = nullptr);
    // A tool window's frame: the title strip with Move and Close, the logo and the heading on it,
    // and below it the panel, whose outline is panelHeight twips tall. Made before the window's
    // own controls, which lie on the panel.
    ToolFrame addToolFrame(const QPixmap &logo, const QString &heading, int panelHeight);
    // An option button on that panel: bold, navy on the panel's light yellow.
    QRadioButton *addPanelOption(const char *name, const TwipsRect &place, const QString &text);

    // Any other widget (text box, check box, list) created in host, named and placed.
    template <class Widget>
    Widget *addWidget(const char *name, const TwipsRect &place, QWidget *host = nullptr)
    {
        auto *widget = new Widget(host ? host : this);
        widget->setObjectName(QString::fromUtf8(name));
        placeTwips(widget, place);
        return widget;
    }

    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void moveStripToEndOfTabChain();

    QColor m_backColor;
    QColor m_textColor;
    bool m_placed = false;
    // The place the first showing asked for, until the window is first active or moved on
    // purpose (see event()).
    std::optional<QPoint> m_askedPlace;
    // The title strip's pictures, which Tab reaches after every other control of the window.
    QList<ImageControl *> m_stripPictures;
};
