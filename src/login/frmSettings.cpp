#include "login/frmSettings.h"

#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/WarningSign.h"
#include "controls/XPButton.h"
#include "login/LoginLook.h"
#include "login/LoginPictures.h"
#include "search/ContactOrder.h"
#include "storage/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <array>

namespace {

struct FlagBox {
    QCheckBox *box;
    Settings::FlagKey flag;
};

} // namespace

frmSettings::frmSettings(QWidget *parent)
    : BorderlessWindow({.name = "frmSettings",
                        //: The double blank is the Windows program's; not a model to copy.
                        .caption = tr("Dalvor  Contact Manager Login"),
                        // Wider than the Windows program's: its captions, in our stand-in for
                        // MS Sans Serif and in longer languages, need the room.
                        .width = 8175,
                        .height = 7815,
                        .inTaskBar = true},
                       parent)
{
    using namespace LoginLook;
    addShape({.name = "Shape2", .place = {120, 960, 7935, 6135}, .border = Qt::white});
    addShape({.name = "Shape3",
              .place = {240, 1080, 7695, 5895},
              .kind = ShapeControl::RoundedRectangle,
              .fill = kCream,
              .border = kCream});
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape1",
                                            .outline = {120, 120, 7935, 615},
                                            .move = "Image3",
                                            .close = "Image2"});
    Image3 = strip.move;
    Image2 = strip.close;
    Image4 = addImage(
        {.name = "Image4", .place = {240, 186, 825, 495}, .picture = gearAndSpannerPicture()});
    Label2 = addLabel({.name = "Label2",
                       .place = {1080, 240, 5895, 495},
                       .text = tr("Settings"),
                       .font = kHeading,
                       .color = Qt::white,
                       .align = Qt::AlignHCenter});
    Image1 =
        addImage({.name = "Image1", .place = {480, 1440, 480, 480}, .picture = warningPicture()});

    Check1 = addWidget<QCheckBox>("Check1", {1440, 1440, 6375, 375});
    //: The double blank is the Windows program's; not a model to copy.
    styleCheckBox(Check1, tr("Show password  login on start-up of program"), true);
    Check2 = addWidget<QCheckBox>("Check2", {1440, 2040, 6375, 375});
    styleCheckBox(Check2, tr("Print notes when printing a contact"), false);
    Check3 = addWidget<QCheckBox>("Check3", {1440, 2640, 6375, 375});
    styleCheckBox(Check3, tr("Print notes when printing all contacts"), false);
    Check_Surname = addWidget<QCheckBox>("Check_Surname", {1440, 3240, 6375, 375});
    styleCheckBox(Check_Surname, tr("List contacts by surname"), false);
    Check_Birthdays = addWidget<QCheckBox>("Check_Birthdays", {1440, 3840, 6375, 375});
    styleCheckBox(Check_Birthdays, tr("Show birthdays of today and tomorrow at start"), true);
    Check_PrintList = addWidget<QCheckBox>("Check_PrintList", {1440, 4440, 6375, 375});
    styleCheckBox(Check_PrintList, tr("Print all contacts as a compact list"), false);
    // Each box as wide as its caption, up to the body's edge: a click takes only the caption.
    for (QCheckBox *box : {Check1, Check2, Check3, Check_Surname, Check_Birthdays, Check_PrintList})
        box->resize(std::min(box->width(), box->sizeHint().width()), box->height());

    // How long a deleted contact stays in the trash.
    Label_TrashDays = addLabel({.name = "Label_TrashDays",
                                .place = {1440, 5100, 4935, 255},
                                .text = tr("Keep deleted contacts in the trash (days):"),
                                .font = FontDef{"MS Sans Serif", 8.25, true},
                                .color = kNavy});
    // A choice of the usual spans, as other address books offer it; a number another program
    // wrote into Settings.ini is offered too.
    Combo_TrashDays = addWidget<QComboBox>("Combo_TrashDays", {6480, 5040, 1095, 375});
    for (const int days : {7, 14, 30, 60, 90, 180, 365})
        Combo_TrashDays->addItem(QString::number(days), days);
    Combo_TrashDays->setAccessibleName(tr("Days deleted contacts stay in the trash"));
    Label_TrashDays->setBuddy(Combo_TrashDays);

    // How Phone and Mobile call: few computers have a modem today.
    Label_CallWith = addLabel({.name = "Label_CallWith",
                               .place = {1440, 5700, 3375, 255},
                               .text = tr("Call phone numbers with:"),
                               .font = FontDef{"MS Sans Serif", 8.25, true},
                               .color = kNavy});
    Combo_CallWith = addWidget<QComboBox>("Combo_CallWith", {4920, 5640, 2655, 375});
    Combo_CallWith->addItem(tr("Modem"), int(Settings::CallWith::Modem));
    Combo_CallWith->addItem(tr("Desktop"), int(Settings::CallWith::Desktop));
    Combo_CallWith->addItem(tr("Ask each time"), int(Settings::CallWith::Ask));
    Combo_CallWith->setAccessibleName(tr("Call phone numbers with"));
    Combo_CallWith->setToolTip(
        tr("Modem: the modem, or the desktop's program for calls when no modem is "
           "found. Desktop: the desktop's program for calls (a tel: link)."));
    Label_CallWith->setBuddy(Combo_CallWith);

    // How many earlier versions of each contact the history keeps, and how long.
    const auto historyLabel = [this](const char *name, const TwipsRect &place,
                                     const QString &text) {
        return addLabel({.name = name,
                         .place = place,
                         .text = text,
                         .font = FontDef{"MS Sans Serif", 8.25, true},
                         .color = kNavy});
    };
    Label_HistoryVersions = historyLabel("Label_HistoryVersions", {1440, 6360, 3255, 255},
                                         tr("Keep earlier versions:"));
    Combo_HistoryVersions = addWidget<QComboBox>("Combo_HistoryVersions", {4680, 6300, 855, 375});
    for (const int count : {5, 10, 20, 50, 100})
        Combo_HistoryVersions->addItem(QString::number(count), count);
    Combo_HistoryVersions->setAccessibleName(tr("Earlier versions kept of a contact"));
    Label_HistoryVersions->setBuddy(Combo_HistoryVersions);
    Label_HistoryDays = historyLabel("Label_HistoryDays", {5640, 6360, 855, 255}, tr("for days:"));
    Combo_HistoryDays = addWidget<QComboBox>("Combo_HistoryDays", {6480, 6300, 1095, 375});
    for (const int days : {30, 90, 180, 365, 730, 3650})
        Combo_HistoryDays->addItem(QString::number(days), days);
    Combo_HistoryDays->setAccessibleName(tr("Days earlier versions are kept"));
    Label_HistoryDays->setBuddy(Combo_HistoryDays);

    const QColor frame = sysColor(SysColor::WindowFrame);
    XPButton_Ok = addXPButton(boldButton("XPButton_Ok", {3660, 6960, 975, 375}, tr("OK"), frame));
    XPButton_Cancel =
        addXPButton(boldButton("XPButton_Cancel", {5100, 6960, 1095, 375}, tr("Cancel"), frame));
    CaptionRoom::makeRoom({XPButton_Ok, XPButton_Cancel}, 7935 / 15);
    connect(XPButton_Ok, &XPButton::Click, this, &frmSettings::XPButton_Ok_Click);
    connect(XPButton_Cancel, &XPButton::Click, this, &frmSettings::close);
    onEscape(this, [this] { XPButton_Cancel->press(); });

    Check1->setFocus();
    Form_Load();
}

