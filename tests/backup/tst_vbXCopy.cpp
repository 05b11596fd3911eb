/*
 * Drives XCopyFolder over small trees that XCopyTree builds from text entries and reads back as a
 * sorted list, so each test can state the whole expected destination as strings. Options come from
 * switches(), which turns a row's switch text into XCopyOptions. A Recorder supplies the callbacks
 * that answer overwrite questions and collect reported errors. The tests cover which entries each
 * switch copies, and when an error ends the whole run or only one folder's subtree. They also
 * cover refusing destinations inside the source, special files, the archive bit, replacement by
 * rename and a folder of more than 32767 entries.
 */
#include "XCopyTree.h"
#include "backup/FileAttributes.h"
#include "backup/vbXCopy.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <filesystem>
#include <sys/stat.h>

using namespace vbXCopy;
namespace fs = std::filesystem;

namespace {

// A row's switches: "/S /H", "/D:yesterday", "/EXCLUDE:text", or a file pattern such as "*.txt".
XCopyOptions switches(const QString &text)
{
    // Maps each switch name, the part before any colon, to the bool member of XCopyOptions it
    // turns on; the member pointer lets one assignment serve every switch.
    static const QHash<QString, bool XCopyOptions::*> flags{
        {"/S", &XCopyOptions::SubDirs},
        {"/E", &XCopyOptions::EmptyDirs},
        {"/A", &XCopyOptions::ArchiveOnly},
        {"/M", &XCopyOptions::ArchiveReset},
        {"/D", &XCopyOptions::DateFilter},
        {"/H", &XCopyOptions::HiddenSystem},
        {"/R", &XCopyOptions::ReadOnlyOverwrite},
        {"/U", &XCopyOptions::ExistingOnly},
        {"/Y", &XCopyOptions::NoPrompt},
        {"/K", &XCopyOptions::KeepReadOnly},
        {"/EXCLUDE", &XCopyOptions::ExcludeFilter},
        {"/T", &XCopyOptions::TreeOnly},
        {"/FOLLOWTOP", &XCopyOptions::FollowTopLinks}, // no switch of the tool
    };
    XCopyOptions options;
    // Words are split on spaces with empty pieces dropped, so "/S  /H" gives two switches; a word
    // without a leading slash is the file pattern, and a later pattern replaces an earlier one.
    for (const QString &word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString name = word.section(':', 0, 0);
        // For "/D:yesterday" name is "/D" and value "yesterday"; section(':', 1) keeps everything
        // after the first colon, so an /EXCLUDE text may itself hold colons.
        const QString value = word.section(':', 1);
        if (!name.startsWith('/')) {
            options.FilePattern = word;
            continue;
        }
        // An unknown switch aborts the test program at once instead of letting the row run with
        // fewer options than it names.
        if (!flags.contains(name))
            qFatal("unknown switch %s", qPrintable(word));
        options.*flags.value(name) = true;
        // Only the word yesterday sets a cut-off, midnight at the start of the day before today;
        // plain /D leaves CutoffDate as XCopyOptions makes it.
        if (name == "/D" && value == "yesterday")
            options.CutoffDate = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0));
        if (name == "/EXCLUDE")
            options.ExcludeText = value;
    }
    return options;
}

// Answers every overwrite question alike and keeps what the engine asked and reported.
struct Recorder {
    // Returned for every question; false keeps the existing destination file, as the "answered No"
    // row shows.
    bool answer = false;
    QStringList questions;
    QList<XCopyError> errors;

    // Both lambdas capture this, so the Recorder must outlive every XCopyFolder call it serves;
    // the question callback ignores its second argument.
    XCopyCallbacks callbacks()
    {
        return {[this](const QString &question, const QString &) {
                    questions << question;
                    return answer;
                },
                [this](const XCopyError &error) {
                    errors << error;
                }};
    }
};

