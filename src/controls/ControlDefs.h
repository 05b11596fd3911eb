#pragma once

#include "controls/Fonts.h"
#include "controls/ShapeControl.h"
#include "controls/SystemColors.h"
#include "controls/Twips.h"

#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QPixmap>
#include <QString>

#include <optional>

// The rows of a window's construction table. Each names its control (member name and objectName),
// places it in twips and gives its settings; a missing optional takes the host window's value.
// Written with designated initialisers, in the order the fields are declared:
//     addLabel({.name = "Label1", .place = {960, 240, 6975, 375}, .text = "Contacts", ...});

// The window itself.
struct WindowDef {
    const char *name = nullptr; // the class name, e.g. "frmNotes"
    QString caption{};          // shown on the task-bar button, where there is one
    int width = 0;              // client size in twips
    int height = 0;
    bool inTaskBar = false; // false: no task-bar button
    bool topMost = false;   // kept above every other window
    QColor backColor = QColor(0, 0, 128);
    FontDef font{}; // the window's font, which its controls take unless they name one
    QColor textColor = sysColor(SysColor::ButtonText); // the window's text colour
};

// An XPButton. The fields are the properties a definition stores for a button, and only those:
// Enabled only when false, Font only when it differs from the window's font, Caption only when it
// differs from the name, ForeColor always, ForeHover when it differs from the window's text
// colour (missing, it is the ForeColor).
struct XPButtonDef {
    const char *name = nullptr;
    TwipsRect place{};
    std::optional<QString> caption{};
    std::optional<QColor> foreColor{};
    std::optional<QColor> foreHover{};
    std::optional<FontDef> font{};
    bool enabled = true;
    bool visible = true;
};

// A label: word-wrapped text in the label's rectangle, from its top. A width and height of 0 size
// the label to its text.
struct LabelDef {
    const char *name = nullptr;
    TwipsRect place{};
    QString text{};
    std::optional<FontDef> font{};
    std::optional<QColor> color{}; // missing: the window's text colour
    Qt::Alignment align = Qt::AlignLeft;
    std::optional<QColor> backColor{}; // missing: transparent
    bool visible = true;
};

// A rectangle or rounded rectangle, filled and/or outlined.
struct ShapeDef {
    const char *name = nullptr;
    TwipsRect place{};
    ShapeControl::Kind kind = ShapeControl::Rectangle;
    std::optional<QColor> fill{};
    std::optional<QColor> border{};
    int borderWidth = 1; // pixels
    bool visible = true;
};

// A picture.
struct ImageDef {
    const char *name = nullptr;
    TwipsRect place{};
    QPixmap picture{};
    bool stretch = false;
    QString toolTip{};
    std::optional<QCursor> pointer{}; // missing: the standard arrow
    bool visible = true;
};

// A title strip: its white outline and its Move, Minimize (where the window has one) and Close
// images. The images stand imageTop twips from the top, 480 twips apart, the rightmost 120 twips
// in from the outline's right edge.
struct TitleStripDef {
    const char *outlineName = nullptr;
    TwipsRect outline{};
    const char *move = nullptr;
    const char *minimize = nullptr;
    const char *close = nullptr;
    int imageTop = 240;
    QString closeToolTip = QCoreApplication::translate("BorderlessWindow", " Close ");
};
