#pragma once

#include "controls/BorderlessWindow.h"
#include "exchange/ContactImport.h"
#include "storage/ContactStore.h"

#include <QPixmap>

#include <functional>

class QLabel;
class QRadioButton;
class ShapeControl;
class ImageControl;
class XPButton;

// The import and export window: imports vCard and CSV files into the address book, with one
// choice for names that are taken, and exports all contacts or the selected one.
class ImportExport : public BorderlessWindow {
    Q_OBJECT

public:
    // selectedEntry gives the main window's selected list entry when Export Selected is pressed.
    ImportExport(const ContactStore &store, std::function<QString()> selectedEntry,
                 const QPixmap &logo = {}, QWidget *parent = nullptr);

    // Imports the files with the chosen handling of taken names: a progress bar with Cancel when
    // it takes over a second, then one summary box. Used by Import and by files dropped on the
    // main window.
    ImportSummary importFiles(const QStringList &files);
    DuplicateChoice duplicateChoice() const;
    // Shows the files as the ones Import takes next, without reading them: opening files with the
    // program from the file manager lets the user make the duplicate choice first.
    void chooseFiles(const QStringList &files);
    const QStringList &chosenFiles() const { return m_chosen; }

    ShapeControl *Shape2 = nullptr;
    ImageControl *Image1 = nullptr;
    ImageControl *Image2 = nullptr;
    ImageControl *Image3 = nullptr;
    QLabel *Label3 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ShapeControl *Shape1 = nullptr;
    QLabel *Label_Duplicates = nullptr;
    QLabel *Label_Chosen = nullptr;
    QRadioButton *Option_Skip = nullptr;
    QRadioButton *Option_Replace = nullptr;
    QRadioButton *Option_Keep_Both = nullptr;
    QRadioButton *Option_Merge = nullptr;
    XPButton *XPButton_Import = nullptr;
    XPButton *XPButton_Export_All = nullptr;
    XPButton *XPButton_Export_Selected = nullptr;
    XPButton *XPButton_Exit = nullptr;

signals:
    // Contacts were written: the list must be read again.
    void contactsChanged();

private:
    void buildControls(const QPixmap &logo);
    void importChosen();
    void exportContacts(bool selectedOnly);

    const ContactStore &m_store;
    std::function<QString()> m_selectedEntry;
    QStringList m_chosen;
};