// True only when the attributes can be read and carry the Archive bit; a read failure counts as
// not set.
bool archiveSet(const QString &path)
{
    std::error_code ec;
    const auto info = FileAttributes::read(path.toStdString(), ec);
    return info && (info->bits & FileAttributes::Archive);
}

// A failing QVERIFY returns from this helper only, but the failure is still recorded against the
// running test.
void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class tst_vbXCopy : public QObject {
    Q_OBJECT

private slots:
    void copiesTree_data();
    void copiesTree();
    void existingTopSubfolderEndsTheRun();
    void nestedFolderErrorEndsOnlyItsSubtree();
    void refusesDestinationInsideSource_data();
    void refusesDestinationInsideSource();
    void followedLinkIntoTheDestinationIsRefused();
    void failsWithoutFolders();
    void pipeIsNotRead();
    void archiveBitFollowsChanges();
    void failedCopyKeepsArchiveBit();
    void replacesByRenameKeepingTime();
    void copiesFolderOfMoreThan32767Entries();
};

// A trailing slash makes a folder, "name -> target" a link, and text after "|" gives the entry an
// attribute such as ro; read lists each file as name=tag, the tag being the last argument passed
// to make.
void tst_vbXCopy::copiesTree_data()
{
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("existing"); // already in the destination
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("answer"); // to the overwrite question
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("asked"); // files the question was asked for

    // Only a and sub/b are files; sub/none/, deep/only/ and empty/ are folders without files,
    // which is what separates /S from /E.
    const QStringList folders{"a", "sub/b", "sub/none/", "deep/only/", "empty/"};
    QTest::newRow("no walk without /S /E /T")
        << folders << QStringList() << "" << false << QStringList{"a=src"} << QStringList();
    // deep/ and sub/ are made because they hold subfolders, while the empty deep/only/, sub/none/
    // and empty/ are not.
    QTest::newRow("/S leaves empty folders out")
        << folders << QStringList() << "/S" << false
        << QStringList{"a=src", "deep/", "sub/", "sub/b=src"} << QStringList();
    const QStringList allFolders{"a=src", "deep/",     "deep/only/", "empty/",
                                 "sub/",  "sub/b=src", "sub/none/"};
    QTest::newRow("/E makes empty folders")
        << folders << QStringList() << "/E" << false << allFolders << QStringList();
    QTest::newRow("/S /E as /E") << folders << QStringList() << "/S /E" << false << allFolders
                                 << QStringList();

    const QStringList dotted{"a", ".dot", "sub/.dot", ".hidden/x", ".empty/"};
    QTest::newRow("without /H dotfiles stay") << dotted << QStringList() << "/E" << false
                                              << QStringList{"a=src", "sub/"} << QStringList();
    // With /H dotfiles are copied at any depth, but .hidden/ and .empty/ stay out, so .hidden/x is
    // never reached.
    QTest::newRow("/H copies dotfiles, never dot folders")
        << dotted << QStringList() << "/E /H" << false
        << QStringList{".dot=src", "a=src", "sub/", "sub/.dot=src"} << QStringList();

    // /T makes empty folders such as empty/ and sub/deep/ too, copies no file, and leaves the dot
    // folder .hidden/ out.
    QTest::newRow("/T makes the tree, no files")
        << QStringList{"a", "sub/b", "sub/deep/", "empty/", ".hidden/"} << QStringList() << "/T"
        << false << QStringList{"empty/", "sub/", "sub/deep/"} << QStringList();

    // a does not exist in the destination, so /U skips it; b is replaced without a question
    // because /Y is on.
    QTest::newRow("/U copies only existing files")
        << QStringList{"a", "b"} << QStringList{"b"} << "/U /Y" << false << QStringList{"b=src"}
        << QStringList();
    QTest::newRow("/Y off, answered No") << QStringList{"a", "b"} << QStringList{"a"} << "" << false
                                         << QStringList{"a=old", "b=src"} << QStringList{"a"};
    QTest::newRow("/Y off, answered Yes") << QStringList{"a", "b"} << QStringList{"a"} << "" << true
                                          << QStringList{"a=src", "b=src"} << QStringList{"a"};
    QTest::newRow("/Y asks nothing") << QStringList{"a"} << QStringList{"a"} << "/Y" << false
                                     << QStringList{"a=src"} << QStringList();
    // Nothing is asked under /Y, yet the read-only a keeps its old content and mark, and no error
    // is reported.
    QTest::newRow("without /R a read-only destination stays")
        << QStringList{"a"} << QStringList{"a|ro"} << "/Y" << false << QStringList{"a=old|ro"}
        << QStringList();
    QTest::newRow("/R replaces a read-only destination")
        << QStringList{"a"} << QStringList{"a|ro"} << "/Y /R" << false << QStringList{"a=src"}
        << QStringList();

    // A newly made file has its archive bit set, as archiveBitFollowsChanges checks, while
    // m|archived has it cleared, so /A and /M both take only a.
    const QStringList archived{"a", "m|archived"};
    QTest::newRow("/A copies archive-set files only")
        << archived << QStringList() << "/A" << false << QStringList{"a=src"} << QStringList();
    QTest::newRow("/M copies archive-set files only")
        << archived << QStringList() << "/M" << false << QStringList{"a=src"} << QStringList();
    QTest::newRow("without /A /M archived files too")
        << archived << QStringList() << "" << false << QStringList{"a=src", "m=src"}
        << QStringList();

    // With /K the copy of r keeps its read-only mark; without it, as the next row shows, the copy
    // is writable.
    QTest::newRow("/K keeps a source's read-only")
        << QStringList{"r|ro", "w"} << QStringList() << "/K" << false
        << QStringList{"r=src|ro", "w=src"} << QStringList();
    QTest::newRow("without /K copies are writable")
        << QStringList{"r|ro"} << QStringList() << "" << false << QStringList{"r=src"}
        << QStringList();

    // Only sub/ is made: with no text after the switch every file is excluded, while /S still
    // creates the folder.
    QTest::newRow("/EXCLUDE with an empty text skips every file")
        << QStringList{"a", "sub/b"} << QStringList() << "/S /EXCLUDE" << false
        << QStringList{"sub/"} << QStringList();
    // skip.me and skipdir/x both hold skip in their destination path and are left out; the folder
    // skipdir/ itself is still made, empty.
    QTest::newRow("/EXCLUDE looks at the destination path")
        << QStringList{"keep", "skip.me", "skipdir/x"} << QStringList() << "/S /EXCLUDE:skip"
        << false << QStringList{"keep=src", "skipdir/"} << QStringList();

    // a|old carries an old modification time and b the time of its making; the zero cut-off lets
    // both through, yesterday's only b.
    const QStringList dated{"a|old", "b"};
    QTest::newRow("/D with the zero date passes every file")
        << dated << QStringList() << "/D" << false << QStringList{"a=src", "b=src"}
        << QStringList();
    QTest::newRow("/D skips days before the cut-off")
        << dated << QStringList() << "/D:yesterday" << false << QStringList{"b=src"}
        << QStringList();

    // The pattern filters files only: sub/ is made to hold sub/c.txt, and b.dat is skipped.
    QTest::newRow("file pattern") << QStringList{"a.txt", "b.dat", "sub/c.txt"} << QStringList()
                                  << "/S *.txt" << false
                                  << QStringList{"a.txt=src", "sub/", "sub/c.txt=src"}
                                  << QStringList();

    // Links are made again with unchanged targets, the dangling gone and the loops to . and ..
    // included, and no folder is walked through a link.
    QTest::newRow("links copied as links, loops not followed")
        << QStringList{"a",     "loop -> .",          "up -> ..",
                       "sub/x", "sub/back -> ../sub", "gone -> nowhere"}
        << QStringList() << "/E /H" << false
        << QStringList{"a=src",     "gone -> nowhere", "loop -> .", "sub/", "sub/back -> ../sub",
                       "sub/x=src", "up -> .."}
        << QStringList();
    // top is a link in the source folder itself, so it becomes a real folder holding sub's
    // contents; down inside it stays a link, as do file, which points at a file, and sub/down, one
    // level down.
    QTest::newRow("/FOLLOWTOP walks links in the source folder only")
        << QStringList{"top -> sub", "sub/x", "sub/down -> ../sub", "file -> sub/x"}
        << QStringList() << "/S /FOLLOWTOP" << false
        << QStringList{"file -> sub/x",   "sub/", "sub/down -> ../sub",
                       "sub/x=src",       "top/", "top/down -> ../sub",
                       "top/x=?src:sub/x"}
        << QStringList();
    // An empty source succeeds with nothing made.
    QTest::newRow("empty source") << QStringList() << QStringList() << "/S /E" << false
                                  << QStringList() << QStringList();
}

