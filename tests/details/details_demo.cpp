// The main window showing a sample contact with a photo, and its Details window, to look at under
// X. Not a test: build it with  cmake --build build-test --target details_demo
#include "details/ContactPhoto.h"
#include "details/DetailsCommand.h"

#include "controls/Fonts.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QPainter>

// Draws a synthetic face into a 900 by 900 image, encodes it through ContactPhoto::fromImage into
// JPEG bytes, and embeds them as a PHOTO data line beside other vCard lines. Those lines are
// stored as numbered keys under a [vCard] section of the contact the fixture writes. The demo then
// opens the main window, selects that contact and presses View. It presses Details only when
// DEMO_DETAILS is set, then runs the event loop.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    MainWindowFixture f;
    QImage face(900, 900, QImage::Format_RGB32);
    QPainter painter(&face);
    painter.fillRect(face.rect(), QColor(90, 140, 200));
    painter.setBrush(QColor(240, 200, 160));
    painter.drawEllipse(250, 150, 400, 500);
    painter.setPen(QPen(Qt::black, 3));
    // Short diagonal strokes every 12 pixels along the bottom 40 pixels: 75 strokes, from x = 0 to
    // x = 888.
    for (int x = 0; x < 900; x += 12)
        painter.drawLine(x, 860, x + 6, 900);
    // The painter is still bound to the image, so painting is ended before the image is handed to
    // fromImage.
    painter.end();
    const QByteArray jpeg = ContactPhoto::fromImage(face).jpeg;
    const QStringList lines = {
        QStringLiteral("TEL;TYPE=voice:+44 20 7946 0000"),
        QStringLiteral("TEL;TYPE=home:+44 20 7946 0123"),
        QStringLiteral("item1.EMAIL:ada@school.example"),
        QStringLiteral("item1.X-ABLABEL:School"),
        QStringLiteral("ADR;TYPE=home:;;12 St James's Square;London;;SW1Y 4JH;UK"),
        QStringLiteral("BDAY:--1210"),
        QStringLiteral("NICKNAME:Countess"),
        QStringLiteral("TITLE:Analyst"),
        QStringLiteral("CATEGORIES:Friends,Maths"),
        QStringLiteral("IMPP:xmpp:ada@example.org"),
        QStringLiteral("X-SOCIALPROFILE;TYPE=mastodon:https://social.example/@ada"),
        QStringLiteral("PHOTO:data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64()),
    };
    QStringList ini{QStringLiteral("[Phone]"), QStringLiteral("Phone=+44 20 7946 0000"),
                    QStringLiteral("[vCard]")};
    // Keys count from 1, so the first line is stored as "1=TEL;TYPE=voice:+44 20 7946 0000".
    for (int i = 0; i < lines.size(); ++i)
        ini.append(QStringLiteral("%1=%2").arg(i + 1).arg(lines[i]));
    f.writeContact(QStringLiteral("Ada Byron"), QStringLiteral("Ada"), QStringLiteral("Byron"),
                   crlfLines(ini));
    f.open();
    f.select(QStringLiteral("Ada Byron"));
    control<XPButton>(f.window, "XPButton_View")->press();
    // Without the variable only the View window opens, and Details can be pressed by hand.
    if (qEnvironmentVariableIsSet("DEMO_DETAILS"))
        control<XPButton>(f.window, "XPButton_Details")->press();
    return QApplication::exec();
}
