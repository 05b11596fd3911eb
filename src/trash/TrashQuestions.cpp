/*
 * Restores one trash entry and settles a taken name with the user. The first restore uses
 * Taken::Ask, so when the name is taken nothing has changed yet and a second restore can follow
 * with the user's choice. A failure is shown in a message box. The caller gets the restored file
 * name, or an empty string when nothing came back.
 */
#include "trash/TrashQuestions.h"

#include "controls/MsgBox.h"

#include <QCoreApplication>

namespace TrashQuestions {

QString restore(const ContactTrash &trash, const QString &id, QWidget *parent)
{
    // Read before the restore, because a successful restore removes the entry and its name could
    // no longer be looked up for the messages.
    const ContactTrash::Entry entry = trash.entry(id);
    //: The title of a message box, after the blank every title starts with.
    const QString title =
        QCoreApplication::translate("TrashQuestions", " Restore: %1").arg(entry.fileName);
    ContactTrash::Restored restored = trash.restore(id, ContactTrash::Taken::Ask);
    if (restored.nameTaken) {
        const MsgBox::Answer answer = MsgBox::show(
            {.text = QCoreApplication::translate(
                         "TrashQuestions",
                         "A contact named %1 is there already. Replace it (it goes to "
                         "the trash), keep both (the restored one gets a number "
                         "after its surname), or cancel?")
                         .arg(entry.fileName),
             .title = QCoreApplication::translate("TrashQuestions", " Contact Name Taken"),
             .icon = MsgBox::Icon::Question,
             .buttons = MsgBox::Buttons::ReplaceKeepBothCancel,
             .defaultButton = MsgBox::Answer::KeepBoth},
            parent);
        // Cancel, or a box closed any other way, ends here with nothing done, because the Ask
        // restore changed nothing.
        if (answer != MsgBox::Answer::Replace && answer != MsgBox::Answer::KeepBoth)
            return {};
        restored =
            trash.restore(id, answer == MsgBox::Answer::Replace ? ContactTrash::Taken::Replace
                                                                : ContactTrash::Taken::KeepBoth);
    }
    if (!restored.result.ok()) {
        // An id with no entry gives an empty fileName, so the message says "The contact" instead
        // of leaving a gap.
        MsgBox::inform(QCoreApplication::translate("TrashQuestions", "%1 could not be restored: %2")
                           .arg(entry.fileName.isEmpty()
                                    ? QCoreApplication::translate("TrashQuestions", "The contact")
                                    : entry.fileName,
                                restored.result.reason),
                       MsgBox::Icon::Information, title, parent);
        return {};
    }
    return restored.fileName;
}

QString deletedText(const QString &fileName)
{
    return QCoreApplication::translate("TrashQuestions", "Deleted %1.").arg(fileName);
}

} // namespace TrashQuestions
