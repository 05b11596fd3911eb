/*
 * Qt Test cases for the mail composer that EmailCommand opens: refusal boxes when no address can
 * be found, reuse of one composer across commands, pointer highlighting, clearing, closing, and
 * the mailto: URL that Send hands to the desktop. Each test gets a fresh TempAppFolder holding
 * three contact files, a MessageBoxRecorder and an EmailCommand from init; cleanup removes any
 * mailto handler, closes all windows and lets deferred deletions run, then destroys those three in
 * the reverse of the order init built them. Send goes through QDesktopServices, so tests that
 * expect a hand-over register MailCatcher as the mailto handler and read the captured URLs. When
 * no handler takes the URL, the not-installed notice appears instead. mailtoLimit() caps how long
 * a handed-over address may be.
 */
#include "comm/EmailCommand.h"
#include "comm/MailHandOver.h"
#include "comm/frmMAPIOutXpress.h"
#include "comm/msgBoxNotInstalled.h"

#include "controls/ImageControl.h"
#include "controls/WindowLifetime.h"
#include "controls/XPButton.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

namespace {

// Contact names double as entries for EmailCommand::run; Alice's stored address is well formed and
// Bob's is not an address at all.
const QString kAlice = QStringLiteral("Alice Jones");
const QString kBob = QStringLiteral("Bob Smith");

using namespace MsgBox;

} // namespace

// Registers Box with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(MsgBox::Box)

// Stands in for the user's mail program: takes every mailto: address handed over.
class MailCatcher : public QObject {
    Q_OBJECT

public:
    // URLs in the order Send handed them over; cleared in init because the catcher lives for the
    // whole run.
    QList<QUrl> addresses;

public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler, so it must stay a slot
    // taking a const QUrl reference.
    void take(const QUrl &address) { addresses.append(address); }
};

class tst_frmMAPIOutXpress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedWithoutAnAddress_data();
    void refusedWithoutAnAddress();
    void opensWithTheStoredAddress();
    void secondEmailCommandReplacesOnlyTheRecipient();
    void picturesLightUnderThePointer_data();
    void picturesLightUnderThePointer();
    void newEmptiesEveryBox();
    void clickIntoRecipientSelectsIt();
    void closePictures_data();
    void closePictures();
    void sendHandsOverEncodedAddress_data();
    void sendHandsOverEncodedAddress();
    void sendWithoutMailProgramShowsTheNotice();
    void mailtoLimitIsTheKernels();
    void sendOfAMessageTooLongToHandOver_data();
    void sendOfAMessageTooLongToHandOver();

private:
    frmMAPIOutXpress *open(const QString &entry);

    // Held by unique_ptr so init can build fresh ones for each test and cleanup can destroy them
    // in a chosen order.
    std::unique_ptr<TempAppFolder> m_folder;
    std::unique_ptr<MessageBoxRecorder> m_boxes;
    std::unique_ptr<EmailCommand> m_command;
    MailCatcher m_catcher;
};

