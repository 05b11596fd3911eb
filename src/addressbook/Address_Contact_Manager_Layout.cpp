// The construction tables of the main window: every control with its name, place in twips,
// text, colours, font and state at start-up. What the window does with them is in
// Address_Contact_Manager.cpp.
#include "addressbook/Address_Contact_Manager.h"

#include "addressbook/AddressBookPictures.h"
#include "addressbook/ContactForm.h"
#include "controls/CheckBoxLook.h"
#include "controls/ImageControl.h"
#include "controls/XPButton.h"
#include "search/ContactListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

const FontDef kButtonFont{"MS Sans Serif", 9.75, true};
const FontDef kLabelFont{"MS Sans Serif", 8.25, true};
const QColor kButtonHover(0, 0, 192);
const QColor kGreen(0, 128, 0);
const QColor kLightYellow(255, 255, 192);

using Window = Address_Contact_Manager;

struct ButtonRow {
    XPButton *Window::*member;
    const char *name;
    const char *caption;
    TwipsRect place;
    bool enabled = true;
    bool visible = true;
    std::optional<QColor> foreColor{};
    std::optional<QColor> foreHover{};
    std::optional<FontDef> font{};
};

// Where the form's boxes and their labels stand, in the order Tab moves through the boxes: as
// they are read, row by row. The second address line shares the first's label.
const ContactForm::FieldPlace kFormPlaces[] = {
    {ContactField::Name, {2640, 1440, 3015, 375}, TwipsRect{2640, 1200, 2055, 255}},
    {ContactField::Surname, {6000, 1440, 3135, 375}, TwipsRect{6000, 1200, 1695, 255}},
    {ContactField::Company, {2640, 2160, 6495, 375}, TwipsRect{2640, 1920, 1095, 255}},
    {ContactField::Address1, {2640, 2880, 6495, 375}, TwipsRect{2640, 2640, 1335, 255}},
    {ContactField::Address2, {2640, 3360, 6495, 375}},
    {ContactField::Town, {2640, 4080, 3015, 375}, TwipsRect{2640, 3840, 1215, 255}},
    {ContactField::County, {6000, 4080, 3135, 375}, TwipsRect{6000, 3840, 1215, 255}},
    {ContactField::PostCode, {2640, 4800, 2775, 375}, TwipsRect{2640, 4560, 1095, 255}},
    {ContactField::Phone, {5760, 4800, 3375, 375}, TwipsRect{5760, 4560, 1215, 255}},
    {ContactField::Fax, {2640, 5520, 2895, 375}, TwipsRect{2640, 5280, 1215, 255}},
    {ContactField::MobilePhone, {5880, 5520, 3255, 375}, TwipsRect{5880, 5280, 1455, 255}},
    {ContactField::Email, {2640, 6240, 6495, 375}, TwipsRect{2640, 6000, 1215, 255}},
    {ContactField::WebSite, {3360, 6960, 5775, 375}, TwipsRect{2640, 6720, 975, 255}},
};

} // namespace

