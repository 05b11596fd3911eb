/*
 * Drives the address book's main window through its modes (start-up, list, view, edit, new) with
 * MainWindowFixture, and checks what each mode shows, enables, fills and places. The helpers in
 * the anonymous namespace reduce widgets to short state strings such as "shown ro flat yellow".
 * describe() folds whole groups of controls into one line each, so a mode's look becomes a
 * QStringList that modes() compares against a table. Positions are reported in twips, which is
 * pixels times 15, in window coordinates. Each test builds its own fixture, so no state passes
 * between tests, and message boxes are counted and answered through the fixture's boxes.
 */
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace {

// Visibility is judged relative to the top-level window. A control counts as shown even while that
// window is not on screen, but as hidden if it or any parent between them is hidden.
QString shown(const QWidget *w)
{
    return w->isVisibleTo(w->window()) ? "shown" : "hidden";
}

QString buttonState(const XPButton *b)
{
    // Appends " off" only when the button is disabled, so an enabled shown button reads just
    // "shown".
    return shown(b) + (b->isEnabled() ? "" : " off");
}

QString boxState(const QLineEdit *box)
{
    // The base colour must equal this RGB value exactly; any other shade leaves "yellow" out of
    // the string.
    const bool yellow = box->palette().color(QPalette::Base) == QColor(255, 255, 192);
    return shown(box) + (box->isReadOnly() ? " ro" : " rw") + (box->hasFrame() ? " 3d" : " flat") +
           (yellow ? " yellow" : "");
}

// Left and width in twips, the left in the window whatever the control lies in.
QString placeOf(const QWidget *w)
{
    // Mapping to the window gives the left edge even when the box sits inside a nested form. Both
    // numbers are scaled by 15, so a box at x 224 px and 385 px wide reads "3360/5775".
    return QStringLiteral("%1/%2")
        .arg(w->mapTo(w->window(), QPoint()).x() * 15)
        .arg(w->width() * 15);
}

// The state every widget of the group shares, or "mixed".
template <class List, class F> QString common(const List &widgets, F describe)
{
    // Stays empty until the first widget is described, so an empty group yields an empty string
    // rather than "mixed". The describers used here never return an empty string, which this test
    // of emptiness relies on.
    QString first;
    for (const auto *w : widgets) {
        const QString s = describe(w);
        if (first.isEmpty())
            first = s;
        else if (s != first)
            return "mixed";
    }
    return first;
}

// Every control the modes set, as "name: state".
QStringList describe(const Address_Contact_Manager &w)
{
    // The name and surname boxes get their own lines, so they are left out of the shared group;
    // the comparison is by pointer.
    QList<const QLineEdit *> otherBoxes;
    for (const QLineEdit *box : fieldBoxes(w)) {
        if (box != control<QLineEdit>(w, "Text_Name") &&
            box != control<QLineEdit>(w, "Text_SurName"))
            otherBoxes.append(box);
    }
    // The negative lookahead drops any label whose name starts with Label_http or Label_Notes2;
    // Label_http is reported on its own line below.
    const QList<const QLabel *> labels =
        w.findChildren<const QLabel *>(QRegularExpression("^Label_(?!http|Notes2)"));
    // Buttons and pictures that must all appear and vanish together, so any one out of step turns
    // the line into "mixed".
    const QList<const QWidget *> sideSet = {control<XPButton>(w, "XPButton_Phone"),
                                            control<XPButton>(w, "XPButton_Mobile"),
                                            control<XPButton>(w, "XPButton_Email"),
                                            control<XPButton>(w, "XPButton_Web_Site"),
                                            control<XPButton>(w, "XPButton_Notes"),
                                            control<XPButton>(w, "XPButton_Back_Rest"),
                                            control<XPButton>(w, "XPButton_Sync"),
                                            control<XPButton>(w, "XPButton_Settings"),
                                            control<XPButton>(w, "XPButton_Print_All_Contacts"),
                                            control<ImageControl>(w, "Image5"),
                                            control<ImageControl>(w, "Image6"),
                                            control<ImageControl>(w, "Image8")};
    // The order of these lines is fixed and must match the expected lists in modes_data().
    QStringList out = {
        "List1: " + shown(control<QListView>(w, "List1")),
        // The search box, its count and the order toggle come and go with the list.
        "search box: " + common(QList<const QWidget *>{control<QLabel>(w, "Search_Label"),
                                                       control<QLineEdit>(w, "Text_Search"),
                                                       control<QLabel>(w, "Search_Count"),
                                                       control<QCheckBox>(w, "Check_Surname")},
                                shown),
        "boxes: " + common(otherBoxes, boxState),
        "Text_Name: " + boxState(control<QLineEdit>(w, "Text_Name")),
        "Text_SurName: " + boxState(control<QLineEdit>(w, "Text_SurName")),
        "labels: " + common(labels, shown),
        "Label_http: " + shown(control<QLabel>(w, "Label_http")),
        "Text_Web_Site: " + placeOf(control<QLineEdit>(w, "Text_Web_Site")),
        "side set: " + common(sideSet, shown),
    };
    // mid(9) strips the nine-character "XPButton_" prefix, so XPButton_Contacts is reported as
    // "Contacts".
    for (const XPButton *b :
         {control<XPButton>(w, "XPButton_Contacts"), control<XPButton>(w, "XPButton_View"),
          control<XPButton>(w, "XPButton_Print"), control<XPButton>(w, "XPButton_Edit"),
          control<XPButton>(w, "XPButton_Delete"), control<XPButton>(w, "XPButton_New"),
          control<XPButton>(w, "XPButton_Add"), control<XPButton>(w, "XPButton_Save"),
          control<XPButton>(w, "XPButton_Exit")})
        out.append(b->objectName().mid(9) + ": " + buttonState(b));
    // Save's top-left relative to its parent, in twips. 600/6240 is 40 px by 416 px, and edit mode
    // moves it up to 384 px (5760).
    out.append("Save at: " + QStringLiteral("%1/%2")
                                 .arg(control<XPButton>(w, "XPButton_Save")->x() * 15)
                                 .arg(control<XPButton>(w, "XPButton_Save")->y() * 15));
    return out;
}

} // namespace

