#include "controls/LimitedLineEdit.h"

#include <QValidator>

#include <algorithm>

// The box checks each change after making it: it undoes a refused one that the user made and
// takes a corrected one instead.
class LimitedLineEdit::Limit : public QValidator {
public:
    explicit Limit(LimitedLineEdit *box) : QValidator(box), m_box(box) {}

    State validate(QString &input, int &pos) const override
    {
        const qsizetype allowed = std::max<qsizetype>(m_box->m_limit, m_box->m_before.size());
        if (!m_box->m_inUserEvent || input.size() <= allowed)
            return Acceptable;
        // What was put in ends at the cursor; as much of its end goes as makes the text fit.
        const qsizetype excess = input.size() - allowed;
        if (excess > pos)
            return Invalid;
        QString fitted = input;
        fitted.remove(pos - excess, excess);
        if (fitted == m_box->m_before)
            return Invalid;
        input = fitted;
        pos -= int(excess);
        return Acceptable;
    }

private:
    LimitedLineEdit *m_box;
};

LimitedLineEdit::LimitedLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new Limit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

bool LimitedLineEdit::event(QEvent *event)
{
    // Keys, input methods, drops, the middle button's paste and the context menu's Paste all
    // arrive while one of the box's own events is being handled.
    ++m_inUserEvent;
    const bool handled = QLineEdit::event(event);
    --m_inUserEvent;
    return handled;
}
