#include "notes/frmNotes.h"

#include "notes/NotesPictures.h"

#include "controls/DiskChangeBar.h"
#include "controls/GuardedSave.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/ShownText.h"
#include "controls/XPButton.h"
#include "storage/ContactFileName.h"
#include "storage/ContactStore.h"
#include "storage/IniDocument.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace {

constexpr QChar kStoredBlank = QChar(0x00AC); // "¬", which older notes hold for a space
const char *const kHeading = QT_TRANSLATE_NOOP("frmNotes", "Notes");
const FontDef kButtonFont{"MS Sans Serif", 9.75, true};

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The text exactly as the box holds it. toPlainText() would turn each non-breaking space into a
// blank; the raw text keeps every character, with a paragraph separator between lines.
QString shownText(const QPlainTextEdit *box)
{
    return box->document()->toRawText();
}

// Turns every character of the box that matches into a blank, in place: the length stays, so the
// caret can go back where it was, and the change joins the edit that caused it so that one undo
// takes back both. Returns whether anything was turned.
bool blankOut(QPlainTextEdit *box, const std::function<bool(QChar)> &matches)
{
    const QString text = shownText(box);
    QTextCursor edit(box->document());
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!matches(text[i]))
            continue;
        if (!changed)
            edit.joinPreviousEditBlock();
        changed = true;
        edit.setPosition(int(i));
        edit.setPosition(int(i) + 1, QTextCursor::KeepAnchor);
        edit.insertText(QStringLiteral(" "));
    }
    if (changed)
        edit.endEditBlock();
    return changed;
}

void placeCaret(QPlainTextEdit *box, int position)
{
    QTextCursor caret = box->textCursor();
    caret.setPosition(std::min(position, box->document()->characterCount() - 1));
    box->setTextCursor(caret);
}

} // namespace

frmNotes::frmNotes(QWidget *parent)
    : BorderlessWindow({.name = "frmNotes",
                        .caption = tr("Dalvor Contact Manager - Notes"),
                        .width = 8070,
                        .height = 6000,
                        .inTaskBar = true},
                       parent)
{
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape1",
                                            .outline = {120, 120, 7815, 615},
                                            .move = "Image4",
                                            .minimize = "Image3",
                                            .close = "Image2"});
    Shape1 = strip.outline;
    Image4 = strip.move;
    Image3 = strip.minimize;
    Image2 = strip.close;
    Shape2 = addShape({.name = "Shape2", .place = {120, 960, 7815, 4935}, .border = Qt::white});
    Image1 = addImage({.name = "Image1", .place = {240, 160, 510, 510}, .picture = notesEmblem()});
    Label_Notes = addLabel({.name = "Label_Notes",
                            .place = {720, 240, 5775, 495},
                            .text = tr(kHeading),
                            .font = FontDef{"Comic Sans MS", 14.25, true},
                            .color = QColor(Qt::white),
                            .align = Qt::AlignHCenter});

    Text_Notes = addWidget<QPlainTextEdit>("Text_Notes", {240, 1080, 7575, 4215});
    Text_Notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text_Notes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text_Notes->installEventFilter(this);
    connect(Text_Notes, &QPlainTextEdit::textChanged, this, &frmNotes::Text_Notes_Change);
    setBoxEditable(true);

    const QColor frame = sysColor(SysColor::WindowFrame);
    XPButton_Edit = addXPButton({.name = "XPButton_Edit",
                                 .place = {5520, 5400, 1095, 375},
                                 .caption = tr("Edit"),
                                 .foreColor = frame,
                                 .foreHover = QColor(0, 0, 192),
                                 .font = kButtonFont});
    XPButton_Save = addXPButton({.name = "XPButton_Save",
                                 .place = {5520, 5400, 1095, 375},
                                 .caption = tr("Save"),
                                 .foreColor = frame,
                                 .foreHover = QColor(0, 0, 192),
                                 .font = kButtonFont,
                                 .visible = false});
    XPButton_Close = addXPButton({.name = "XPButton_Close",
                                  .place = {6720, 5400, 1095, 375},
                                  .caption = tr("Close"),
                                  .foreColor = QColor(0, 128, 0),
                                  .foreHover = QColor(255, 0, 0),
                                  .font = kButtonFont});
    connect(XPButton_Edit, &XPButton::Click, this, &frmNotes::XPButton_Edit_Click);
    connect(XPButton_Save, &XPButton::Click, this, &frmNotes::XPButton_Save_Click);
    connect(XPButton_Close, &XPButton::Click, this, &QWidget::close);

    buildDiskChangeBar();

    // The heading shows the contact's name, so the box is named on its own.
    Text_Notes->setAccessibleName(tr(kHeading));
    letTabLeave(Text_Notes);
    onEscape(this, [this] { XPButton_Close->press(); });
}

