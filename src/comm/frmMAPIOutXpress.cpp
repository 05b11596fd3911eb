/*
 * The mail composer window: it builds its boxes and three pairs of stacked pictures, then reacts
 * to the pointer, clicks and focus. Hover swaps a pair's normal picture for its highlighted one.
 * Mouse moves over the label beneath the pictures, seen through the event filter, bring all three
 * normal pictures back. Send builds a mailto: address from the recipient, subject and message and
 * hands it to handOverMail. It then shows one of three outcomes: the shared not-installed notice,
 * a too-long box, or a handed-over box.
 */
#include "comm/frmMAPIOutXpress.h"

#include "comm/MailHandOver.h"
#include "comm/MailPictures.h"
#include "comm/msgBoxNotInstalled.h"

#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

const FontDef kLabelFont{"Verdana", 9, true};
const FontDef kBoxFont{"Verdana", 8.25};

// These keys are marked under the context "frmMAPIOutXpress" and translated later by this class's
// tr(), so the context must stay equal to the class name. The title differs from the window
// caption by one blank, so the two are separate translation entries.
const char *const kMailerTitle = QT_TRANSLATE_NOOP("frmMAPIOutXpress", "Dalvor Zediro Mailer");
const char *const kHandedOverText = QT_TRANSLATE_NOOP(
    "frmMAPIOutXpress", "The message has been handed to your mail program to send...");
const char *const kTooLongText =
    QT_TRANSLATE_NOOP("frmMAPIOutXpress",
                      "The message is too long to hand to your mail program, please shorten it...");

// One notice for the whole program, whichever composer opened it.
QPointer<msgBoxNotInstalled> &notice()
{
    // A QPointer goes null once its window is destroyed, so after the notice is closed and
    // deleted, a later Send finds no stale pointer here.
    static QPointer<msgBoxNotInstalled> window;
    return window;
}

} // namespace

