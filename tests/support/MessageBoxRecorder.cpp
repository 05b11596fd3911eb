/*
 * Installs itself as MsgBox's handler for as long as it lives, so every box goes to answer()
 * instead of the screen. The destructor removes the handler. The file also gives QCOMPARE equality
 * and printing for boxes.
 */
#include "support/MessageBoxRecorder.h"

#include <QTest>

MessageBoxRecorder::MessageBoxRecorder()
{
    MsgBox::setHandler([this](const MsgBox::Box &box) { return answer(box); });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    MsgBox::setHandler({});
}

MsgBox::Answer MessageBoxRecorder::answer(const MsgBox::Box &box)
{
    m_boxes.append(box);
    if (m_whileShown)
        m_whileShown(box);
    // Queued answers are used first in, first out. Once they run out, each box gets its default
    // button.
    return m_answers.isEmpty() ? box.defaultButton : m_answers.takeFirst();
}

namespace MsgBox {

// Compares every part that toString prints, so a failed QCOMPARE shows all the parts that differ.
bool operator==(const Box &a, const Box &b)
{
    return a.text == b.text && a.title == b.title && a.icon == b.icon && a.buttons == b.buttons &&
           a.defaultButton == b.defaultButton && a.details == b.details;
}

char *toString(const Box &box)
{
    // One name per value of each enumeration, in its order.
    static const char *const icons[] = {"none", "information", "question", "critical"};
    static const char *const buttons[] = {"OK", "Yes/No", "Save/Discard/Cancel",
                                          "Replace/Keep Both/Cancel"};
    static const char *const answers[] = {"Ok",      "Yes",    "No",      "Save",
                                          "Discard", "Cancel", "Replace", "KeepBoth"};
    const QString text =
        QStringLiteral("Box(text \"%1\", title \"%2\", icon %3, %4, default %5, details \"%6\")")
            .arg(box.text, box.title, QLatin1String(icons[static_cast<int>(box.icon)]),
                 QLatin1String(buttons[static_cast<int>(box.buttons)]),
                 QLatin1String(answers[static_cast<int>(box.defaultButton)]), box.details);
    // QTest::toString returns a newly allocated copy, which the test framework frees after
    // printing.
    return QTest::toString(text);
}

} // namespace MsgBox