void tst_frmMAPIOutXpress::initTestCase()
{
    // Otherwise closing a test's composer, the last window, would make QApplication quit in the
    // middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void tst_frmMAPIOutXpress::init()
{
    m_folder = std::make_unique<TempAppFolder>();
    m_boxes = std::make_unique<MessageBoxRecorder>();
    m_command = std::make_unique<EmailCommand>();
    m_catcher.addresses.clear();
    m_folder->writeContact(kAlice, crlfLines({"[Email]", "Email=alice@example.org"}));
    m_folder->writeContact(kBob, crlfLines({"[Email]", "Email=bob at work"}));
    // Carol's file has an empty Email key; Dave, used in the refusal rows, has no file at all.
    m_folder->writeContact(QStringLiteral("Carol"), crlfLines({"[Email]", "Email="}));
}

void tst_frmMAPIOutXpress::cleanup()
{
    // Removes the handler some tests register, so the next test sees no handler unless it
    // registers one itself.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    closeAllWindows();
    QTest::qWait(0); // closed windows are deleted
    m_command.reset();
    m_boxes.reset();
    m_folder.reset();
}

frmMAPIOutXpress *tst_frmMAPIOutXpress::open(const QString &entry)
{
    // run either opens a composer or shows a refusal box; in the refusal case window() returns
    // null.
    m_command->run(entry);
    frmMAPIOutXpress *window = m_command->window();
    // A composer that never becomes active only logs a warning, and the test's own checks then
    // report the failure.
    if (window && !QTest::qWaitForWindowActive(window))
        qWarning("composer not active");
    return window;
}

void tst_frmMAPIOutXpress::refusedWithoutAnAddress_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Box>("box");
    // A null QString stands for no entry being selected.
    QTest::newRow("nothing selected")
        << QString()
        << Box{"Please highlight name to email! ", " Highlight Name", Icon::Information};
    QTest::newRow("empty address")
        << "Carol"
        << Box{"No email address for this contact! ", " No Email Addr.", Icon::Information};
    // Issue 12, item 5: an entry without a file says so.
    QTest::newRow("no contact file")
        << "Dave"
        << Box{"\"Dave\" could not be found: there is no contact file of that name. ",
               " Contact Not Found", Icon::Information};
}

void tst_frmMAPIOutXpress::refusedWithoutAnAddress()
{
    QFETCH(QString, entry);
    QFETCH(Box, box);
    // A refused entry yields no window and exactly one box with the row's text, title and icon.
    QVERIFY(!open(entry));
    QCOMPARE(m_boxes->boxes(), QList<Box>{box});
}

void tst_frmMAPIOutXpress::opensWithTheStoredAddress()
{
    // Put in unchanged, well-formed or not.
    frmMAPIOutXpress *window = open(kBob);
    QVERIFY(window);
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(window->windowTitle(), QStringLiteral("Dalvor  Zediro Mailer"));
    QCOMPARE(window->txtSendTo->text(), QStringLiteral("bob at work"));
    QVERIFY(window->txtSubject->text().isEmpty());
    QVERIFY(window->txtMessage->toPlainText().isEmpty());
    QCOMPARE(window->Image2->toolTip(), QStringLiteral(" Close - Exit "));
    // At opening every normal picture shows; the highlighted ones appear only under the pointer.
    for (ImageControl *normal : {window->Image_Send_1, window->Image_New_1, window->Image_Exit_1})
        QVERIFY(normal->isVisible());
}

void tst_frmMAPIOutXpress::secondEmailCommandReplacesOnlyTheRecipient()
{
    frmMAPIOutXpress *window = open(kAlice);
    window->txtSubject->setText(QStringLiteral("Lunch"));
    window->txtMessage->setPlainText(QStringLiteral("Friday?"));
    // A second command returns the same composer rather than opening another, and only the
    // recipient changes.
    QCOMPARE(open(kBob), window);
    QCOMPARE(window->txtSendTo->text(), QStringLiteral("bob at work"));
    QCOMPARE(window->txtSubject->text(), QStringLiteral("Lunch"));
    QCOMPARE(window->txtMessage->toPlainText(), QStringLiteral("Friday?"));
}

void tst_frmMAPIOutXpress::picturesLightUnderThePointer_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Send") << "Send";
    QTest::newRow("New") << "New";
    QTest::newRow("Exit") << "Exit";
}