// Builds both trees, runs one copy with the row's switches and answer, then checks the destination
// listing, the exact question for each asked file in order, an unchanged source and no errors.
void tst_vbXCopy::copiesTree()
{
    QFETCH(QStringList, source);
    QFETCH(QStringList, existing);
    QFETCH(QString, options);
    QFETCH(bool, answer);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, asked);

    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    const QString dst = tmp.path() + "/dst/";
    XCopyTree::make(src, source, "src");
    XCopyTree::make(dst, existing, "old");
    // Taken before the copy so the last checks can prove the run left the source listing as it
    // was.
    const QStringList sourceBefore = XCopyTree::read(src);

    Recorder recorder;
    recorder.answer = answer;
    QCOMPARE(XCopyFolder(src, dst, switches(options), recorder.callbacks()), XCopyDone);

    QCOMPARE(XCopyTree::read(dst), expected);
    QStringList questions;
    // Each question names the full destination path, for example dst + "a" in the No and Yes rows.
    for (const QString &name : asked)
        questions << "The file " + dst + name + " already exists. Do you wish to overwrite it?";
    QCOMPARE(recorder.questions, questions);
    QCOMPARE(XCopyTree::read(src), sourceBefore);
    QCOMPARE(recorder.errors.size(), 0);
}

// A top-level subfolder that already exists in the destination cannot be made, and that error ends
// the whole run, unlike the nested case below.
void tst_vbXCopy::existingTopSubfolderEndsTheRun()
{
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    const QString dst = tmp.path() + "/dst/";
    XCopyTree::make(src, {"a", "b/x", "c/x", "d/x", "e/x"}, "src");
    XCopyTree::make(dst, {"c/"}, "old");

    Recorder recorder;
    QCOMPARE(XCopyFolder(src, dst, switches("/S"), recorder.callbacks()), XCopyFailed);

    // The top folder's files come first; then the walk stops at c, so only the folders the
    // listing gave before c are copied.
    QStringList expected{"a=src", "c/"};
    bool beforeC = true;
    // Subfolders are visited in the order the file system lists them, which is not fixed, so
    // expected is rebuilt from the same listing: each folder before c adds name/ and name/x=src.
    for (const fs::directory_entry &entry : fs::directory_iterator(src.toStdString())) {
        const QString name = QString::fromStdString(entry.path().filename());
        if (name == "c")
            beforeC = false;
        else if (beforeC && entry.is_directory())
            expected << name + '/' << name + "/x=src";
    }
    // read returns a sorted list, so the built one is sorted to match.
    expected.sort();
    QCOMPARE(XCopyTree::read(dst), expected);
    QCOMPARE(recorder.errors.size(), 1);
    QCOMPARE(recorder.errors[0].path, dst + "c");
    // endedFolder marks an error that stopped work on a folder rather than skipping a single file.
    QVERIFY(recorder.errors[0].endedFolder);
}

