// The note after a delete and the Trash window as they are drawn, at the scale the environment
// sets (ctest runs it at 1 and, as tst_TrashLook_scale2, at QT_SCALE_FACTOR=2): no caption, label
// or column heading clipped. With DALVOR_TRASH_SHOW set, the windows stay open to be looked at.
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"
#include "support/OpenWindow.h"
#include "trash/TrashWindow.h"

#include <QFrame>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

namespace {

void checkNothingClipped(QWidget *w)
{
    for (const XPButton *b : w->findChildren<XPButton *>()) {
        if (!b->isVisible())
            continue;
        const int needed = b->fontMetrics().horizontalAdvance(QString(b->caption()).remove(u'&'));
        QVERIFY2(needed + 8 <= b->width(), qPrintable(QStringLiteral("%1: %2 of %3")
                                                          .arg(b->objectName())
                                                          .arg(needed + 8)
                                                          .arg(b->width())));
    }
    for (const QLabel *label : w->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->text()));
    }
}

} // namespace

class tst_TrashLook : public QObject {
    Q_OBJECT

private slots:
    void noteAndWindowUnclipped();
};

void tst_TrashLook::noteAndWindowUnclipped()
{
    MainWindowFixture f({"Ann Lee", "Bartholomew Featherstonehaugh-Worthington", "Cy Dee"});
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    QCOMPARE(f.window->devicePixelRatioF(),
             qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);
    f.select("Cy Dee");
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    f.select("Bartholomew Featherstonehaugh-Worthington");
    f.click(control<XPButton>(f.window, "XPButton_Delete"));
    auto *note = control<QFrame>(f.window, "Frame_Deleted");
    QVERIFY(note->isVisible());
    // The note lies inside the list's panel, over the list's foot, covering no button.
    QVERIFY(control<QWidget>(f.window, "List1")->geometry().contains(note->geometry()));
    // A name too long for the note is cut in the middle; the whole of it is in its tooltip.
    QVERIFY(control<QLabel>(f.window, "Note_Deleted")->text().contains(QChar(0x2026)));
    QCOMPARE(note->accessibleName(),
             QStringLiteral("Deleted Bartholomew Featherstonehaugh-Worthington. Undo"));
    checkNothingClipped(note);
    // The Trash button sits in the left column, clear of every other shown control.
    auto *trashButton = control<XPButton>(f.window, "XPButton_Trash");
    QVERIFY(trashButton->isVisible());
    for (const XPButton *b : f.window->findChildren<XPButton *>())
        if (b != trashButton && b->isVisible() && b->parentWidget() == f.window)
            QVERIFY2(!b->geometry().intersects(trashButton->geometry()),
                     qPrintable(b->objectName()));
    checkNothingClipped(f.window);

    f.click(trashButton);
    auto *trash = openWindow<TrashWindow>();
    QVERIFY(trash);
    QVERIFY(QTest::qWaitForWindowExposed(trash));
    checkNothingClipped(trash);
    const QHeaderView *header = trash->List_Trash->header();
    for (int column = 1; column < header->count(); ++column) {
        const QString heading = trash->List_Trash->headerItem()->text(column);
        QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(heading),
                 qPrintable(heading));
    }
    QCOMPARE(trash->grab().toImage().size(), trash->size() * trash->devicePixelRatioF());
    if (qEnvironmentVariableIsSet("DALVOR_TRASH_SHOW")) {
        trash->move(f.window->geometry().topRight() + QPoint(10, 0));
        QTest::qWait(qEnvironmentVariableIntValue("DALVOR_TRASH_SHOW"));
    }
    trash->close();
}

QTEST_MAIN(tst_TrashLook)
#include "tst_TrashLook.moc"
