#include "controls/MsgBox.h"
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QTimer>

using Mode = Address_Contact_Manager::Mode;
Q_DECLARE_METATYPE(Mode)

namespace {

// Brings the window from list mode into the mode, on the contact Ann Lee where one is needed.
void enter(MainWindowFixture &f, Mode mode)
{
    Address_Contact_Manager &w = *f.window;
    if (mode == Mode::List)
        return;
    f.selectEntry("Ann Lee");
    f.click(mode == Mode::View   ? control<XPButton>(w, "XPButton_View")
            : mode == Mode::Edit ? control<XPButton>(w, "XPButton_Edit")
                                 : control<XPButton>(w, "XPButton_New"));
    QCOMPARE(w.mode(), mode);
}

// A key as the user types it: through the window system to whatever has the focus then, press
// and release each on its own, and through the window's shortcuts.
void type(Address_Contact_Manager &w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyPress(w.windowHandle(), Qt::Key(key), modifiers);
    QTest::keyRelease(w.windowHandle(), Qt::Key(key), modifiers);
}

void activate(Address_Contact_Manager &w)
{
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class tst_KeyboardCommands : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void doubleClickViews();
    void focusAfterCommands_data();
    void focusAfterCommands();
    void noKeyPassesAnOpenMessageBox();
    void arrowsInViewMode_data();
    void arrowsInViewMode();
};

void tst_KeyboardCommands::keys_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("focus"); // the object name of the control the key is typed in
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Mode>("after");
    QTest::addColumn<QStringList>("boxes");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const QStringList noBox;
    const QStringList deleteAsked{"Delete Ann Lee from your address  book? "};
    QTest::newRow("Enter on the list")
        << Mode::List << "List1" << int(Qt::Key_Return) << none << Mode::View << noBox;
    // Tabbed into, the list makes its first entry current without selecting it.
    QTest::newRow("Enter on the list, entry current only")
        << Mode::List << "List1 current only" << int(Qt::Key_Return) << none << Mode::View << noBox;
    QTest::newRow("Delete on the list")
        << Mode::List << "List1" << int(Qt::Key_Delete) << none << Mode::List << deleteAsked;
    QTest::newRow("Ctrl+N on the list")
        << Mode::List << "List1" << int(Qt::Key_N) << ctrl << Mode::New << noBox;
    QTest::newRow("Ctrl+N on a list-mode button")
        << Mode::List << "XPButton_Edit" << int(Qt::Key_N) << ctrl << Mode::New << noBox;
    QTest::newRow("Escape in list mode")
        << Mode::List << "List1" << int(Qt::Key_Escape) << none << Mode::List << noBox;
    QTest::newRow("Escape in view mode")
        << Mode::View << "XPButton_Contacts" << int(Qt::Key_Escape) << none << Mode::List << noBox;
    QTest::newRow("Escape in edit mode, in a box")
        << Mode::Edit << "Text_Phone" << int(Qt::Key_Escape) << none << Mode::List << noBox;
    QTest::newRow("Escape in new contact mode")
        << Mode::New << "Text_Name" << int(Qt::Key_Escape) << none << Mode::List << noBox;
    QTest::newRow("Ctrl+N in view mode")
        << Mode::View << "XPButton_Contacts" << int(Qt::Key_N) << ctrl << Mode::View << noBox;
    QTest::newRow("Ctrl+N in edit mode")
        << Mode::Edit << "Text_Phone" << int(Qt::Key_N) << ctrl << Mode::Edit << noBox;
    QTest::newRow("Delete in an edit box")
        << Mode::Edit << "Text_Name" << int(Qt::Key_Delete) << none << Mode::Edit << noBox;
    QTest::newRow("Enter in view mode, on Contacts")
        << Mode::View << "XPButton_Contacts" << int(Qt::Key_Return) << none << Mode::List << noBox;
}

// Each key does its command in its own mode, and nothing elsewhere. Delete is answered No.
void tst_KeyboardCommands::keys()
{
    QFETCH(Mode, mode);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Mode, after);
    QFETCH(QStringList, boxes);
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    Address_Contact_Manager &w = *f.window;
    activate(w);
    if (mode == Mode::List)
        f.selectEntry("Ann Lee");
    enter(f, mode);
    if (focus == "List1 current only") {
        control<QListView>(w, "List1")->clearSelection();
        control<QListView>(w, "List1")
            ->selectionModel()
            ->setCurrentIndex(control<QListView>(w, "List1")->model()->index(0, 0),
                              QItemSelectionModel::NoUpdate);
        focus = "List1";
    }
    auto *focused = w.findChild<QWidget *>(focus);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    f.boxes.answerNext(MsgBox::Answer::No);

    type(w, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.mode(), after);
    QStringList asked;
    for (const MsgBox::Box &box : f.boxes.boxes())
        asked.append(box.text);
    QCOMPARE(asked, boxes);
    QCOMPARE(f.entries(), (QStringList{"Ann Lee", "Bob Ray"}));
    if (after == Mode::View)
        QCOMPARE(control<QLineEdit>(w, "Text_Name")->text(), QString("Ann"));
}