void tst_vbXCopy::nestedFolderErrorEndsOnlyItsSubtree()
{
    // A parent folder is always freshly made, so one level down a folder fails to be made for
    // another reason: its path would pass the system's length limit while its parent's fits.
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    QString dst = tmp.path() + "/dst";
    // Appends 201-character steps until dst is within 300 characters of PATH_MAX, then one last
    // folder of 19 to 219 characters sized so dst, with both slashes, is PATH_MAX - 79 long, which
    // is 4017 when PATH_MAX is 4096.
    while (dst.size() < PATH_MAX - 300)
        dst += '/' + QString(200, 'd');
    dst += '/' + QString(PATH_MAX - 80 - dst.size() - 1, 'e') + '/';
    QVERIFY(QDir().mkpath(dst));
    // dst + "sub/" is PATH_MAX - 75 long and fits, but adding this 100-character name gives
    // PATH_MAX + 25, so only that folder cannot be made.
    const QString tooLong(100, 'i');
    XCopyTree::make(src, {"a", "sub/b", "sub/" + tooLong + "/c", "next/d"}, "src");

    Recorder recorder;
    // The failed folder is reported, yet the run still ends as XCopyDone and next/ after it is
    // copied.
    QCOMPARE(XCopyFolder(src, dst, switches("/S"), recorder.callbacks()), XCopyDone);

    QCOMPARE(XCopyTree::read(dst),
             (QStringList{"a=src", "next/", "next/d=src", "sub/", "sub/b=src"}));
    QCOMPARE(recorder.errors.size(), 1);
    QCOMPARE(recorder.errors[0].path, dst + "sub/" + tooLong);
    QVERIFY(recorder.errors[0].endedFolder);
}

