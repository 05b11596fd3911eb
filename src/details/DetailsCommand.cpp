#include "details/DetailsCommand.h"

#include "controls/ContactMessages.h"
#include "controls/MsgBox.h"
#include "controls/WindowLifetime.h"
#include "storage/ContactStore.h"

#include <QCoreApplication>

DetailsCommand::DetailsCommand(std::function<void(const QString &)> saved,
                               std::function<QStringList()> groups)
    : m_saved(std::move(saved)), m_groups(std::move(groups))
{}

DetailsCommand::~DetailsCommand()
{
    // A window made ahead and never shown belongs to no one else.
    if (m_window && !m_window->isVisible())
        delete m_window.data();
}

frmDetails *DetailsCommand::make() const
{
    auto *made = new frmDetails;
    if (m_saved)
        QObject::connect(made, &frmDetails::detailsSaved, made, m_saved);
    made->setGroupSource(m_groups);
    return made;
}

void DetailsCommand::prepare()
{
    if (m_window)
        return;
    m_window = make();
    m_window->ensurePolished();
    // Drawn once off screen: the fonts, pictures and style it paints with are loaded now.
    m_window->grab();
}

frmDetails *DetailsCommand::open()
{
    // A window with unsaved details keeps them: it is brought forward, not rebound.
    return showOnce(m_window, [this] { return make(); });
}

void DetailsCommand::run(const QString &entryText, QWidget *parent)
{
    if (entryText.isEmpty()) {
        //: The odd trailing blank and the title's leading one are the Windows program's.
        MsgBox::inform(
            QCoreApplication::translate("DetailsCommand",
                                        "Please highlight name to view details! "),
            MsgBox::Icon::Information,
            //: The blanks around the text are the Windows program's; a translation needs none.
            QCoreApplication::translate("DetailsCommand", " Highlight Name"), parent);
        return;
    }
    if (m_window && m_window->hasUnsavedEdits() && m_window->boundContact() != entryText) {
        if (!m_window->close()) // asks about the other contact's unsaved details first
            return;
        m_window = nullptr;
    }
    const ContactLookup found = ContactStore().lookupWhole(entryText);
    if (!found.found()) {
        const auto problem = ContactMessages::unshown(entryText, found.refused(), found.reason);
        MsgBox::inform(problem.text, MsgBox::Icon::Information, problem.title, parent);
        return;
    }
    frmDetails *window = open();
    if (window->boundContact() != entryText || !window->hasUnsavedEdits())
        window->bind(entryText, found);
}

void DetailsCommand::runNew(const ContactRecord &record, const QStringList &lines,
                            frmDetails::Keep keep)
{
    if (m_window && m_window->hasUnsavedEdits() && !m_window->boundContact().isEmpty()) {
        if (!m_window->close())
            return;
        m_window = nullptr;
    }
    frmDetails *window = open();
    if (!window->hasUnsavedEdits())
        window->bindNew(record, lines, std::move(keep));
}
