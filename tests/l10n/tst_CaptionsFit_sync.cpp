// The captions of the sync, details, duplicates, merge, birthdays and settings windows fit in
// every shipped language, and each language is shown.
#include "CaptionFit.h"
#include "birthdays/BirthdaysWindow.h"
#include "details/frmDetails.h"
#include "duplicates/DuplicatesWindow.h"
#include "duplicates/MergeWindow.h"
#include "login/frmSettings.h"
#include "search/MatchKeys.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"
#include "sync/SyncSetup.h"
#include "sync/SyncWindow.h"
#include "trash/ContactTrash.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

void writeContacts(const TempAppFolder &folder)
{
    folder.writeContact(QStringLiteral("Ada Byron"),
                        crlfLines({"[Name]",
                                   "Name=Ada",
                                   "[Surname]",
                                   "SurName=Byron",
                                   "[Company]",
                                   "Company=Analytical Engines",
                                   "[Email]",
                                   "Email=ada@example.org",
                                   "[vCard]",
                                   "1=TEL;TYPE=cell:0113 496 0000",
                                   "2=TEL;TYPE=fax:0113 496 0001",
                                   "3=EMAIL;TYPE=work:ada@work.example",
                                   "4=ADR;TYPE=home:;;9 Dock Rd;Port;;;",
                                   "5=URL:https://ada.example.org",
                                   "6=BDAY:19151210",
                                   "7=NICKNAME:Countess",
                                   "8=CATEGORIES:Friends,Family",
                                   "9=X-SOCIAL:ada",
                                   "10=TEL;TYPE=work:0113 496 0002",
                                   "11=TEL;TYPE=home:0113 496 0003",
                                   "12=EMAIL;TYPE=home:ada@home.example",
                                   "13=ADR;TYPE=work:;;1 Mill St;Leeds;;;"}));
    folder.writeContact(QStringLiteral("Ada Byron (2)"),
                        crlfLines({"[Name]", "Name=Ada", "[Surname]", "SurName=Byron (2)",
                                   "[Email]", "Email=ada@example.org"}));
}

// false leaves the window unbound, which is what the details-new entry shows; true binds it to the
// whole stored record of Ada Byron written by writeContacts.
std::unique_ptr<QWidget> details(bool filled)
{
    auto w = std::make_unique<frmDetails>();
    if (filled)
        w->bind(QStringLiteral("Ada Byron"),
                ContactStore().lookupWhole(QStringLiteral("Ada Byron")));
    return w;
}

// Edited here while another program changed the file (or removed it): the bar over the foot.
std::unique_ptr<QWidget> detailsChangedOnDisk(const QString &now)
{
    auto w = std::make_unique<frmDetails>();
    // The bound record comes from the file before any edit, so the nickname typed next makes the
    // window's content differ from what is stored.
    w->bind(QStringLiteral("Ada Byron"), ContactStore().lookupWhole(QStringLiteral("Ada Byron")));
    w->Text_Nickname->setText(QStringLiteral("Lady Lovelace"));
    // The record read under `now` is handed over as the file's new content. "Ada Byron (2)" exists
    // on disk; "Nobody Here" was never written, so the details-gone entry passes whatever
    // lookupWhole returns for a name with no file.
    w->changedOnDisk(ContactStore().lookupWhole(now));
    return w;
}

std::unique_ptr<QWidget> duplicates()
{
    // Both names get identical packed keys (same given name, surname and email), so the window has
    // a matching pair to group.
    auto w = std::make_unique<DuplicatesWindow>(ContactTrash());
    MatchKeys ada;
    ada.given = "ada";
    ada.surname = "byron";
    ada.emails = {"ada@example.org"};
    // The spy is connected before findAmong starts, so a found signal emitted during the call is
    // not missed.
    QSignalSpy found(w.get(), &DuplicatesWindow::found);
    w->findAmong({{QStringLiteral("Ada Byron"), ada.packed()},
                  {QStringLiteral("Ada Byron (2)"), ada.packed()}});
    // The search reports through the found signal, so this waits up to 60 seconds. With no signal,
    // or with no groups, qFatal stops the whole run rather than measuring an empty window.
    if (!found.wait(60000) || w->groups().isEmpty())
        qFatal("the duplicates were not found");
    return w;
}

std::unique_ptr<QWidget> birthdays()
{
    auto w = std::make_unique<BirthdaysWindow>(ContactStore().dataFolder());
    // A fixed today keeps every row the same whatever the real date is. The fourth value of each
    // row is its offset from today (0, 1, 7). The fifth equals 2026 minus the birth year
    // (2026−1915=111, 2026−1990=36), and is 0 for Bob, whose year is 0.
    const QDate today(2026, 12, 17);
    w->showList({{QStringLiteral("Ada Byron"), {1915, 12, 17}, today, 0, 111},
                 {QStringLiteral("Bob Le Brun"), {0, 12, 18}, today.addDays(1), 1, 0},
                 {QStringLiteral("Carla Diaz"), {1990, 12, 24}, today.addDays(7), 7, 36}},
                2);
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The folder lives in main until run returns, so the sync entry can capture it by reference.
    TempAppFolder folder;
    writeContacts(folder);
    return CaptionFit::run(argc, argv,
                           {{QStringLiteral("sync"),
                             [&folder] {
                                 // Unlike the other entries, the sync window is pointed at the
                                 // temporary folder's data folder explicitly.
                                 return std::make_unique<SyncWindow>(folder.dataFolder());
                             }},
                            {QStringLiteral("sync-setup"),
                             [] {
                                 return std::make_unique<SyncSetup>();
                             }},
                            {QStringLiteral("details"),
                             [] {
                                 return details(true);
                             }},
                            {QStringLiteral("details-new"),
                             [] {
                                 return details(false);
                             }},
                            {QStringLiteral("details-changed"),
                             [] {
                                 return detailsChangedOnDisk(QStringLiteral("Ada Byron (2)"));
                             }},
                            {QStringLiteral("details-gone"),
                             [] {
                                 return detailsChangedOnDisk(QStringLiteral("Nobody Here"));
                             }},
                            {QStringLiteral("duplicates"),
                             [] {
                                 return duplicates();
                             }},
                            {QStringLiteral("merge"),
                             [] {
                                 // Both names are files written by writeContacts.
                                 return std::make_unique<MergeWindow>(
                                     ContactTrash(), QStringList{QStringLiteral("Ada Byron"),
                                                                 QStringLiteral("Ada Byron (2)")});
                             }},
                            {QStringLiteral("birthdays"),
                             [] {
                                 return birthdays();
                             }},
                            {QStringLiteral("settings"), [] {
                                 return std::make_unique<frmSettings>();
                             }}});
}
