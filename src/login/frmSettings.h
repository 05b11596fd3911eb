#pragma once

#include "controls/BorderlessWindow.h"

class ImageControl;
class QCheckBox;
class QLabel;
class QComboBox;
class XPButton;

// The settings window: whether start-up asks for the login, whether printing one contact or all
// contacts also prints the notes, whether the main list is in surname order, and whether
// start-up shows the birthdays of today and tomorrow, and whether Print All prints the compact
// list, and how many days deleted contacts stay in the trash. It loads the
// settings when it is made and writes them only on OK; Cancel and Close drop the changes.
// The Windows program's name for this window, kept (see "Names kept from the Windows program" in
// the README).
class frmSettings : public BorderlessWindow {
    Q_OBJECT

public:
    explicit frmSettings(QWidget *parent = nullptr);

    ImageControl *Image4 = nullptr;
    QLabel *Label2 = nullptr;
    ImageControl *Image3 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check_Surname = nullptr;
    QCheckBox *Check_Birthdays = nullptr;
    QCheckBox *Check_PrintList = nullptr;
    QLabel *Label_TrashDays = nullptr;
    QComboBox *Combo_TrashDays = nullptr;
    QLabel *Label_HistoryVersions = nullptr;
    QComboBox *Combo_HistoryVersions = nullptr;
    QLabel *Label_HistoryDays = nullptr;
    QComboBox *Combo_HistoryDays = nullptr;
    QLabel *Label_CallWith = nullptr;
    QComboBox *Combo_CallWith = nullptr;
    XPButton *XPButton_Ok = nullptr;
    XPButton *XPButton_Cancel = nullptr;

signals:
    // OK wrote the settings: the main window takes the list order from them.
    void saved();

private:
    void Form_Load();
    void XPButton_Ok_Click();

    bool m_birthdaysLoaded = true;
    bool m_printListLoaded = false;
    int m_trashDaysLoaded = 30;
    int m_historyVersionsLoaded = 20;
    int m_historyDaysLoaded = 365;
    int m_callWithLoaded = 0;
};
