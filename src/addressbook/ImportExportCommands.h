#pragma once

#include "exchange/ContactImport.h"

#include <QObject>
#include <QPointer>

class Address_Contact_Manager;
class ImportExport;

// The main window's Import/Export button, and .vcf and .csv files dropped on the window in list
// mode: both go through the import and export window, and the list is read again after an import.
class ImportExportCommands : public QObject {
    Q_OBJECT

public:
    explicit ImportExportCommands(Address_Contact_Manager *window);
    // The import and export window reads the main window's store and selection: it goes with it.
    ~ImportExportCommands() override;

    ImportExport *ImportExportWindow();
    // The vCard and CSV files among the URLs' local files.
    static QStringList importableFiles(const QList<QUrl> &urls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Address_Contact_Manager *m_window;
    QPointer<ImportExport> m_importExport;
};
