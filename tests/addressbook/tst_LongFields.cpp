// A contact file may be far larger than a box shows (a photo, a note written by another
// program): a field longer than a box takes is shown cut and kept whole, and a save that would
// make the file larger than the store reads is refused with the edits kept.
#include "controls/ShownText.h"
#include "controls/XPButton.h"
#include "storage/RegularFile.h"
#include "support/MainWindowFixture.h"
#include "support/StoredContact.h"

#include <QLineEdit>
#include <QTest>

using Mode = Address_Contact_Manager::Mode;

class tst_LongFields : public QObject {
    Q_OBJECT

private slots:
    void longFieldKeptWhole_data();
    void longFieldKeptWhole();
    void saveOverTheFileLimit_data();
    void saveOverTheFileLimit();
};

void tst_LongFields::longFieldKeptWhole_data()
{
    QTest::addColumn<int>("length");
    // Past Qt's own box limit (32,767), within the field limit: shown whole and editable.
    QTest::newRow("within the field limit") << 40000;
    QTest::newRow("at the field limit") << int(kMaxShownFieldChars);
    QTest::newRow("past the field limit") << 300000;
}

void tst_LongFields::longFieldKeptWhole()
{
    QFETCH(int, length);
    const QString company = QString("lorem ").repeated(length / 6 + 1).left(length - 1) + u'x';
    const bool cut = length > kMaxShownFieldChars;
    MainWindowFixture f;
    f.writeContact("Ann Lee", "Ann", "Lee", "[Company]\r\nCompany=" + company.toLatin1() + "\r\n");
    f.open();
    Address_Contact_Manager &w = *f.window;
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_View"));
    QCOMPARE(control<QLineEdit>(w, "Text_Company")->text(),
             cut ? ShownText::cut(company, kMaxShownFieldChars) : company);
    QVERIFY(control<QLineEdit>(w, "Text_Company")->text().size() <= kMaxShownFieldChars);

    f.click(control<XPButton>(w, "XPButton_Contacts"));
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_Edit"));
    QCOMPARE(control<QLineEdit>(w, "Text_Company")->isReadOnly(), cut);
    // On the light yellow of boxes that cannot be changed.
    QCOMPARE(control<QLineEdit>(w, "Text_Company")->palette().color(QPalette::Base) ==
                 QColor(255, 255, 192),
             cut);
    QCOMPARE(control<QLineEdit>(w, "Text_Company")->toolTip().isEmpty(), !cut);
    QCOMPARE(f.boxes.count(), cut ? 1 : 0);
    if (cut)
        QCOMPARE(f.boxes.last().title, QString(" Fields Shown Cut"));
    QTest::keyClicks(control<QLineEdit>(w, "Text_Town"), "Leeds");
    f.click(control<XPButton>(w, "XPButton_Save"));

    QCOMPARE(w.mode(), Mode::List);
    const ContactRecord saved = storedRecord(w.store(), "Ann Lee");
    QCOMPARE(saved[ContactField::Company].size(), company.size());
    QCOMPARE(saved[ContactField::Company], company);
    QCOMPARE(saved[ContactField::Town], QString("Leeds"));
}

void tst_LongFields::saveOverTheFileLimit_data()
{
    QTest::addColumn<QString>("surname"); // typed over "Lee": a rename
    QTest::newRow("save") << QString();
    QTest::newRow("rename") << QString("Leigh");
}

// The store refuses to write what it would then refuse to read: the window says so and keeps
// the edits, and the file stays as it was.
void tst_LongFields::saveOverTheFileLimit()
{
    QFETCH(QString, surname);
    const QByteArray head = "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n[vCard]\r\n1=PHOTO:";
    const QByteArray file =
        head + QByteArray(RegularFile::kMaxBytes - head.size() - 4, 'A') + "\r\n";
    QCOMPARE(file.size(), RegularFile::kMaxBytes - 2);
    MainWindowFixture f;
    f.folder.writeContact("Ann Lee", file);
    f.open();
    Address_Contact_Manager &w = *f.window;
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_Edit"));
    QTest::keyClicks(control<QLineEdit>(w, "Text_Town"), "Leeds");
    if (!surname.isEmpty()) {
        control<QLineEdit>(w, "Text_SurName")->selectAll();
        QTest::keyClicks(control<QLineEdit>(w, "Text_SurName"), surname);
    }
    f.click(control<XPButton>(w, "XPButton_Save"));

    QCOMPARE(f.boxes.count(), 1);
    QVERIFY2(f.boxes.last().text.contains("failed: the file is too large"),
             qPrintable(f.boxes.last().text));
    QCOMPARE(w.mode(), Mode::Edit);
    QCOMPARE(control<QLineEdit>(w, "Text_Town")->text(), QString("Leeds"));
    QCOMPARE(TempAppFolder::readFile(f.folder.contactPath("Ann Lee")), file);
    QCOMPARE(f.entries(), QStringList{"Ann Lee"});
}

QTEST_MAIN(tst_LongFields)
#include "tst_LongFields.moc"
