#pragma once

// Whether every caption of a window fits the control that shows it, in each shipped language and
// in English, and whether a translated window is translated at all. The windows are fixed in
// size, so a longer word in a translation is cut off unless its control was given room.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace CaptionFit {

struct Caption {
    QString where;   // the control's class and object name, and its place in the window
    QString text;    // as shown, accelerator marks removed
    QString clipped; // empty when it fits; otherwise what does not fit, in pixels
};

// "en" and every language the program ships.
QStringList languages();

// Loads the program's and Qt's translation for the language ("en": none) in place of any loaded
// before. The windows made afterwards speak it.
void use(const QString &language);

// Every caption visible in the window: push buttons (the owner-drawn ones too), labels, check
// boxes, radio buttons, group boxes, combo boxes' entries and tab titles.
QList<Caption> captions(const QWidget *window);

// The checks a test makes of a window shown in a language, with English's captions of the same
// window: nothing clipped; in a translation, no caption empty where English has one, and at least
// one of them different from English. Returns what is wrong, one line each. With
// DALVOR_CAPTION_SHOTS set to a folder, the window's picture is kept there as
// <name>-<language>-<scale>.png, to look at.
QStringList faults(const QString &name, const QString &language, QWidget *window,
                   const QList<Caption> &english);

// A window as a test makes it, ready to show.
struct Window {
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// The test of a set of windows: each window in each language, shown, made once in English first
// to compare with. Run under QT_SCALE_FACTOR=2 as well (the build registers both). Call from main()
// after the QApplication is made; returns the test's exit code.
int run(int argc, char **argv, const QList<Window> &windows);

} // namespace CaptionFit