frmMAPIOutXpress::frmMAPIOutXpress(QWidget *parent)
    : BorderlessWindow({.name = "frmMAPIOutXpress",
                        //: The two blanks are the Windows program's own.
                        .caption = tr("Dalvor  Zediro Mailer"),
                        .width = 9765,
                        .height = 7725,
                        .inTaskBar = true},
                       parent)
{
    // The strip creates the outline and the move, minimize and close pictures; they are kept in
    // the members named as in the header.
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape1",
                                            .outline = {120, 120, 9495, 615},
                                            .move = "Image4",
                                            .minimize = "Image3",
                                            .close = "Image2",
                                            .closeToolTip = tr(" Close - Exit ")});
    Shape1 = strip.outline;
    Image4 = strip.move;
    Image3 = strip.minimize;
    Image2 = strip.close;
    Shape2 = addShape({.name = "Shape2", .place = {120, 960, 9495, 6615}, .border = Qt::white});
    Label5 = addLabel({.name = "Label5",
                       .place = {3480, 165, 2415, 495},
                       .text = tr("Send Email"),
                       .font = FontDef{"Comic Sans MS", 18, true},
                       .color = QColor(Qt::white),
                       .align = Qt::AlignHCenter});
    Image1 = addImage({.name = "Image1", .place = {240, 195, 495, 480}, .picture = mailEmblem()});

    // Beneath the pictures and around them: where the pointer leaves a picture it lands here.
    Label_Mouse_Move = addLabel({.name = "Label_Mouse_Move", .place = {0, 720, 4335, 975}});
    // Tracking lets the label receive MouseMove with no button held. It spans x 0 to 4335 and y
    // 720 to 1695, around the pictures at x 360 to 3795 (2760 + 1035) and y 1080 to 1425, so the
    // pointer leaving a picture moves over it.
    Label_Mouse_Move->setMouseTracking(true);
    Label_Mouse_Move->installEventFilter(this);

    // The pairs stand 1200 apart, at 360, 1560 and 2760, all at the same height.
    const PicturePair send = addPicturePair(MailButton::Send, 360, QString(), tr(" Send Email "));
    const PicturePair fresh =
        addPicturePair(MailButton::New, 1560, QStringLiteral(" "), tr(" New Email "));
    const PicturePair exit =
        addPicturePair(MailButton::Exit, 2760, QString(), tr(" Close - Exit "));
    Image_Send_1 = send.normal;
    Image_Send_2 = send.highlighted;
    Image_New_1 = fresh.normal;
    Image_New_2 = fresh.highlighted;
    Image_Exit_1 = exit.normal;
    Image_Exit_2 = exit.highlighted;
    for (const PicturePair &pair : {send, fresh, exit}) {
        // Only the normal picture reacts to hover; once it is hidden, the highlighted one stays up
        // until the pointer moves over Label_Mouse_Move.
        connect(pair.normal, &ImageControl::MouseMove, this, [pair] {
            pair.normal->setVisible(false);
            pair.highlighted->setVisible(true);
        });
    }
    // Both pictures of a pair get the click, since either one may be the visible one at that
    // moment.
    for (ImageControl *picture : {Image_Send_1, Image_Send_2})
        connect(picture, &ImageControl::Click, this, &frmMAPIOutXpress::Send);
    for (ImageControl *picture : {Image_New_1, Image_New_2})
        connect(picture, &ImageControl::Click, this, &frmMAPIOutXpress::New);
    for (ImageControl *picture : {Image_Exit_1, Image_Exit_2})
        connect(picture, &ImageControl::Click, this, &QWidget::close);

    // The lambdas are used here only, within the constructor; they give every box the same font
    // and every caption the same white bold look.
    const auto addBox = [this](const char *name, const TwipsRect &place) {
        auto *box = addWidget<QLineEdit>(name, place);
        box->setFont(kBoxFont.toFont());
        return box;
    };
    const auto addCaption = [this](const char *name, int left, int top, const char *text) {
        return addLabel({.name = name,
                         .place = {left, top, 0, 0},
                         .text = tr(text),
                         .font = kLabelFont,
                         .color = QColor(Qt::white)});
    };
    Label1 = addCaption("Label1", 1080, 1680, QT_TR_NOOP("To:"));
    txtSendTo = addBox("txtSendTo", {1560, 1680, 5655, 285});
    txtSendTo->installEventFilter(this);
    Label2 = addCaption("Label2", 600, 2160, QT_TR_NOOP("Subject:"));
    txtSubject = addBox("txtSubject", {1560, 2160, 5655, 285});
    // Kept for attachments; no command offers them yet.
    Label4 = addCaption("Label4", 240, 2520, QT_TR_NOOP("Attachment:"));
    Label4->setVisible(false);
    // Even though hidden, the attachment box is still cleared by New, and being read-only keeps it
    // empty.
    txtAttachment = addBox("txtAttachment", {1560, 2520, 5175, 285});
    txtAttachment->setReadOnly(true);
    txtAttachment->setVisible(false);
    Label3 = addCaption("Label3", 480, 2880, QT_TR_NOOP("Message:"));
    txtMessage = addWidget<QPlainTextEdit>("txtMessage", {1560, 2760, 7815, 4605});
    txtMessage->setFont(kBoxFont.toFont());
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label1->setBuddy(txtSendTo);
    Label2->setBuddy(txtSubject);
    Label4->setBuddy(txtAttachment);
    Label3->setBuddy(txtMessage);
    letTabLeave(txtMessage);
    // The boxes first, as the window opens on the recipient; then the picture buttons.
    QWidget *previous = txtMessage;
    // The chain continues from txtMessage through each pair in turn, normal picture first, so Tab
    // reaches Send, New and then Exit.
    for (ImageControl *picture :
         {Image_Send_1, Image_Send_2, Image_New_1, Image_New_2, Image_Exit_1, Image_Exit_2}) {
        setTabOrder(previous, picture);
        previous = picture;
    }
    // Escape closes the window, as the Exit pictures do.
    onEscape(this, [this] { close(); });
}

