// The Notes window's side of a contact another program changed or removed while it is open.
#include "notes/frmNotes.h"

#include "controls/DiskChangeBar.h"
#include "controls/SystemColors.h"
#include "controls/XPButton.h"
#include "exchange/ContactImport.h"
#include "storage/ContactFileName.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
const FontDef kBarFont{"MS Sans Serif", 8.25, true};
} // namespace

void frmNotes::buildDiskChangeBar()
{
    // Over the foot of the box, across it, one line high: the note stays in sight and in reach.
    Frame_OnDisk = addWidget<QFrame>("Frame_OnDisk", {240, 4950, 7575, 345});
    Frame_OnDisk->setAutoFillBackground(true);
    QPalette navy = Frame_OnDisk->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    Frame_OnDisk->setPalette(navy);
    Note_OnDisk = addLabel({.name = "Note_OnDisk",
                            .place = {90, 0, 3300, 345},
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
    XPButton_Reload = button("XPButton_Reload", 3480, 1170, tr("&Reload"));
    XPButton_Keep_Mine = button("XPButton_Keep_Mine", 4740, 1350, tr("Keep &Mine"));
    XPButton_Keep_Both = button("XPButton_Keep_Both", 6150, 1350, tr("Keep &Both"));
    XPButton_Keep_Both->setToolTip(
        tr(" Save your notes now in a contact of its own, beside the other one "));
    m_onDisk = new DiskChangeBar({.bar = Frame_OnDisk,
                                  .text = Note_OnDisk,
                                  .reload = XPButton_Reload,
                                  .keepMine = XPButton_Keep_Mine,
                                  .keepBoth = XPButton_Keep_Both},
                                 this);
    connect(m_onDisk, &DiskChangeBar::reload, this, &frmNotes::reloadFromDisk);
    connect(m_onDisk, &DiskChangeBar::keepMine, this, &frmNotes::keepMine);
    connect(m_onDisk, &DiskChangeBar::keepBoth, this, &frmNotes::keepBoth);
}

void frmNotes::changedOnDisk(const ContactLookup &now)
{
    if (now.refused() || (now.found() && now.digest == m_digest))
        return; // nothing to go by, or this window's own write
    const bool editing = !Text_Notes->isReadOnly();
    if (now.found() && !hasUnsavedEdits()) {
        // Nothing of the user's to lose: the notes as they are now, the mode as it was.
        bind(m_boundContact, now);
        if (editing && !m_cut)
            XPButton_Edit->press();
        return;
    }
    if (now.found() && now.record[ContactField::Notes] == m_bound.record[ContactField::Notes]) {
        // Only what Save leaves alone changed: the edits go onto the file as it is now.
        m_bound = now.contact();
        m_digest = now.digest;
        return;
    }
    m_onDisk->flag(ContactFileName::trimBlanks(m_boundFile), !now.found(), hasUnsavedEdits());
}

void frmNotes::reloadFromDisk()
{
    m_onDisk->hide();
    const ContactLookup now = ContactStore().lookupWhole(m_boundFile);
    if (m_onDisk->gone() || !now.found()) {
        // Discard: the notes of a contact that is no more go with the window.
        setBoxEditable(false);
        close();
        return;
    }
    bind(m_boundContact, now);
    showSaved();
}

void frmNotes::keepMine()
{
    m_onDisk->hide();
    const ContactLookup now = ContactStore().lookupWhole(m_boundFile);
    m_remakeOnSave = !now.found();
    if (now.found()) {
        // The file as it is now is the one read: Save writes the notes over it unasked.
        m_bound = now.contact();
        m_digest = now.digest;
    }
    Text_Notes->setFocus();
}

void frmNotes::keepBoth()
{
    const ContactStore store;
    ContactFile copy = m_bound;
    copy.record[ContactField::Notes] = Text_Notes->document()->toRawText();
    // Two contacts with one UID would be taken for one by an import or a sync.
    copy.extraLines.removeIf([](const QString &line) {
        return line.startsWith(QLatin1StringView("UID:"), Qt::CaseInsensitive) ||
               line.startsWith(QLatin1StringView("UID;"), Qt::CaseInsensitive);
    });
    const QString fileName = freeContactName(store, copy.record);
    const StoreResult written =
        store.withWhy(ContactStore::Why::Notes).writeWhole(fileName, copy, QByteArray());
    if (!written.ok()) {
        notSaved(written.reason);
        return;
    }
    m_onDisk->hide();
    m_remakeOnSave = false;
    bind(fileName, store.lookupWhole(fileName));
    emit notesSaved(fileName);
}
