#pragma once

#include "storage/ContactRecord.h"

#include <QStringList>

// A contact as a whole: its fields and the lines of its extra section, "[vCard]", which holds the
// properties of an imported card that have no field (numbered keys "1", "2", ... in order). The
// Windows program never reads that section.
struct ContactFile {
    ContactRecord record;
    QStringList extraLines;
    bool operator==(const ContactFile &) const = default;
};