// Each private slot runs as a QtTest case, and each _data slot feeds rows into the slot of the
// same name.
class tst_MainWindowModes : public QObject {
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void boxesAreFilledAsTheModeSays();
    void httpLabelOnlyWithoutAScheme_data();
    void httpLabelOnlyWithoutAScheme();
    void contactsAsksBeforeDroppingEdits();
    void nameChangeEnablesAdd();
    void typingStopsAtEachBoxesWidth();
    void modeChangedTellsEachChange();
    void boxesAndLabelsStandWhereTheyAlwaysStood_data();
    void boxesAndLabelsStandWhereTheyAlwaysStood();
    void formCoversNoOtherControl_data();
    void formCoversNoOtherControl();
};

// Each row names a mode and the full describe() output expected once the window is in it.
void tst_MainWindowModes::modes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expected");
    // Fresh boxes are read-write and 3-D; Save stands where the design put it until Edit moves it.
    QTest::newRow("after start-up") << "start-up"
                                    << QStringList{"List1: shown",
                                                   "search box: shown",
                                                   "boxes: hidden rw 3d",
                                                   "Text_Name: hidden rw 3d",
                                                   "Text_SurName: hidden rw 3d",
                                                   "labels: hidden",
                                                   "Label_http: hidden",
                                                   "Text_Web_Site: 3360/5775",
                                                   "side set: shown",
                                                   "Contacts: shown off",
                                                   "View: shown off",
                                                   "Print: shown off",
                                                   "Edit: shown off",
                                                   "Delete: shown off",
                                                   "New: shown",
                                                   "Add: hidden off",
                                                   "Save: hidden",
                                                   "Exit: shown",
                                                   "Save at: 600/6240"};
    // After View and then Contacts, the boxes are read-only and flat. With Label_http hidden, the
    // web box starts at 2640 twips and is 6495 wide.
    QTest::newRow("list mode (Contacts), nothing selected")
        << "list"
        << QStringList{"List1: shown",
                       "search box: shown",
                       "boxes: hidden ro flat",
                       "Text_Name: hidden ro flat",
                       "Text_SurName: hidden ro flat",
                       "labels: hidden",
                       "Label_http: hidden",
                       "Text_Web_Site: 2640/6495",
                       "side set: shown",
                       "Contacts: shown off",
                       "View: shown",
                       "Print: shown",
                       "Edit: shown",
                       "Delete: shown",
                       "New: shown",
                       "Add: hidden",
                       "Save: hidden",
                       "Exit: shown",
                       "Save at: 600/6240"};
    QTest::newRow("contact view mode") << "view"
                                       << QStringList{"List1: hidden",
                                                      "search box: hidden",
                                                      "boxes: shown ro flat",
                                                      "Text_Name: shown ro flat",
                                                      "Text_SurName: shown ro flat",
                                                      "labels: shown",
                                                      "Label_http: hidden",
                                                      "Text_Web_Site: 2640/6495",
                                                      "side set: hidden",
                                                      "Contacts: shown",
                                                      "View: shown off",
                                                      "Print: shown off",
                                                      "Edit: shown off",
                                                      "Delete: shown off",
                                                      "New: shown off",
                                                      "Add: hidden",
                                                      "Save: hidden",
                                                      "Exit: shown",
                                                      "Save at: 600/6240"};
    // Edit differs from new in that Save is shown and moved up to 5760, while new shows Add but
    // keeps it disabled.
    QTest::newRow("contact edit mode") << "edit"
                                       << QStringList{"List1: hidden",
                                                      "search box: hidden",
                                                      "boxes: shown rw 3d",
                                                      "Text_Name: shown rw 3d",
                                                      "Text_SurName: shown rw 3d",
                                                      "labels: shown",
                                                      "Label_http: shown",
                                                      "Text_Web_Site: 3360/5775",
                                                      "side set: hidden",
                                                      "Contacts: shown",
                                                      "View: shown off",
                                                      "Print: shown off",
                                                      "Edit: shown off",
                                                      "Delete: shown off",
                                                      "New: shown off",
                                                      "Add: hidden",
                                                      "Save: shown",
                                                      "Exit: shown",
                                                      "Save at: 600/5760"};
    QTest::newRow("new contact mode") << "new"
                                      << QStringList{"List1: hidden",
                                                     "search box: hidden",
                                                     "boxes: shown rw 3d",
                                                     "Text_Name: shown rw 3d",
                                                     "Text_SurName: shown rw 3d",
                                                     "labels: shown",
                                                     "Label_http: shown",
                                                     "Text_Web_Site: 3360/5775",
                                                     "side set: hidden",
                                                     "Contacts: shown",
                                                     "View: shown off",
                                                     "Print: shown off",
                                                     "Edit: shown off",
                                                     "Delete: shown off",
                                                     "New: shown off",
                                                     "Add: shown off",
                                                     "Save: hidden",
                                                     "Exit: shown",
                                                     "Save at: 600/6240"};
}

