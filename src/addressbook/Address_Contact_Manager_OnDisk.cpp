// The bar over a contact another program changed while it is open, and the commands behind it.
#include "addressbook/Address_Contact_Manager.h"

#include "addressbook/DiskChangeCommands.h"
#include "controls/SystemColors.h"
#include "controls/XPButton.h"

#include <QFrame>
#include <QLabel>

namespace {
const FontDef kBarButtonFont{"MS Sans Serif", 8.25, true};
const FontDef kBarTextFont{"MS Sans Serif", 8.25, true};
// The caption colour of the bar's buttons while the pointer is over them.
const QColor kBarHover(0, 0, 192);
} // namespace

// Builds the navy bar with its note and three buttons, hidden, and hands them and m_editing to a
// DiskChangeCommands parented to this window.
void Address_Contact_Manager::buildDiskChangeBar()
{
    // Under the last box, across the form, one line high: the boxes stay in sight and in reach.
    Frame_OnDisk = addWidget<QFrame>("Frame_OnDisk", {2520, 7365, 6780, 345});
    // Without auto-fill the frame would not paint its Window colour, and the navy set below would
    // not show.
    Frame_OnDisk->setAutoFillBackground(true);
    QPalette navy = Frame_OnDisk->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    Frame_OnDisk->setPalette(navy);
    // The note starts empty. It spans 90 to 3190 in the bar, ending before Reload starts at 3240.
    Note_OnDisk = addLabel({.name = "Note_OnDisk",
                            .place = {90, 0, 3100, 345},
                            .text = QString(),
                            .font = kBarTextFont,
                            .color = QColor(Qt::white)},
                           Frame_OnDisk);
    Note_OnDisk->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The bar is one line high, so a long note stays on that line rather than wrapping below it.
    Note_OnDisk->setWordWrap(false);
    // Each button is 315 high at top 15, which centres it in the 345-high bar: 15 + 315 + 15 =
    // 345.
    const auto button = [this](const char *name, int left, int width, const QString &caption,
                               const QString &tip) {
        XPButton *b = addXPButton({.name = name,
                                   .place = {left, 15, width, 315},
                                   .caption = caption,
                                   .foreColor = sysColor(SysColor::WindowFrame),
                                   .foreHover = kBarHover,
                                   .font = kBarButtonFont},
                                  Frame_OnDisk);
        b->setToolTip(tip);
        return b;
    };
    // The buttons sit left to right with 60 between them: 3240 + 1050 = 4290, then Keep Mine at
    // 4350; 4350 + 1170 = 5520, then Keep Both at 5580. Keep Both ends at 6750, inside the bar's
    // width of 6780.
    XPButton_Reload = button("XPButton_Reload", 3240, 1050, tr("&Reload"), QString());
    XPButton_Keep_Mine = button("XPButton_Keep_Mine", 4350, 1170, tr("Keep &Mine"),
                                tr(" Go on editing: Save writes your version over the other one "));
    XPButton_Keep_Both = button("XPButton_Keep_Both", 5580, 1170, tr("Keep &Both"),
                                tr(" Save your version now as a contact of its own, beside the "
                                   "other one "));
    Frame_OnDisk->hide();
    m_onDisk = new DiskChangeCommands(this, m_editing,
                                      {.bar = Frame_OnDisk,
                                       .text = Note_OnDisk,
                                       .reload = XPButton_Reload,
                                       .keepMine = XPButton_Keep_Mine,
                                       .keepBoth = XPButton_Keep_Both});
}
