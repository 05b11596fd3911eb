#pragma once

#include "trash/ContactTrash.h"

class QWidget;

// The questions a restore from the trash asks, shared by the main window's Undo and the Trash
// window: a contact restored over a name taken meanwhile asks whether to replace the contact
// there (which goes to the trash), keep both (the restored one under a free name) or cancel; a
// restore that fails says why.
namespace TrashQuestions {

// Restores the entry, asking as above; the restored file's name, or empty when nothing was
// restored (cancelled, or failed and said so).
QString restore(const ContactTrash &trash, const QString &id, QWidget *parent);

// "Deleted <name>." and the like: the text of the note after a delete, for the eye and the ear.
QString deletedText(const QString &fileName);

} // namespace TrashQuestions