void Address_Contact_Manager::buildScenery()
{
    setWindowIcon(addressBookIcon());

    // Scenery first: what is made later lies on top.
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape1",
                                            .outline = {120, 120, 9375, 615},
                                            .move = "Image3",
                                            .minimize = "Image2",
                                            .close = "Image1"});
    Shape1 = strip.outline;
    Image3 = strip.move;
    Image2 = strip.minimize;
    Image1 = strip.close;
    Shape2 = addShape({.name = "Shape2", .place = {120, 960, 9375, 6855}, .border = Qt::white});
    Shape3 = addShape({.name = "Shape3",
                       .place = {240, 1080, 2055, 6615},
                       .kind = ShapeControl::RoundedRectangle,
                       .fill = QColor(128, 128, 255),
                       .border = kLightYellow});
    Shape5 = addShape({.name = "Shape5",
                       .place = {1800, 1080, 5775, 6615},
                       .fill = kLightYellow,
                       .border = kLightYellow});
    Shape4 = addShape({.name = "Shape4",
                       .place = {7080, 1080, 2295, 6615},
                       .kind = ShapeControl::RoundedRectangle,
                       .fill = kLightYellow,
                       .border = kLightYellow});

    Image7 = addImage({.name = "Image7",
                       .place = {240, 190, 480, 480},
                       .picture = addressBookEmblem(64, true),
                       .stretch = true});
    Image4 = addImage({.name = "Image4",
                       .place = {480, 260, 480, 480},
                       .picture = addressBookEmblem(64),
                       .stretch = true});
    Label1 = addLabel({.name = "Label1",
                       .place = {960, 240, 6975, 375},
                       .text = tr("Dalvor Contact Manager"),
                       .font = FontDef{"Comic Sans MS", 14.25, true},
                       .color = QColor(Qt::white),
                       .align = Qt::AlignHCenter});

    // A little smaller and lower than it was: the sync's status line stands above it.
    Image5 = addImage({.name = "Image5",
                       .place = {7860, 6135, 1320, 1380},
                       .picture = addressBookPicture({88, 92}),
                       .visible = false});
    // Small, below the About picture: the Import/Export and Sync buttons took its place.
    Image6 = addImage({.name = "Image6",
                       .place = {7200, 6540, 555, 600},
                       .picture = telephonePicture({37, 40}),
                       .visible = false});
    Image8 = addImage({.name = "Image8",
                       .place = {7200, 5880, 555, 555},
                       .picture = aboutPicture(37),
                       .toolTip = tr(" About Ombrel Contact Manager "),
                       .pointer = aboutPointer()});
}

