#pragma once

#include <QString>

class QWidget;

// The main window's Web Site command: opens the selected contact's web site in the desktop's
// default browser. The stored address has no scheme; "http://" always goes in front of it.
// entryText: the selected entry of the main list, empty when none is; parent: the window the
// messages stand over. Whether the browser opened is not reported.
void runWebSiteCommand(const QString &entryText, QWidget *parent = nullptr);
