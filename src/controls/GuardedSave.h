#pragma once

#include "controls/MsgBox.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// A save held to the file as it was read, for a window that edits part of a contact (its notes,
// its details): when another program wrote the file meanwhile, nothing of that is written over
// unasked, and a contact removed meanwhile can be made again with everything it held.
//
// Result is the store's write result (ok(), status, reason); Lookup its look-up of the file as it
// is now (found(), refused(), reason).
template <typename Result, typename Lookup> struct GuardedSave {
    // Writes the edits: over the file as read, or, with makeAgain, as a new file with everything
    // the contact held. Nothing when the edits cannot be written at all (the window said why).
    std::function<std::optional<Result>(bool makeAgain)> write;
    std::function<void()> written;
    std::function<void(const QString &reason)> notSaved;
    std::function<Lookup()> lookUpNow;
    // True when what the window edits is as it was read in the file as it is now: the other
    // program changed only the rest, so the edits go onto it unasked.
    std::function<bool(const Lookup &now)> editedPartAsRead;
    std::function<void(const Lookup &now)> takeAsRead;    // the file as it is now is the one read
    std::function<void(const Lookup &now)> showAsItIsNow; // the edits discarded
    std::function<void()> showAsRead;                     // removed: the edits discarded
    QString changedText; // asked when the edited part changed meanwhile
    QString changedTitle;
    QString removedText; // asked when the file is gone meanwhile

    // True when the edits were written; false when they were not (said), discarded or kept.
    bool run(QWidget *parent) const
    {
        bool makeAgain = false;
        for (;;) {
            std::optional<Result> result = write(makeAgain);
            if (!result)
                return false;
            if (result->ok()) {
                written();
                return true;
            }
            const bool changed = result->status == Result::Status::Changed;
            if (!changed || makeAgain) {
                notSaved(changed ? QCoreApplication::translate(
                                       "GuardedSave", "a contact of that name was made meanwhile")
                                 : result->reason);
                return false;
            }
            const Lookup now = lookUpNow();
            if (now.refused()) {
                notSaved(now.reason);
                return false;
            }
            if (now.found()) {
                const MsgBox::Answer answer =
                    editedPartAsRead(now) ? MsgBox::Answer::Save
                                          : MsgBox::askToSave(changedText, changedTitle, parent);
                switch (answer) {
                case MsgBox::Answer::Save:
                    takeAsRead(now);
                    continue;
                case MsgBox::Answer::Discard:
                    showAsItIsNow(now);
                    return false;
                default:
                    return false;
                }
            }
            switch (MsgBox::askToSave(
                removedText, QCoreApplication::translate("GuardedSave", " Contact Removed"),
                parent)) {
            case MsgBox::Answer::Save:
                makeAgain = true;
                continue;
            case MsgBox::Answer::Discard:
                showAsRead();
                return false;
            default:
                return false;
            }
        }
    }
};
