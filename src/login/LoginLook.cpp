#include "login/LoginLook.h"

#include <QCheckBox>

namespace LoginLook {

XPButtonDef boldButton(const char *name, const TwipsRect &place, const QString &caption,
                       const QColor &foreColor)
{
    return {.name = name,
            .place = place,
            .caption = caption,
            .foreColor = foreColor,
            .foreHover = kHover,
            .font = kBold};
}

void styleCheckBox(QCheckBox *box, const QString &text, bool ticked)
{
    box->setText(text);
    box->setFont(kBold.toFont());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, kCream);
    palette.setColor(QPalette::WindowText, kNavy);
    box->setPalette(palette);
    // A check box paints its background in the button role unless told otherwise.
    box->setBackgroundRole(QPalette::Window);
    box->setAutoFillBackground(true);
    box->setChecked(ticked);
}

} // namespace LoginLook
