#pragma once

#include "support/MessageBoxRecorder.h"
#include "support/OpenWindow.h"
#include "support/TempAppFolder.h"

#include <QApplication>
#include <QObject>
#include <QStringList>

class frmLogin2;
class QLineEdit;

// A program folder of the test's own with the gate started in it: message boxes recorded, the
// program's end counted, the main window a plain stand-in whose openings are counted, and the name
// of every window shown noted. Closes every window when it goes.
class GateFixture : public QObject {
public:
    GateFixture();
    ~GateFixture() override;

    TempAppFolder folder;
    MessageBoxRecorder boxes;
    QStringList shown; // objectName of each window of the program as it is shown
    int mainOpened = 0;
    int ended = 0;

    // Starts the program's gate as start-up does.
    frmLogin2 *startGate();
    // Writes [DataSource] with these lines and starts the gate; the login window when it shows.
    frmLogin2 *loginWindow(const QStringList &settings);
    // A value of [DataSource] as the file holds it now.
    QString stored(const char *key) const;

    static void typeInto(QLineEdit *box, const QString &text);
    // A password's hashed form with few rounds, so fixtures stay quick.
    static QString hashed(const QString &password);
    static QByteArray dataSource(const QStringList &lines);

    template <class Window> static Window *openWindow() { return ::openWindow<Window>(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

inline const QString kMainWindow = QStringLiteral("Address_Contact_Manager");
