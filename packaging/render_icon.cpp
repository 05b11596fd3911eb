// Writes the program's emblem as the PNG icons the desktop looks up:
//   render_icon <folder> <application id> <size>...
// gives <folder>/<size>x<size>/apps/<application id>.png, drawn by the same code as the windows'
// emblem, so the launcher and the running program show one picture.
#include "addressbook/AddressBookPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        QTextStream(stderr) << "usage: render_icon <folder> <application id> <size>...\n";
        return 2;
    }
    for (const QString &sizeText : arguments.mid(3)) {
        const int size = sizeText.toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = folder + u'/' + arguments[2] + QStringLiteral(".png");
        if (size <= 0 || !QDir().mkpath(folder) || !addressBookEmblem(size, false, 1).save(file)) {
            QTextStream(stderr) << "render_icon: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