void tst_MainWindowModes::modes()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);
    // Two contacts are stored before the window opens, so the list has entries to select.
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    Address_Contact_Manager &w = *f.window;
    // List mode is reached by way of view, and its selection is then cleared, so this row checks
    // list mode with nothing selected. The QCOMPARE checks that entryText still reads the contact
    // that was viewed.
    if (mode == "list") {
        f.select("Ann Lee");
        f.click(control<XPButton>(w, "XPButton_View"));
        f.click(control<XPButton>(w, "XPButton_Contacts"));
        QCOMPARE(w.entryText(), QString("Ann Lee"));
        control<QListView>(w, "List1")->clearSelection();
    } else if (mode != "start-up") {
        f.select("Ann Lee");
        // Any mode other than view and edit that reaches here clicks New.
        f.click(mode == "view"   ? control<XPButton>(w, "XPButton_View")
                : mode == "edit" ? control<XPButton>(w, "XPButton_Edit")
                                 : control<XPButton>(w, "XPButton_New"));
    }
    QCOMPARE(describe(w), expected);
    // No message box may appear on the way to any mode.
    QCOMPARE(f.boxes.count(), 0);
}

void tst_MainWindowModes::boxesAreFilledAsTheModeSays()
{
    MainWindowFixture f;
    // The contact is written before open(), so the window loads it with its stored web site.
    f.writeContact("Ann Lee", "Ann", "Lee", "[WebSite]\r\nWebSite=lee.example\r\n");
    f.open();
    Address_Contact_Manager &w = *f.window;
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_View"));
    QCOMPARE(control<QLineEdit>(w, "Text_SurName")->text(), QString("Lee"));
    QCOMPARE(control<QLineEdit>(w, "Text_Web_Site")->text(), QString("lee.example"));
    f.click(control<XPButton>(w, "XPButton_Contacts"));
    // Going back to the list must clear every field box, and New must leave them empty too rather
    // than show the last contact.
    for (const QLineEdit *box : fieldBoxes(w))
        QVERIFY(box->text().isEmpty());
    f.click(control<XPButton>(w, "XPButton_New"));
    for (const QLineEdit *box : fieldBoxes(w))
        QVERIFY(box->text().isEmpty());
    // New puts the focus in the name box.
    QCOMPARE(w.focusWidget(), control<QLineEdit>(w, "Text_Name"));
}

