#pragma once

#include "storage/ContactRecord.h"

#include <QStringList>

// A contact from lines "Field=value", the field named as its section ("Town=Leeds").
inline ContactRecord contactOf(const QStringList &lines)
{
    ContactRecord record;
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        for (const ContactFieldInfo &info : contactFields()) {
            if (line.first(equals) == QLatin1StringView(info.section))
                record[info.field] = line.sliced(equals + 1);
        }
    }
    return record;
}