void frmSettings::Form_Load()
{
    // Not one of the numbered flags: it loads whatever they hold.
    Check_Surname->setChecked(readContactOrder() == ContactOrder::Surname);
    m_birthdaysLoaded = Settings::showBirthdaysAtStart();
    Check_Birthdays->setChecked(m_birthdaysLoaded);
    m_printListLoaded = Settings::readFlag(Settings::kPrintAllAsList) == Settings::FlagValue::One;
    Check_PrintList->setChecked(m_printListLoaded);
    m_trashDaysLoaded = Settings::trashKeepDays();
    if (Combo_TrashDays->findData(m_trashDaysLoaded) < 0)
        Combo_TrashDays->addItem(QString::number(m_trashDaysLoaded), m_trashDaysLoaded);
    Combo_TrashDays->setCurrentIndex(Combo_TrashDays->findData(m_trashDaysLoaded));
    const auto choose = [](QComboBox *box, int value) {
        if (box->findData(value) < 0)
            box->addItem(QString::number(value), value);
        box->setCurrentIndex(box->findData(value));
    };
    m_historyVersionsLoaded = Settings::historyKeepVersions();
    choose(Combo_HistoryVersions, m_historyVersionsLoaded);
    m_historyDaysLoaded = Settings::historyKeepDays();
    choose(Combo_HistoryDays, m_historyDaysLoaded);
    m_callWithLoaded = int(Settings::callWith());
    Combo_CallWith->setCurrentIndex(Combo_CallWith->findData(m_callWithLoaded));
    // Another number stops the load, leaving the later boxes as they were made. A flag that is
    // missing, empty or not a number leaves its box as it was made and the load goes on.
    const std::array<FlagBox, 3> boxes{{{Check1, Settings::kLogon},
                                        {Check2, Settings::kPrintNotesOfContact},
                                        {Check3, Settings::kPrintNotesOfAll}}};
    for (const auto &[box, flag] : boxes) {
        switch (Settings::readFlag(flag)) {
        case Settings::FlagValue::One:
            box->setChecked(true);
            break;
        case Settings::FlagValue::Two:
            box->setChecked(false);
            break;
        case Settings::FlagValue::OtherNumber:
            return;
        case Settings::FlagValue::NotANumber:
            break;
        }
    }
}