frmMAPIOutXpress::PicturePair frmMAPIOutXpress::addPicturePair(MailButton button, int left,
                                                               const QString &normalTip,
                                                               const QString &highlightedTip)
{
    // In the order of MailButton.
    static const char *const names[][2] = {{"Image_Send_1", "Image_Send_2"},
                                           {"Image_New_1", "Image_New_2"},
                                           {"Image_Exit_1", "Image_Exit_2"}};
    // button must be one of the three MailButton values, in the table's order, for kind to pick a
    // row; the rows hold object names only.
    const auto kind = static_cast<std::size_t>(button);
    // Both pictures share one place, so the one created later covers the other.
    const TwipsRect place{left, 1080, 1035, 345};
    // Made second, the normal picture lies on top.
    ImageControl *highlighted = addImage({.name = names[kind][1],
                                          .place = place,
                                          .picture = mailButtonPicture(button, true),
                                          .toolTip = highlightedTip});
    ImageControl *normal = addImage({.name = names[kind][0],
                                     .place = place,
                                     .picture = mailButtonPicture(button, false),
                                     .toolTip = normalTip});
    for (ImageControl *picture : {normal, highlighted}) {
        picture->setPressable(true);
        // The normal picture has no tooltip of its own.
        picture->setAccessibleName(highlightedTip.trimmed());
    }
    return {normal, highlighted};
}

bool frmMAPIOutXpress::eventFilter(QObject *watched, QEvent *event)
{
    // Any pointer movement over the label restores every pair, not only the one just left.
    if (watched == Label_Mouse_Move && event->type() == QEvent::MouseMove)
        showNormalPictures();
    else if (watched == txtSendTo && event->type() == QEvent::FocusIn)
        // After the click that gave the focus has placed its caret.
        QMetaObject::invokeMethod(txtSendTo, &QLineEdit::selectAll, Qt::QueuedConnection);
    // Neither branch consumes the event: it still goes on to BorderlessWindow's filter, whose
    // answer is returned.
    return BorderlessWindow::eventFilter(watched, event);
}

void frmMAPIOutXpress::showNormalPictures()
{
    for (ImageControl *picture : {Image_Send_1, Image_New_1, Image_Exit_1})
        picture->setVisible(true);
    for (ImageControl *picture : {Image_Send_2, Image_New_2, Image_Exit_2})
        picture->setVisible(false);
}

void frmMAPIOutXpress::New()
{
    // At click time the pointer is over New, so its highlighted picture is the one shown.
    Image_New_1->setVisible(false);
    Image_New_2->setVisible(true);
    for (QLineEdit *box : {txtSendTo, txtSubject, txtAttachment})
        box->clear();
    txtMessage->clear();
    // Focusing the recipient passes through eventFilter, which queues a select-all on the now
    // empty box.
    txtSendTo->setFocus();
}

void frmMAPIOutXpress::Send()
{
    // Only the three boxes go into the address; the attachment box is not read.
    const QUrl address =
        mailtoAddress(txtSendTo->text(), txtSubject->text(), txtMessage->toPlainText());
    // Each of the three outcomes of handOverMail has its own case, and every case reports
    // something to the user.
    switch (handOverMail(address)) {
    case MailHandOver::NoMailProgram:
        showOnce(notice(), [] { return new msgBoxNotInstalled; });
        break;
    case MailHandOver::TooLong:
        MsgBox::inform(tr(kTooLongText), MsgBox::Icon::Information, tr(kMailerTitle), this);
        break;
    case MailHandOver::HandedOver:
        // The mail program sends it, or keeps it for the user to send: all we know is that it
        // has it.
        MsgBox::inform(tr(kHandedOverText), MsgBox::Icon::Information, tr(kMailerTitle), this);
        break;
    }
}
