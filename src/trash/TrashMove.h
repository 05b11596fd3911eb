#pragma once

#include <QString>

// The moves of whole files the trash makes, never over a file that is there: into the trash and
// back, across file systems too (the data folder may be a link to another disk).
namespace TrashMove {

// Moves the file (or link) at from to the new name to, which must be free. 0, or the errno:
// EEXIST when to is taken; a move across file systems copies and then removes from.
int move(const QString &from, const QString &to);
// A second name for the file (or link) at from, to; where the file system makes none, a copy
// (a regular file only). 0, or the errno.
int keepLink(const QString &from, const QString &to);

} // namespace TrashMove
