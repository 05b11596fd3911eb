#include "controls/MsgBox.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class tst_MsgBox : public QObject {
    Q_OBJECT

private slots:
    void recorderRecordsAndAnswers();
    void recorderShowsTheStateWhileTheBoxIsUp();
    void realBox_data();
    void realBox();
};

void tst_MsgBox::recorderRecordsAndAnswers()
{
    MessageBoxRecorder boxes;
    using namespace MsgBox;
    QCOMPARE(inform(QStringLiteral("Please highlight name to view notes! "), Icon::Information,
                    QStringLiteral(" Highlight Name")),
             Answer::Ok);
    QCOMPARE(ask(QStringLiteral("Delete?"), Icon::Question, QStringLiteral(" Delete"), Answer::No),
             Answer::No); // nothing queued: the default button
    boxes.answerNext(Answer::Yes);
    QCOMPARE(ask(QStringLiteral("Overwrite?"), Icon::Question, QString(), Answer::No), Answer::Yes);
    QCOMPARE(show({QStringLiteral("Use spase bar to go to next line!")}), Answer::Ok);

    const QList<Box> expected{
        {"Please highlight name to view notes! ", " Highlight Name", Icon::Information, Buttons::Ok,
         Answer::Ok},
        {"Delete?", " Delete", Icon::Question, Buttons::YesNo, Answer::No},
        {"Overwrite?", "Ombrel Contact Manager", Icon::Question, Buttons::YesNo, Answer::No},
        {"Use spase bar to go to next line!", "Ombrel Contact Manager", Icon::None, Buttons::Ok,
         Answer::Ok},
    };
    QCOMPARE(boxes.boxes(), expected);
}

void tst_MsgBox::recorderShowsTheStateWhileTheBoxIsUp()
{
    MessageBoxRecorder boxes;
    bool busy = false;
    QStringList seen;
    boxes.whileShown([&](const MsgBox::Box &box) {
        seen.append(box.text + (busy ? QStringLiteral(" while busy") : QString()));
    });
    busy = true;
    MsgBox::inform(QStringLiteral("First"), MsgBox::Icon::None, QString());
    busy = false;
    MsgBox::inform(QStringLiteral("Second"), MsgBox::Icon::None, QString());
    QCOMPARE(seen, (QStringList{"First while busy", "Second"}));
}

void tst_MsgBox::realBox_data()
{
    QTest::addColumn<int>("buttons"); // 0 OK, 1 Yes/No, 2 Save/Discard/Cancel
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 for Escape
    QTest::addColumn<int>("answer");
    using namespace MsgBox;
    QTest::newRow("OK, information") << 0 << int(Icon::Information) << int(Answer::Ok)
                                     << int(QMessageBox::Ok) << int(Answer::Ok);
    QTest::newRow("OK, no icon, escape")
        << 0 << int(Icon::None) << int(Answer::Ok) << 0 << int(Answer::Ok);
    QTest::newRow("Yes/No, default No, Yes pressed")
        << 1 << int(Icon::Question) << int(Answer::No) << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("Yes/No, default Yes, No pressed")
        << 1 << int(Icon::Question) << int(Answer::Yes) << int(QMessageBox::No) << int(Answer::No);
    QTest::newRow("Yes/No, escape")
        << 1 << int(Icon::Question) << int(Answer::Yes) << 0 << int(Answer::No);
    QTest::newRow("Save/Discard/Cancel, Save pressed")
        << 2 << int(Icon::Question) << int(Answer::Save) << int(QMessageBox::Save)
        << int(Answer::Save);
    QTest::newRow("Save/Discard/Cancel, Discard pressed")
        << 2 << int(Icon::Question) << int(Answer::Save) << int(QMessageBox::Discard)
        << int(Answer::Discard);
    QTest::newRow("Save/Discard/Cancel, Cancel pressed")
        << 2 << int(Icon::Question) << int(Answer::Save) << int(QMessageBox::Cancel)
        << int(Answer::Cancel);
    QTest::newRow("Save/Discard/Cancel, escape")
        << 2 << int(Icon::Question) << int(Answer::Save) << 0 << int(Answer::Cancel);
    // A default that is not one of the box's buttons falls back to its first.
    QTest::newRow("Save/Discard/Cancel, default Yes asked, escape")
        << 2 << int(Icon::Question) << int(Answer::Yes) << 0 << int(Answer::Cancel);
}

// The real box: shown modally with the title, text, icon and buttons asked for, and answering
// with the button pressed. A timer plays the user.
void tst_MsgBox::realBox()
{
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, defaultButton);
    QFETCH(int, press);
    QFETCH(int, answer);

    QString title, text;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
    QTimer user;
    user.setInterval(10);
    connect(&user, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        user.stop();
        title = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        shownButtons = box->standardButtons();
        shownDefault = box->standardButton(box->defaultButton());
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    user.start();
    // Never wait for ever on a box the user timer failed to find.
    QTimer::singleShot(10000, this, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });

    const MsgBox::Answer got =
        MsgBox::show({QStringLiteral("No notes for this contact! "), QString(), MsgBox::Icon(icon),
                      MsgBox::Buttons(buttons), MsgBox::Answer(defaultButton)});

    QCOMPARE(int(got), answer);
    QCOMPARE(title, QStringLiteral("Ombrel Contact Manager"));
    QCOMPARE(text, QStringLiteral("No notes for this contact! "));
    const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                       QMessageBox::Question};
    QCOMPARE(shownIcon, icons[icon]);
    if (buttons == 0) {
        QCOMPARE(shownButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shownDefault, QMessageBox::Ok);
    } else if (buttons == 2) {
        QCOMPARE(shownButtons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(shownDefault, QMessageBox::Save);
    } else {
        QCOMPARE(shownButtons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(shownDefault,
                 defaultButton == int(MsgBox::Answer::No) ? QMessageBox::No : QMessageBox::Yes);
    }
}

QTEST_MAIN(tst_MsgBox)
#include "tst_MsgBox.moc"
