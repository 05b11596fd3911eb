#include "trash/TrashQuestions.h"

#include "controls/MsgBox.h"

namespace TrashQuestions {

QString restore(const ContactTrash &trash, const QString &id, QWidget *parent)
{
    const ContactTrash::Entry entry = trash.entry(id);
    const QString title = QStringLiteral(" Restore: ") + entry.fileName;
    ContactTrash::Restored restored = trash.restore(id, ContactTrash::Taken::Ask);
    if (restored.nameTaken) {
        const MsgBox::Answer answer = MsgBox::show(
            {.text = QStringLiteral("A contact named %1 is there already. Replace it (it goes to "
                                    "the trash), keep both (the restored one gets a number "
                                    "after its surname), or cancel?")
                         .arg(entry.fileName),
             .title = QStringLiteral(" Contact Name Taken"),
             .icon = MsgBox::Icon::Question,
             .buttons = MsgBox::Buttons::ReplaceKeepBothCancel,
             .defaultButton = MsgBox::Answer::KeepBoth},
            parent);
        if (answer != MsgBox::Answer::Replace && answer != MsgBox::Answer::KeepBoth)
            return {};
        restored =
            trash.restore(id, answer == MsgBox::Answer::Replace ? ContactTrash::Taken::Replace
                                                                : ContactTrash::Taken::KeepBoth);
    }
    if (!restored.result.ok()) {
        MsgBox::inform(
            QStringLiteral("%1 could not be restored: %2")
                .arg(entry.fileName.isEmpty() ? QStringLiteral("The contact") : entry.fileName,
                     restored.result.reason),
            MsgBox::Icon::Information, title, parent);
        return {};
    }
    return restored.fileName;
}

QString deletedText(const QString &fileName)
{
    return QStringLiteral("Deleted %1.").arg(fileName);
}

} // namespace TrashQuestions
