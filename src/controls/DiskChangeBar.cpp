/*
 * Fills in and shows the bar a window builds for a contact whose file another program changed or
 * removed, and turns clicks on its three buttons into its own signals. The constructor wires the
 * clicks and hides the bar. flag sets the wording for the gone or changed case, shows only the
 * buttons that apply, raises the bar and alerts screen readers. hide and isShown act on the bar
 * frame alone.
 */
#include "controls/DiskChangeBar.h"

#include "controls/XPButton.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>

DiskChangeBar::DiskChangeBar(const Controls &controls, QObject *parent)
    : QObject(parent), m_controls(controls)
{
    connect(controls.reload, &XPButton::Click, this, &DiskChangeBar::reload);
    connect(controls.keepMine, &XPButton::Click, this, &DiskChangeBar::keepMine);
    connect(controls.keepBoth, &XPButton::Click, this, &DiskChangeBar::keepBoth);
    controls.bar->hide();
}

void DiskChangeBar::flag(const QString &name, bool gone, bool edited)
{
    // Kept so that the window can ask gone() which meaning the reload signal carried: Discard when
    // gone, Reload otherwise.
    m_gone = gone;
    // Short enough for one line beside the buttons; the whole sentence for screen readers and
    // the tooltip.
    m_controls.text->setText(gone ? tr("Removed by another program.")
                                  : tr("Changed by another program."));
    const QString said = gone ? tr("%1 was removed or renamed by another program.").arg(name)
                              : tr("%1 was changed by another program.").arg(name);
    m_controls.text->setAccessibleName(said);
    m_controls.text->setToolTip(said);
    m_controls.reload->setCaption(gone ? tr("&Discard") : tr("&Reload"));
    m_controls.reload->setToolTip(gone ? tr(" Drop your changes and close the window ")
                                       : tr(" Show the contact as it is now, dropping your "
                                            "changes "));
    m_controls.keepMine->setToolTip(gone ? tr(" Go on editing: Save makes the contact again ")
                                         : tr(" Go on editing: Save writes your version over "
                                              "the other one "));
    // With no edits only the first button stays. Keep Both also needs the file to still exist, so
    // gone with edits shows Discard and Keep Mine.
    m_controls.keepMine->setVisible(edited);
    m_controls.keepBoth->setVisible(edited && !gone);
    m_controls.bar->show();
    m_controls.bar->raise();
    // Heard at once, without taking the focus from the box being typed in.
    QAccessibleEvent alert(m_controls.text, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void DiskChangeBar::hide()
{
    m_controls.bar->hide();
}

bool DiskChangeBar::isShown() const
{
    return m_controls.bar->isVisible();
}
