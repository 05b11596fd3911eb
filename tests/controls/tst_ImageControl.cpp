#include "controls/ImageControl.h"

#include <QPainter>
#include <QTest>

// A picture is scaled once for the size it is shown at, not at every paint: painting waits for
// the scaling, which may wait on Qt's global threads.
class tst_ImageControl : public QObject {
    Q_OBJECT

private slots:
    void scaledOncePerSize_data();
    void scaledOncePerSize();
};

namespace {

// Four coloured quarters, so that a scaled copy differs from a shifted or unscaled one.
QPixmap quarters(int side)
{
    QPixmap picture(side, side);
    QPainter painter(&picture);
    const int half = side / 2;
    painter.fillRect(0, 0, half, half, Qt::red);
    painter.fillRect(half, 0, side - half, half, Qt::darkGreen);
    painter.fillRect(0, half, half, side - half, Qt::blue);
    painter.fillRect(half, half, side - half, side - half, Qt::yellow);
    return picture;
}

} // namespace

void tst_ImageControl::scaledOncePerSize_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size"); // of the control, before and after a resize
    QTest::addColumn<QSize>("resized");
    QTest::addColumn<QSize>("shownSize"); // of the picture painted, before and after
    QTest::addColumn<QSize>("resizedShownSize");
    // The main window's emblem: 64 pixels stretched over a 32-pixel picture, then a larger one.
    QTest::newRow("stretched") << true << QSize(32, 32) << QSize(48, 40) << QSize(32, 32)
                               << QSize(48, 40);
    // At its own size, wherever the control's size goes.
    QTest::newRow("natural size") << false << QSize(80, 80) << QSize(96, 90) << QSize(64, 64)
                                  << QSize(64, 64);
}

void tst_ImageControl::scaledOncePerSize()
{
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    QFETCH(QSize, resized);
    QFETCH(QSize, shownSize);
    QFETCH(QSize, resizedShownSize);
    const qreal ratio = qApp->devicePixelRatio();

    QWidget host;
    host.resize(200, 200);
    auto *image = new ImageControl(&host);
    image->setPicture(quarters(64));
    image->setStretch(stretch);
    image->setGeometry(QRect(QPoint(10, 10), size));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QImage first = image->grab().toImage();
    const qint64 key = image->shownPicture().cacheKey();
    for (int paint = 0; paint < 3; ++paint) {
        image->repaint();
        QCOMPARE(image->grab().toImage(), first);
        QCOMPARE(image->shownPicture().cacheKey(), key);
    }
    const QPixmap shown = image->shownPicture();
    QCOMPARE(shown.size(), shownSize * ratio);
    // What is painted is the kept picture, from the control's top-left corner.
    const QImage kept = shown.toImage().convertToFormat(first.format());
    QCOMPARE(first.copy(QRect(QPoint(0, 0), kept.size())), kept);
    if (stretch) {
        QImage scaled =
            quarters(64)
                .toImage()
                .scaled(shownSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(first.format());
        scaled.setDevicePixelRatio(ratio);
        QCOMPARE(kept, scaled);
    }

    // Another size is scaled anew, once.
    image->resize(resized);
    image->repaint();
    const qint64 resizedKey = image->shownPicture().cacheKey();
    QCOMPARE(image->shownPicture().size(), resizedShownSize * ratio);
    QCOMPARE(resizedKey != key, stretch);
    image->repaint();
    QCOMPARE(image->shownPicture().cacheKey(), resizedKey);

    // Another picture is shown, not the kept one.
    image->setPicture(quarters(32));
    QVERIFY(image->shownPicture().cacheKey() != resizedKey);
}

QTEST_MAIN(tst_ImageControl)
#include "tst_ImageControl.moc"
