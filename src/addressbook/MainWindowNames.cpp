#include "addressbook/MainWindowNames.h"

#include "addressbook/Address_Contact_Manager.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

using Window = Address_Contact_Manager;

struct Caption {
    QLabel *Window::*label;
    QLineEdit *Window::*box;
    const char *name; // where the label alone would not tell the box apart
};

const Caption kCaptions[] = {
    {&Window::Label_Name, &Window::Text_Name, nullptr},
    {&Window::Label_Surname, &Window::Text_SurName, nullptr},
    {&Window::Label_Company, &Window::Text_Company, nullptr},
    {&Window::Label_Address, &Window::Text_Address_1, "Address line 1"},
    {&Window::Label_Address, &Window::Text_Address_2, "Address line 2"},
    {&Window::Label_Town, &Window::Text_Town, nullptr},
    {&Window::Label_County, &Window::Text_County, nullptr},
    {&Window::Label_Post_Code, &Window::Text_Post_Code, nullptr},
    {&Window::Label_Phone, &Window::Text_Phone, nullptr},
    {&Window::Label_Fax, &Window::Text_Fax, nullptr},
    {&Window::Label_Mobile, &Window::Text_Mobile, nullptr},
    {&Window::Label_Email, &Window::Text_Email, nullptr},
    {&Window::Label_Web_Site, &Window::Text_Web_Site, nullptr},
    {&Window::Label_Notes2, &Window::Text1, nullptr},
};

} // namespace

void nameMainWindowControls(Address_Contact_Manager &window)
{
    for (const Caption &caption : kCaptions) {
        QLabel *label = window.*caption.label;
        QLineEdit *box = window.*caption.box;
        // A label has one buddy: the first address line keeps it.
        if (!label->buddy())
            label->setBuddy(box);
        box->setAccessibleName(caption.name ? QString::fromLatin1(caption.name) : label->text());
    }
    window.List1->setAccessibleName(QStringLiteral("Contacts"));
    window.Search_Label->setBuddy(window.Text_Search);
    window.Text_Search->setAccessibleName(QStringLiteral("Search"));
    window.Image8->setPressable(true);
    // Made with the scenery, before the list: Tab reaches the picture beside Settings instead of
    // the window opening on it.
    QWidget::setTabOrder(window.XPButton_Settings, window.Image8);
}