void tst_MainWindowModes::httpLabelOnlyWithoutAScheme_data()
{
    QTest::addColumn<QString>("stored"); // the contact's web site; null: a new contact
    QTest::addColumn<QString>("typed");  // typed over what the box holds; null: nothing
    QTest::addColumn<bool>("label");
    QTest::newRow("edit, no scheme") << "www.example.org" << QString() << true;
    QTest::newRow("edit, https") << "https://www.example.ch/~0" << QString() << false;
    QTest::newRow("edit, http in capitals") << "HTTP://example.org" << QString() << false;
    // The label follows the box's current text, not the stored value, so retyping without a scheme
    // brings it back.
    QTest::newRow("edit, https retyped without") << "https://example.ch"
                                                 << "example.ch" << true;
    QTest::newRow("new, https typed") << QString() << "https://example.ch" << false;
    // A port after a colon is not taken for a scheme, so the label stays shown.
    QTest::newRow("new, no scheme typed") << QString() << "example.ch:8080" << true;
}

// The "http://" label stands before the box only while the address names no scheme of its own.
void tst_MainWindowModes::httpLabelOnlyWithoutAScheme()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, label);
    MainWindowFixture f;
    // A null stored site still writes an empty WebSite entry, because toLatin1 of a null string is
    // empty.
    f.writeContact("Ann Lee", "Ann", "Lee", "[WebSite]\r\nWebSite=" + stored.toLatin1() + "\r\n");
    f.open();
    Address_Contact_Manager &w = *f.window;
    // A null stored value means a new contact; otherwise the stored contact is edited.
    if (stored.isNull()) {
        f.click(control<XPButton>(w, "XPButton_New"));
    } else {
        f.select("Ann Lee");
        f.click(control<XPButton>(w, "XPButton_Edit"));
    }
    if (!typed.isNull()) {
        // Selecting all before typing makes the keystrokes replace the box's text instead of
        // adding to it.
        control<QLineEdit>(w, "Text_Web_Site")->selectAll();
        QTest::keyClicks(control<QLineEdit>(w, "Text_Web_Site"), typed);
    }
    QCOMPARE(shown(control<QLabel>(w, "Label_http")), label ? QString("shown") : QString("hidden"));
    // With the label shown, the box starts at 3360 twips and is 5775 wide; with it hidden, the box
    // starts at 2640 and spans 6495.
    QCOMPARE(placeOf(control<QLineEdit>(w, "Text_Web_Site")),
             label ? QString("3360/5775") : QString("2640/6495"));
}

void tst_MainWindowModes::contactsAsksBeforeDroppingEdits()
{
    MainWindowFixture f({"Ann Lee"});
    // The file contents before editing, kept to show that Discard writes nothing.
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, "XPButton_Edit"));
    QTest::keyClicks(control<QLineEdit>(f.window, "Text_Phone"), "0123");
    // The answer is queued before the click because the box appears during it; exactly one box
    // must be asked.
    f.boxes.answerNext(MsgBox::Answer::Discard);
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
    // Discarding also clears the typed phone number from the box.
    QVERIFY(control<QLineEdit>(f.window, "Text_Phone")->text().isEmpty());
}

