#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

QString shown(const QWidget *w)
{
    return w->isVisibleTo(w->window()) ? "shown" : "hidden";
}

QString buttonState(const XPButton *b)
{
    return shown(b) + (b->isEnabled() ? "" : " off");
}

QString boxState(const QLineEdit *box)
{
    const bool yellow = box->palette().color(QPalette::Base) == QColor(255, 255, 192);
    return shown(box) + (box->isReadOnly() ? " ro" : " rw") + (box->hasFrame() ? " 3d" : " flat") +
           (yellow ? " yellow" : "");
}

QString placeOf(const QWidget *w)
{
    return QStringLiteral("%1/%2").arg(w->x() * 15).arg(w->width() * 15);
}

// The state every widget of the group shares, or "mixed".
template <class List, class F> QString common(const List &widgets, F describe)
{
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
    QList<const QLineEdit *> otherBoxes;
    for (const QLineEdit *box : w.fieldBoxes()) {
        if (box != w.Text_Name && box != w.Text_SurName)
            otherBoxes.append(box);
    }
    const QList<const QLabel *> labels = w.findChildren<const QLabel *>(
        QRegularExpression("^Label_(?!http|Notes2)"), Qt::FindDirectChildrenOnly);
    const QList<const QWidget *> sideSet = {w.XPButton_Phone,
                                            w.XPButton_Mobile,
                                            w.XPButton_Email,
                                            w.XPButton_Web_Site,
                                            w.XPButton_Notes,
                                            w.XPButton_Back_Rest,
                                            w.XPButton_Sync,
                                            w.XPButton_Settings,
                                            w.XPButton_Print_All_Contacts,
                                            w.Image5,
                                            w.Image6,
                                            w.Image8};
    QStringList out = {
        "List1: " + shown(w.List1),
        // The search box, its count and the order toggle come and go with the list.
        "search box: " + common(QList<const QWidget *>{w.Search_Label, w.Text_Search,
                                                       w.Search_Count, w.Check_Surname},
                                shown),
        "boxes: " + common(otherBoxes, boxState),
        "Text_Name: " + boxState(w.Text_Name),
        "Text_SurName: " + boxState(w.Text_SurName),
        "labels: " + common(labels, shown),
        "Label_http: " + shown(w.Label_http),
        "Text_Web_Site: " + placeOf(w.Text_Web_Site),
        "side set: " + common(sideSet, shown),
    };
    for (const XPButton *b :
         {w.XPButton_Contacts, w.XPButton_View, w.XPButton_Print, w.XPButton_Edit,
          w.XPButton_Delete, w.XPButton_New, w.XPButton_Add, w.XPButton_Save, w.XPButton_Exit})
        out.append(b->objectName().mid(9) + ": " + buttonState(b));
    out.append(
        "Save at: " +
        QStringLiteral("%1/%2").arg(w.XPButton_Save->x() * 15).arg(w.XPButton_Save->y() * 15));
    return out;
}

} // namespace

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
};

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
    MainWindowFixture f({"Ann Lee", "Bob Ray"});
    Address_Contact_Manager &w = *f.window;
    if (mode == "list") {
        f.select("Ann Lee");
        f.click(w.XPButton_View);
        f.click(w.XPButton_Contacts);
        QCOMPARE(w.entryText(), QString("Ann Lee"));
        w.List1->clearSelection();
    } else if (mode != "start-up") {
        f.select("Ann Lee");
        f.click(mode == "view"   ? w.XPButton_View
                : mode == "edit" ? w.XPButton_Edit
                                 : w.XPButton_New);
    }
    QCOMPARE(describe(w), expected);
    QCOMPARE(f.boxes.count(), 0);
}

