/*
 * Keyboard helpers for windows: one ties Escape to an action through a window-wide shortcut, the
 * other lets Tab leave a plain text box, while a filter object owned by the box keeps Ctrl+Tab
 * typing a tab.
 */
#include "controls/KeyboardAccess.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShortcut>

namespace {

class CtrlTabTypesTab : public QObject {
public:
    explicit CtrlTabTypesTab(QPlainTextEdit *box) : QObject(box), m_box(box) {}

protected:
    // Only an exact Ctrl+Tab is taken; Ctrl+Shift+Tab and other keys pass on. The event is
    // swallowed even when the box is read-only, so it never reaches the box.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
                if (!m_box->isReadOnly())
                    m_box->insertPlainText(QStringLiteral("\t"));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_box;
};

} // namespace

void onEscape(QWidget *window, std::function<void()> action)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Fires while any widget of this window has the focus, and not from other windows.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

void letTabLeave(QPlainTextEdit *box)
{
    box->setTabChangesFocus(true);
    // The filter is parented to the box, so it is deleted with it.
    box->installEventFilter(new CtrlTabTypesTab(box));
}
