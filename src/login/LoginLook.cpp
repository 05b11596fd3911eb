/*
 * Builds the look shared by the gate windows: bold OK and Cancel button definitions that hover in
 * brighter blue, and check boxes in navy bold on cream.
 */
#include "login/LoginLook.h"

#include "controls/CheckBoxLook.h"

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

// Forwards to the global styleCheckBox; the "::" is needed, since inside this namespace its own
// name would hide that one.
void styleCheckBox(QCheckBox *box, const QString &text, bool ticked)
{
    ::styleCheckBox(box, text, ticked, kBold, kNavy, kCream);
}

} // namespace LoginLook