void tst_frmMAPIOutXpress::picturesLightUnderThePointer()
{
    QFETCH(QString, button);
    frmMAPIOutXpress *window = open(kAlice);
    // Names follow Image_<button>_1 for the normal picture and Image_<button>_2 for the
    // highlighted one, so the row strings must match those names.
    auto *normal = window->findChild<ImageControl *>("Image_" + button + "_1");
    auto *highlighted = window->findChild<ImageControl *>("Image_" + button + "_2");
    QVERIFY(normal && highlighted);
    QVERIFY(normal->isVisible());

    // The picture's geometry is in its parent's coordinates, so this lands on its centre only
    // while the picture is a direct child of the window.
    QTest::mouseMove(window, normal->geometry().center());
    QTRY_VERIFY(highlighted->isVisible());
    QVERIFY(!normal->isVisible());

    // Off the picture onto the strip around it: every button shows its normal picture again.
    QTest::mouseMove(window, window->Label_Mouse_Move->geometry().topLeft() + QPoint(4, 4));
    QTRY_VERIFY(normal->isVisible());
    for (ImageControl *picture : {window->Image_Send_2, window->Image_New_2, window->Image_Exit_2})
        QVERIFY(!picture->isVisible());
}

void tst_frmMAPIOutXpress::newEmptiesEveryBox()
{
    frmMAPIOutXpress *window = open(kAlice);
    window->txtSubject->setText(QStringLiteral("Lunch"));
    window->txtMessage->setPlainText(QStringLiteral("Friday?"));
    window->txtMessage->setFocus();
    // Focus is placed in the message box first, so the later check shows New moving it to the
    // recipient.
    QTest::mouseClick(window->Image_New_1, Qt::LeftButton);

    for (QLineEdit *box : {window->txtSendTo, window->txtSubject, window->txtAttachment})
        QVERIFY(box->text().isEmpty());
    QVERIFY(window->txtMessage->toPlainText().isEmpty());
    QTRY_VERIFY(window->txtSendTo->hasFocus());
    QVERIFY(!window->Image_New_1->isVisible());
    QVERIFY(window->Image_New_2->isVisible());
}

void tst_frmMAPIOutXpress::clickIntoRecipientSelectsIt()
{
    frmMAPIOutXpress *window = open(kAlice);
    // Moving focus away first makes the click a focus entry into the recipient, which selects its
    // whole text from position 0.
    window->txtSubject->setFocus();
    QTRY_VERIFY(window->txtSubject->hasFocus());
    QTest::mouseClick(window->txtSendTo, Qt::LeftButton, {}, QPoint(8, 8));
    QTRY_COMPARE(window->txtSendTo->selectedText(), QStringLiteral("alice@example.org"));
    QCOMPARE(window->txtSendTo->selectionStart(), 0);
}

void tst_frmMAPIOutXpress::closePictures_data()
{
    QTest::addColumn<QString>("closer");
    QTest::newRow("Close picture") << "Image_Exit_1";
    QTest::newRow("highlighted Close picture") << "Image_Exit_2";
    QTest::newRow("title strip Close") << "Image2";
}

void tst_frmMAPIOutXpress::closePictures()
{
    QFETCH(QString, closer);
    QPointer<frmMAPIOutXpress> window = open(kAlice);
    auto *picture = window->findChild<ImageControl *>(closer);
    // The highlighted Exit picture is normally hidden, so it is shown and raised above the
    // overlapping normal picture for the click to reach it.
    picture->setVisible(true);
    picture->raise();
    QTest::mouseClick(picture, Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
}

void tst_frmMAPIOutXpress::sendHandsOverEncodedAddress_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("address");
    // Worked encoding: space becomes %20, & %26, ? %3F, = %3D, # %23, + %2B, % %25, and each line
    // break becomes %0D%0A.
    QTest::newRow("delimiters in subject and body")
        << "alice@example.org"
        << "Tom & Jerry? Yes=no"
        << "Line one\nLine two #1 + 50%\n"
        << QByteArray("mailto:alice@example.org?subject=Tom%20%26%20Jerry%3F%20Yes%3Dno"
                      "&body=Line%20one%0D%0ALine%20two%20%231%20%2B%2050%25%0D%0A");
    // The comma, ? and = in the recipient are percent-encoded inside the path, so they cannot
    // start a query; the subject's line break arrives as %20, so no header line can begin.
    QTest::newRow("recipient cannot add recipients or headers")
        << "a@example.org,b@example.org?bcc=c@example.org"
        << "Hi\nBcc: c@example.org"
        << "x"
        << QByteArray("mailto:a@example.org%2Cb@example.org%3Fbcc%3Dc@example.org"
                      "?subject=Hi%20Bcc%3A%20c%40example.org&body=x");
    // Non-ASCII text goes out as percent-encoded UTF-8: ü as %C3%BC and ß as %C3%9F.
    QTest::newRow("text beyond ASCII")
        << "alice@example.org"
        << "Grüße"
        << "" << QByteArray("mailto:alice@example.org?subject=Gr%C3%BC%C3%9Fe");
    // With an empty subject and body the URL has no query and no trailing question mark.
    QTest::newRow("recipient alone") << "alice@example.org"
                                     << ""
                                     << "" << QByteArray("mailto:alice@example.org");
}

