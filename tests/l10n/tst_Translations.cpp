// The user's language chosen from the environment, the program's and Qt's translations loaded for
// it, and English left exactly as written.
#include "app/Translations.h"
#include "controls/XPButton.h"
#include "login/frmLogin2.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTranslator>

namespace {

// The environment starts empty, so nothing from the real one leaks in. Each entry is split at its
// first '=', so a value may itself contain '='.
QProcessEnvironment environment(const QStringList &assignments)
{
    QProcessEnvironment env;
    for (const QString &a : assignments)
        env.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
    return env;
}

void dropTranslations()
{
    // Only translators that are children of the application object are found. Each is both
    // uninstalled and deleted, so the next row starts in English.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The texts a user reads on the login window.
QStringList loginTexts()
{
    // A fresh window is built on each call, so its texts reflect the translators installed at that
    // moment. lblLabels must hold at least two labels.
    frmLogin2 login({});
    return {login.Label2->text(), login.Label1->text(), login.Check1->text(),
            login.XPButton_Cancel->caption(), login.lblLabels.at(1)->text()};
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { dropTranslations(); }
    void preferredLanguages_data();
    void preferredLanguages();
    void eachShippedLanguageLoads_data();
    void eachShippedLanguageLoads();
    void englishStaysAsWritten_data();
    void englishStaysAsWritten();
};

void tst_Translations::preferredLanguages_data()
{
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE", "de"};
    QTest::newRow("modifier") << QStringList{"LANG=de_AT.UTF-8@euro"} << QStringList{"de_AT", "de"};
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. Encoding and modifier are cut off, and
    // each full locale is followed by its bare language.
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=pl_PL.UTF-8"} << QStringList{"pl_PL", "pl"};
    QTest::newRow("LC_ALL over both")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=pl_PL.UTF-8", "LC_ALL=es_ES.UTF-8"}
        << QStringList{"es_ES", "es"};
    // The LANGUAGE entries come first and the locale's own entries are appended after them:
    // "fr_CA:es" with LANG de_DE gives fr_CA, fr, es, de_DE, de.
    QTest::newRow("LANGUAGE list first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr_CA:es"}
                                         << QStringList{"fr_CA", "fr", "es", "de_DE", "de"};
    // When the locale is C, POSIX or unset, the list is empty and LANGUAGE is not consulted.
    QTest::newRow("LANGUAGE ignored under C")
        << QStringList{"LANG=C", "LANGUAGE=fr"} << QStringList{};
    QTest::newRow("LANGUAGE ignored with no locale") << QStringList{"LANGUAGE=fr"} << QStringList{};
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << QStringList{};
}

void tst_Translations::preferredLanguages()
{
    QFETCH(QStringList, env);
    QFETCH(QStringList, languages);
    QCOMPARE(Translations::preferred(environment(env)), languages);
}

void tst_Translations::eachShippedLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::shipped())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Translations::eachShippedLanguageLoads()
{
    QFETCH(QString, language);
    // The English texts are read before any translation is installed, to compare against
    // afterwards.
    const QStringList english = loginTexts();
    const QProcessEnvironment env =
        environment({QStringLiteral("LANG=%1_%2.UTF-8").arg(language, language.toUpper())});
    QCOMPARE(Translations::install(env, {QStringLiteral(DALVOR_QM_FOLDER)}), language);
    const QStringList translated = loginTexts();
    for (const QString &text : translated)
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(translated.join(QLatin1Char('|'))));
    // The heading is a word in every language; the whole window is never left in English.
    QVERIFY2(translated.first() != english.first(), qPrintable(translated.first()));
    QVERIFY(translated != english);
    // Qt's own dialogs speak the language too.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Cancel"));
}

void tst_Translations::englishStaysAsWritten_data()
{
    QTest::addColumn<QStringList>("env");
    QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"};
    QTest::newRow("English first, German after")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"};
    QTest::newRow("C") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"};
    QTest::newRow("a language not shipped") << QStringList{"LANG=ja_JP.UTF-8"};
}

void tst_Translations::englishStaysAsWritten()
{
    QFETCH(QStringList, env);
    // An empty result means no translation was installed: English asked for, English ahead of
    // German in LANGUAGE, C, or an unshipped language.
    QCOMPARE(Translations::install(environment(env), {QStringLiteral(DALVOR_QM_FOLDER)}),
             QString());
    // The exact English, including the leading space and the '&' accelerator marker, so nothing
    // rewrites the texts when English is in use.
    QCOMPARE(loginTexts(),
             (QStringList{QStringLiteral("Login"), QStringLiteral(" on start-up of program"),
                          QStringLiteral("Show login dialog"), QStringLiteral("Cancel"),
                          QStringLiteral("&Password:")}));
}

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
