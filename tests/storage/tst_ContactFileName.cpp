/*
 * Table tests for ContactFileName. fileNameFor is expected to join the given name and surname with
 * one blank, trimming only blanks around the given name. isAllowedInFileName is expected to reject
 * nine punctuation characters as well as tab, line feed and C1 controls.
 */
#include "storage/ContactFileName.h"

#include <QTest>

class tst_ContactFileName : public QObject {
    Q_OBJECT

private slots:
    void fileNameFor_data();
    void fileNameFor();
    void allowedInFileName_data();
    void allowedInFileName();
};

void tst_ContactFileName::fileNameFor_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Ann"
                           << "Lee"
                           << "Ann Lee";
    QTest::newRow("blanks around the given name go") << "  Ann "
                                                     << "Lee"
                                                     << "Ann Lee";
    QTest::newRow("the surname stays as typed") << "Ann"
                                                << " Lee "
                                                << "Ann  Lee ";
    // A given name of blanks only trims to empty, which leaves the separating blank at the start.
    QTest::newRow("blank-only given name") << "   "
                                           << "Lee"
                                           << " Lee";
    // Only blanks are trimmed; a tab stays part of the name.
    QTest::newRow("only blanks are trimmed") << "\tAnn"
                                             << "Lee"
                                             << "\tAnn Lee";
}

void tst_ContactFileName::fileNameFor()
{
    QFETCH(QString, given);
    QFETCH(QString, surname);
    QFETCH(QString, fileName);
    QCOMPARE(ContactFileName::fileNameFor(given, surname), fileName);
}

void tst_ContactFileName::allowedInFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("letters and blanks") << "Mary Ann" << true;
    QTest::newRow("apostrophe, hyphen, dot") << "O'Neil-Smith Jr." << true;
    QTest::newRow("accents") << QString::fromUtf8("Zoë Łukasz") << true;
    // One row per forbidden character, each placed between two letters.
    for (const char *c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(c) << QString("a%1b").arg(c) << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    // U+0085 is a C1 control character, rejected like tab and line feed.
    QTest::newRow("C1 control") << QString("a\u0085b") << false;
}

void tst_ContactFileName::allowedInFileName()
{
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QCOMPARE(ContactFileName::isAllowedInFileName(text), allowed);
    // The displayed list separates the characters with blanks.
    QCOMPARE(ContactFileName::forbiddenCharacters(), QString("\\ / : * ? \" < > |"));
}

QTEST_GUILESS_MAIN(tst_ContactFileName)
#include "tst_ContactFileName.moc"