void tst_KeyboardCommands::doubleClickViews()
{
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    Address_Contact_Manager &w = *f.window;
    QAbstractItemView *list = control<QListView>(w, "List1");
    const QModelIndexList bob =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Bob Ray"),
                             1, Qt::MatchExactly);
    QCOMPARE(bob.size(), 1);
    const QPoint place = list->visualRect(bob.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    QCOMPARE(w.mode(), Mode::View);
    QCOMPARE(control<QLineEdit>(w, "Text_Name")->text(), QString("Bob"));
    QCOMPARE(f.boxes.count(), 0);
}

void tst_KeyboardCommands::focusAfterCommands_data()
{
    QTest::addColumn<QStringList>("contacts");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("current"); // the list's selected entry afterwards
    const QStringList two{"Ann Lee", "Bob Ray"};
    QTest::newRow("View") << two << "View"
                          << "XPButton_Contacts"
                          << "Ann Lee";
    QTest::newRow("View by Enter") << two << "Enter"
                                   << "XPButton_Contacts"
                                   << "Ann Lee";
    QTest::newRow("Contacts") << two << "Contacts"
                              << "List1"
                              << "Ann Lee";
    QTest::newRow("Edit") << two << "Edit"
                          << "Text_Name"
                          << "Ann Lee";
    QTest::newRow("New") << two << "New"
                         << "Text_Name"
                         << "Ann Lee";
    QTest::newRow("Save") << two << "Save"
                          << "List1"
                          << "Ann Lee";
    QTest::newRow("Add") << two << "Add"
                         << "List1"
                         << "Cy Dow";
    QTest::newRow("Delete") << two << "Delete"
                            << "List1"
                            << "";
    QTest::newRow("Delete of the last contact") << QStringList{"Ann Lee"} << "Delete"
                                                << "XPButton_New"
                                                << "";
}

// After each command the focus is on a control that can go on from there, never on Exit.
void tst_KeyboardCommands::focusAfterCommands()
{
    QFETCH(QStringList, contacts);
    QFETCH(QString, command);
    QFETCH(QString, focus);
    QFETCH(QString, current);
    MainWindowFixture f(contacts);
    Address_Contact_Manager &w = *f.window;
    activate(w);
    f.selectEntry("Ann Lee");
    if (command == "Enter") {
        control<QListView>(w, "List1")->setFocus();
        type(w, Qt::Key_Return);
    } else if (command == "Contacts" || command == "Save") {
        f.click(command == "Save" ? control<XPButton>(w, "XPButton_Edit")
                                  : control<XPButton>(w, "XPButton_View"));
        f.click(command == "Save" ? control<XPButton>(w, "XPButton_Save")
                                  : control<XPButton>(w, "XPButton_Contacts"));
    } else if (command == "Add") {
        f.click(control<XPButton>(w, "XPButton_New"));
        QTest::keyClicks(control<QLineEdit>(w, "Text_Name"), "Cy");
        QTest::keyClicks(control<QLineEdit>(w, "Text_SurName"), "Dow");
        f.click(control<XPButton>(w, "XPButton_Add"));
    } else {
        f.click(w.findChild<XPButton *>("XPButton_" + command));
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(w.entryText(), current);
}

// While a box is up, the window behind it takes none of its keys: Ctrl+N typed on the Delete
// question starts no new contact, and Escape there answers the box alone.
void tst_KeyboardCommands::noKeyPassesAnOpenMessageBox()
{
    MainWindowFixture f({"Ann Lee"});
    Address_Contact_Manager &w = *f.window;
    activate(w);
    f.selectEntry("Ann Lee");
    control<QListView>(w, "List1")->setFocus();
    MsgBox::setHandler({}); // the real boxes
    int shown = 0;
    QTimer user;
    user.setInterval(10);
    connect(&user, &QTimer::timeout, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isActiveWindow())
            return;
        ++shown;
        QTest::keyClick(box->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    });
    user.start();
    QTimer::singleShot(10000, this, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });

    type(w, Qt::Key_Delete);
    user.stop();
    QCOMPARE(shown, 1);
    QCOMPARE(w.mode(), Mode::List);
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
}

void tst_KeyboardCommands::arrowsInViewMode_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("focus"); // where the arrow leaves the focus
    QTest::newRow("Down") << int(Qt::Key_Down) << "XPButton_Contacts";
    QTest::newRow("Up") << int(Qt::Key_Up) << "XPButton_Contacts";
    // The next enabled button after Contacts in view mode is Details, above Exit.
    QTest::newRow("Right") << int(Qt::Key_Right) << "XPButton_Details";
}

// A contact viewed from the search box, then an arrow key: the focus moves only onto a button,
// whose ring shows it, never round to the title strip's Close; Enter does what that button says.
void tst_KeyboardCommands::arrowsInViewMode()
{
    QFETCH(int, arrow);
    QFETCH(QString, focus);
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    QPointer<Address_Contact_Manager> w = f.window;
    activate(*w);
    control<QLineEdit>(w, "Text_Search")->setFocus();
    QTest::keyClicks(control<QLineEdit>(w, "Text_Search"), "Ann");
    type(*w, Qt::Key_Return);
    QCOMPARE(w->mode(), Mode::View);
    type(*w, arrow);
    QCoreApplication::processEvents(); // the focus moves once the key's events are done
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    if (focus != "XPButton_Contacts")
        return;
    type(*w, Qt::Key_Return);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->mode(), Mode::List);
}

QTEST_MAIN(tst_KeyboardCommands)
#include "tst_KeyboardCommands.moc"
