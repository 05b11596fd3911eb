#pragma once

#include <QProgressDialog>

// A box that shows how far a long run has got, with Cancel, in the program's colours and centred
// over the window it belongs to. It is modal over the whole program, so nothing else can change
// what the run works on, yet the windows go on repainting and timers go on firing: each step()
// handles the events that waited meanwhile. Escape and the box's close button cancel too.
class ProgressBox : public QProgressDialog {
    Q_OBJECT

public:
    ProgressBox(const QString &title, QWidget *parent = nullptr);

    // Shows done of total with the text and handles the waiting events; false once Cancel was
    // pressed.
    bool step(const QString &text, int done, int total);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_owner;
};
