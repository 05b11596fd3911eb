#include "controls/MsgBox.h"

#include "controls/Placement.h"

#include <QLayout>
#include <QMessageBox>
#include <QPointer>

namespace MsgBox {
namespace {

Handler &handler()
{
    static Handler current;
    return current;
}

// A box that stands centred over the window it belongs to. Qt's own placement leaves room for a
// frame our windows do not have, and puts a box whose window is not yet shown at the screen's
// top-left corner.
class CentredMessageBox : public QMessageBox {
public:
    explicit CentredMessageBox(QWidget *owner) : QMessageBox(owner), m_owner(owner) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box has its final size only once QMessageBox has laid it out for showing.
        QMessageBox::showEvent(event);
        if (layout())
            layout()->activate();
        centreOver(this, m_owner);
    }

private:
    QPointer<QWidget> m_owner;
};

Answer showReal(const Box &box, QWidget *parent)
{
    CentredMessageBox dialog(ownerWindow(parent));
    dialog.setWindowTitle(box.title);
    dialog.setText(box.text);
    dialog.setTextFormat(Qt::PlainText);
    switch (box.icon) {
    case Icon::None:
        dialog.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        dialog.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        dialog.setIcon(QMessageBox::Question);
        break;
    case Icon::Critical:
        dialog.setIcon(QMessageBox::Critical);
        break;
    }
    if (box.buttons == Buttons::Ok) {
        dialog.setStandardButtons(QMessageBox::Ok);
        dialog.setDefaultButton(QMessageBox::Ok);
        dialog.exec();
        return Answer::Ok;
    }
    dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    dialog.setDefaultButton(box.defaultButton == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    dialog.setEscapeButton(QMessageBox::No);
    dialog.exec();
    // Closing the box without a button counts as No, the answer that changes nothing.
    return dialog.clickedButton() == dialog.button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

} // namespace

Answer show(Box box, QWidget *parent)
{
    if (box.title.isEmpty())
        box.title = kApplicationTitle;
    if (box.buttons == Buttons::Ok)
        box.defaultButton = Answer::Ok;
    else if (box.defaultButton == Answer::Ok)
        box.defaultButton = Answer::Yes;
    if (handler())
        return handler()(box);
    return showReal(box, parent);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MsgBox
