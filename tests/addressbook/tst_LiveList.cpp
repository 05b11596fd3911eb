// The main window following its data folder while a second process (a shell of its own) writes,
// renames and removes contacts: the list, its index, the selection and the search keep step; a
// contact open in view mode is shown afresh, one open in Edit is flagged; a folder that cannot be
// listed never empties the list.
#include "support/MainWindowFixture.h"
#include "watch/LiveList.h"

#include <QDir>
#include <QFrame>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using Mode = Address_Contact_Manager::Mode;

namespace {

QByteArray contact(const QString &given, const QString &surname, const QString &email = {})
{
    QByteArray text = "[Name]\r\nName=" + given.toUtf8() +
                      "\r\n[Surname]\r\nSurName=" + surname.toUtf8() + "\r\n";
    if (!email.isEmpty())
        text += "[Email]\r\nEmail=" + email.toUtf8() + "\r\n";
    return text;
}

// The other program: a shell of its own, working in the data folder; $CONTENT is what it writes.
void runOther(const QString &folder, const QString &script, const QByteArray &content = {})
{
    QProcess other;
    other.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CONTENT"), QString::fromLatin1(content));
    other.setProcessEnvironment(env);
    other.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    QVERIFY(other.waitForFinished());
    QCOMPARE(other.exitCode(), 0);
}

LiveList *liveList(const MainWindowFixture &f)
{
    return f.window->findChild<LiveList *>();
}

QString boxText(const MainWindowFixture &f, ContactField field)
{
    return fieldBoxes(*f.window).at(int(field))->text();
}

QByteArray fileBytes(const MainWindowFixture &f, const QString &fileName)
{
    QFile file(f.folder.contactPath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_LiveList : public QObject {
    Q_OBJECT

private slots:
    void listFollows_data();
    void listFollows();
    void ownSaveMovesNothing();
    void viewShownAfresh();
    void editFlagged_data();
    void editFlagged();
    void folderGoneKeepsList();
    void unreadableFolderKeepsList();
};

void tst_LiveList::listFollows_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("shown"); // with the search "o"
    QTest::addColumn<QString>("found");     // a contact the search "dan@" then finds, or none

    const QStringList before{"Bob Stone", "Cid Moss"};
    // As a file-sync tool writes: a temporary, then renamed into place.
    QTest::newRow("added through a rename")
        << "printf '%s' \"$CONTENT\" > .syncthing.tmp && mv .syncthing.tmp 'Don Olds'"
        << contact("Don", "Olds", "dan@x") << QStringList{"Bob Stone", "Cid Moss", "Don Olds"}
        << "Don Olds";
    QTest::newRow("added in place")
        << "printf '%s' \"$CONTENT\" > 'Don Olds'" << contact("Don", "Olds", "dan@x")
        << QStringList{"Bob Stone", "Cid Moss", "Don Olds"} << "Don Olds";
    QTest::newRow("changed in place") << "printf '%s' \"$CONTENT\" > 'Cid Moss'"
                                      << contact("Cid", "Moss", "dan@x") << before << "Cid Moss";
    QTest::newRow("renamed") << "mv 'Cid Moss' 'Cid Ross'" << QByteArray()
                             << QStringList{"Bob Stone", "Cid Ross"} << QString();
    QTest::newRow("removed") << "rm 'Cid Moss'" << QByteArray() << QStringList{"Bob Stone"}
                             << QString();
    QTest::newRow("replaced by a folder") << "rm 'Cid Moss' && mkdir 'Cid Moss'" << QByteArray()
                                          << QStringList{"Bob Stone"} << QString();
    QTest::newRow("one not matching removed")
        << "rm 'Ann Lee'" << QByteArray() << before << QString();
}

void tst_LiveList::listFollows()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);
    QFETCH(QString, found);
    MainWindowFixture f({"Ann Lee", "Bob Stone", "Cid Moss"});
    QVERIFY(f.waitForIndex());
    QVERIFY(liveList(f));
    auto *search = control<QLineEdit>(f.window, "Text_Search");
    QTest::keyClicks(search, "o");
    f.select("Bob Stone");
    QCOMPARE(f.entries(), (QStringList{"Bob Stone", "Cid Moss"}));

    runOther(f.folder.dataFolder(), script, content);
    QTRY_COMPARE_WITH_TIMEOUT(f.entries(), shown, 5000);
    QCOMPARE(search->text(), QStringLiteral("o"));
    QCOMPARE(f.window->entryText(), QStringLiteral("Bob Stone"));

