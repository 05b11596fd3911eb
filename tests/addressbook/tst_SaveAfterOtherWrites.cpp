// Save of a contact another program (a second copy of this one, a sync, an import) wrote, renamed
// or removed while it was open in Edit: the other program's work is never written over unasked,
// and a renamed contact is never made again with its main fields alone.
#include "controls/XPButton.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using MsgBox::Answer;
using Mode = Address_Contact_Manager::Mode;
using Fields = QList<QPair<ContactField, QString>>;

namespace {

const QByteArray kAnn = "[Name]\r\nName=Ann\r\n[Surname]\r\nSurName=Lee\r\n[Email]\r\n"
                        "Email=ann@old\r\n[Phone]\r\nPhone=111\r\n[Notes]\r\nNotes=call after "
                        "six\r\n[vCard]\r\n1=BDAY:1980-01-02\r\n";

// Ann's file as the other program leaves it: her e-mail or her notes changed.
QByteArray otherVersion(const char *from, const char *to)
{
    return QByteArray(kAnn).replace(from, to);
}

// The other program: a shell of its own, working in the data folder; CONTENT is what it writes.
void runOther(const QString &folder, const QString &script, const QByteArray &content)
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

void retypeBox(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

class tst_SaveAfterOtherWrites : public QObject {
    Q_OBJECT

private slots:
    void save_data();
    void save();
};

void tst_SaveAfterOtherWrites::save_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("surname");       // typed over "Lee": a rename
    QTest::addColumn<QList<Answer>>("answers"); // to the questions, in turn
    QTest::addColumn<QStringList>("titles");    // of the questions asked
    QTest::addColumn<QStringList>("files");     // in the data folder afterwards
    QTest::addColumn<Mode>("mode");             // of the window afterwards
    QTest::addColumn<QString>("checked");       // the file whose fields are checked
    QTest::addColumn<Fields>("fields");         // and what they hold
    QTest::addColumn<QStringList>("extra");     // and its kept card lines

    const QString rewrite =
        QStringLiteral("printf '%s' \"$CONTENT\" > .other && mv .other 'Ann Lee'");
    const QString renameIt = QStringLiteral("mv 'Ann Lee' 'Ann Smith'");
    const QString removeIt = QStringLiteral("rm 'Ann Lee'");
    const QByteArray newEmail = otherVersion("Email=ann@old", "Email=ann@new");
    const QByteArray newNotes = otherVersion("Notes=call after six", "Notes=moved to Leeds");
    const QString changed = QStringLiteral(" Contact Changed");
    const QString removed = QStringLiteral(" Contact Removed");
    const QStringList bday{"BDAY:1980-01-02"};
    using F = ContactField;
    const QString ann = QStringLiteral("Ann Lee");

    QTest::newRow("e-mail changed, cancel")
        << rewrite << newEmail << QString() << QList<Answer>{Answer::Cancel} << QStringList{changed}
        << QStringList{ann} << Mode::Edit << ann << Fields{{F::Phone, "111"}, {F::Email, "ann@new"}}
        << bday;
    // The fields the user changed go into the file as the other program left it.
    QTest::newRow("e-mail changed, save")
        << rewrite << newEmail << QString() << QList<Answer>{Answer::Save} << QStringList{changed}
        << QStringList{ann} << Mode::List << ann
        << Fields{{F::Phone, "222"}, {F::Email, "ann@new"}, {F::Notes, "call after six"}} << bday;
    // Shown as it is now; a second Save then writes without asking again.
    QTest::newRow("e-mail changed, discard, save again")
        << rewrite << newEmail << QString() << QList<Answer>{Answer::Discard}
        << QStringList{changed} << QStringList{ann} << Mode::List << ann
        << Fields{{F::Phone, "111"}, {F::Email, "ann@new"}} << bday;
    // Save writes neither the notes nor the kept lines: nothing to ask.
    QTest::newRow("notes changed")
        << rewrite << newNotes << QString() << QList<Answer>{} << QStringList{} << QStringList{ann}
        << Mode::List << ann << Fields{{F::Phone, "222"}, {F::Notes, "moved to Leeds"}} << bday;
    // Made again whole, beside the renamed one: both can then be looked at.
    QTest::newRow("renamed, save again")
        << renameIt << QByteArray() << QString() << QList<Answer>{Answer::Save}
        << QStringList{removed} << QStringList{ann, "Ann Smith"} << Mode::List << ann
        << Fields{{F::Phone, "222"}, {F::Email, "ann@old"}, {F::Notes, "call after six"}} << bday;
    QTest::newRow("renamed, cancel")
        << renameIt << QByteArray() << QString() << QList<Answer>{Answer::Cancel}
        << QStringList{removed} << QStringList{"Ann Smith"} << Mode::Edit << "Ann Smith"
        << Fields{{F::Phone, "111"}} << bday;
    QTest::newRow("removed, discard")
        << removeIt << QByteArray() << QString() << QList<Answer>{Answer::Discard}
        << QStringList{removed} << QStringList{} << Mode::List << QString() << Fields{}
        << QStringList{};
    QTest::newRow("renaming, e-mail changed, save")
        << rewrite << newEmail << "Leigh" << QList<Answer>{Answer::Save} << QStringList{changed}
        << QStringList{"Ann Leigh"} << Mode::List << "Ann Leigh"
        << Fields{{F::Surname, "Leigh"}, {F::Phone, "222"}, {F::Email, "ann@new"}} << bday;
    QTest::newRow("renaming, removed, save again")
        << removeIt << QByteArray() << "Leigh" << QList<Answer>{Answer::Save}
        << QStringList{removed} << QStringList{"Ann Leigh"} << Mode::List << "Ann Leigh"
        << Fields{{F::Surname, "Leigh"}, {F::Phone, "222"}, {F::Notes, "call after six"}} << bday;
}

void tst_SaveAfterOtherWrites::save()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, content);
    QFETCH(QString, surname);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, files);
    QFETCH(Mode, mode);
    QFETCH(QString, checked);
    QFETCH(Fields, fields);
    QFETCH(QStringList, extra);

    MainWindowFixture f;
    f.folder.writeContact("Ann Lee", kAnn);
    f.open();
    Address_Contact_Manager &w = *f.window;
    f.select("Ann Lee");
    f.click(control<XPButton>(w, "XPButton_Edit"));
    retypeBox(control<QLineEdit>(w, "Text_Phone"), "222");
    if (!surname.isEmpty())
        retypeBox(control<QLineEdit>(w, "Text_SurName"), surname);
    runOther(f.folder.dataFolder(), script, content);
    for (const Answer answer : std::as_const(answers))
        f.boxes.answerNext(answer);
    f.click(control<XPButton>(w, "XPButton_Save"));
    if (QTest::currentDataTag() == QByteArray("e-mail changed, discard, save again")) {
        QCOMPARE(control<QLineEdit>(w, "Text_Email")->text(), QString("ann@new"));
        QCOMPARE(control<QLineEdit>(w, "Text_Phone")->text(), QString("111"));
        f.click(control<XPButton>(w, "XPButton_Save"));
    }

    QStringList titlesAsked;
    for (const MsgBox::Box &box : f.boxes.boxes())
        titlesAsked.append(box.title);
    QCOMPARE(titlesAsked, titles);
    QStringList present = QDir(f.folder.dataFolder()).entryList(QDir::Files);
    present.sort();
    QCOMPARE(present, files);
    QCOMPARE(w.mode(), mode);
    if (mode == Mode::Edit)
        QCOMPARE(control<QLineEdit>(w, "Text_Phone")->text(), QString("222")); // the edits stay
    if (checked.isEmpty())
        return;
    const ContactLookup stored = ContactStore(f.folder.dataFolder()).lookupWhole(checked);
    QVERIFY(stored.found());
    for (const auto &[field, value] : std::as_const(fields))
        QCOMPARE(stored.record[field], value);
    QCOMPARE(stored.extraLines, extra);
}

QTEST_MAIN(tst_SaveAfterOtherWrites)
#include "tst_SaveAfterOtherWrites.moc"
