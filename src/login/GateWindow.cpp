#include "login/GateWindow.h"

#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/Keystrokes.h"
#include "controls/MsgBox.h"
#include "controls/XPButton.h"
#include "login/LoginLook.h"
#include "login/LoginPictures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

// Shows each character of a password box as "*", whatever the platform's own mask is.
class AsteriskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void setBoxColour(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

GateWindow::GateWindow(const GateLayout &layout, OpenMainWindow openMainWindow, QWidget *parent)
    : BorderlessWindow(layout.window, parent), m_openMainWindow(std::move(openMainWindow))
{
    using namespace LoginLook;
    const int top = layout.userNameTop;

    addShape({.name = "Shape2", .place = {120, 960, 5055, layout.bodyHeight}, .border = Qt::white});
    addShape({.name = "Shape3",
              .place = {240, 1080, 4815, layout.bodyHeight - 240},
              .kind = ShapeControl::RoundedRectangle,
              .fill = kCream,
              .border = kCream});
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape1",
                                            .outline = {120, 120, 5055, 615},
                                            .move = "Image4",
                                            .close = "Image3"});
    Image4 = strip.move;
    Image3 = strip.close;
    Label2 = addLabel({.name = "Label2",
                       .place = {720, 240, 3375, 495},
                       .text = layout.heading,
                       .font = kHeading,
                       .color = Qt::white,
                       .align = Qt::AlignHCenter});
    Image2 =
        addImage({.name = "Image2", .place = {240, 169, 390, 510}, .picture = padlockPicture()});
    Image1 = addImage(layout.warning);
    Label1 = addLabel(layout.note);

    // Both labels reach further left than the Windows program's, for longer words than "User
    // Name:"; right-aligned, their texts stay where they were.
    const LabelDef userNameLabel{.name = "lblLabels(0)",
                                 .place = {285, top + 120, 1500, 270},
                                 .text = tr("&User Name:"),
                                 .font = kBold,
                                 .color = kNavy,
                                 .align = Qt::AlignRight};
    LabelDef passwordLabel = userNameLabel;
    passwordLabel.name = "lblLabels(1)";
    passwordLabel.place = {285, top + 600, 1515, 270};
    passwordLabel.text = tr("&Password:");
    lblLabels = {addLabel(userNameLabel), addLabel(passwordLabel)};

    txtUserName = addWidget<QLineEdit>("txtUserName", {1920, top, 2685, 345});
    setBoxColour(txtUserName, Qt::white);
    txtPassword = addWidget<QLineEdit>("txtPassword", {1920, top + 480, 2685, 345});
    auto *asterisks = new AsteriskStyle;
    asterisks->setParent(txtPassword);
    txtPassword->setStyle(asterisks);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setEnabled(false);
    setBoxColour(txtPassword, layout.passwordBack);
    // The labels' access keys lead to their boxes.
    lblLabels[0]->setBuddy(txtUserName);
    lblLabels[1]->setBuddy(txtPassword);

    XPButton_Ok = addXPButton(layout.ok);
    XPButton_Cancel = addXPButton(layout.cancel);
    // Up to the cream body's right edge.
    CaptionRoom::makeRoom({XPButton_Ok, XPButton_Cancel}, 5055 / 15);

    connect(txtUserName, &QLineEdit::textChanged, this, &GateWindow::txtUserName_Change);
    connect(XPButton_Ok, &XPButton::Click, this, [this] { XPButton_Ok_Click(); });
    connect(XPButton_Cancel, &XPButton::Click, this, &GateWindow::closeAction);
    // Enter in either box does what OK does, as in any login dialog.
    for (QLineEdit *box : {txtUserName, txtPassword})
        connect(box, &QLineEdit::returnPressed, this, [this] { XPButton_Ok_Click(); });
    txtUserName->setFocus();
}

void GateWindow::closeAction()
{
    LoginSucceeded = false;
    close();
}

void GateWindow::openMainWindow() const
{
    if (m_openMainWindow)
        m_openMainWindow();
}

void GateWindow::tryAgain(const QString &message)
{
    MsgBox::inform(message, MsgBox::Icon::None, QString::fromLatin1(LoginLook::kGateTitle), this);
    // The window system hands the focus back from the closed box only later, so the window takes
    // it back at once: the keystrokes then reach the control that had it before the box.
    activateWindow();
    QApplication::setActiveWindow(this);
    postHome();
    postShiftEnd();
}

void GateWindow::txtUserName_Change()
{
    // Once the user name has been touched the password box stays open, even if it is emptied.
    setBoxColour(txtPassword, Qt::white);
    txtPassword->setEnabled(true);
    txtUserName->setEnabled(true);
}
