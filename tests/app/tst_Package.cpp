/*
 * Builds the Debian package of this build with cpack into a temporary folder, unpacks it with
 * dpkg-deb, and then checks its file list, its control fields and what lintian reports.
 * initTestCase runs once before the other slots and sets both m_deb and the unpacked "root" tree,
 * which every later slot reads; if it fails, QTest runs none of them. field asks dpkg-deb for one
 * control field on each call instead of parsing the control file once.
 */
#include "InstalledProgram.h"
#include "ProgramInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package that `cpack -G DEB` makes of this build, unpacked with dpkg-deb.
class tst_Package : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreWhereTheDesktopExpectsThem();
    void controlFields();
    void lintianFindsNoFault();

private:
    QString field(const QString &name) const;

    // Holds both the built .deb and its unpacked tree under "root", and is removed with the test
    // object.
    QTemporaryDir m_folder;
    // Full path of the single .deb; it stays empty until initTestCase has found it.
    QString m_deb;
};

void tst_Package::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const CommandResult packed =
        runCommand(DALVOR_CPACK, {"-G", "DEB", "-B", m_folder.path()},
                   QProcessEnvironment::systemEnvironment(), DALVOR_BUILD_DIR);
    // On failure the message joins cpack's stdout and stderr, so the reason shows in the test log.
    QVERIFY2(packed.finished && packed.exitCode == 0, (packed.out + packed.err).constData());
    const QStringList debs = QDir(m_folder.path()).entryList({"*.deb"}, QDir::Files);
    // None would leave nothing to test, and more than one would make the choice of m_deb
    // arbitrary.
    QCOMPARE(debs.size(), 1);
    m_deb = m_folder.filePath(debs.constFirst());
    const CommandResult unpacked = runCommand("dpkg-deb", {"-x", m_deb, m_folder.filePath("root")});
    QVERIFY2(unpacked.finished && unpacked.exitCode == 0, unpacked.err.constData());
}

QString tst_Package::field(const QString &name) const
{
    // trimmed drops the newline that dpkg-deb prints after the value, so comparisons see the bare
    // field.
    return QString::fromUtf8(runCommand("dpkg-deb", {"-f", m_deb, name}).out).trimmed();
}

void tst_Package::filesAreWhereTheDesktopExpectsThem()
{
    const QString id = QString::fromLatin1(kApplicationId);
    QStringList expected = {"usr/bin/dalvor",
                            "usr/share/applications/" + id + ".desktop",
                            "usr/share/metainfo/" + id + ".metainfo.xml",
                            "usr/share/icons/hicolor/scalable/apps/" + id + ".svg",
                            "usr/share/doc/dalvor/copyright",
                            "usr/share/doc/dalvor/changelog.gz",
                            "usr/share/man/man1/dalvor.1.gz"};
    // Both %1 take the one size, giving for example usr/share/icons/hicolor/48x48/apps/<id>.png.
    for (const int size : {16, 32, 48, 64, 128, 256})
        expected.append(
            QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
    for (const char *language : {"de", "es", "fr", "pl"})
        expected.append(QStringLiteral("usr/share/dalvor/translations/dalvor_%1.qm").arg(language));
    // Both lists are sorted so that QCOMPARE ignores the iterator's order; any extra or missing
    // file still fails.
    expected.sort();

    QStringList files;
    const QString root = m_folder.filePath("root") + u'/';
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(root.size()));
    files.sort();
    QCOMPARE(files, expected);
    // The file list alone would pass even if the binary lacked its executable bit.
    QVERIFY(QFileInfo(root + "usr/bin/dalvor").isExecutable());
}

void tst_Package::controlFields()
{
    QCOMPARE(field("Package"), "dalvor");
    QCOMPARE(field("Version"), QString::fromLatin1(kProgramVersion));
    // The shared libraries come from dpkg-shlibdeps, Qt's platform plugins are named by hand.
    const QString depends = field("Depends");
    for (const char *package : {"libc6", "libqt6widgets6", "libqt6core6", "qt6-qpa-plugins"})
        QVERIFY2(depends.contains(package), qPrintable(depends));
}

void tst_Package::lintianFindsNoFault()
{
    // A machine without lintian skips this check instead of failing it.
    if (QStandardPaths::findExecutable("lintian").isEmpty())
        QSKIP("lintian is missing: scripts/setup installs it");
    const CommandResult checked = runCommand("lintian", {"--no-tag-display-limit", m_deb});
    QVERIFY(checked.finished);
    const QString found = QString::fromUtf8(checked.out + checked.err);
    // "E: " marks lintian's error-level tags; warnings and infos pass.
    QVERIFY2(!found.contains("E: "), qPrintable(found));
    // The launcher names the vCard types it opens, so its Exec line must take the files.
    QVERIFY2(!found.contains("desktop-mime-but-no-exec-code"), qPrintable(found));
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_Package.moc"