void tst_MainWindowModes::boxesAreFilledAsTheModeSays()
{
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[WebSite]\r\nWebSite=lee.example\r\n");
    f.open();
    Address_Contact_Manager &w = *f.window;
    f.select("Ann Lee");
    f.click(w.XPButton_View);
    QCOMPARE(w.Text_SurName->text(), QString("Lee"));
    QCOMPARE(w.Text_Web_Site->text(), QString("lee.example"));
    f.click(w.XPButton_Contacts);
    for (const QLineEdit *box : w.fieldBoxes())
        QVERIFY(box->text().isEmpty());
    f.click(w.XPButton_New);
    for (const QLineEdit *box : w.fieldBoxes())
        QVERIFY(box->text().isEmpty());
    QCOMPARE(w.focusWidget(), w.Text_Name);
}

void tst_MainWindowModes::httpLabelOnlyWithoutAScheme_data()
{
    QTest::addColumn<QString>("stored"); // the contact's web site; null: a new contact
    QTest::addColumn<QString>("typed");  // typed over what the box holds; null: nothing
    QTest::addColumn<bool>("label");
    QTest::newRow("edit, no scheme") << "www.example.org" << QString() << true;
    QTest::newRow("edit, https") << "https://www.example.ch/~0" << QString() << false;
    QTest::newRow("edit, http in capitals") << "HTTP://example.org" << QString() << false;
    QTest::newRow("edit, https retyped without") << "https://example.ch"
                                                 << "example.ch" << true;
    QTest::newRow("new, https typed") << QString() << "https://example.ch" << false;
    QTest::newRow("new, no scheme typed") << QString() << "example.ch:8080" << true;
}

// The "http://" label stands before the box only while the address names no scheme of its own.
void tst_MainWindowModes::httpLabelOnlyWithoutAScheme()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, label);
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[WebSite]\r\nWebSite=" + stored.toLatin1() + "\r\n");
    f.open();
    Address_Contact_Manager &w = *f.window;
    if (stored.isNull()) {
        f.click(w.XPButton_New);
    } else {
        f.select("Ann Lee");
        f.click(w.XPButton_Edit);
    }
    if (!typed.isNull()) {
        w.Text_Web_Site->selectAll();
        QTest::keyClicks(w.Text_Web_Site, typed);
    }
    QCOMPARE(shown(w.Label_http), label ? QString("shown") : QString("hidden"));
    QCOMPARE(placeOf(w.Text_Web_Site), label ? QString("3360/5775") : QString("2640/6495"));
}

void tst_MainWindowModes::contactsAsksBeforeDroppingEdits()
{
    MainWindowFixture f({"Ann Lee"});
    const QByteArray before = TempAppFolder::readFile(f.folder.contactPath("Ann Lee"));
    f.select("Ann Lee");
    f.click(f.window->XPButton_Edit);
    QTest::keyClicks(f.window->Text_Phone, "0123");
    f.boxes.answerNext(MsgBox::Answer::Discard);
    f.click(f.window->XPButton_Contacts);
    QCOMPARE(f.boxes.count(), 1);
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), before);
    QVERIFY(f.window->Text_Phone->text().isEmpty());
}

void tst_MainWindowModes::nameChangeEnablesAdd()
{
    MainWindowFixture f({"Ann Lee"});
    QVERIFY(!f.window->XPButton_Add->isEnabled());
    f.select("Ann Lee");
    f.click(f.window->XPButton_View); // filling the box by program counts as a change
    QVERIFY(f.window->XPButton_Add->isEnabled());
    f.click(f.window->XPButton_Contacts);
    QVERIFY(f.window->XPButton_Add->isEnabled()); // nothing disables it again
}

void tst_MainWindowModes::typingStopsAtEachBoxesWidth()
{
    MainWindowFixture f;
    f.click(f.window->XPButton_New);
    // Name, Surname, Company, Address1, Address2, Town, County, PostCode, Email, Phone,
    // MobilePhone, Fax, WebSite.
    const QList<int> widths = {20, 25, 70, 70, 70, 40, 40, 25, 70, 25, 25, 25, 70};
    QList<int> typed;
    for (QLineEdit *box : f.window->fieldBoxes()) {
        QTest::keyClicks(box, QString(80, u'x'));
        typed.append(int(box->text().size()));
    }
    QCOMPARE(typed, widths);
}

QTEST_MAIN(tst_MainWindowModes)
#include "tst_MainWindowModes.moc"