void frmNotes::bind(const QString &entryText, const ContactLookup &found)
{
    m_boundContact = entryText;
    m_boundFile = ContactStore().fileOf(entryText);
    m_remakeOnSave = false;
    if (m_onDisk)
        m_onDisk->hide();
    m_bound = found.contact();
    m_digest = found.digest;
    const QString &storedNote = m_bound.record[ContactField::Notes];
    // A note written by another program may be far longer than a box edits at ease: it is shown
    // cut, and kept from editing so that the part shown never replaces it.
    m_cut = ShownText::isCut(storedNote, kMaxShownFieldChars);
    if (m_cut) {
        XPButton_Save->setVisible(false);
        XPButton_Edit->setVisible(true);
    }
    XPButton_Edit->setEnabled(!m_cut);
    setBoxEditable(false);
    // The change notification turns each "¬" into a blank.
    Text_Notes->setPlainText(m_cut ? ShownText::cut(storedNote, kMaxShownFieldChars) : storedNote);
    // The note as shown is where undoing stops: it never brings a "¬" back.
    Text_Notes->document()->clearUndoRedoStacks();
    m_savedText = shownText(Text_Notes);
    Label_Notes->setText(storedNote.isEmpty() ? tr(kHeading) : tr("Notes: %1").arg(entryText));
}

void frmNotes::setBoxEditable(bool editable)
{
    Text_Notes->setReadOnly(!editable);
    if (editable) {
        Text_Notes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Text_Notes->setLineWidth(2);
    } else {
        Text_Notes->setFrameStyle(QFrame::Box | QFrame::Plain);
        Text_Notes->setLineWidth(1);
    }
}

void frmNotes::Text_Notes_Change()
{
    const int caret = Text_Notes->textCursor().selectionStart();
    if (blankOut(Text_Notes, [](QChar c) { return c == kStoredBlank; }))
        placeCaret(Text_Notes, caret);
}

bool frmNotes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text_Notes && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            refuseEnter();
            return true; // the key is discarded
        }
    }
    return BorderlessWindow::eventFilter(watched, event);
}

void frmNotes::refuseEnter()
{
    // A box that was read-only stays so: in view mode nothing typed could be saved.
    const bool wasReadOnly = Text_Notes->isReadOnly();
    Text_Notes->setReadOnly(true);
    // "spase": kept as the Windows program shows it.
    //: "spase" is the Windows program's own spelling of "space".
    MsgBox::inform(tr("Use spase bar to go to next line!"), MsgBox::Icon::None, QString(), this);
    Text_Notes->setReadOnly(wasReadOnly);
}

void frmNotes::XPButton_Edit_Click()
{
    XPButton_Edit->setVisible(false);
    XPButton_Save->setVisible(true);
    setBoxEditable(true);
    QPalette palette = Text_Notes->palette();
    palette.setColor(QPalette::Base, sysColor(SysColor::Window));
    Text_Notes->setPalette(palette);
    Text_Notes->setFocus();
}

void frmNotes::XPButton_Save_Click()
{
    // The note is one line of the contact file: line breaks pasted into the box become blanks.
    const int caret = Text_Notes->textCursor().selectionStart();
    if (blankOut(Text_Notes, isLineBreak))
        placeCaret(Text_Notes, caret);

    const QString note = shownText(Text_Notes);
    // Kept in edit mode with the text, so the user can shorten it or copy it away.
    if (note.size() > kMaxShownFieldChars) {
        notSaved(
            tr("they hold %1 characters; notes may hold at most %2")
                .arg(QLocale().toString(note.size()), QLocale().toString(kMaxShownFieldChars)));
        return;
    }
    if (!writeNote(note))
        return;
    m_savedText = note;
    showSaved();
    emit notesSaved(m_boundContact);
}

