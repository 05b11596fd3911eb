#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Translations {

// The languages the program ships besides English, as their .qm files are named.
QStringList shipped();

// The languages the user reads, best first, taken as gettext takes them: LANGUAGE (a list split
// by colons, heeded only when a locale other than C is chosen), then the first of LC_ALL,
// LC_MESSAGES and LANG. "de_AT.UTF-8@euro" gives "de_AT" and then "de".
QStringList preferred(const QProcessEnvironment &env);

// Where the .qm files are looked for: beside the program (a build folder), then the data folder of
// an installed one (<prefix>/share/dalvor/translations).
QStringList folders();

// Loads the program's translation for the first preferred language it ships, and Qt's own for its
// dialogs, into the running application. English, C, or a language not shipped load nothing and
// the texts stay as written. Returns the language loaded, or an empty string.
QString install(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                const QStringList &searchIn = folders());

} // namespace Translations
