// The .ts files as shipped: every text of the sources is there, every one is translated, and no
// translation loses a placeholder (%1) or the accelerator (&) of its English text.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts file, as readTs collects it.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or each plural form of a text counting with %n
    // True only when the translation element has no type attribute, so any type value (such as
    // unfinished) makes it false.
    bool finished = false;
    bool counting = false; // marked numerus: a text with %n, translated per plural form
};

// The plural forms a language's translation of a counting text has (Polish tells few from many).
qsizetype pluralForms(const QString &file)
{
    // The count is chosen only from the file name: a complete base name ending in "_pl" (for
    // example "x_pl.ts") needs 3 forms, and every other file needs 2.
    return QFileInfo(file).completeBaseName().endsWith(QStringLiteral("_pl")) ? 3 : 2;
}

// On an open failure, error is set and an empty list is returned. On an XML error, error is set
// but the messages read up to that point are still returned, so callers must check error and not
// the list alone.
QList<Message> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> out;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Every name element replaces the current context, and each later message is filed under
        // it.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message m;
            m.context = context;
            m.counting = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            // Reads the direct children of one message until its end element, taking source and
            // translation and skipping the rest.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    m.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    QString text;
                    // Gathers loose character text and each numerusform separately until the
                    // closing translation tag. For a counting message, the whitespace between
                    // forms also lands in text but is dropped, because the forms fill
                    // translations.
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (xml.isCharacters())
                            text += xml.text();
                        else if (xml.isStartElement() && xml.name() == u"numerusform")
                            m.translations.append(xml.readElementText());
                        else if (xml.isEndElement() && xml.name() == u"translation")
                            break;
                    }
                    // A plain message gets its one text. A numerus message with no numerusform
                    // also gets one entry, which the plural-count check then reports.
                    if (m.translations.isEmpty())
                        m.translations.append(text);
                } else {
                    // Children other than source and translation are skipped whole, so their text
                    // cannot be mistaken for either.
                    xml.skipCurrentElement();
                }
            }
            out.append(m);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

QStringList placeholders(const QString &text)
{
    // Matches %1, %L1 and %n. Sorting and removing duplicates make order and repetition
    // irrelevant: "%1 of %2" and "%2 … %1" compare equal, while "%1 von %3" gives [%1, %3] against
    // [%1, %2] and fails.
    static const QRegularExpression marker(QStringLiteral("%(L?\\d+|n)"));
    QStringList out;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        out.append(it.next().captured());
    out.sort();
    out.removeDuplicates();
    return out;
}

// Single ampersands mark the accelerator; a doubled one is a literal '&'.
int accelerators(const QString &text)
{
    // "&Password:" counts 1 and "Tom && Jerry" counts 0, because the pair is skipped as one. "Tom
    // & Jerry" counts 1, so a translation that halves a doubled ampersand is caught. A lone '&' at
    // the end also counts.
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

QStringList tsFiles()
{
    // The macro's text is split on '|', and empty pieces are dropped, so a trailing separator adds
    // no file.
    return QString::fromUtf8(DALVOR_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class tst_TranslationFiles : public QObject {
    Q_OBJECT
private slots:
    void rulesCatchWhatTheyShould_data();
    void rulesCatchWhatTheyShould();
    void everyTextTranslatedWhole_data();
    void everyTextTranslatedWhole();
    void filesHoldEveryTextOfTheSources();
};

// The checks below are only as good as these two helpers.
void tst_TranslationFiles::rulesCatchWhatTheyShould_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("same");
    QTest::newRow("placeholder kept, moved") << "Deleted %1. Undo"
                                             << "%1 gelöscht. Rückgängig" << true;
    QTest::newRow("placeholder lost") << "Deleted %1. Undo"
                                      << "Gelöscht. Rückgängig" << false;
    QTest::newRow("placeholder renumbered") << "%1 of %2"
                                            << "%1 von %3" << false;
    QTest::newRow("accelerator kept") << "&Password:"
                                      << "&Passwort:" << true;
    QTest::newRow("accelerator lost") << "&Password:"
                                      << "Passwort:" << false;
    QTest::newRow("literal ampersand is no accelerator") << "Tom && Jerry"
                                                         << "Tom && Jerry" << true;
    QTest::newRow("doubled against single") << "Tom && Jerry"
                                            << "Tom & Jerry" << false;
}

void tst_TranslationFiles::rulesCatchWhatTheyShould()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, same);
    // This is the same pair of comparisons that everyTextTranslatedWhole applies to each
    // translation.
    const bool kept = placeholders(source) == placeholders(translation) &&
                      accelerators(source) == accelerators(translation);
    QCOMPARE(kept, same);
}

void tst_TranslationFiles::everyTextTranslatedWhole_data()
{
    QTest::addColumn<QString>("file");
    // One row per shipped file, named by its file name so a failure points at the language.
    for (const QString &file : tsFiles())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void tst_TranslationFiles::everyTextTranslatedWhole()
{
    QFETCH(QString, file);
    QString error;
    const QList<Message> messages = readTs(file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A file that parses to no messages at all is a failure, not a pass.
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        // For example, a counting message in a Polish file with only 2 numerusforms is reported as
        // "has 2 plural forms".
        if (m.counting && m.translations.size() != pluralForms(file))
            faults.append(where +
                          QStringLiteral(" has %1 plural forms").arg(m.translations.size()));
        for (const QString &translation : m.translations) {
            // Only the first fault of each translation is recorded. An unfinished counting message
            // is reported once per form.
            if (!m.finished || translation.trimmed().isEmpty())
                faults.append(where + QStringLiteral(" has no translation"));
            else if (placeholders(m.source) != placeholders(translation))
                faults.append(where + QStringLiteral(" loses or changes a placeholder"));
            else if (accelerators(m.source) != accelerators(translation))
                faults.append(where + QStringLiteral(" loses or doubles its accelerator"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// lupdate run over the sources into copies of the files: a text it adds is one the shipped files
// lack, so the program would show it in English.
void tst_TranslationFiles::filesHoldEveryTextOfTheSources()
{
    // lupdate rewrites the files it is given, so it runs on copies in a temporary folder and the
    // shipped files stay untouched.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QStringList copies;
    for (const QString &file : tsFiles()) {
        const QString copy = work.filePath(QFileInfo(file).fileName());
        QVERIFY(QFile::copy(file, copy));
        copies.append(copy);
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete drops texts the sources no longer hold, -locations none keeps source positions
    // out, and only .cpp and .h files are scanned. Texts that lupdate adds come in unfinished, and
    // the loop below reports those.
    lupdate.start(QStringLiteral(DALVOR_LUPDATE),
                  QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                              QStringLiteral("none"), QStringLiteral("-extensions"),
                              QStringLiteral("cpp,h"), QStringLiteral(DALVOR_SOURCE_DIR),
                              QStringLiteral("-ts")} +
                      copies);
    // Up to two minutes for lupdate. The merged output becomes the failure message when the exit
    // code is not 0.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    for (const QString &copy : copies) {
        QString error;
        QStringList missing;
        for (const Message &m : readTs(copy, &error))
            if (!m.finished)
                missing.append(m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"'));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QFileInfo(copy).fileName() + QStringLiteral(" lacks:\n") +
                            missing.join(QLatin1Char('\n'))));
    }
}

// No widgets are built here; the test reads files and runs a process, so no GUI application is
// needed.
QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_TranslationFiles.moc"