void tst_vbXCopy::refusesDestinationInsideSource_data()
{
    QTest::addColumn<QString>("destination"); // below the test's folder
    QTest::addColumn<bool>("refused");

    QTest::newRow("the source itself") << "src" << true;
    QTest::newRow("its subfolder") << "src/sub/" << true;
    QTest::newRow("a folder yet to be made in it") << "src/sub/new/" << true;
    // tolink is a link to src made beside it, so tolink/sub lands in src/sub only once the link is
    // resolved.
    QTest::newRow("through a link") << "tolink/sub" << true;
    // The .. is resolved before comparing, so src/sub/../other lies inside src.
    QTest::newRow("through dot-dot") << "src/sub/../other" << true;
    // src2 starts with the same letters as src; the check must compare whole path parts, not a
    // text prefix.
    QTest::newRow("a sibling with the same start") << "src2/" << false;
}

void tst_vbXCopy::refusesDestinationInsideSource()
{
    QFETCH(QString, destination);
    QFETCH(bool, refused);

    QTemporaryDir tmp;
    XCopyTree::make(tmp.path() + "/src", {"a", "sub/b"}, "src");
    XCopyTree::make(tmp.path(), {"src2/", "tolink -> src"}, "old");
    // Lists the whole temp folder, so a refused run is shown to make nothing anywhere, not even
    // the new destination folder.
    const QStringList before = XCopyTree::read(tmp.path());

    Recorder recorder;
    const XCopyStatus status = XCopyFolder(tmp.path() + "/src/", tmp.path() + '/' + destination,
                                           switches("/E /H /Y"), recorder.callbacks());
    if (refused) {
        QCOMPARE(status, XCopyFailed);
        QCOMPARE(XCopyTree::read(tmp.path()), before);
        QCOMPARE(recorder.errors.size(), 1);
        QVERIFY(recorder.errors[0].endedFolder);
    } else {
        QCOMPARE(status, XCopyDone);
        QCOMPARE(XCopyTree::read(tmp.path() + "/src2"),
                 (QStringList{"a=src", "sub/", "sub/b=src"}));
    }
}