// Windowed controls lie above the pictures and labels, as they always do on these windows.
void Address_Contact_Manager::buildControls()
{
    List1 = addWidget<QListView>("List1", {2500, 1300, 4550, 6100});
    List1->setModel(m_model);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of the same font: the view need not measure tens of thousands.
    List1->setUniformItemSizes(true);
    // Made after the list, so the list comes first in the focus chain, as it always has.
    buildSearchControls();

    // In the member function: the rows name the window's own members.
    static const ButtonRow kButtons[] = {
        {&Window::XPButton_Contacts,
         "XPButton_Contacts",
         QT_TR_NOOP("Contacts"),
         {600, 1440, 1335, 375},
         false},
        {&Window::XPButton_View,
         "XPButton_View",
         QT_TR_NOOP("View"),
         {600, 2160, 1335, 375},
         false},
        {&Window::XPButton_Print,
         "XPButton_Print",
         QT_TR_NOOP("Print"),
         {600, 2880, 1335, 375},
         false},
        {&Window::XPButton_Edit,
         "XPButton_Edit",
         QT_TR_NOOP("Edit"),
         {600, 3600, 1335, 375},
         false},
        {&Window::XPButton_Delete,
         "XPButton_Delete",
         QT_TR_NOOP("Delete"),
         {600, 4320, 1335, 375},
         false},
        {&Window::XPButton_New, "XPButton_New", QT_TR_NOOP("New"), {600, 5040, 1335, 375}},
        {&Window::XPButton_Add,
         "XPButton_Add",
         QT_TR_NOOP("Add"),
         {600, 5760, 1335, 375},
         false,
         false},
        {&Window::XPButton_Save,
         "XPButton_Save",
         QT_TR_NOOP("Save"),
         {600, 6240, 1335, 375},
         true,
         false},
        // Between Add (or Save, which takes Add's place) and Exit, in every mode but the list's.
        {&Window::XPButton_Details,
         "XPButton_Details",
         QT_TR_NOOP("Details"),
         {600, 6360, 1335, 375},
         true,
         false},
        {&Window::XPButton_Exit,
         "XPButton_Exit",
         QT_TR_NOOP("Exit"),
         {600, 6960, 1335, 375},
         true,
         true,
         QColor(255, 0, 0),
         kGreen},
        {&Window::XPButton_Phone,
         "XPButton_Phone",
         QT_TR_NOOP("Phone"),
         {7560, 1320, 1335, 375},
         true,
         false},
        {&Window::XPButton_Mobile,
         "XPButton_Mobile",
         QT_TR_NOOP("Mobile"),
         {7560, 1800, 1335, 375},
         true,
         false},
        {&Window::XPButton_Email,
         "XPButton_Email",
         QT_TR_NOOP("Email"),
         {7560, 2280, 1335, 375},
         true,
         false},
        {&Window::XPButton_Web_Site,
         "XPButton_Web_Site",
         QT_TR_NOOP("Web Site"),
         {7560, 2760, 1335, 375},
         true,
         false},
        {&Window::XPButton_Notes,
         "XPButton_Notes",
         QT_TR_NOOP("Notes"),
         {7560, 3240, 1335, 375},
         true,
         false},
        {&Window::XPButton_Print_All_Contacts,
         "XPButton_Print_All_Contacts",
         QT_TR_NOOP("Print All Contacts"),
         {7200, 3720, 2055, 375},
         true,
         false,
         kGreen},
        {&Window::XPButton_Back_Rest,
         "XPButton_Back_Rest",
         QT_TR_NOOP("Backup/Restore"),
         {7200, 4200, 2055, 375},
         true,
         false,
         kGreen},
        {&Window::XPButton_Import_Export,
         "XPButton_Import_Export",
         QT_TR_NOOP("Import/Export"),
         {7200, 4680, 2055, 375},
         true,
         false,
         kGreen},
        {&Window::XPButton_Sync,
         "XPButton_Sync",
         QT_TR_NOOP("Sync"),
         {7200, 5160, 2055, 375},
         true,
         false,
         kGreen},
        // Low, as Settings is, to fit between Sync and the pictures below it.
        {&Window::XPButton_Birthdays,
         "XPButton_Birthdays",
         QT_TR_NOOP("Birthdays"),
         {7200, 5580, 2055, 255},
         true,
         false,
         kGreen,
         std::nullopt,
         FontDef{"Microsoft Sans Serif", 8.25, true}},
        {&Window::XPButton_Settings,
         "XPButton_Settings",
         QT_TR_NOOP("Settings"),
         {7560, 7320, 1335, 255},
         true,
         true,
         std::nullopt,
         std::nullopt,
         FontDef{"Microsoft Sans Serif", 8.25, true}},
    };
    for (const ButtonRow &row : kButtons) {
        this->*row.member =
            addXPButton({.name = row.name,
                         .place = row.place,
                         .caption = tr(row.caption),
                         .foreColor = row.foreColor.value_or(sysColor(SysColor::WindowFrame)),
                         .foreHover = row.foreHover.value_or(kButtonHover),
                         .font = row.font.value_or(kButtonFont),
                         .enabled = row.enabled,
                         .visible = row.visible});
    }

    buildForm();
    buildTrashControls();

    Text1 = addWidget<QLineEdit>("Text1", {2640, 8400, 3015, 375});
    Text1->hide();
    Label_Notes2 = addLabel({.name = "Label_Notes2",
                             .place = {2640, 8880, 1215, 255},
                             .text = tr("Notes"),
                             .font = kLabelFont,
                             .visible = false});
}

void Address_Contact_Manager::buildSearchControls()
{
    Search_Label = addLabel({.name = "Search_Label",
                             .place = {2500, 1360, 735, 255},
                             .text = tr("Search:"),
                             .font = kLabelFont});
    // Flat like a shown contact's boxes, with a small clear control inside its right end.
    Text_Search = addWidget<QLineEdit>("Text_Search", {3240, 1300, 2295, 375});
    Text_Search->setFrame(false);
    Text_Search->setClearButtonEnabled(true);
    Text_Search->setToolTip(tr(" Find a contact by any word of any field "));
    // Made next, so Tab goes from the search box to the group choice.
    Group_Label = addLabel({.name = "Group_Label",
                            .place = {2500, 2100, 735, 255},
                            .text = tr("Group:"),
                            .font = kLabelFont});
    Combo_Group = addWidget<QComboBox>("Combo_Group", {3240, 2040, 2295, 345});
    Combo_Group->setToolTip(tr(" List all contacts or the contacts of one group "));
    XPButton_Group = addXPButton({.name = "XPButton_Group",
                                  .place = {5640, 2040, 1410, 345},
                                  .caption = tr("Group..."),
                                  .foreColor = sysColor(SysColor::WindowFrame),
                                  .foreHover = kButtonHover,
                                  .font = FontDef{"MS Sans Serif", 8.25, true},
                                  .enabled = false});
    XPButton_Group->setToolTip(tr(" Rename or remove the chosen group "));
    // Wider than its English caption needs: "By surname" is longer in other languages, and the
    // row is free up to the Phone button.
    Check_Surname = addWidget<QCheckBox>("Check_Surname", {5640, 1320, 1890, 315});
    styleCheckBox(Check_Surname, tr("By surname"), false, kLabelFont,
                  sysColor(SysColor::WindowFrame), kLightYellow);
    Check_Surname->setToolTip(tr(" List the contacts as \"Surname, Name\" "));
    Search_Count = addLabel({.name = "Search_Count",
                             .place = {2500, 1740, 1455, 255},
                             .text = QString(),
                             .font = kLabelFont});
    Search_Hint = addLabel({.name = "Search_Hint",
                            .place = {3960, 1740, 3090, 255},
                            .text = tr("names only: reading the other fields"),
                            .font = FontDef{"MS Sans Serif", 8.25, false},
                            .color = QColor(128, 128, 128)});
}

