/*
 * Checks the About window: its title, flags and fixed size, that its OK button closes and deletes
 * it, and that its labels spell the program's texts and sit inside the white panel without
 * overlapping. initTestCase turns off quitting on the last window closed, so closing this window
 * does not end the test application.
 */
#include "addressbook/frmAbout.h"

#include "ProgramInfo.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

class tst_frmAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void topMostAndClosedByOk();
    void showsTheProgramsOwnTexts();
};

void tst_frmAbout::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_frmAbout::topMostAndClosedByOk()
{
    QPointer<frmAbout> window = new frmAbout;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("About Contacts Manager"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->windowType(), Qt::Tool); // no task-bar button
    QCOMPARE(window->size(), QSize(354, 266));

    QTest::mouseClick(window->XPButton_Ok, Qt::LeftButton);
    // The window was made with new; clicking OK must delete it, which the QPointer shows once the
    // event loop has run.
    QTRY_VERIFY(window.isNull());
}

void tst_frmAbout::showsTheProgramsOwnTexts()
{
    frmAbout window;
    // The name is split over two labels, Label3 then Label2, joined by a space.
    QCOMPARE(window.Label3->text() + u' ' + window.Label2->text(),
             QStringLiteral("Dalvor Contact Manager"));
    QCOMPARE(QStringList({window.Label1->text(), window.Label6->text(), window.Label4->text()})
                 .join(u' '),
             QStringLiteral("Copyright © The Dalvor Contact Manager developers"));
    QCOMPARE(window.Label5->text(), QStringLiteral("All rights reserved."));
    QCOMPARE(window.LabelVersion->text(), QStringLiteral("Version ") + kProgramVersion);
    // Every text stays within the white panel and clear of the others.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect panel = window.Shape2->geometry();
    QList<QPair<QString, QRect>> placed;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // Each label's text box is its size hint placed at the label's top left in window
        // coordinates. Example: a 100-wide right-aligned label with a 60-wide hint is moved 40 to
        // the right.
        QRect text(label->mapTo(&window, QPoint(0, 0)), label->sizeHint());
        if (label->alignment() & Qt::AlignRight)
            text.translate(label->width() - text.width(), 0);
        QVERIFY2(panel.contains(text), qPrintable(label->objectName()));
        // Compared only with labels already placed, so each pair is checked once.
        for (const auto &[name, other] : std::as_const(placed))
            QVERIFY2(!other.intersects(text), qPrintable(label->objectName() + " over " + name));
        placed.append({label->objectName(), text});
    }
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
