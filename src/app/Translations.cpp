/*
 * Works out which language the user reads from the locale variables and loads the program's and
 * Qt's translators for it into the running application. preferred() puts each LANGUAGE entry
 * before the locale from LC_ALL, LC_MESSAGES or LANG, and follows each one with its base language.
 * install() walks that list and stops at the first English entry or at the first shipped language
 * whose .qm file loads from one of the folders. Both translators are parented to the application
 * instance, so they live as long as it does.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace Translations {

namespace {

// "de_AT.UTF-8@euro" -> "de_AT"; the codeset and modifier say nothing about the language.
QString languageOf(QString locale)
{
    // Cuts at the first '.' or '@': "sr@latin" gives "sr", and a name with neither stays whole.
    const qsizetype cut = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        locale.truncate(cut);
    return locale;
}

void addWithBase(QStringList &out, const QString &language)
{
    // Splitting an unset LANGUAGE gives one empty entry, which adds nothing here.
    if (language.isEmpty())
        return;
    if (!out.contains(language))
        out.append(language);
    const qsizetype underscore = language.indexOf(QLatin1Char('_'));
    // A leading underscore gives no base; a base already listed is not added again, so
    // "pt_BR:pt_PT" gives pt_BR, pt, pt_PT.
    if (underscore > 0 && !out.contains(language.left(underscore)))
        out.append(language.left(underscore));
}

} // namespace

QStringList shipped()
{
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("pl")};
}

QStringList preferred(const QProcessEnvironment &env)
{
    QString locale;
    // The first variable that is set and not empty wins, so LC_ALL overrides the other two.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env.value(QString::fromLatin1(name));
        if (!locale.isEmpty())
            break;
    }
    const QString chosen = languageOf(locale);
    // Without a real locale LANGUAGE is ignored as well, and the list is empty.
    if (chosen.isEmpty() || chosen == QStringLiteral("C") || chosen == QStringLiteral("POSIX"))
        return {};
    QStringList out;
    // LANGUAGE="fr:de" with LANG="es_ES" gives fr, de, es_ES, es.
    for (const QString &entry : env.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':')))
        addWithBase(out, languageOf(entry));
    addWithBase(out, chosen);
    return out;
}

QStringList folders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            QDir::cleanPath(program + QStringLiteral("/../share/dalvor/translations"))};
}

QString install(const QProcessEnvironment &env, const QStringList &searchIn)
{
    for (const QString &language : preferred(env)) {
        // English is the language the texts are written in: a user who puts it first gets them.
        if (language == QStringLiteral("en") || language.startsWith(QStringLiteral("en_")))
            return {};
        if (!shipped().contains(language))
            continue;
        auto *own = new QTranslator(QCoreApplication::instance());
        bool loaded = false;
        // The first folder the file loads from wins; later folders are not tried.
        for (const QString &folder : searchIn)
            if ((loaded = own->load(QStringLiteral("dalvor_") + language, folder)))
                break;
        // A shipped language whose file is in no folder falls through to the next preferred one.
        if (!loaded) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return language;
    }
    return {};
}

} // namespace Translations
