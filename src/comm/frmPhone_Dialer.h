#pragma once

#include "comm/ModemLink.h"
#include "controls/BorderlessWindow.h"

#include <memory>

class QLineEdit;
class QTimer;

// The phone dialer: a number box with a keypad, Dial, End, Clear and Exit, and a status line.
// When it opens it looks for the modem port by port (the probe, started by Timer2's first tick);
// Dial sends the Hayes dial command for the number box's text to the port the probe found.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmPhone_Dialer : public BorderlessWindow {
    Q_OBJECT

public:
    // The link is the platform's serial port unless the caller hands in another.
    explicit frmPhone_Dialer(std::unique_ptr<ModemLink> link = nullptr);
    ~frmPhone_Dialer() override;

    // Dials number on the port kept in Text3, leaving the port open. Reports a port that cannot
    // be opened; does not wait for the modem's answer.
    void Dial(const QString &number);

    // Whether the window has been closed: a window closed while its probe runs lives on until the
    // probe has unwound, but is done with.
    bool isClosed() const { return m_closed; }

    QWidget *Picture1 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label1 = nullptr;
    ImageControl *Image4 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape3 = nullptr;
    QLineEdit *Text1 = nullptr;
    XPButton *XPButton_1 = nullptr;
    XPButton *XPButton_2 = nullptr;
    XPButton *XPButton_3 = nullptr;
    XPButton *XPButton_4 = nullptr;
    XPButton *XPButton_5 = nullptr;
    XPButton *XPButton_6 = nullptr;
    XPButton *XPButton_7 = nullptr;
    XPButton *XPButton_8 = nullptr;
    XPButton *XPButton_9 = nullptr;
    XPButton *XPButton_Star = nullptr;
    XPButton *XPButton_0 = nullptr;
    XPButton *XPButton_Square = nullptr;
    XPButton *XPButton_Dial = nullptr;
    XPButton *XPButton_End = nullptr;
    XPButton *XPButton_Clear = nullptr;
    XPButton *XPButton_Exit = nullptr;
    // Numbered as the Windows program numbers them (Text1, the number, is declared above): Text2
    // is the status line, Text3 holds the port the probe found; accessible names say so.
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // The status line's texts.
    static QString statusOpened();
    static QString statusProbing();
    static QString statusReady();
    static QString statusNoDialTone();
    static QString statusDialing(const QString &number);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void Timer1_Timer();
    void Timer2_Timer();
    void XPButton_Dial_Click();
    void XPButton_Exit_Click();

    std::unique_ptr<ModemLink> m_link;
    bool m_probing = false;
    bool m_closed = false;
};
