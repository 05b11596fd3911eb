// What a screen reader says of the main window's controls whose own text does not tell it: the
// list, the search box and the hidden notes box. The contact's boxes are named by their form.
#include "addressbook/Address_Contact_Manager.h"

#include "controls/ImageControl.h"
#include "controls/XPButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

void Address_Contact_Manager::nameControls()
{
    Label_Notes2->setBuddy(Text1);
    Text1->setAccessibleName(Label_Notes2->text());
    List1->setAccessibleName(tr("Contacts"));
    Search_Label->setBuddy(Text_Search);
    Text_Search->setAccessibleName(tr("Search"));
    Group_Label->setBuddy(Combo_Group);
    Combo_Group->setAccessibleName(tr("Group"));
    Image8->setPressable(true);
    // Made with the scenery, before the list: Tab reaches the picture beside Settings instead of
    // the window opening on it.
    QWidget::setTabOrder(XPButton_Settings, Image8);
}
