#pragma once

#include "controls/MsgBox.h"

#include <QList>

#include <functional>

// Stands in for every message box while it lives: records each box and answers it at once, with
// the next queued answer or else the box's default button. No test ever waits on a real box.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    // Answers for the coming boxes, first in first out.
    void answerNext(MsgBox::Answer answer) { m_answers.append(answer); }
    // Runs while a box is "up", before it is answered: to look at the windows behind it.
    void whileShown(std::function<void(const MsgBox::Box &)> callback)
    {
        m_whileShown = std::move(callback);
    }

    const QList<MsgBox::Box> &boxes() const { return m_boxes; }
    qsizetype count() const { return m_boxes.size(); }
    const MsgBox::Box &last() const { return m_boxes.last(); }
    void clear() { m_boxes.clear(); }

private:
    MsgBox::Answer answer(const MsgBox::Box &box);

    QList<MsgBox::Box> m_boxes;
    QList<MsgBox::Answer> m_answers;
    std::function<void(const MsgBox::Box &)> m_whileShown;
};

namespace MsgBox {
// Found by QCOMPARE through the box's namespace: compares and prints every part of a box.
bool operator==(const Box &a, const Box &b);
char *toString(const Box &box);
} // namespace MsgBox
