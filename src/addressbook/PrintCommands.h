#pragma once

#include <QObject>

#include <memory>

class Address_Contact_Manager;
class PrintHost;
class PrinterChooser;
class ContactPrinting;

// Print and Print All Contacts: the selected contact, or every contact in list order, printed
// on the printer the user chooses in the print dialog.
class PrintCommands : public QObject {
    Q_OBJECT

public:
    explicit PrintCommands(Address_Contact_Manager *window);
    ~PrintCommands() override;

    void Print();
    void PrintAllContacts();

    // Puts another print dialog in the place of the system's, as tests do.
    void setPrinterChooser(std::unique_ptr<PrinterChooser> chooser);

private:
    // Tells the user of the contacts the run could not read.
    void reportProblems(const ContactPrinting &printing);
    PrinterChooser &chooser();

    Address_Contact_Manager *m_window;
    std::unique_ptr<PrintHost> m_host;
    std::unique_ptr<PrinterChooser> m_chooser;
};
