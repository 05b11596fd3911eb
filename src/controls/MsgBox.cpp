#include "controls/MsgBox.h"

#include "controls/Placement.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <tuple>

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
    if (!box.details.isEmpty()) {
        dialog.setDetailedText(box.details);
        // Open from the start: the details are what the user came to read. Wide enough for a
        // line of them, and as tall as a third of the screen allows.
        for (QAbstractButton *button : dialog.buttons())
            if (dialog.buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        for (QTextEdit *area : dialog.findChildren<QTextEdit *>()) {
            const QFontMetrics metrics(area->font());
            const QScreen *screen = dialog.screen();
            const int third = screen ? screen->availableGeometry().height() / 3 : 300;
            area->setFixedHeight(std::min(metrics.lineSpacing() * 16, third));
            area->setMinimumWidth(metrics.averageCharWidth() * 72);
        }
    }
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
    if (box.buttons == Buttons::ReplaceKeepBothCancel ||
        box.buttons == Buttons::ModemDesktopCancel) {
        // Buttons of their own words, then Cancel, which Escape presses.
        const bool replacing = box.buttons == Buttons::ReplaceKeepBothCancel;
        const QList<std::tuple<QString, QMessageBox::ButtonRole, Answer>> worded =
            replacing
                ? QList<std::tuple<QString, QMessageBox::ButtonRole,
                                   Answer>>{{QCoreApplication::translate("MsgBox", "&Replace"),
                                             QMessageBox::DestructiveRole, Answer::Replace},
                                            {QCoreApplication::translate("MsgBox", "&Keep Both"),
                                             QMessageBox::AcceptRole, Answer::KeepBoth}}
                : QList<std::tuple<QString, QMessageBox::ButtonRole, Answer>>{
                      {QCoreApplication::translate("MsgBox", "&Modem"), QMessageBox::AcceptRole,
                       Answer::Modem},
                      {QCoreApplication::translate("MsgBox", "&Desktop"), QMessageBox::AcceptRole,
                       Answer::Desktop}};
        QList<std::pair<QAbstractButton *, Answer>> buttons;
        for (const auto &[caption, role, answer] : worded)
            buttons.append({dialog.addButton(caption, role), answer});
        buttons.append({dialog.addButton(QMessageBox::Cancel), Answer::Cancel});
        for (const auto &[button, answer] : buttons) {
            if (answer == box.defaultButton)
                dialog.setDefaultButton(static_cast<QPushButton *>(button));
        }
        dialog.setEscapeButton(buttons.last().first);
        dialog.exec();
        for (const auto &[button, answer] : buttons) {
            if (dialog.clickedButton() == button)
                return answer;
        }
        return Answer::Cancel;
    }
    // Escape, and closing the box without a button, give the answer that changes nothing.
    const QList<std::pair<QMessageBox::StandardButton, Answer>> buttons =
        box.buttons == Buttons::YesNo
            ? QList<std::pair<QMessageBox::StandardButton, Answer>>{{QMessageBox::Yes, Answer::Yes},
                                                                    {QMessageBox::No, Answer::No}}
            : QList<std::pair<QMessageBox::StandardButton, Answer>>{
                  {QMessageBox::Save, Answer::Save},
                  {QMessageBox::Discard, Answer::Discard},
                  {QMessageBox::Cancel, Answer::Cancel}};
    for (const auto &[button, answer] : buttons) {
        dialog.addButton(button);
        if (answer == box.defaultButton)
            dialog.setDefaultButton(button);
    }
    dialog.setEscapeButton(buttons.last().first);
    dialog.exec();
    for (const auto &[button, answer] : buttons) {
        if (dialog.clickedButton() == dialog.button(button))
            return answer;
    }
    return buttons.last().second;
}

// The default button of the box, one of its own: its first button when none of them was given.
Answer ownDefault(const Box &box)
{
    switch (box.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return box.defaultButton == Answer::No ? Answer::No : Answer::Yes;
    case Buttons::SaveDiscardCancel:
        return box.defaultButton == Answer::Discard || box.defaultButton == Answer::Cancel
                   ? box.defaultButton
                   : Answer::Save;
    case Buttons::ModemDesktopCancel:
        return box.defaultButton == Answer::Desktop || box.defaultButton == Answer::Cancel
                   ? box.defaultButton
                   : Answer::Modem;
    case Buttons::ReplaceKeepBothCancel:
        // Keeping both loses nothing: the default.
        return box.defaultButton == Answer::Replace || box.defaultButton == Answer::Cancel
                   ? box.defaultButton
                   : Answer::KeepBoth;
    }
    return Answer::Ok;
}

} // namespace

Answer show(Box box, QWidget *parent)
{
    if (box.title.isEmpty())
        box.title = kApplicationTitle;
    box.defaultButton = ownDefault(box);
    if (handler())
        return handler()(box);
    return showReal(box, parent);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MsgBox