void tst_frmMAPIOutXpress::sendHandsOverEncodedAddress()
{
    QFETCH(QString, recipient);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QByteArray, address);
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "take");
    frmMAPIOutXpress *window = open(kAlice);
    window->txtSendTo->setText(recipient);
    window->txtSubject->setText(subject);
    window->txtMessage->setPlainText(body);
    // Starts at -1 so the check fails if the box never shows; the callback records how many URLs
    // had been handed over when the confirmation box appeared, proving the hand-over came first.
    qsizetype handedOverBeforeMessage = -1;
    m_boxes->whileShown([&](const Box &) { handedOverBeforeMessage = m_catcher.addresses.size(); });

    QTest::mouseClick(window->Image_Send_1, Qt::LeftButton);

    QCOMPARE(m_catcher.addresses.size(), 1);
    const QUrl url = m_catcher.addresses.first();
    QCOMPARE(url.toEncoded(), address);
    // What the mail program reads back is exactly what was typed, one query item per field.
    QCOMPARE(url.path(QUrl::FullyDecoded), recipient);
    const QUrlQuery query(url);
    // Empty fields add no query item, so the count equals the number of non-empty fields.
    QCOMPARE(query.queryItems().size(), int(!subject.isEmpty()) + int(!body.isEmpty()));
    // Line breaks are sent as CRLF, so the expected body has each newline replaced by CRLF.
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QString(body).replace(u'\n', QStringLiteral("\r\n")));

    QCOMPARE(m_boxes->boxes(),
             (QList<Box>{{"The message has been handed to your mail program to send...",
                          "Dalvor Zediro Mailer", Icon::Information}}));
    QCOMPARE(handedOverBeforeMessage, 1);
    QVERIFY(!window->findChild<msgBoxNotInstalled *>());
}

void tst_frmMAPIOutXpress::sendWithoutMailProgramShowsTheNotice()
{
    // No handler: the offscreen platform takes no mailto: address, as a desktop without a mail
    // program does.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openUrl")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openUrl")));
    frmMAPIOutXpress *window = open(kAlice);
    QTest::mouseClick(window->Image_Send_1, Qt::LeftButton);
    // The second click hits the highlighted Send picture, which the first click left under the
    // pointer.
    QTest::mouseClick(window->Image_Send_2, Qt::LeftButton);

    QCOMPARE(m_boxes->count(), 0); // never "sent"
    QList<msgBoxNotInstalled *> notices;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *notice = qobject_cast<msgBoxNotInstalled *>(w); notice && notice->isVisible())
            notices.append(notice);
    QCOMPARE(notices.size(), 1); // opened once
    QPointer<msgBoxNotInstalled> notice = notices.first();
    QCOMPARE(notice->Label1->text(), QStringLiteral("Dalvor Contact Manager"));
    QCOMPARE(notice->Label2->text(), QStringLiteral("No email account found on this computer."));
    // "suport" is the Windows program's spelling, kept.
    QCOMPARE(notice->Label3->text(),
             QStringLiteral("If you think that this is a program error, please contact your "
                            "vendor's technical suport."));
    QCOMPARE(notice->size(), QSize(386, 193));
    QCOMPARE(notice->windowType(), Qt::Tool); // no task-bar button
    QCOMPARE(notice->backColor(), QColor(Qt::white));

    QTest::mouseClick(notice->XPButton_OK, Qt::LeftButton);
    QTRY_VERIFY(notice.isNull());
    // Dismissing the notice leaves the composer open.
    QVERIFY(window->isVisible());
}

