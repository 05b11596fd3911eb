#pragma once

#include "storage/ContactRecord.h"

#include <QStringList>

class PrintTarget;

// All contacts as one compact list: a table of name, phones, e-mail and town, one line a
// contact, many to a page; each page starts with the list's title, its number and the columns'
// captions. A cell too long for its column is cut with "…".
class ContactListPrintout {
public:
    explicit ContactListPrintout(PrintTarget &printer);

    // The contact's line, on a new page when this one is full.
    void add(const ContactRecord &contact);
    int pages() const { return m_page; }

    // The cells of a contact's line.
    static QStringList cellsOf(const ContactRecord &contact);
    static QStringList captions();

private:
    void startPage();
    void printRow(const QStringList &cells);

    PrintTarget &m_printer;
    int m_page = 0;
    qreal m_rowHeight = 0; // the tallest line printed so far
};