void tst_vbXCopy::followedLinkIntoTheDestinationIsRefused()
{
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    const QString dst = tmp.path() + "/dst/";
    XCopyTree::make(dst, {"x"}, "old");
    // data is a link at the top of the source pointing at the destination; following it under
    // /FOLLOWTOP would copy the destination into itself.
    XCopyTree::make(src, {"data -> ../dst"}, "src");

    Recorder recorder;
    QCOMPARE(XCopyFolder(src, dst, switches("/S /FOLLOWTOP"), recorder.callbacks()), XCopyFailed);
    // The refusal comes before any copy, so x keeps its old content.
    QCOMPARE(XCopyTree::read(dst), QStringList{"x=old"});
    QCOMPARE(recorder.errors.size(), 1);
    QCOMPARE(recorder.errors[0].path, dst + "data");
}

void tst_vbXCopy::failsWithoutFolders()
{
    QTemporaryDir tmp;
    XCopyTree::make(tmp.path() + "/src", {"a"}, "src");
    XCopyTree::make(tmp.path() + "/here", {}, "old");
    Recorder recorder;

    // The source none was never made; the single error names the source path itself.
    QCOMPARE(XCopyFolder(tmp.path() + "/none/", tmp.path() + "/src/", switches("/S /Y"),
                         recorder.callbacks()),
             XCopyFailed);
    QCOMPARE(recorder.errors.size(), 1);
    QCOMPARE(recorder.errors[0].path, tmp.path() + "/none/");

    // An empty destination must not mean the folder the program happens to run in.
    const QString started = QDir::currentPath();
    // here becomes the current folder, so any copy made into it would show up in its listing.
    QVERIFY(QDir::setCurrent(tmp.path() + "/here"));
    const XCopyStatus status =
        XCopyFolder(tmp.path() + "/src/", QString(), switches("/S /Y"), recorder.callbacks());
    // Restored before any QCOMPARE, since a failing compare returns at once and would leave the
    // rest of the test program running in here.
    QDir::setCurrent(started);
    QCOMPARE(status, XCopyFailed);
    QCOMPARE(XCopyTree::read(tmp.path() + "/here"), QStringList());
}

void tst_vbXCopy::pipeIsNotRead()
{
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    const QString dst = tmp.path() + "/dst/";
    XCopyTree::make(src, {"a"}, "src");
    XCopyTree::make(dst, {}, "old");
    QCOMPARE(::mkfifo((src + "pipe").toUtf8().constData(), 0644), 0);

    // Reading a pipe nobody writes to would never end.
    Recorder recorder;
    // The pipe gives one error for its destination path, while a is still copied and the run still
    // succeeds.
    QCOMPARE(XCopyFolder(src, dst, switches("/Y"), recorder.callbacks()), XCopyDone);
    QCOMPARE(XCopyTree::read(dst), QStringList{"a=src"});
    QCOMPARE(recorder.errors.size(), 1);
    QCOMPARE(recorder.errors[0].path, dst + "pipe");
}

void tst_vbXCopy::archiveBitFollowsChanges()
{
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    const QString dst = tmp.path() + "/dst/";
    XCopyTree::make(src, {"a", "b", "r|ro"}, "src");
    XCopyTree::make(dst, {}, "old");
    // A freshly made file starts with its archive bit set.
    QVERIFY(archiveSet(src + "a"));
    const XCopyOptions options = switches("/M /Y");

    // /M copies every archive-set file and then clears the bit on the source, read-only r
    // included, without changing r's read-only mark.
    QCOMPARE(XCopyFolder(src, dst, options), XCopyDone);
    QCOMPARE(XCopyTree::read(dst), (QStringList{"a=src", "b=src", "r=src"}));
    QVERIFY(!archiveSet(src + "a"));
    QVERIFY(!archiveSet(src + "b"));
    QVERIFY(!archiveSet(src + "r"));
    QCOMPARE(XCopyTree::read(src), (QStringList{"a=src", "b=src", "r=src|ro"}));

    // Archived files are left alone until they change.
    QVERIFY(QDir(dst).removeRecursively());
    XCopyTree::make(dst, {}, "old");
    // Every source bit is now clear, so the rerun into an empty destination copies nothing.
    QCOMPARE(XCopyFolder(src, dst, options), XCopyDone);
    QCOMPARE(XCopyTree::read(dst), QStringList());

    // Moving b's modification time a minute ahead makes it count as changed, setting its archive
    // bit again while a stays clear.
    setModified(src + "b", QDateTime::currentDateTime().addSecs(60));
    QVERIFY(archiveSet(src + "b"));
    QVERIFY(!archiveSet(src + "a"));
    QCOMPARE(XCopyFolder(src, dst, options), XCopyDone);
    QCOMPARE(XCopyTree::read(dst), QStringList{"b=src"});
}

