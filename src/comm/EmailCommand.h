#pragma once

#include <QPointer>
#include <QString>

class QWidget;
class frmMAPIOutXpress;

// The main window's Email command: opens the mail composer addressed to the selected contact, or
// brings the open one to the front and replaces only its recipient. The host keeps one of these
// for as long as it lives and runs it with its list's selected text.
class EmailCommand {
public:
    // entryText: the selected entry of the main list, empty when none is; parent: the window the
    // messages stand over.
    void run(const QString &entryText, QWidget *parent = nullptr);

    // The open composer, or null.
    frmMAPIOutXpress *window() const;

private:
    QPointer<frmMAPIOutXpress> m_window;
};
