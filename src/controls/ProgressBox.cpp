/*
 * A progress dialog that callers drive through step(); it is shown on the first step and centred
 * over its owner each time it is shown.
 */
#include "controls/ProgressBox.h"

#include "controls/Fonts.h"
#include "controls/Placement.h"

#include <QCoreApplication>
#include <QPalette>

// ownerWindow is called twice: once for the Qt parent and once to keep the owner for centring.
ProgressBox::ProgressBox(const QString &title, QWidget *parent)
    : QProgressDialog(ownerWindow(parent)), m_owner(ownerWindow(parent))
{
    setWindowTitle(title);
    setCancelButtonText(tr("Cancel"));
    setWindowModality(Qt::ApplicationModal);
    // Zero minimum duration and no auto reset or close: the box appears at once and stays open
    // even when done reaches total.
    setMinimumDuration(0);
    setAutoReset(false);
    setAutoClose(false);
    // The program's own look: white text on its navy blue.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setFont(FontDef{"MS Sans Serif", 8.25, true}.toFont());
    setMinimumWidth(320);
}

bool ProgressBox::step(const QString &text, int done, int total)
{
    setLabelText(text);
    setMaximum(total);
    setValue(done);
    if (!isVisible())
        show();
    // Lets pending events, a click on Cancel among them, run before wasCanceled is read.
    QCoreApplication::processEvents();
    return !wasCanceled();
}

void ProgressBox::showEvent(QShowEvent *event)
{
    // The base class shows the box first, so the centring uses the frame size known by then.
    QProgressDialog::showEvent(event);
    centreOver(this, m_owner);
}
