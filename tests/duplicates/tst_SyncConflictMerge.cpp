// A sync conflict against a real server (Radicale) offers its merge in the Sync window: both
// versions side by side, made one; the next sync leaves one card holding both sides' changes.
#include "SyncFixture.h"
#include "controls/XPButton.h"
#include "duplicates/MergeWindow.h"
#include "support/MessageBoxRecorder.h"
#include "support/StoredContact.h"
#include "sync/SyncWindow.h"
#include "trash/ContactTrash.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

class tst_SyncConflictMerge : public QObject {
    Q_OBJECT

private slots:
    void aConflictIsMergedFromTheSyncWindow();
};

void tst_SyncConflictMerge::aConflictIsMergedFromTheSyncWindow()
{
    SyncFixture f;
    if (!f.setUp())
        QFAIL(qPrintable(f.server.error()));
    MessageBoxRecorder boxes;
    // The card is synced once first so both sides hold the same Ann Lee under UID u1.
    f.putCard("u1", "Ann", "Lee", "ann@example.org");
    QVERIFY(f.sync().ok);
    // The local copy is edited with a new e-mail and a phone.
    ContactFile mine = storedContact(f.store(), "Ann Lee");
    mine.record[ContactField::Email] = "ann@here.example.org";
    mine.record[ContactField::Phone] = "0113 496 0000";
    QVERIFY(f.store().writeWhole("Ann Lee", mine).ok());
    // Meanwhile the server's copy of the same card changes its e-mail, so the next sync meets
    // changes on both sides.
    f.putCard("u1", "Ann", "Lee", "ann@there.example.org");
    const SyncSummary s = f.sync();
    QVERIFY2(s.ok, qPrintable(s.failure));
    using Pair = std::pair<QString, QString>;
    // The conflict leaves the local contact and a second file named with "(conflict)".
    QCOMPARE(s.conflictCopies, QList<Pair>{Pair("Ann Lee", "Ann Lee (conflict)")});

    SyncWindow window(f.app.dataFolder());
    window.show();
    // Given the summary's conflict copies, the window shows a button to merge them.
    window.offerMerges(s);
    QVERIFY(window.XPButton_Merge_Conflict->isVisible());
    // The spy is attached before the merge so it catches the contactsChanged signal the merge
    // emits.
    QSignalSpy changed(&window, &SyncWindow::contactsChanged);
    MergeWindow *merge = window.MergeConflict();
    QVERIFY(merge);
    // The members come in summary order: the contact first, then its conflict copy.
    QCOMPARE(merge->members().size(), 2);
    QCOMPARE(merge->members()[0].fileName, QString("Ann Lee"));
    QCOMPARE(merge->members()[1].fileName, QString("Ann Lee (conflict)"));
    // The server's name and UID, the phone typed here.
    QVERIFY(merge->option(ContactMerge::Row::Name, 0)->isChecked());
    QVERIFY(merge->option(ContactMerge::Row::Phone, 1)->isChecked());
    merge->Merge();
    QCOMPARE(changed.size(), 1);
    // Once merged, the conflict is no longer offered.
    QVERIFY(!window.XPButton_Merge_Conflict->isVisible());
    QCOMPARE(f.store().list(), QStringList{"Ann Lee"});
    // The conflict copy went to the trash.
    QCOMPARE(ContactTrash().entries().size(), 1);

    const SyncSummary after = f.sync();
    QVERIFY2(after.ok, qPrintable(after.failure));
    QCOMPARE(after.deletedRemote, 1); // the copy sent at the conflict
    const QMap<QString, QByteArray> cards = f.serverCards();
    QCOMPARE(cards.size(), 1);
    const QString card = QString::fromUtf8(cards.first());
    // The one card left keeps UID u1 and carries both e-mails and the local phone.
    QVERIFY2(card.contains("UID:u1") && card.contains("ann@here.example.org") &&
                 card.contains("ann@there.example.org") && card.contains("0113 496 0000"),
             qPrintable(card));
    // Neither the sync nor the merge showed a message box.
    QVERIFY(boxes.boxes().isEmpty());
}

QTEST_MAIN(tst_SyncConflictMerge)
#include "tst_SyncConflictMerge.moc"
