// Undo of a delete in the main window of 32,767 contacts (SampleContacts with a phone's cards):
// from the press of Undo until the contact's file is back, the list shows it and it is selected.
// Each round deletes another contact (through Delete and its question) and undoes it; the median
// and the slowest round are printed, with the trash's own move back alone beside them. Run it
// under Xvfb or offscreen, in a build without sanitizers:
//     QT_QPA_PLATFORM=offscreen ./bench_trash [rounds]
#include "SampleContacts.h"
#include "addressbook/Address_Contact_Manager.h"
#include "controls/XPButton.h"
#include "search/ContactListModel.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempAppFolder.h"
#include "trash/ContactTrash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    QTextStream out(stdout);
    TempAppFolder folder;
    MessageBoxRecorder boxes;
    const SampleContacts sample =
        SampleContacts::write(folder.dataFolder(), 32767, 1, SampleContacts::phoneCards());
    out << "contacts: " << sample.fileNames.size() << Qt::endl;

    Address_Contact_Manager window;
    window.show();
    QTest::qWaitForWindowExposed(&window);
    // The rounds begin once the index of every field is read, as it is a few seconds after start:
    // before, its build competes for the processor with whatever is timed.
    QSignalSpy ready(window.listModel(), &ContactListModel::indexReadyChanged);
    while (!window.listModel()->indexReady())
        if (!ready.wait(120000))
            break;
    out << "index ready: " << (window.listModel()->indexReady() ? "yes" : "no") << Qt::endl;
    auto *remove = window.findChild<XPButton *>(QStringLiteral("XPButton_Delete"));
    auto *undo = window.findChild<XPButton *>(QStringLiteral("XPButton_Undo"));

    QList<double> undoMs;
    QList<double> moveBackMs;
    for (int i = 0; i < rounds; ++i) {
        const QString name = sample.fileNames[(i * 653) % sample.fileNames.size()];
        window.selectEntry(name);
        boxes.answerNext(MsgBox::Answer::Yes);
        remove->press();
        if (window.selectEntry(name) || !undo->isVisible()) {
            out << "the delete of " << name << " did not happen" << Qt::endl;
            return 1;
        }
        QElapsedTimer t;
        t.start();
        undo->press();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (window.entryText() != name) {
            out << "Undo did not bring " << name << " back" << Qt::endl;
            return 1;
        }
        undoMs.append(ms);

        // The trash's move alone, for comparison.
        const ContactTrash trash;
        QString id;
        trash.trash(name, ContactTrash::Why::Deleted, {}, &id);
        t.restart();
        trash.restore(id);
        moveBackMs.append(double(t.nsecsElapsed()) / 1e6);
    }
    out << "undo of a delete (press to listed and selected): median "
        << QString::number(median(undoMs), 'f', 2) << " ms, slowest "
        << QString::number(*std::max_element(undoMs.begin(), undoMs.end()), 'f', 2) << " ms over "
        << rounds << " rounds (goal: under 50 ms)" << Qt::endl;
    QStringList each;
    for (const double ms : undoMs)
        each << QString::number(ms, 'f', 1);
    out << "each round (ms): " << each.join(u' ') << Qt::endl;
    out << "the trash's move back alone: median " << QString::number(median(moveBackMs), 'f', 2)
        << " ms" << Qt::endl;
    return 0;
}
