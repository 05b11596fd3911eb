#pragma once

#include <QObject>
#include <QString>

class QFrame;
class QLabel;
class XPButton;

// The bar a window raises over the foot of a contact it shows when another program changed or
// removed the contact's file while the window is open: one line that neither takes the focus
// nor stops the typing, which screen readers hear, with Reload (Discard when the contact is gone),
// Keep Mine and Keep Both. The window builds the controls; this says what they say and tells
// which was pressed.
class DiskChangeBar : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QFrame *bar = nullptr;
        QLabel *text = nullptr;
        XPButton *reload = nullptr;
        XPButton *keepMine = nullptr;
        XPButton *keepBoth = nullptr;
    };
    DiskChangeBar(const Controls &controls, QObject *parent);

    // Raises the bar over the contact named; edited: whether the window holds edits of its own
    // (without them there is nothing to keep, only Discard).
    void flag(const QString &name, bool gone, bool edited);
    void hide();
    bool isShown() const;
    bool gone() const { return m_gone; }

signals:
    void reload(); // Discard when the contact is gone
    void keepMine();
    void keepBoth();

private:
    Controls m_controls;
    bool m_gone = false;
};