    // The index of every field follows too: the e-mail the other program wrote is found.
    search->clear();
    QTest::keyClicks(search, "dan@");
    QTRY_COMPARE_WITH_TIMEOUT(f.entries(), found.isEmpty() ? QStringList() : QStringList{found},
                              5000);
}

void tst_LiveList::ownSaveMovesNothing()
{
    MainWindowFixture f({"Ann Lee", "Bob Stone"});
    QVERIFY(f.waitForIndex());
    LiveList *live = liveList(f);
    QVERIFY(live);
    QTRY_VERIFY(!live->busy());
    QSignalSpy changed(live, &LiveList::contactsChanged);
    QSignalSpy settled(live, &LiveList::settled);
    f.select("Ann Lee");
    MainWindowFixture::click(control<XPButton>(f.window, "XPButton_Edit"));
    fieldBoxes(*f.window).at(int(ContactField::Phone))->setText("555");
    MainWindowFixture::click(control<XPButton>(f.window, "XPButton_Save"));
    QCOMPARE(f.window->mode(), Mode::List);
    // The window's own write is seen by the watch, looked at, and found to be read already.
    QVERIFY(settled.wait(5000));
    QTRY_VERIFY(!live->busy());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.window->entryText(), QStringLiteral("Ann Lee"));
}

void tst_LiveList::viewShownAfresh()
{
    MainWindowFixture f({"Ann Lee", "Bob Stone"});
    QVERIFY(f.waitForIndex());
    f.select("Ann Lee");
    MainWindowFixture::click(control<XPButton>(f.window, "XPButton_View"));
    QCOMPARE(f.window->mode(), Mode::View);
    runOther(f.folder.dataFolder(), "printf '%s' \"$CONTENT\" > .t && mv .t 'Ann Lee'",
             contact("Ann", "Lee", "ann@new"));
    QTRY_COMPARE_WITH_TIMEOUT(boxText(f, ContactField::Email), QStringLiteral("ann@new"), 5000);
    QCOMPARE(f.window->mode(), Mode::View);
    QVERIFY(!control<QFrame>(f.window, "Frame_OnDisk")->isVisible());

    runOther(f.folder.dataFolder(), "rm 'Ann Lee'");
    QTRY_COMPARE_WITH_TIMEOUT(f.window->mode(), Mode::List, 5000);
    QCOMPARE(f.entries(), QStringList{"Bob Stone"});
}

void tst_LiveList::editFlagged_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Mode>("mode");          // afterwards
    QTest::addColumn<QString>("shownEmail"); // in the boxes afterwards, in Edit
    QTest::addColumn<QStringList>("files");  // in the folder afterwards
    QTest::addColumn<QString>("leeEmail");   // in "Ann Lee" afterwards (after a Save in Edit)

    const QString change = "printf '%s' \"$CONTENT\" > .t && mv .t 'Ann Lee'";
    const QString changed = "Ann Lee was changed by another program.";
    const QString removed = "Ann Lee was removed or renamed by another program.";
    QTest::newRow("reload") << change << changed << "XPButton_Reload" << Mode::Edit << "ann@theirs"
                            << QStringList{"Ann Lee", "Bob Stone"} << "ann@theirs";
    QTest::newRow("keep mine") << change << changed << "XPButton_Keep_Mine" << Mode::Edit
                               << "ann@mine" << QStringList{"Ann Lee", "Bob Stone"} << "ann@mine";
    QTest::newRow("keep both") << change << changed << "XPButton_Keep_Both" << Mode::List
                               << QString() << QStringList{"Ann Lee", "Ann Lee (2)", "Bob Stone"}
                               << "ann@theirs";
    QTest::newRow("removed, discard")
        << "rm 'Ann Lee'" << removed << "XPButton_Reload" << Mode::List << QString()
        << QStringList{"Bob Stone"} << QString();
    QTest::newRow("removed, keep mine")
        << "rm 'Ann Lee'" << removed << "XPButton_Keep_Mine" << Mode::Edit << "ann@mine"
        << QStringList{"Ann Lee", "Bob Stone"} << "ann@mine";
}

