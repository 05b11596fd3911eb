/*
 * A borderless window that shows one contact's details in a scroll area and saves them. bind()
 * ties it to a stored contact file and the digest read with it. bindNew() ties it to a new
 * contact, and its saves go to a callback. Unsaved edits are found by comparing editedView() with
 * m_view. A save applies the edited view onto the bound record and further lines with
 * Details::apply and checks the result with ContactPhoto::fits. For a stored file it then writes
 * through GuardedSave, which handles a file changed or removed since it was read. Closing with
 * unsaved edits asks to save first.
 */
#include "details/frmDetails.h"

#include "details/ContactPhoto.h"
#include "details/DetailsWidgets.h"

#include "controls/CaptionRoom.h"
#include "controls/DiskChangeBar.h"
#include "controls/GuardedSave.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/XPButton.h"
#include "storage/ContactFileName.h"
#include "storage/RegularFile.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

namespace {

const FontDef kButtonFont{"MS Sans Serif", 9.75, true};
// The places and sizes given below are in the same units as kWidth and kHeight.
constexpr int kWidth = 9600;
constexpr int kHeight = 9000;

// The Notes window's emblem would name the wrong window; the heading's card does.
QPixmap detailsEmblem()
{
    // Draws a pale card on a transparent 34 by 34 pixmap: a dark-blue head and shoulders on the
    // left and three text bars on the right.
    QPixmap pixmap(34, 34);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(255, 255, 192));
    painter.drawRoundedRect(QRectF(2, 6, 30, 22), 3, 3);
    painter.setBrush(QColor(0, 0, 128));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(7, 10, 8, 8));
    painter.drawRoundedRect(QRectF(5, 19, 12, 6), 3, 3);
    painter.fillRect(QRectF(19, 12, 10, 2), QColor(0, 0, 128));
    painter.fillRect(QRectF(19, 17, 10, 2), QColor(0, 0, 128));
    painter.fillRect(QRectF(19, 22, 7, 2), QColor(0, 0, 128));
    return pixmap;
}

} // namespace

frmDetails::frmDetails(QWidget *parent)
    : BorderlessWindow({.name = "frmDetails",
                        .caption = tr("Dalvor Contact Manager - Details"),
                        .width = kWidth,
                        .height = kHeight,
                        .inTaskBar = true},
                       parent)
{
    const TitleStrip strip = addTitleStrip({.outlineName = "Shape1",
                                            .outline = {120, 120, kWidth - 255, 615},
                                            .move = "Image4",
                                            .minimize = "Image3",
                                            .close = "Image2"});
    Shape1 = strip.outline;
    Image4 = strip.move;
    Image3 = strip.minimize;
    Image2 = strip.close;
    Shape2 = addShape(
        {.name = "Shape2", .place = {120, 960, kWidth - 255, kHeight - 1065}, .border = Qt::white});
    Image1 =
        addImage({.name = "Image1", .place = {240, 160, 510, 510}, .picture = detailsEmblem()});
    Label_Details = addLabel({.name = "Label_Details",
                              .place = {720, 240, kWidth - 2295, 495},
                              .text = tr("Details"),
                              .font = FontDef{"Comic Sans MS", 14.25, true},
                              .color = QColor(Qt::white),
                              .align = Qt::AlignHCenter});
    Scroll_Details =
        addWidget<QScrollArea>("Scroll_Details", {240, 1080, kWidth - 495, kHeight - 2055});
    Scroll_Details->setFrameStyle(QFrame::Box | QFrame::Plain);
    Scroll_Details->setAccessibleName(tr("Details"));
    buildContent();

    const QColor frame = sysColor(SysColor::WindowFrame);
    XPButton_Save = addXPButton({.name = "XPButton_Save",
                                 .place = {kWidth - 2550, kHeight - 600, 1095, 375},
                                 .caption = tr("Save"),
                                 .foreColor = frame,
                                 .foreHover = QColor(0, 0, 192),
                                 .font = kButtonFont});
    XPButton_Close = addXPButton({.name = "XPButton_Close",
                                  .place = {kWidth - 1350, kHeight - 600, 1095, 375},
                                  .caption = tr("Close"),
                                  .foreColor = QColor(0, 128, 0),
                                  .foreHover = QColor(255, 0, 0),
                                  .font = kButtonFont});
    CaptionRoom::makeRoom({XPButton_Save, XPButton_Close}, (kWidth - 255) / 15);
    connect(XPButton_Save, &XPButton::Click, this, &frmDetails::save);
    connect(XPButton_Close, &XPButton::Click, this, &QWidget::close);
    connect(XPButton_Load_Photo, &XPButton::Click, this, &frmDetails::chooseFile);
    connect(Photo, &PhotoBox::clicked, this, &frmDetails::chooseFile);
    connect(Photo, &PhotoBox::fileDropped, this, &frmDetails::loadPhotoFrom);
    // Removing the photo only clears the working copy and the box; nothing reaches the file until
    // Save.
    connect(XPButton_Remove_Photo, &XPButton::Click, this, [this] {
        m_photo.clear();
        Photo->setPhoto(m_photo);
    });
    buildDiskChangeBar();
    // Escape presses Close, so it passes through closeEvent's unsaved-edits question.
    onEscape(this, [this] { XPButton_Close->press(); });
}

