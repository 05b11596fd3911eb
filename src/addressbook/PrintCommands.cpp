#include "addressbook/PrintCommands.h"

#include "addressbook/Address_Contact_Manager.h"
#include "addressbook/ContactPrinting.h"
#include "addressbook/PrinterTarget.h"
#include "controls/MsgBox.h"
#include "controls/ProgressBox.h"

#include <memory>

namespace {

// The main window as the printing sees it: its list and its mouse pointer.
class WindowPrintHost : public PrintHost {
public:
    explicit WindowPrintHost(Address_Contact_Manager &window) : m_window(window) {}

    QString entryText() const override { return m_window.entryText(); }
    int entryCount() const override { return m_window.entryCount(); }
    void selectEntry(int index) override { m_window.selectRow(index); }
    void setBusy(bool busy) override
    {
        if (busy)
            m_window.setCursor(Qt::WaitCursor);
        else
            m_window.unsetCursor();
    }

private:
    Address_Contact_Manager &m_window;
};

} // namespace

PrintCommands::PrintCommands(Address_Contact_Manager *window)
    : QObject(window), m_window(window), m_host(std::make_unique<WindowPrintHost>(*window))
{}

PrintCommands::~PrintCommands() = default;

void PrintCommands::Print()
{
    ContactPrinting printing(*m_host, chooser());
    if (printing.printSelectedContact() == ContactPrinting::Outcome::NoSelection)
        MsgBox::inform(tr("Please highlight name to print out the details! "),
                       MsgBox::Icon::Information, tr(" Print Out Contact Details"), m_window);
    reportProblems(printing);
}

void PrintCommands::PrintAllContacts()
{
    // All of them, as the button says: a search in force would leave the others out.
    m_window->clearSearch();
    ContactPrinting printing(*m_host, chooser());
    // Made at the first step, once the print dialog has closed.
    std::unique_ptr<ProgressBox> progress;
    printing.printAllContacts([&](int done, int total) {
        if (!progress)
            progress = std::make_unique<ProgressBox>(tr(" Print All Contacts"), m_window);
        return progress->step(tr("Printing contact %1 of %2...").arg(done + 1).arg(total), done,
                              total);
    });
    progress.reset();
    reportProblems(printing);
}

void PrintCommands::reportProblems(const ContactPrinting &printing)
{
    // A contact that has no file or cannot be read is never printed as an empty one.
    if (!printing.problemText().isEmpty())
        MsgBox::inform(printing.problemText(), MsgBox::Icon::Information, printing.problemTitle(),
                       m_window);
}

void PrintCommands::setPrinterChooser(std::unique_ptr<PrinterChooser> chooser)
{
    m_chooser = std::move(chooser);
}

PrinterChooser &PrintCommands::chooser()
{
    // Made at the first print: the printer it holds asks the system for its printers.
    if (!m_chooser)
        m_chooser = std::make_unique<PrintDialogChooser>(m_window);
    return *m_chooser;
}
