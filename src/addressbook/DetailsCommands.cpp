#include "addressbook/DetailsCommands.h"

#include "addressbook/Address_Contact_Manager.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "details/DetailsWidgets.h"

#include <QShortcut>
#include <QTimer>

namespace {
using Mode = Address_Contact_Manager::Mode;
// Long enough for the contact's own frame to be painted first.
constexpr int kPrepareAfterMs = 150;
} // namespace

DetailsCommands::DetailsCommands(Address_Contact_Manager *window, XPButton *button,
                                 std::function<QStringList()> groups)
    : QObject(window), m_window(window), m_command(
                                             [main = QPointer(window), this](const QString &entry) {
                                                 // The window may outlive the main window by a
                                                 // moment at the program's end.
                                                 if (!main)
                                                     return;
                                                 main->contactWritten(entry);
                                                 if (main->mode() == Mode::View)
                                                     showPhoto();
                                             },
                                             std::move(groups))
{
    connect(button, &XPButton::Click, this, &DetailsCommands::Details);
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window);
    connect(key, &QShortcut::activated, this, &DetailsCommands::Details);

    // In view mode Add is hidden: the photo takes the left column's room between New and Details.
    m_photo = new PhotoBox(window);
    m_photo->setObjectName(QStringLiteral("Image_Photo"));
    m_photo->setAccessibleName(tr("Photo of the contact"));
    m_photo->setToolTip(tr(" Details "));
    m_photo->setAcceptDrops(false);
    m_photo->setFixedSize(twipsToPx(840), twipsToPx(840));
    placeTwips(m_photo, {840, 5460, 840, 840});
    m_photo->hide();
    connect(m_photo, &PhotoBox::clicked, this, &DetailsCommands::Details);
    connect(window, &Address_Contact_Manager::modeChanged, this, &DetailsCommands::modeChanged);
}

void DetailsCommands::Details()
{
    switch (m_window->mode()) {
    case Mode::New: {
        const ContactRecord opened = m_window->boxesRecord();
        m_command.runNew(opened, m_pending, [this, opened](const Details::Applied &applied) {
            keepNew(opened, applied);
        });
        break;
    }
    default:
        m_command.run(m_window->entryText(), m_window);
        break;
    }
}

void DetailsCommands::keepNew(const ContactRecord &opened, const Details::Applied &applied)
{
    m_pending = applied.lines;
    // A field an entry filled goes into its box; what was typed meanwhile stays.
    ContactRecord boxes = m_window->boxesRecord();
    bool filled = false;
    for (const ContactFieldInfo &info : contactFields()) {
        if (applied.record[info.field] != opened[info.field] && boxes[info.field].isEmpty()) {
            boxes[info.field] = applied.record[info.field];
            filled = true;
        }
    }
    if (filled)
        m_window->fillBoxes(boxes);
}

QStringList DetailsCommands::pendingLines()
{
    frmDetails *open = m_command.window();
    if (m_window->mode() == Mode::New && open && open->boundContact().isEmpty() &&
        open->hasUnsavedEdits())
        open->save();
    return m_pending;
}

void DetailsCommands::modeChanged()
{
    if (m_window->mode() != Mode::New) {
        m_pending.clear();
        // The new contact was added with its details, or left: its window has nothing to keep.
        frmDetails *open = m_command.window();
        if (open && open->isVisible() && open->boundContact().isEmpty())
            open->closeDiscarding();
    }
    // A contact is on the screen: Details may be asked for next, so its window is made once the
    // contact is painted.
    if (m_window->mode() != Mode::List)
        QTimer::singleShot(kPrepareAfterMs, this, [this] { m_command.prepare(); });
    if (m_window->mode() == Mode::View)
        showPhoto();
    else
        m_photo->hide();
}

void DetailsCommands::showPhoto()
{
    const ContactLookup found = m_window->store().lookupWhole(m_window->entryText());
    const QByteArray photo =
        found.found() ? Details::read(found.record, found.extraLines).photo : QByteArray();
    m_photo->setPhoto(photo);
    m_photo->setVisible(!photo.isEmpty());
}
