#include "comm/frmMAPIOutXpress.h"
#include "controls/FaceScaling.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "login/frmLogin2.h"
#include "notes/frmNotes.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

// The program's windows on a screen of a higher device pixel ratio: QT_SCALE_FACTOR, 1.5 unless
// the environment names another. Every button face is drawn for that ratio and reaches the screen
// pixel for pixel, and every picture carries at least that ratio.
class tst_HighDensity : public QObject {
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
};

namespace {

QWidget *openWindow(const QString &name, MainWindowFixture &fixture)
{
    if (name == QLatin1String("login"))
        return new frmLogin2([] {});
    if (name == QLatin1String("mail"))
        return new frmMAPIOutXpress;
    if (name == QLatin1String("notes"))
        return new frmNotes;
    return fixture.window;
}

// Whether the face reaches the screen unchanged: the pixels of the window's picture under the
// button are the face's own. The outermost device pixel is left out, where a button at a
// fractional place may share a pixel with its neighbour.
bool faceIsShownAsDrawn(const QImage &shot, const XPButton *button, QString *where)
{
    const QImage &face = button->face();
    const qreal ratio = face.devicePixelRatio();
    const QPointF at = QPointF(button->mapTo(button->window(), QPoint(0, 0))) * ratio;
    const int x0 = qRound(at.x()), y0 = qRound(at.y());
    // Near the cut corners the window shows through.
    const auto nearCorner = [&](int x, int y) {
        const qreal lx = x / ratio, ly = y / ratio;
        const qreal w = button->width(), h = button->height();
        return (lx < 2 || lx > w - 2) && (ly < 2 || ly > h - 2);
    };
    for (int y = 1; y < face.height() - 1; ++y) {
        for (int x = 1; x < face.width() - 1; ++x) {
            if (nearCorner(x, y))
                continue;
            if (shot.pixel(x0 + x, y0 + y) != face.pixel(x, y)) {
                *where = QStringLiteral("%1 at face pixel (%2, %3): %4 for %5")
                             .arg(button->objectName())
                             .arg(x)
                             .arg(y)
                             .arg(shot.pixel(x0 + x, y0 + y), 0, 16)
                             .arg(face.pixel(x, y), 0, 16);
                return false;
            }
        }
    }
    return true;
}

} // namespace

void tst_HighDensity::windows_data()
{
    QTest::addColumn<QString>("name");
    // The dialer is left out: opening, it probes the machine's serial ports.
    for (const char *name : {"main window", "login", "mail", "notes"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_HighDensity::windows()
{
    QFETCH(QString, name);
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    MainWindowFixture fixture({"Alice Jones", "Bob Smith"});
    QPointer<QWidget> window = openWindow(name, fixture);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->devicePixelRatioF(), ratio);

    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), ratio);
    int drawn = 0;
    for (const XPButton *button : window->findChildren<XPButton *>()) {
        if (!button->isVisibleTo(window))
            continue;
        ++drawn;
        QCOMPARE(button->face().devicePixelRatio(), ratio);
        QCOMPARE(button->face().size(), deviceSize(button->size(), ratio));
        QString where;
        QVERIFY2(faceIsShownAsDrawn(shot, button, &where), qPrintable(where));
    }
    for (const ImageControl *image : window->findChildren<ImageControl *>()) {
        if (!image->picture().isNull()) {
            ++drawn;
            QVERIFY2(image->picture().devicePixelRatio() >= ratio, qPrintable(image->objectName()));
        }
    }
    QVERIFY(drawn > 2);
    if (window != fixture.window)
        delete window;
}

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1.5");
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    QApplication app(argc, argv);
    tst_HighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HighDensity.moc"
