#pragma once

#include "duplicates/ContactMerge.h"

class ContactHistory;

// Taking a merge back: the contact kept gets its file from before the merge back from the history,
// and the contacts merged away come back from the trash under their own names. Only while the
// kept file is as the merge left it, its version from before is in the history, and every contact
// merged away is still in the trash with its name free; otherwise nothing changes and the reason
// comes back. Knows nothing of windows.
namespace ContactMerge {

struct Undone {
    StoreResult result;   // Changed: something is no longer as the merge left it; nothing done
    QStringList restored; // the files back as they were, the kept one first
};

Undone undo(const ContactTrash &trash, const ContactHistory &history, const Outcome &merge);

} // namespace ContactMerge
