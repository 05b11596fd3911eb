#pragma once

#include "exchange/VCard.h"
#include "storage/ContactRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Which card property each field comes from and goes to. Where a field stands in its property
// comes from the field table (ContactFields.h); how one property is picked among several, read,
// written and mended is the property's own rule, kept here.
namespace CardFields {

using Props = QList<VCardProperty>;

// One field or a few fields together, and the property they come from.
struct Group {
    QString name;
    std::vector<ContactField> fields;
    std::function<int(const Props &)> select;
    // The fields' values as the property gives them.
    std::function<QStringList(const VCardProperty &)> values;
    std::function<VCardProperty(const ContactRecord &)> generate;
    // Puts changed field values into a property, keeping its group and parameters.
    std::function<void(VCardProperty &, const ContactRecord &)> mend;
    // The values name the contact's file: characters a file name cannot hold are stood in for.
    bool namesFile = false;
};

// One group per property a field is on, in the order a card gets them.
const std::vector<Group> &groups();
// The values as the fields would hold them once settled (a name's refused characters stood in).
QStringList settledValues(const Group &g, const VCardProperty &p);

// A field's text as the contact file will give it back.
QString fieldText(const QString &value);
// The text with each character a file name cannot hold stood in for.
QString standIn(QString text);
VCardProperty make(const QString &name, const QStringList &components, const char *type = nullptr);
int firstWhere(const Props &props, const QString &name,
               const std::function<bool(const VCardProperty &)> &test);
// The place of the first property of the name, or -1.
int first(const Props &props, const QString &name);

} // namespace CardFields
