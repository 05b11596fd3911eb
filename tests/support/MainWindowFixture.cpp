/*
 * Drives the address book's main window for tests. The constructor writes each contact into the
 * temporary program folder before open() builds the window, because the window reads the data
 * folder when it is made. select() and click() act through real mouse events, while entries(),
 * shownTexts() and waitForIndex() read the window's list model.
 */
#include "support/MainWindowFixture.h"

#include "controls/XPButton.h"
#include "search/ContactListModel.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>

QList<QLineEdit *> fieldBoxes(const QWidget &window)
{
    QList<QLineEdit *> boxes;
    // The boxes come in contactFields() order, skipping the fields that are not main fields.
    // control() aborts the test if a box is missing.
    for (const ContactFieldInfo &info : contactFields()) {
        if (isMainField(info))
            boxes.append(control<QLineEdit>(window, info.boxName));
    }
    return boxes;
}

MainWindowFixture::MainWindowFixture(const QStringList &contacts)
{
    for (const QString &contact : contacts) {
        // Example: "Anna Maria Berg" gives the given name "Anna" and the surname "Maria Berg".
        // With no blank, indexOf gives -1, so both left(-1) and mid(0) return the whole text.
        const qsizetype blank = contact.indexOf(u' ');
        writeContact(contact, contact.left(blank), contact.mid(blank + 1));
    }
    open();
}

MainWindowFixture::~MainWindowFixture()
{
    delete window;
}

void MainWindowFixture::writeContact(const QString &fileName, const QString &given,
                                     const QString &surname, const QByteArray &extra) const
{
    folder.writeContact(fileName, "[Name]\r\nName=" + given.toUtf8() + "\r\n[Surname]\r\nSurName=" +
                                      surname.toUtf8() + "\r\n" + extra);
}

Address_Contact_Manager *MainWindowFixture::open()
{
    // The old window is deleted first, so only one main window is open. Deleting a null pointer
    // does nothing.
    delete window;
    window = new Address_Contact_Manager;
    window->show();
    return window;
}

void MainWindowFixture::select(const QString &entry) const
{
    const int row = window->listModel()->rowOf(entry);
    // On failure QVERIFY2 returns from this function, so no click is sent for a missing entry.
    QVERIFY2(row >= 0, qPrintable("no list entry " + entry));
    auto *list = control<QListView>(window, "List1");
    const QModelIndex index = window->listModel()->index(row);
    // Scrolling first puts the entry's visualRect inside the viewport, where the click lands.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(index).center());
}

void MainWindowFixture::click(XPButton *button)
{
    const QPoint middle = button->rect().center();
    QTest::mouseMove(button, middle);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, middle);
}

QStringList MainWindowFixture::entries() const
{
    QStringList names;
    for (int i = 0; i < window->entryCount(); ++i)
        names.append(window->listModel()->fileNameAt(i));
    return names;
}

QStringList MainWindowFixture::shownTexts() const
{
    QStringList texts;
    const ContactListModel *model = window->listModel();
    for (int i = 0; i < model->rowCount(); ++i)
        texts.append(model->index(i).data().toString());
    return texts;
}

void MainWindowFixture::listWithoutFile(const QString &entry) const
{
    QStringList names = window->store().list();
    names.append(entry);
    window->listModel()->setContacts(names);
}

bool MainWindowFixture::waitForIndex() const
{
    ContactListModel *model = window->listModel();
    QSignalSpy changed(model, &ContactListModel::indexReadyChanged);
    while (!model->indexReady()) {
        // Each wait allows up to 30 s for the next change. A false result means the index was not
        // ready in time.
        if (!changed.wait(30000))
            return false;
    }
    return true;
}