void Address_Contact_Manager::buildTrashControls()
{
    // In list mode the left column is free between New and Exit: Details stands there otherwise.
    XPButton_Trash = addXPButton({.name = "XPButton_Trash",
                                  .place = {600, 6480, 1335, 375},
                                  .caption = tr("Trash"),
                                  .foreColor = sysColor(SysColor::WindowFrame),
                                  .foreHover = kButtonHover,
                                  .font = kButtonFont});
    XPButton_Trash->setToolTip(tr(" Deleted contacts: restore them (Ctrl+T) "));
    // Between New and Trash: the selected contact's earlier versions, then likely duplicates.
    XPButton_History = addXPButton({.name = "XPButton_History",
                                    .place = {600, 5520, 1335, 375},
                                    .caption = tr("History"),
                                    .foreColor = sysColor(SysColor::WindowFrame),
                                    .foreHover = kButtonHover,
                                    .font = kButtonFont,
                                    .enabled = false});
    XPButton_History->setToolTip(
        tr(" Earlier versions of the selected contact: restore one (Ctrl+H) "));
    XPButton_Duplicates = addXPButton({.name = "XPButton_Duplicates",
                                       .place = {600, 6000, 1335, 375},
                                       .caption = tr("Duplicates"),
                                       .foreColor = sysColor(SysColor::WindowFrame),
                                       .foreHover = kButtonHover,
                                       .font = kButtonFont});
    XPButton_Duplicates->setToolTip(
        tr(" Find contacts that are one person and merge them (Ctrl+Shift+D) "));
    // Over the foot of the list, for a few seconds after a delete; made last, so it lies on top.
    Frame_Deleted = addWidget<QFrame>("Frame_Deleted", {2520, 6870, 4510, 510});
    Frame_Deleted->setAutoFillBackground(true);
    QPalette navy = Frame_Deleted->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    Frame_Deleted->setPalette(navy);
    Note_Deleted = addLabel({.name = "Note_Deleted",
                             .place = {120, 0, 3120, 510},
                             .text = QString(),
                             .font = kLabelFont,
                             .color = QColor(Qt::white)},
                            Frame_Deleted);
    Note_Deleted->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Note_Deleted->setWordWrap(false);
    XPButton_Undo = addXPButton({.name = "XPButton_Undo",
                                 .place = {3300, 75, 1095, 360},
                                 .caption = tr("&Undo"),
                                 .foreColor = sysColor(SysColor::WindowFrame),
                                 .foreHover = kButtonHover,
                                 .font = kButtonFont},
                                Frame_Deleted);
    XPButton_Undo->setToolTip(tr(" Bring the deleted contact back (Ctrl+Z) "));
    Frame_Deleted->hide();
}

void Address_Contact_Manager::buildForm()
{
    // The "http://" label is as tall as its font's line, a little taller than the box beside it:
    // at the box's height its text was cut at the bottom.
    m_form = new ContactForm({.fields = kFormPlaces,
                              .httpLabel = {2640, 6960, 735, 450},
                              .labelFont = kLabelFont,
                              .httpFont = FontDef{"MS Sans Serif", 12, false},
                              .textColor = textColor()},
                             this);
    m_form->hide();
}
