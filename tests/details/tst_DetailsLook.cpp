// The Details window as it is drawn, at the scale the environment sets (ctest runs it at 1 and,
// as tst_DetailsLook_scale2, at QT_SCALE_FACTOR=2).
#include "details/ContactPhoto.h"
#include "details/DetailsWidgets.h"
#include "details/frmDetails.h"

#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "storage/ContactStore.h"
#include "support/Control.h"
#include "support/TempAppFolder.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

class tst_DetailsLook : public QObject {
    Q_OBJECT

private slots:
    void photoDrawnAtPixelRatioInFullDetail();
    void noCaptionClipped();
    void everyControlNamed();

private:
    frmDetails *open(TempAppFolder &folder);
};

frmDetails *tst_DetailsLook::open(TempAppFolder &folder)
{
    // Stripes one pixel wide in a 512 x 256 photo: only a photo drawn from the full image at the
    // screen's ratio keeps them apart at scale 2.
    QImage image(512, 256, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x / 2 + y / 2) % 2 ? qRgb(250, 250, 250) : qRgb(20, 20, 120));
    const QByteArray jpeg = ContactPhoto::fromImage(image).jpeg;
    folder.writeContact(
        QStringLiteral("Ada Byron"),
        crlfLines({"[Name]", "Name=Ada", "[Surname]", "SurName=Byron", "[vCard]",
                   "1=TEL;TYPE=home:333", "2=item1.EMAIL:ada@school.example",
                   "3=item1.X-ABLABEL:School", "4=ADR;TYPE=work:;;9 Dock Rd;Port;;;",
                   QStringLiteral("5=PHOTO:data:image/jpeg;base64,") +
                       QString::fromLatin1(jpeg.toBase64())}));
    auto *w = new frmDetails;
    w->bind(QStringLiteral("Ada Byron"), ContactStore().lookupWhole(QStringLiteral("Ada Byron")));
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void tst_DetailsLook::photoDrawnAtPixelRatioInFullDetail()
{
    TempAppFolder folder;
    std::unique_ptr<frmDetails> w(open(folder));
    QVERIFY(w);
    const qreal ratio = w->devicePixelRatioF();
    QCOMPARE(ratio, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);
    auto *photo = control<PhotoBox>(w.get(), "Photo");
    const QPixmap shown = photo->shownPixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), (QSizeF(photo->width(), photo->width() / 2.0) * ratio).toSize());

    // The window as drawn holds the photo pixel for pixel, not a small one blown up.
    const QImage drawn = photo->grab().toImage();
    QCOMPARE(drawn.size(), photo->size() * ratio);
    const QImage expected = shown.toImage().convertToFormat(drawn.format());
    const int top = (drawn.height() - expected.height()) / 2;
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (drawn.pixel(x, top + y) != expected.pixel(x, y))
                ++differing;
    QVERIFY2(differing < expected.width() * 4, qPrintable(QString::number(differing)));
}

void tst_DetailsLook::noCaptionClipped()
{
    TempAppFolder folder;
    std::unique_ptr<frmDetails> w(open(folder));
    QVERIFY(w);
    const QList<XPButton *> buttons = w->findChildren<XPButton *>();
    QVERIFY(buttons.size() > 8);
    for (const XPButton *b : buttons) {
        if (!b->isVisible())
            continue;
        const int needed = b->fontMetrics().horizontalAdvance(b->caption());
        QVERIFY2(needed + 8 <= b->width(), qPrintable(b->objectName()));
    }
    for (const QLabel *label : w->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->text()));
    }
    // The whole window, drawn at the screen's ratio.
    QCOMPARE(w->grab().toImage().size(), w->size() * w->devicePixelRatioF());
}

void tst_DetailsLook::everyControlNamed()
{
    TempAppFolder folder;
    std::unique_ptr<frmDetails> w(open(folder));
    QVERIFY(w);
    int reached = 0;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w.get()) || c->focusProxy() ||
            qobject_cast<QComboBox *>(c->parentWidget()) ||
            qobject_cast<QAbstractSpinBox *>(c->parentWidget()))
            continue; // a box's own editor is named by its box
        ++reached;
        const auto *button = qobject_cast<XPButton *>(c);
        // Buttons are read by caption, the title strip's pictures by their tooltips.
        QString name = button ? button->caption() : c->accessibleName();
        if (name.isEmpty() && qobject_cast<ImageControl *>(c))
            name = c->toolTip();
        QVERIFY2(!name.isEmpty(), qPrintable(c->objectName() + u' ' +
                                             QString::fromLatin1(c->metaObject()->className())));
    }
    QVERIFY(reached > 20);
}

QTEST_MAIN(tst_DetailsLook)
#include "tst_DetailsLook.moc"