void frmDetails::setGroupSource(std::function<QStringList()> source)
{
    // The groups are shown again as soon as a new source is set.
    m_groupSource = std::move(source);
    showGroups();
}

void frmDetails::bind(const QString &entryText, const ContactLookup &found)
{
    m_entry = entryText;
    m_file = ContactStore().fileOf(entryText);
    m_bound = found.contact();
    m_digest = found.digest;
    // Clearing the keep callback makes later saves of this contact go to its file. Clearing
    // m_remakeOnSave makes them write with the digest just read.
    m_keep = {};
    m_remakeOnSave = false;
    if (m_onDisk)
        m_onDisk->hide();
    Label_Details->setText(tr("Details: %1").arg(ContactFileName::trimBlanks(entryText)));
    showContact(m_bound.record, m_bound.extraLines);
}

void frmDetails::bindNew(const ContactRecord &record, const QStringList &lines, Keep keep)
{
    // An empty m_file sends save() down its new-contact path, and the result goes to keep.
    m_entry.clear();
    m_file.clear();
    m_bound = {record, lines};
    m_digest.clear();
    m_keep = std::move(keep);
    Label_Details->setText(tr("Details of the new contact"));
    showContact(record, lines);
}

bool frmDetails::hasUnsavedEdits() const
{
    // m_view is what apply treats as the view before editing, so any difference counts as an edit.
    return editedView() != m_view;
}

void frmDetails::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Load Photo"), QString(), tr("Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"));
    if (!path.isEmpty())
        loadPhotoFrom(path);
}

bool frmDetails::loadPhotoFrom(const QString &path)
{
    const ContactPhoto::Loaded loaded = ContactPhoto::load(path);
    //: The blanks around the text are the Windows program's; a translation needs none.
    const QString title = tr(" Photo Not Loaded");
    if (loaded.jpeg.isEmpty()) {
        MsgBox::inform(tr("The photo could not be loaded! (%1)").arg(loaded.error),
                       MsgBox::Icon::Information, title, this);
        return false;
    }
    // Checked before anything is written: the store would refuse the file whole.
    Details::View withPhoto = editedView();
    withPhoto.photo = loaded.jpeg;
    const Details::Applied applied =
        Details::apply(m_bound.record, m_bound.extraLines, m_view, withPhoto);
    QString why;
    if (!ContactPhoto::fits({applied.record, applied.lines}, currentBytes(), &why)) {
        MsgBox::inform(tr("The photo would make the contact too large to keep! (%1)").arg(why),
                       MsgBox::Icon::Information, title, this);
        return false;
    }
    m_photo = loaded.jpeg;
    Photo->setPhoto(m_photo);
    return true;
}

QByteArray frmDetails::currentBytes() const
{
    // A new contact, or a file that cannot be read, gives empty bytes.
    if (m_file.isEmpty())
        return {};
    const RegularFile::ReadResult read = RegularFile::read(ContactStore().pathOf(m_file));
    return read.ok() ? read.bytes : QByteArray();
}

void frmDetails::notSaved(const QString &reason)
{
    MsgBox::inform(
        tr("The details could not be saved! (%1)").arg(reason),
        //: The blanks around the text are the Windows program's; a translation needs none.
        MsgBox::Icon::Information, tr(" Details Not Saved"), this);
}