void tst_LiveList::editFlagged()
{
    QFETCH(QString, script);
    QFETCH(QString, note);
    QFETCH(QString, button);
    QFETCH(Mode, mode);
    QFETCH(QString, shownEmail);
    QFETCH(QStringList, files);
    QFETCH(QString, leeEmail);
    MainWindowFixture f({"Bob Stone"});
    f.folder.writeContact("Ann Lee", contact("Ann", "Lee", "ann@old"));
    f.window->reloadList();
    QVERIFY(f.waitForIndex());
    f.select("Ann Lee");
    MainWindowFixture::click(control<XPButton>(f.window, "XPButton_Edit"));
    QLineEdit *email = fieldBoxes(*f.window).at(int(ContactField::Email));
    email->setText("ann@mine");

    auto *bar = control<QFrame>(f.window, "Frame_OnDisk");
    runOther(f.folder.dataFolder(), script, contact("Ann", "Lee", "ann@theirs"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 5000);
    // Screen readers hear whose contact and what happened.
    QCOMPARE(control<QLabel>(f.window, "Note_OnDisk")->accessibleName(), note);
    // The bar takes nothing from the typing: the edits are still there, Edit goes on.
    QCOMPARE(email->text(), QStringLiteral("ann@mine"));
    QCOMPARE(f.boxes.count(), 0);
    // The list's change under the boxes gives no list commands to Edit.
    for (const char *name : {"XPButton_View", "XPButton_Edit", "XPButton_Delete", "XPButton_New"})
        QVERIFY2(!control<XPButton>(f.window, name)->isEnabled(), name);

    // From the keyboard, as a screen reader user reaches it.
    auto *pressed = control<XPButton>(f.window, button.toLatin1().constData());
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Space);
    QVERIFY(!bar->isVisible());
    QCOMPARE(f.window->mode(), mode);
    if (mode == Mode::Edit) {
        QCOMPARE(email->text(), shownEmail);
        MainWindowFixture::click(control<XPButton>(f.window, "XPButton_Save"));
        QCOMPARE(f.window->mode(), Mode::List);
    }
    QCOMPARE(f.boxes.count(), 0); // Save asked nothing more
    QDir dir(f.folder.dataFolder());
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), files);
    QCOMPARE(f.entries(), files);
    if (!leeEmail.isEmpty())
        QVERIFY(fileBytes(f, "Ann Lee").contains("Email=" + leeEmail.toUtf8()));
    if (files.contains("Ann Lee (2)")) {
        const QByteArray mine = fileBytes(f, "Ann Lee (2)");
        QVERIFY(mine.contains("Email=ann@mine"));
        QCOMPARE(f.window->entryText(), QStringLiteral("Ann Lee (2)"));
    }
}

void tst_LiveList::folderGoneKeepsList()
{
    MainWindowFixture f({"Ann Lee", "Bob Stone"});
    QVERIFY(f.waitForIndex());
    LiveList *live = liveList(f);
    QTRY_VERIFY(!live->busy());
    f.select("Bob Stone");
    const QString data = QDir::cleanPath(f.folder.dataFolder());
    QSignalSpy settled(live, &LiveList::settled);
    // Moved away (a stick pulled, a folder renamed): the list keeps what it shows.
    QVERIFY(QDir().rename(data, data + ".away"));
    QVERIFY(settled.wait(5000));
    QTRY_VERIFY(!live->busy());
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Bob Stone"}));
    QCOMPARE(f.window->entryText(), QStringLiteral("Bob Stone"));

    // Back, with one contact fewer and one more: the list follows again.
    runOther(data + ".away", "rm 'Ann Lee' && printf '%s' \"$CONTENT\" > 'Cid Moss'",
             contact("Cid", "Moss"));
    QVERIFY(QDir().rename(data + ".away", data));
    QTRY_COMPARE_WITH_TIMEOUT(f.entries(), (QStringList{"Bob Stone", "Cid Moss"}), 5000);
    QCOMPARE(f.window->entryText(), QStringLiteral("Bob Stone"));
}

void tst_LiveList::unreadableFolderKeepsList()
{
    MainWindowFixture f({"Ann Lee", "Bob Stone"});
    QVERIFY(f.waitForIndex());
    LiveList *live = liveList(f);
    QTRY_VERIFY(!live->busy());
    const QString data = f.folder.dataFolder();
    QSignalSpy settled(live, &LiveList::settled);
    // Neither listed nor looked into (root passes that check, and lists it still: the same list).
    const QString chmod = QStringLiteral("chmod %1 '") + data + u'\'';
    runOther(QStringLiteral("/"), chmod.arg("000"));
    QVERIFY(settled.wait(5000));
    QTRY_VERIFY(!live->busy());
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Bob Stone"}));
    // Listed but not looked into: nothing is taken for removed or changed either.
    runOther(QStringLiteral("/"), chmod.arg("400"));
    QVERIFY(settled.wait(5000));
    QTRY_VERIFY(!live->busy());
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Bob Stone"}));
    runOther(QStringLiteral("/"), chmod.arg("700"));
    runOther(data, "rm 'Ann Lee'");
    QTRY_COMPARE_WITH_TIMEOUT(f.entries(), QStringList{"Bob Stone"}, 5000);
}

QTEST_MAIN(tst_LiveList)
#include "tst_LiveList.moc"