void tst_MainWindowModes::nameChangeEnablesAdd()
{
    MainWindowFixture f({"Ann Lee"});
    // Add starts disabled at start-up.
    QVERIFY(!control<XPButton>(f.window, "XPButton_Add")->isEnabled());
    f.select("Ann Lee");
    // Filling the box by program counts as a change.
    f.click(control<XPButton>(f.window, "XPButton_View"));
    QVERIFY(control<XPButton>(f.window, "XPButton_Add")->isEnabled());
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    QVERIFY(control<XPButton>(f.window, "XPButton_Add")->isEnabled()); // nothing disables it again
}

void tst_MainWindowModes::typingStopsAtEachBoxesWidth()
{
    MainWindowFixture f;
    f.click(control<XPButton>(f.window, "XPButton_New"));
    // Name, Surname, Company, Address1, Address2, Town, County, PostCode, Email, Phone,
    // MobilePhone, Fax, WebSite.
    const QList<int> widths = {20, 25, 70, 70, 70, 40, 40, 25, 70, 25, 25, 25, 70};
    QList<int> typed;
    for (QLineEdit *box : fieldBoxes(*f.window)) {
        // 80 characters is more than the largest limit of 70, so each box stops at its own
        // maximum. The widths list must follow the order of fieldBoxes().
        QTest::keyClicks(box, QString(80, u'x'));
        typed.append(int(box->text().size()));
    }
    QCOMPARE(typed, widths);
}

void tst_MainWindowModes::modeChangedTellsEachChange()
{
    using Mode = Address_Contact_Manager::Mode;
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    Address_Contact_Manager &w = *f.window;
    QSignalSpy changed(&w, &Address_Contact_Manager::modeChanged);
    // Drains the spy on each call, so each comparison sees only the changes since the one before.
    const auto told = [&changed] {
        QList<Mode> modes;
        for (const QList<QVariant> &args : std::as_const(changed))
            modes.append(args.at(0).value<Mode>());
        changed.clear();
        return modes;
    };
    f.click(control<XPButton>(w, "XPButton_New"));
    QCOMPARE(told(), QList<Mode>{Mode::New});
    QCOMPARE(w.mode(), Mode::New);
    f.click(control<XPButton>(w, "XPButton_Contacts"));
    QCOMPARE(told(), QList<Mode>{Mode::List});
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_View"));
    QCOMPARE(told(), QList<Mode>{Mode::View});
    f.click(control<XPButton>(w, "XPButton_Contacts"));
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_Edit"));
    // told() was not called between Contacts and Edit, so both changes arrive together, List then
    // Edit, in that order.
    QCOMPARE(told(), (QList<Mode>{Mode::List, Mode::Edit}));
    QCOMPARE(w.mode(), Mode::Edit);
    f.click(control<XPButton>(w, "XPButton_Contacts"));
    QCOMPARE(told(), QList<Mode>{Mode::List});
    // A delete leaves the window in list mode: no change to tell.
    f.select("Bob Ray");
    // Yes confirms the delete prompt; it is queued before the click that raises it.
    f.boxes.answerNext(MsgBox::Answer::Yes);
    f.click(control<XPButton>(w, "XPButton_Delete"));
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
    QCOMPARE(told(), QList<Mode>{});
    QCOMPARE(w.mode(), Mode::List);
}

