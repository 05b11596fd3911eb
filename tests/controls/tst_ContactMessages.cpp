/*
 * Tests the messages shown when a contact cannot be opened. unshown is expected to give the
 * not-read text when refused is set and the not-found text otherwise. Each row also calls notRead
 * or notFound directly, to check that both routes give the same text and title.
 */
#include "controls/ContactMessages.h"

#include <QTest>

class tst_ContactMessages : public QObject {
    Q_OBJECT

private slots:
    void unshown_data();
    void unshown();
};

void tst_ContactMessages::unshown_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // The entry as listed, blanks and all.
    QTest::newRow("not found")
        << false << QString()
        << "\"Ann  Lee\" could not be found: there is no contact file of that name. "
        << " Contact Not Found";
    QTest::newRow("refused") << true << "it is not a regular file"
                             << "\"Ann  Lee\" cannot be read: it is not a regular file. "
                             << " Contact Not Read";
}

void tst_ContactMessages::unshown()
{
    QFETCH(bool, refused);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // The double blank in the name is expected to stay, unchanged, inside the quotes of the text.
    const ContactMessages::Message message = ContactMessages::unshown("Ann  Lee", refused, reason);
    QCOMPARE(message.text, text);
    // Both titles begin with a blank and both texts end with one, so the comparison is exact about
    // spacing.
    QCOMPARE(message.title, title);
    const ContactMessages::Message direct = refused ? ContactMessages::notRead("Ann  Lee", reason)
                                                    : ContactMessages::notFound("Ann  Lee");
    QCOMPARE(direct.text, text);
    QCOMPARE(direct.title, title);
}

QTEST_GUILESS_MAIN(tst_ContactMessages)
#include "tst_ContactMessages.moc"