bool frmDetails::save()
{
    const Details::View after = editedView();
    // A new contact is checked against no current bytes. It is handed to m_keep and then re-shown
    // from the result.
    if (m_file.isEmpty()) {
        const Details::Applied applied =
            Details::apply(m_bound.record, m_bound.extraLines, m_view, after);
        QString why;
        if (!ContactPhoto::fits({applied.record, applied.lines}, {}, &why)) {
            notSaved(why);
            return false;
        }
        if (m_keep)
            m_keep(applied);
        m_bound = {applied.record, applied.lines};
        showContact(m_bound.record, m_bound.extraLines);
        return true;
    }
    const ContactStore store = ContactStore().withWhy(ContactStore::Why::Details);
    const QString name = ContactFileName::trimBlanks(m_file);
    GuardedSave<StoreResult, ContactLookup> save;
    // The edits are applied inside write rather than once. takeAsRead may replace m_bound.record
    // between attempts, and the edits must then go onto the record as read now.
    save.write = [&](bool makeAgain) -> std::optional<StoreResult> {
        const Details::Applied applied =
            Details::apply(m_bound.record, m_bound.extraLines, m_view, after);
        const ContactFile whole{applied.record, applied.lines};
        QString why;
        if (!ContactPhoto::fits(whole, makeAgain || m_remakeOnSave ? QByteArray() : currentBytes(),
                                &why)) {
            notSaved(why);
            return std::nullopt;
        }
        // Remaking drops the current bytes from the size check and passes an empty digest instead
        // of the one read at bind.
        const bool remake = makeAgain || m_remakeOnSave;
        return store.writeWhole(m_file, whole, remake ? QByteArray() : m_digest);
    };
    save.written = [&] {
        // The window is rebound to what is stored now before detailsSaved is emitted.
        const ContactLookup now = store.lookupWhole(m_file);
        if (now.found())
            bind(m_entry, now);
        emit detailsSaved(m_entry);
    };
    save.notSaved = [this](const QString &reason) {
        notSaved(reason);
    };
    save.lookUpNow = [&] {
        return store.lookupWhole(m_file);
    };
    // Only the fields changed (an Edit saved, a note): the edits go onto the file as it is.
    save.editedPartAsRead = [this](const ContactLookup &now) {
        return now.extraLines == m_bound.extraLines;
    };
    save.takeAsRead = [this](const ContactLookup &now) {
        // The newer record and digest are taken, so the next write applies the edits onto them.
        m_bound.record = now.record;
        m_digest = now.digest;
    };
    save.showAsItIsNow = [this](const ContactLookup &now) {
        bind(m_entry, now);
    };
    save.showAsRead = [this] {
        showContact(m_bound.record, m_bound.extraLines);
    };
    save.changedText = tr("The details of %1 were changed by another program since "
                          "they were opened here. Save your details over them, "
                          "discard yours and show the details as they are now, or "
                          "cancel and go on editing?")
                           .arg(name);
    //: The blanks around the text are the Windows program's; a translation needs none.
    save.changedTitle = tr(" Details Changed");
    save.removedText = tr("%1 was removed or renamed by another program since its details were "
                          "opened here. Save it again, with everything it held and your "
                          "details, discard your details, or cancel and go on editing?")
                           .arg(name);
    // Another program wrote the file since it was read: its details are never written over
    // unasked.
    return save.run(this);
}

void frmDetails::closeDiscarding()
{
    // The form is refilled from the bound contact, so the edits are dropped before close runs.
    showContact(m_bound.record, m_bound.extraLines);
    close();
}

void frmDetails::closeEvent(QCloseEvent *event)
{
    if (hasUnsavedEdits()) {
        const QString whose =
            m_entry.isEmpty() ? tr("the new contact") : ContactFileName::trimBlanks(m_entry);
        // The callback saves. When the question comes back false, the close is ignored and the
        // window stays open with its edits.
        if (!MsgBox::saveBeforeClosing(
                tr("Save changes to the details of %1?").arg(whose),
                //: The blanks around the text are the Windows program's; a translation needs none.
                tr(" Unsaved Details"), this, [this] { return save(); })) {
            event->ignore();
            return;
        }
    }
    BorderlessWindow::closeEvent(event);
}
