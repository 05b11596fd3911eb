// Opening the Details window for a contact with a photo of about 30 KB: the time from the command
// to the window's first painted frame, the first time (the window made) and again (the open window
// bound to the next contact), with the main window's fonts and style loaded. Goal: under 50 ms.
#include "details/ContactPhoto.h"
#include "details/DetailsCommand.h"
#include "storage/ContactStore.h"

#include "controls/Fonts.h"
#include "controls/XPButton.h"
#include "support/TempAppFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

QByteArray photoOfAbout30KB()
{
    QImage image(512, 512, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 512);
    sky.setColorAt(0, QColor(90, 140, 200));
    sky.setColorAt(1, QColor(230, 220, 200));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(7);
    for (int i = 0; i < 24; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(512), random.bounded(512), 20 + random.bounded(80),
                            20 + random.bounded(80));
    }
    painter.end();
    return ContactPhoto::fromImage(image).jpeg;
}

struct FirstPaint : QObject {
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double openMs(DetailsCommand &command, const QString &entry)
{
    FirstPaint watch;
    QElapsedTimer timer;
    timer.start();
    if (command.window())
        command.window()->installEventFilter(&watch);
    command.run(entry);
    command.window()->installEventFilter(&watch);
    command.window()->update();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    TempAppFolder folder;
    const QByteArray photo = photoOfAbout30KB();
    const QString photoLine =
        QStringLiteral("PHOTO:data:image/jpeg;base64,") + QString::fromLatin1(photo.toBase64());
    constexpr int kContacts = 21;
    for (int i = 0; i < kContacts; ++i)
        folder.writeContact(
            QStringLiteral("Person %1").arg(i),
            crlfLines({"[Name]", QStringLiteral("Name=Person"), "[Surname]",
                       QStringLiteral("SurName=%1").arg(i), "[Phone]", "Phone=111", "[vCard]",
                       "1=TEL;TYPE=voice:111", "2=TEL;TYPE=home:222", "3=TEL;TYPE=work:333",
                       "4=EMAIL:a@example.org", "5=EMAIL;TYPE=work:b@example.org", "6=BDAY:--0315",
                       "7=CATEGORIES:Friends", QStringLiteral("8=") + photoLine}));
    // The main window is open when Details is asked for: its fonts, style and controls are loaded.
    {
        QWidget mainWindow;
        auto *layout = new QVBoxLayout(&mainWindow);
        layout->addWidget(new QLineEdit(QStringLiteral("Ada")));
        layout->addWidget(new QComboBox);
        layout->addWidget(new QSpinBox);
        layout->addWidget(new QLabel(QStringLiteral("<b>Name</b>")));
        layout->addWidget(new XPButton);
        mainWindow.show();
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 200)
            QApplication::processEvents();
    }
    // As the program does it: the window made ahead once a contact is shown (at idle, while the
    // person looks at the contact), then opened by the command.
    {
        DetailsCommand prepared;
        QElapsedTimer t;
        t.start();
        prepared.prepare();
        const double made = double(t.nsecsElapsed()) / 1e6;
        const double opened = openMs(prepared, QStringLiteral("Person 0"));
        std::printf("first Details of the process, made ahead: made at idle %.1f ms, then opened "
                    "to the first painted frame %.1f ms; goal < 50 ms\n",
                    made, opened);
        delete prepared.window();
    }
    // The very first Details window made on the command, in its parts: making it loads what only it
    // uses (its heading's font at its size, its pictures), once.
    {
        QElapsedTimer t;
        t.start();
        auto *w = new frmDetails;
        const qint64 made = t.nsecsElapsed();
        const ContactLookup found = ContactStore().lookupWhole(QStringLiteral("Person 0"));
        const qint64 looked = t.nsecsElapsed();
        w->bind(QStringLiteral("Person 0"), found);
        const qint64 bound = t.nsecsElapsed();
        w->show();
        QApplication::processEvents();
        const qint64 painted = t.nsecsElapsed();
        std::printf("Details window made on the command: made %.1f, looked up %.1f, bound %.1f, "
                    "shown and painted %.1f ms\n",
                    made / 1e6, (looked - made) / 1e6, (bound - looked) / 1e6,
                    (painted - bound) / 1e6);
        delete w;
    }
    DetailsCommand command;
    const double first = openMs(command, QStringLiteral("Person 0"));
    QList<double> again;
    for (int i = 1; i < kContacts; ++i)
        again.append(openMs(command, QStringLiteral("Person %1").arg(i)));
    std::sort(again.begin(), again.end());
    std::printf("photo: %lld bytes (JPEG, 512 x 512)\n", static_cast<long long>(photo.size()));
    std::printf("Details opened by the command, to the first painted frame: window made %.1f ms; "
                "open window bound to another "
                "contact: median %.1f ms, max %.1f ms (%lld runs); goal < 50 ms\n",
                first, again[again.size() / 2], again.last(), static_cast<long long>(again.size()));
    return 0;
}
