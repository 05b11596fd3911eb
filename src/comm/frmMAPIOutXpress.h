#pragma once

#include "controls/BorderlessWindow.h"

class ImageControl;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ShapeControl;
enum class MailButton;

// The mail composer: recipient, subject and message, and three picture buttons (Send, New,
// Close) that light up under the pointer. Send hands the message to the user's own mail program
// through a mailto: address; when nothing on the computer takes one, the msgBoxNotInstalled
// notice appears instead.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmMAPIOutXpress : public BorderlessWindow {
    Q_OBJECT

public:
    explicit frmMAPIOutXpress(QWidget *parent = nullptr);

    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ImageControl *Image1 = nullptr;
    QLabel *Label5 = nullptr;
    ImageControl *Image4 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image2 = nullptr;
    QLabel *Label_Mouse_Move = nullptr;
    // Each pair is one button: the normal picture (_1) lies over the highlighted one (_2).
    ImageControl *Image_Send_1 = nullptr;
    ImageControl *Image_Send_2 = nullptr;
    ImageControl *Image_New_1 = nullptr;
    ImageControl *Image_New_2 = nullptr;
    ImageControl *Image_Exit_1 = nullptr;
    ImageControl *Image_Exit_2 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtSendTo = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtSubject = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtAttachment = nullptr;
    QLabel *Label3 = nullptr;
    QPlainTextEdit *txtMessage = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PicturePair {
        ImageControl *normal;
        ImageControl *highlighted;
    };
    PicturePair addPicturePair(MailButton button, int left, const QString &normalTip,
                               const QString &highlightedTip);
    void showNormalPictures();
    void Send();
    void New();
};