void frmSettings::XPButton_Ok_Click()
{
    // All of them in one write: a write the disk refuses changes nothing, is reported, and the
    // window stays open with the boxes as they are, so the user can try again or cancel.
    QString error;
    const ContactOrder order =
        Check_Surname->isChecked() ? ContactOrder::Surname : ContactOrder::FirstName;
    QList<std::pair<Settings::FlagKey, bool>> flags = {
        {Settings::kLogon, Check1->isChecked()},
        {Settings::kPrintNotesOfContact, Check2->isChecked()},
        {Settings::kPrintNotesOfAll, Check3->isChecked()}};
    // Written once it differs from what the file said: a file without it means on, and stays as
    // the Windows program wrote it.
    if (Check_Birthdays->isChecked() != m_birthdaysLoaded)
        flags.append({Settings::kBirthdaysAtStart, Check_Birthdays->isChecked()});
    // Likewise: a file without it prints a page a contact.
    if (Check_PrintList->isChecked() != m_printListLoaded)
        flags.append({Settings::kPrintAllAsList, Check_PrintList->isChecked()});
    // Likewise: a file without it keeps 30 days.
    std::optional<int> trashDays;
    if (const int days = Combo_TrashDays->currentData().toInt(); days != m_trashDaysLoaded)
        trashDays = days;
    // Likewise: a file without it calls with the modem.
    std::optional<Settings::CallWith> callWith;
    if (const int route = Combo_CallWith->currentData().toInt(); route != m_callWithLoaded)
        callWith = Settings::CallWith(route);
    // Likewise: a file without them keeps 20 versions for 365 days.
    const auto changed = [](QComboBox *box, int loaded) -> std::optional<int> {
        if (const int value = box->currentData().toInt(); value != loaded)
            return value;
        return std::nullopt;
    };
    const QList<IniWrite> history =
        Settings::historyWrites(changed(Combo_HistoryVersions, m_historyVersionsLoaded),
                                changed(Combo_HistoryDays, m_historyDaysLoaded));
    if (!Settings::writeFlagsAndListOrder(flags, contactOrderText(order), &error, trashDays,
                                          callWith, history)) {
        MsgBox::informSettingsNotSaved(error, this);
        return;
    }
    emit saved();
    close();
}
