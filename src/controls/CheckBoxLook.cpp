#include "controls/CheckBoxLook.h"

#include <QCheckBox>

void styleCheckBox(QCheckBox *box, const QString &text, bool ticked, const FontDef &font,
                   const QColor &textColor, const QColor &backColor)
{
    box->setText(text);
    box->setFont(font.toFont());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, backColor);
    palette.setColor(QPalette::WindowText, textColor);
    box->setPalette(palette);
    // A check box paints its background in the button role unless told otherwise.
    box->setBackgroundRole(QPalette::Window);
    box->setAutoFillBackground(true);
    box->setChecked(ticked);
}
