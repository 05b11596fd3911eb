#pragma once

#include <QLineEdit>

// A text box whose length limit binds only the user's typing, pasting and dropping: text the
// program sets is kept whole, however long. The user may shorten such a text but not lengthen
// it; what is pasted is cut to fit, as far as it fits. (QLineEdit's own maximum length cuts the
// program's text as well.)
class LimitedLineEdit : public QLineEdit {
public:
    explicit LimitedLineEdit(QWidget *parent = nullptr);

    int typingLimit() const { return m_limit; }
    void setTypingLimit(int limit) { m_limit = limit; }

protected:
    bool event(QEvent *event) override;

private:
    class Limit;
    friend class Limit;

    int m_limit = 32767;
    QString m_before;      // the text before the change being checked
    int m_inUserEvent = 0; // the user's input reaches the box only through its events
};
