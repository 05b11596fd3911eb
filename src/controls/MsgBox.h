#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// The program's modal message boxes. Every box goes through show(), so a test can put a handler in
// its place that records the box and answers it without ever showing one.
namespace MsgBox {

enum class Icon { None, Information, Question, Critical };
enum class Buttons { Ok, YesNo, SaveDiscardCancel, ReplaceKeepBothCancel, ModemDesktopCancel };
enum class Answer { Ok, Yes, No, Save, Discard, Cancel, Replace, KeepBoth, Modem, Desktop };

// The title every box shows that names none of its own.
inline const QString kApplicationTitle = QStringLiteral("Ombrel Contact Manager");

struct Box {
    QString text{};
    QString title{}; // empty: kApplicationTitle
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok; // one of the box's own buttons
    // Lines too many for the box's text (an import's summary): shown under it in an area of their
    // own that scrolls, so the box and its buttons stay on the screen.
    QString details{};
};

// Shows the box modally, centred over the window of parent (the active window when null, or the
// program's shown window when parent's is hidden), and returns the button pressed.
// The handler, or the real box, sees the title already resolved.
Answer show(Box box, QWidget *parent = nullptr);

// A box with an OK button.
inline Answer inform(const QString &text, Icon icon, const QString &title,
                     QWidget *parent = nullptr)
{
    return show({text, title, icon, Buttons::Ok, Answer::Ok}, parent);
}

// A box with Yes and No; defaultButton is the one Enter presses.
inline Answer ask(const QString &text, Icon icon, const QString &title, Answer defaultButton,
                  QWidget *parent = nullptr)
{
    return show({text, title, icon, Buttons::YesNo, defaultButton}, parent);
}

// A box with Save, Discard and Cancel, asked before edits would be lost; Save is the default.
// Escape, or closing the box, answers Cancel.
inline Answer askToSave(const QString &text, const QString &title, QWidget *parent = nullptr)
{
    return show({text, title, Icon::Question, Buttons::SaveDiscardCancel, Answer::Save}, parent);
}

// Asked as a window with unsaved edits closes: true when it may close (saved, or discarded),
// false when the person stays or the save failed (save said why).
inline bool saveBeforeClosing(const QString &text, const QString &title, QWidget *parent,
                              const std::function<bool()> &save)
{
    switch (askToSave(text, title, parent)) {
    case Answer::Save:
        return save();
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

// A write to Settings.ini that failed, with its reason: every window that stores a setting says it
// the same way.
inline void informSettingsNotSaved(const QString &reason, QWidget *parent = nullptr)
{
    inform(
        QCoreApplication::translate("MsgBox", "The settings could not be saved! (%1)").arg(reason),
        Icon::Information, QCoreApplication::translate("MsgBox", " Settings Not Saved"), parent);
}

// Replaces the real boxes by handler until setHandler({}) brings them back.
using Handler = std::function<Answer(const Box &)>;
void setHandler(Handler handler);

} // namespace MsgBox