void frmNotes::notSaved(const QString &reason)
{
    // Kept in edit mode with the text, so the user can try again or copy the note away.
    MsgBox::inform(tr("The notes could not be saved! (%1)").arg(reason), MsgBox::Icon::Information,
                   tr(" Notes Not Saved"), this);
}

bool frmNotes::writeNote(const QString &note)
{
    const ContactStore store = ContactStore().withWhy(ContactStore::Why::Notes);
    const QString name = ContactFileName::trimBlanks(m_boundFile);
    GuardedSave<StoreResult, ContactLookup> save;
    save.write = [&](bool makeAgain) -> std::optional<StoreResult> {
        if (!makeAgain && !m_remakeOnSave)
            return store.writeNotes(m_boundFile, note, m_digest);
        // Everything the file held when it was read, with the note.
        ContactFile whole = m_bound;
        whole.record[ContactField::Notes] = note;
        return store.writeWhole(m_boundFile, whole, QByteArray());
    };
    save.written = [&] {
        m_remakeOnSave = false;
        m_onDisk->hide();
        rememberWritten(note);
    };
    save.notSaved = [this](const QString &reason) {
        notSaved(reason);
    };
    save.lookUpNow = [&] {
        return store.lookupWhole(m_boundFile);
    };
    // Only what Save does not write changed (a field, kept card lines): nothing is lost.
    save.editedPartAsRead = [this](const ContactLookup &now) {
        return now.record[ContactField::Notes] == m_bound.record[ContactField::Notes];
    };
    save.takeAsRead = [this](const ContactLookup &now) {
        m_bound = now.contact();
        m_digest = now.digest;
    };
    save.showAsItIsNow = [this](const ContactLookup &now) {
        bind(m_boundContact, now);
        showSaved();
    };
    save.showAsRead = [this] {
        Text_Notes->setPlainText(m_savedText);
        Text_Notes->document()->clearUndoRedoStacks();
        showSaved();
    };
    save.changedText = tr("The notes of %1 were changed by another program since they "
                          "were opened here. Save your notes over them, discard yours "
                          "and show the notes as they are now, or cancel and go on "
                          "editing?")
                           .arg(name);
    save.changedTitle = tr(" Notes Changed");
    save.removedText = tr("%1 was removed or renamed by another program since its notes were "
                          "opened here. Save it again, with everything it held and your notes, "
                          "discard your notes, or cancel and go on editing?")
                           .arg(name);
    // Another program wrote the file since it was read: its notes are never written over unasked.
    return save.run(this);
}

void frmNotes::rememberWritten(const QString &note)
{
    // Read back as reading gives it (blanks around it dropped), to compare with what is there.
    IniDocument probe;
    probe.setValue(QStringLiteral("n"), QStringLiteral("n"), note);
    m_bound.record[ContactField::Notes] = probe.value(QStringLiteral("n"), QStringLiteral("n"));
    // The file as it is now becomes the one read, while it holds this note; a change another
    // program made to the note at once is noticed at the next Save.
    const ContactLookup now = ContactStore().lookupWhole(m_boundFile);
    if (now.found() && now.record[ContactField::Notes] == m_bound.record[ContactField::Notes]) {
        m_bound = now.contact();
        m_digest = now.digest;
    }
}

void frmNotes::showSaved()
{
    XPButton_Edit->setVisible(true);
    XPButton_Save->setVisible(false);
    setBoxEditable(false);
}

bool frmNotes::hasUnsavedEdits() const
{
    return !Text_Notes->isReadOnly() && shownText(Text_Notes) != m_savedText;
}

void frmNotes::closeEvent(QCloseEvent *event)
{
    if (hasUnsavedEdits()) {
        const QString whose = m_boundContact.isEmpty()
                                  ? tr("the contact")
                                  : ContactFileName::trimBlanks(m_boundContact);
        const auto save = [this] {
            XPButton_Save_Click();
            return !hasUnsavedEdits(); // a failed save said why
        };
        if (!MsgBox::saveBeforeClosing(tr("Save changes to the notes of %1?").arg(whose),
                                       tr(" Unsaved Notes"), this, save)) {
            event->ignore();
            return;
        }
    }
    BorderlessWindow::closeEvent(event);
}
