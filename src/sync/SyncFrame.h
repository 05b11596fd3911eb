#pragma once

#include "controls/BorderlessWindow.h"

#include <QPixmap>

class QLabel;
class ShapeControl;
class ImageControl;
class XPButton;

// What the sync window and its setup share: the title strip with the emblem and the heading, the
// white frame and the light yellow panel, and their labels and buttons in one look.
class SyncFrame : public BorderlessWindow {
    Q_OBJECT

public:
    ShapeControl *Shape2 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ShapeControl *Shape1 = nullptr;

protected:
    // The window is 7470 twips wide; the panel reaches panelBottom twips from the top.
    SyncFrame(const char *name, const QString &caption, int height, QWidget *parent);
    void buildFrame(const QPixmap &logo, const QString &heading, int panelBottom);

    // A navy label, word-wrapped.
    QLabel *addNavyLabel(const char *name, const TwipsRect &place, const QString &text = {});
    // A button; an Exit or Cancel one in red.
    XPButton *addButton(const char *name, const TwipsRect &place, const QString &caption,
                        bool leaves = false);
    // Shows text in the label, red when it tells of a failure.
    static void showMessage(QLabel *label, const QString &text, bool failure);
};
