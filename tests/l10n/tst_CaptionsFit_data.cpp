// The data windows' captions fit in every shipped language, and each language is shown: a
// contact's history with versions, and the questions the trash and the history ask.
#include "CaptionFit.h"
#include "backup/BackupRestore.h"
#include "controls/MsgBox.h"
#include "exchange/ImportExport.h"
#include "history/ContactHistory.h"
#include "history/HistoryWindow.h"
#include "storage/ContactStore.h"
#include "support/TempAppFolder.h"
#include "trash/ContactTrash.h"
#include "trash/TrashWindow.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QByteArray contactBytes(const QString &phone)
{
    return crlfLines({QStringLiteral("[Name]"), QStringLiteral("Name=Alice"),
                      QStringLiteral("[Surname]"), QStringLiteral("Surname=Jones"),
                      QStringLiteral("[Phone]"), QStringLiteral("Phone=") + phone});
}

// A contact with two earlier versions, and a deleted one in the trash.
void fill(const TempAppFolder &app)
{
    app.writeContact(QStringLiteral("Alice Jones"), contactBytes(QStringLiteral("1")));
    const ContactStore store;
    ContactRecord record = store.lookup(QStringLiteral("Alice Jones")).record;
    record[ContactField::Phone] = QStringLiteral("2");
    store.write(QStringLiteral("Alice Jones"), record);
    record[ContactField::Phone] = QStringLiteral("3");
    store.withWhy(ContactStore::Why::Import).write(QStringLiteral("Alice Jones"), record);
    app.writeContact(QStringLiteral("Bob Smith"), contactBytes(QStringLiteral("4")));
    ContactTrash().trash(QStringLiteral("Bob Smith"), ContactTrash::Why::Deleted);
}

// The box the action asks, as a message box showing its title and text: the program's own box is
// made and shown inside the call that asks.
std::unique_ptr<QWidget> boxOf(const std::function<void()> &action)
{
    MsgBox::Box asked;
    MsgBox::setHandler([&asked](const MsgBox::Box &box) {
        asked = box;
        return MsgBox::Answer::Cancel;
    });
    action();
    MsgBox::setHandler({});
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, asked.title, asked.text,
                                             QMessageBox::Yes | QMessageBox::No);
    return box;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ContactHistory::install();
    TempAppFolder folder;
    fill(folder);
    return CaptionFit::run(
        argc, argv,
        {{QStringLiteral("trash"),
          [] {
              return std::make_unique<TrashWindow>(ContactTrash());
          }},
         {QStringLiteral("import-export"),
          [] {
              return std::make_unique<ImportExport>(ContactStore(),
                                                    [] { return QStringLiteral("Alice Jones"); });
          }},
         {QStringLiteral("backup-restore"),
          [] {
              return std::make_unique<BackupRestore>();
          }},
         {QStringLiteral("history"),
          [] {
              return std::make_unique<HistoryWindow>(ContactHistory(),
                                                     QStringLiteral("Alice Jones"));
          }},
         {QStringLiteral("empty-trash-question"),
          [] {
              return boxOf([] {
                  TrashWindow window{ContactTrash()};
                  window.EmptyTrash();
              });
          }},
         {QStringLiteral("history-restore-question"), [] {
              return boxOf([] {
                  HistoryWindow window(ContactHistory(), QStringLiteral("Alice Jones"));
                  window.Restore();
              });
          }}});
}
