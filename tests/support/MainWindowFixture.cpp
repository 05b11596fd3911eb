#include "support/MainWindowFixture.h"

#include "controls/XPButton.h"

#include <QListWidget>
#include <QTest>

MainWindowFixture::MainWindowFixture(const QStringList &contacts)
{
    for (const QString &contact : contacts) {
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
    delete window;
    window = new Address_Contact_Manager;
    window->show();
    return window;
}

void MainWindowFixture::select(const QString &entry) const
{
    const QList<QListWidgetItem *> found = window->List1->findItems(entry, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable("no single list entry " + entry));
    QListWidget *list = window->List1;
    const QRect place = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

void MainWindowFixture::click(XPButton *button)
{
    const QPoint middle = button->rect().center();
    QTest::mouseMove(button, middle);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, middle);
}

QStringList MainWindowFixture::entries() const
{
    QStringList texts;
    for (int i = 0; i < window->List1->count(); ++i)
        texts.append(window->List1->item(i)->text());
    return texts;
}