void tst_frmMAPIOutXpress::mailtoLimitIsTheKernels()
{
#ifndef Q_OS_LINUX
    QSKIP("the limit is checked against the Linux kernel");
#else
    // A program started with the address as its one argument, as xdg-open is.
    const auto starts = [](qsizetype size) {
        // startDetached returns false when the program cannot be started, which is how an
        // over-long argument shows up here.
        return QProcess::startDetached(QStringLiteral("/bin/true"), {QString(size, u'a')});
    };
    QCOMPARE(mailtoLimit(), 131071);
    // The limit is checked against the system itself: an argument of exactly mailtoLimit()
    // characters starts, and one character more does not.
    QVERIFY(starts(mailtoLimit()));
    QVERIFY(!starts(mailtoLimit() + 1));
#endif
}

void tst_frmMAPIOutXpress::sendOfAMessageTooLongToHandOver_data()
{
    QTest::addColumn<qsizetype>("beyondLimit"); // bytes of the address beyond mailtoLimit()
    QTest::addColumn<QString>("text");
    QTest::newRow("at the limit") << qsizetype(0)
                                  << "The message has been handed to your mail program to send...";
    QTest::newRow("one byte more")
        << qsizetype(1)
        << "The message is too long to hand to your mail program, please shorten it...";
}

void tst_frmMAPIOutXpress::sendOfAMessageTooLongToHandOver()
{
    QFETCH(qsizetype, beyondLimit);
    QFETCH(QString, text);
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_catcher, "take");
    frmMAPIOutXpress *window = open(kAlice);
    // Lines of letters, so the box lays it out quickly; a line break goes out as %0D%0A.
    const QString line = QString(99, u'x') + u'\n';
    // Worked with a mailtoLimit() of 131071 and a 30-byte prefix: left is 131041 plus beyondLimit;
    // 1248 full lines of 105 encoded bytes use 131040, leaving 1 x, so the address is exactly
    // 131071 bytes, or one more for the second row.
    qsizetype left =
        mailtoLimit() + beyondLimit - QByteArray("mailto:alice@example.org?body=").size();
    QString body;
    // Each line of 99 x characters plus a break encodes to 99 + 6 bytes, so whole lines are added
    // only while that many bytes remain.
    for (; left >= 99 + 6; left -= 99 + 6)
        body += line;
    body += QString(left, u'x');
    window->txtMessage->setPlainText(body);

    QTest::mouseClick(window->Image_Send_1, Qt::LeftButton);

    QCOMPARE(m_boxes->boxes(), (QList<Box>{{text, "Dalvor Zediro Mailer", Icon::Information}}));
    // An address over the limit is never handed over; one exactly at the limit is.
    QCOMPARE(m_catcher.addresses.size(), beyondLimit ? 0 : 1);
    if (!beyondLimit)
        QCOMPARE(m_catcher.addresses.first().toEncoded().size(), mailtoLimit());
    // Not the notice for a computer without a mail program.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<msgBoxNotInstalled *>(w) || !w->isVisible());
    // The text stays for the user to shorten.
    QCOMPARE(window->txtMessage->toPlainText(), body);
}

QTEST_MAIN(tst_frmMAPIOutXpress)
#include "tst_frmMAPIOutXpress.moc"
