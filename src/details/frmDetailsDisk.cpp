// The Details window's side of a contact another program changed or removed while it is open.
#include "details/frmDetails.h"

#include "controls/CaptionRoom.h"
#include "controls/DiskChangeBar.h"
#include "controls/SystemColors.h"
#include "controls/XPButton.h"
#include "exchange/ContactImport.h"
#include "storage/ContactFileName.h"

#include <QFrame>
#include <QLabel>

namespace {
const FontDef kBarFont{"MS Sans Serif", 8.25, true};
} // namespace

void frmDetails::buildDiskChangeBar()
{
    // Over the foot of the details, across them, one line high: Save and Close stay in reach.
    Frame_OnDisk = addWidget<QFrame>("Frame_OnDisk", {240, 7680, 9105, 345});
    Frame_OnDisk->setAutoFillBackground(true);
    QPalette navy = Frame_OnDisk->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    Frame_OnDisk->setPalette(navy);
    Note_OnDisk = addLabel({.name = "Note_OnDisk",
                            .place = {90, 0, 4700, 345},
                            .text = QString(),
                            .font = kBarFont,
                            .color = QColor(Qt::white)},
                           Frame_OnDisk);
    Note_OnDisk->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Note_OnDisk->setWordWrap(false);
    const auto button = [this](const char *name, int left, int width, const QString &caption) {
        return addXPButton({.name = name,
                            .place = {left, 15, width, 315},
                            .caption = caption,
                            .foreColor = sysColor(SysColor::WindowFrame),
                            .foreHover = QColor(0, 0, 192),
                            .font = kBarFont},
                           Frame_OnDisk);
    };
    XPButton_Reload = button("XPButton_Reload", 5010, 1170, tr("&Reload"));
    XPButton_Keep_Mine = button("XPButton_Keep_Mine", 6270, 1350, tr("Keep &Mine"));
    XPButton_Keep_Both = button("XPButton_Keep_Both", 7680, 1350, tr("Keep &Both"));
    // Longer captions in other languages move the row left; the note gives way.
    CaptionRoom::makeRoom({XPButton_Reload, XPButton_Keep_Mine, XPButton_Keep_Both},
                          Frame_OnDisk->width() - 6);
    Note_OnDisk->resize(std::min(Note_OnDisk->width(), XPButton_Reload->x() - Note_OnDisk->x() - 4),
                        Note_OnDisk->height());
    XPButton_Keep_Both->setToolTip(
        tr(" Save your details now in a contact of its own, beside the other one "));
    m_onDisk = new DiskChangeBar({.bar = Frame_OnDisk,
                                  .text = Note_OnDisk,
                                  .reload = XPButton_Reload,
                                  .keepMine = XPButton_Keep_Mine,
                                  .keepBoth = XPButton_Keep_Both},
                                 this);
    connect(m_onDisk, &DiskChangeBar::reload, this, &frmDetails::reloadFromDisk);
    connect(m_onDisk, &DiskChangeBar::keepMine, this, &frmDetails::keepMine);
    connect(m_onDisk, &DiskChangeBar::keepBoth, this, &frmDetails::keepBoth);
}

void frmDetails::changedOnDisk(const ContactLookup &now)
{
    if (m_file.isEmpty() || now.refused() || (now.found() && now.digest == m_digest))
        return; // a new contact, nothing to go by, or this window's own write
    const bool edited = hasUnsavedEdits();
    if (now.found() && !edited) {
        bind(m_entry, now); // nothing of the user's to lose: the details as they are now
        return;
    }
    if (now.found() && now.extraLines == m_bound.extraLines) {
        // Only the fields changed: the edits go onto the file as it is now.
        m_bound.record = now.record;
        m_digest = now.digest;
        return;
    }
    m_onDisk->flag(ContactFileName::trimBlanks(m_file), !now.found(), edited);
}

void frmDetails::reloadFromDisk()
{
    m_onDisk->hide();
    const ContactLookup now = ContactStore().lookupWhole(m_file);
    if (m_onDisk->gone() || !now.found()) {
        closeDiscarding(); // the details of a contact that is no more go with the window
        return;
    }
    bind(m_entry, now);
}

void frmDetails::keepMine()
{
    m_onDisk->hide();
    const ContactLookup now = ContactStore().lookupWhole(m_file);
    m_remakeOnSave = !now.found();
    if (now.found()) {
        // The file as it is now is the one read: Save writes the details as edited over it.
        m_bound.record = now.record;
        m_digest = now.digest;
    }
}

void frmDetails::keepBoth()
{
    const ContactStore store;
    const Details::Applied applied =
        Details::apply(m_bound.record, m_bound.extraLines, m_view, editedView());
    ContactFile copy{applied.record, applied.lines};
    // Two contacts with one UID would be taken for one by an import or a sync.
    copy.extraLines.removeIf([](const QString &line) {
        return line.startsWith(QLatin1StringView("UID:"), Qt::CaseInsensitive) ||
               line.startsWith(QLatin1StringView("UID;"), Qt::CaseInsensitive);
    });
    const QString fileName = freeContactName(store, copy.record);
    const StoreResult written =
        store.withWhy(ContactStore::Why::Details).writeWhole(fileName, copy, QByteArray());
    if (!written.ok()) {
        notSaved(written.reason);
        return;
    }
    m_onDisk->hide();
    bind(fileName, store.lookupWhole(fileName));
    emit detailsSaved(fileName);
}
