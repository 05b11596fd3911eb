#pragma once

#include <QString>

// What screen readers learn about the program's own controls. An XPButton is a push button named
// by its caption (without the access key's "&"), with its access key as shortcut and a Press
// action that clicks it; a picture that acts as a button is a button named by its tooltip, with a
// Press action. Every other widget is described by Qt itself.

// Registers the descriptions with Qt's accessibility; safe to call any number of times. The
// program calls it at start-up and the controls when they are made, so tests need not.
void installAccessibleControls();

// A caption as a reader says it: each single "&" left out, a doubled one read as one "&".
QString captionWithoutAmpersands(const QString &caption);
