#pragma once

#include "exchange/VCard.h"

#include <QBitArray>
#include <QHash>
#include <QStringList>

// The CSV layouts other address books export, Google Contacts' (both its older "Given Name" /
// "Group Membership" header and its newer "First Name" / "Labels" one) and Outlook's, read as
// cards: every column a card can hold becomes a property, so a row keeps what it holds as a
// vCard import of the same contact does (further e-mails and phones, birthday, labels, job title,
// nickname, the country as the address's country, line breaks in notes). A Google cell holding
// several values ("a@x ::: b@x") gives one property each. A label that names no vCard type
// ("Skype", "Manager") is kept beside its property as Apple's cards keep one
// (item1.X-ABLABEL).
class ForeignCsvLayout {
public:
    explicit ForeignCsvLayout(const QStringList &header);

    // Whether any column is one these layouts read.
    bool readsAny() const { return m_readsAny; }
    VCard card(const QStringList &row);
    // The columns that held something in a row read so far but that no property takes, in the
    // header's order.
    QStringList unkeptColumns() const;

private:
    friend class Cells;
    qsizetype column(QStringView header) const;

    QStringList m_header;
    QHash<QString, qsizetype> m_index;
    int m_highestNumber = 0; // of the numbered columns ("Phone 3 - Value")
    QBitArray m_read;        // columns a rule reads
    QBitArray m_filled;      // columns that held something
    bool m_readsAny = false;
};