void tst_vbXCopy::failedCopyKeepsArchiveBit()
{
    TempAppFolder folder;
    const QString src = folder.path() + "/src/";
    const QString dst = folder.path() + "/dst/";
    XCopyTree::make(src, {"a|ro"}, "src");
    XCopyTree::make(dst, {}, "old");
    // refuseWrites makes dst reject new files where the file system allows it; elsewhere the
    // failure cannot be provoked and the test is skipped.
    if (!folder.refuseWrites(dst))
        QSKIP("this file system cannot refuse writes");

    Recorder recorder;
    // A single file's failure is passed over; the run itself succeeds.
    QCOMPARE(XCopyFolder(src, dst, switches("/M /K"), recorder.callbacks()), XCopyDone);
    QCOMPARE(recorder.errors.size(), 1);
    QCOMPARE(recorder.errors[0].path, dst + "a");
    // false here: only this file failed, not its folder.
    QVERIFY(!recorder.errors[0].endedFolder);
    // Not copied, so not archived: the next /M run must still take it.
    QVERIFY(archiveSet(src + "a"));
    QCOMPARE(XCopyTree::read(dst), QStringList());
}

void tst_vbXCopy::replacesByRenameKeepingTime()
{
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    const QString dst = tmp.path() + "/dst/";
    XCopyTree::make(src, {"a|old"}, "src");
    XCopyTree::make(dst, {"a"}, "old");
    // keep is a second name for dst/a's data; had a been written over in place, keep would show
    // src as well.
    fs::create_hard_link((dst + "a").toStdString(), (dst + "keep").toStdString());

    QCOMPARE(XCopyFolder(src, dst, switches("/Y")), XCopyDone);

    // The old file was replaced as a whole, never written over: its other name still holds it.
    // No temporary file is left beside the copy.
    QCOMPARE(XCopyTree::read(dst), (QStringList{"a=src", "keep=?old:a"}));
    // The copy takes the source's modification time, the one its |old entry was given, not the
    // time of copying.
    QCOMPARE(QFileInfo(dst + "a").lastModified(), QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
}

void tst_vbXCopy::copiesFolderOfMoreThan32767Entries()
{
    QTemporaryDir tmp;
    const QString src = tmp.path() + "/src/";
    const QString dst = tmp.path() + "/dst/";
    // One past the largest signed 16-bit value, so an entry count held in such a type would
    // overflow.
    constexpr qint64 count = 32768;
    QVERIFY(QDir().mkpath(src + "big"));
    QVERIFY(QDir().mkpath(dst));
    for (qint64 i = 0; i < count; ++i)
        TempAppFolder::writeFile(src + "big/" + QString::number(i), QByteArray::number(i));

    // value_or(-1) turns a failed count into a value that can never equal count.
    QCOMPARE(CountEntries(src + "big").value_or(-1), count);
    QCOMPARE(XCopyFolder(src, dst, switches("/S")), XCopyDone);
    QCOMPARE(CountEntries(dst + "big").value_or(-1), count);
    // The last file's content shows it was copied whole, not only counted.
    QCOMPARE(TempAppFolder::readFile(dst + "big/32767"), QByteArray("32767"));
}

QTEST_GUILESS_MAIN(tst_vbXCopy)
#include "tst_vbXCopy.moc"