void tst_MainWindowModes::boxesAndLabelsStandWhereTheyAlwaysStood_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height in the window
    // Registers one data row per control, with its expected rectangle in twips.
    const auto row = [](const char *name, int left, int top, int width, int height) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
    };
    row("Label_Name", 2640, 1200, 2055, 255);
    row("Text_Name", 2640, 1440, 3015, 375);
    row("Label_Surname", 6000, 1200, 1695, 255);
    row("Text_SurName", 6000, 1440, 3135, 375);
    row("Label_Company", 2640, 1920, 1095, 255);
    row("Text_Company", 2640, 2160, 6495, 375);
    row("Label_Address", 2640, 2640, 1335, 255);
    row("Text_Address_1", 2640, 2880, 6495, 375);
    row("Text_Address_2", 2640, 3360, 6495, 375);
    row("Label_Town", 2640, 3840, 1215, 255);
    row("Text_Town", 2640, 4080, 3015, 375);
    row("Label_County", 6000, 3840, 1215, 255);
    row("Text_County", 6000, 4080, 3135, 375);
    row("Label_Post_Code", 2640, 4560, 1095, 255);
    row("Text_Post_Code", 2640, 4800, 2775, 375);
    row("Label_Phone", 5760, 4560, 1215, 255);
    row("Text_Phone", 5760, 4800, 3375, 375);
    row("Label_Fax", 2640, 5280, 1215, 255);
    row("Text_Fax", 2640, 5520, 2895, 375);
    row("Label_Mobile", 5880, 5280, 1455, 255);
    row("Text_Mobile", 5880, 5520, 3255, 375);
    row("Label_Email", 2640, 6000, 1215, 255);
    row("Text_Email", 2640, 6240, 6495, 375);
    row("Label_Web_Site", 2640, 6720, 975, 255);
    row("Label_http", 2640, 6960, 735, 450);     // taller than made: "http://" was cut at its foot
    row("Text_Web_Site", 3360, 6960, 5775, 375); // beside "http://", as made
}

// Wherever the boxes and labels lie in the window's tree, they stand at the window's twips.
void tst_MainWindowModes::boxesAndLabelsStandWhereTheyAlwaysStood()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    MainWindowFixture f;
    const QWidget *widget = control<QWidget>(f.window, qPrintable(name));
    // Mapped to the window, so the position holds whatever form the control is nested in.
    const QPoint at = widget->mapTo(f.window, QPoint());
    // The point and the size both scale by 15 into twips. For example, Text_Name at 176,96 px and
    // 201×25 px becomes 2640,1440,3015,375.
    QCOMPARE(QRect(at * 15, widget->size() * 15), twips);
}

void tst_MainWindowModes::formCoversNoOtherControl_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("view") << "XPButton_View";
    QTest::newRow("edit") << "XPButton_Edit";
    QTest::newRow("new") << "XPButton_New";
}

// The boxes lie in a form of their own: while it is shown, it must not lie over a control the
// user can click, which it would keep from the clicks.
void tst_MainWindowModes::formCoversNoOtherControl()
{
    QFETCH(QString, command);
    MainWindowFixture f({"Ann Lee"});
    f.select("Ann Lee");
    f.click(control<XPButton>(f.window, qPrintable(command)));
    const QWidget *name = control<QLineEdit>(f.window, "Text_Name");
    // The container of the boxes is taken to be Text_Name's direct parent, which must be a widget
    // apart from the window.
    const QWidget *form = name->parentWidget();
    QVERIFY(form != f.window && form->isVisible());
    // Passes only if the form leaves its background unpainted, by either of the two attributes.
    QVERIFY(form->testAttribute(Qt::WA_NoSystemBackground) || !form->autoFillBackground());
    // Only the window's direct children are checked against the form.
    for (const QWidget *other : f.window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *picture = qobject_cast<const ImageControl *>(other);
        // A widget counts as clickable if it takes focus, or if it is an ImageControl that reports
        // pressable().
        const bool clickable =
            other->focusPolicy() != Qt::NoFocus || (picture && picture->pressable());
        if (other == form || !other->isVisible() || !clickable)
            continue;
        QVERIFY2(!other->geometry().intersects(form->geometry()), qPrintable(other->objectName()));
    }
    // A click beside the boxes still reaches what lies there: Contacts.
    f.click(control<XPButton>(f.window, "XPButton_Contacts"));
    // QTRY waits for the mode change, so it may still arrive through the event loop.
    QTRY_COMPARE(f.window->mode(), Address_Contact_Manager::Mode::List);
}

QTEST_MAIN(tst_MainWindowModes)
#include "tst_MainWindowModes.moc"
