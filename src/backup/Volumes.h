#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The places a backup can go to or come from, standing in for drive letters: the user's home
// folder and the mounted volumes. The first removable volume plays the part of the floppy drive.
namespace Volumes {

struct Volume {
    QString rootPath;       // the folder the volume is mounted on, e.g. "/media/anna/STICK"
    QString label;          // the volume's name, or its device when it has none
    bool removable = false; // a stick, card or disk that can be taken out
};

// The mounted volumes that are ready, in the system's order.
QList<Volume> mounted();

// The first removable volume among mounted(), if any.
std::optional<Volume> floppy();

// The user's home folder, where a backup goes when no removable volume is mounted.
QString homeFolder();

// Puts another list in place of the system's until setProvider({}) brings it back: tests lay out
// volumes of their own in temporary folders.
using Provider = std::function<QList<Volume>()>;
void setProvider(Provider provider);

} // namespace Volumes
