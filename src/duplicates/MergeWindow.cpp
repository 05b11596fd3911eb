/*
 * Builds the Merge window and applies its choices. The constructor reads the named contacts
 * through the trash's store, then lays out a scrollable grid with a row for each field and a
 * column for each contact. Each row's options form one button group whose ids are member indexes,
 * so choices() reads every row back as a member index. Merge() passes those choices to
 * ContactMerge::apply. A Changed status rereads and rebuilds the rows, any other failure is
 * reported with the window left open, and success emits merged, then mergeDone, and closes.
 */
#include "duplicates/MergeWindow.h"

#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/SystemColors.h"
#include "controls/ToolFrame.h"
#include "controls/XPButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

using ContactMerge::Row;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kHoverBlue(0, 0, 192);
const QColor kPanelYellow(255, 255, 192);
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};
constexpr FontDef kTextFont{"MS Sans Serif", 8.25, false};
constexpr FontDef kCaptionFont{"MS Sans Serif", 8.25, true};
// A value longer than this is shown cut; its tooltip has it whole.
constexpr int kShownChars = 40;

// An empty value reads "(empty)". Over 40 characters the value is cut to 39 plus an ellipsis, so
// it is 40 long: a 45-character address keeps its first 39.
QString shown(const QString &value)
{
    if (value.isEmpty())
        return QCoreApplication::translate("MergeWindow", "(empty)");
    return value.size() > kShownChars ? value.left(kShownChars - 1) + QChar(0x2026) : value;
}

} // namespace

MergeWindow::MergeWindow(ContactTrash trash, const QStringList &fileNames, const QPixmap &logo,
                         QWidget *parent)
    : BorderlessWindow({.name = "MergeWindow",
                        .caption = tr("Dalvor Merge"),
                        .width = 7470,
                        .height = 6495,
                        .inTaskBar = true},
                       parent),
      m_trash(std::move(trash)), m_fileNames(fileNames)
{
    takeToolFrame(this, addToolFrame(logo, tr("Merge"), 5415));
    Label_Intro = addLabel({.name = "Label_Intro",
                            .place = {480, 1200, 6495, 255},
                            .text = tr("Choose the value to keep of each field:"),
                            .font = kLargeFont,
                            .color = kNavy});
    Area_Fields = addWidget<QScrollArea>("Area_Fields", {480, 1500, 6495, 3300});
    Area_Fields->setFrameShape(QFrame::NoFrame);
    Area_Fields->setWidgetResizable(true);
    // The area's own background gets the same yellow as the content widget, so any room the grid
    // leaves shows no other colour.
    Area_Fields->setBackgroundRole(QPalette::Window);
    QPalette yellow = Area_Fields->palette();
    yellow.setColor(QPalette::Window, kPanelYellow);
    Area_Fields->setPalette(yellow);
    // Down to the buttons: a fourth line for longer languages.
    Label_Kept = addLabel({.name = "Label_Kept",
                           .place = {480, 4860, 6495, 840},
                           .text = QString(),
                           .font = kTextFont,
                           .color = kNavy});
    // Wrapping lets the long text of Label_Kept run over several lines inside its 840-high place.
    Label_Kept->setWordWrap(true);

    const QColor frame = sysColor(SysColor::WindowFrame);
    XPButton_Merge = addXPButton({.name = "XPButton_Merge",
                                  .place = {480, 5760, 1215, 375},
                                  .caption = tr("&Merge"),
                                  .foreColor = frame,
                                  .foreHover = kHoverBlue,
                                  .font = kLargeFont});
    XPButton_Cancel = addXPButton({.name = "XPButton_Cancel",
                                   .place = {5760, 5760, 1215, 375},
                                   .caption = tr("Cancel"),
                                   .foreColor = QColor(0, 128, 0),
                                   .foreHover = QColor(255, 0, 0),
                                   .font = kLargeFont});
    //: The blanks around the text are the Windows program's; a translation needs none.
    XPButton_Merge->setToolTip(tr(" Make these contacts one "));
    connect(XPButton_Merge, &XPButton::Click, this, &MergeWindow::Merge);
    CaptionRoom::makeRoom({XPButton_Merge}, XPButton_Cancel->x());
    connect(XPButton_Cancel, &XPButton::Click, this, &QWidget::close);
    // Escape goes through the Cancel button, so it closes the window exactly as a click would.
    onEscape(this, [this] { XPButton_Cancel->press(); });

    // With fewer than two readable contacts the message has already been shown. The close is
    // queued instead of done here, so it runs once construction is over and the event loop turns.
    if (readMembers())
        buildRows();
    else
        QTimer::singleShot(0, this, &QWidget::close);
}

bool MergeWindow::readMembers()
{
    QString error;
    m_members = ContactMerge::read(m_trash.store(), m_fileNames, &error);
    // None or one contact leaves nothing to merge.
    if (m_members.size() < 2) {
        MsgBox::inform(
            tr("These contacts cannot be merged: %1").arg(error),
            //: The blanks around the text are the Windows program's; a translation needs none.
            MsgBox::Icon::Information, tr(" Merge"), this);
        return false;
    }
    return true;
}

void MergeWindow::buildRows()
{
    // A fresh content widget on each build; setWidget below makes the scroll area destroy the one
    // it held before.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("Merge_Fields"));
    content->setAutoFillBackground(true);
    QPalette yellow = content->palette();
    yellow.setColor(QPalette::Window, kPanelYellow);
    yellow.setColor(QPalette::WindowText, kNavy);
    content->setPalette(yellow);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(12);
    // The button groups are children of the window, not of the content, so they outlive the old
    // content and must be deleted here before new ones are made.
    qDeleteAll(m_rows);
    m_rows.clear();

    // For each row, the index of the member whose option starts checked; a row whose preset
    // matches no member starts with none checked.
    const ContactMerge::Choices preset = ContactMerge::preselect(m_members);
    for (int r = 0; r < ContactMerge::kRowCount; ++r) {
        const Row row = Row(r);
        //: A field's caption before its values: "Name:".
        auto *caption = new QLabel(tr("%1:").arg(ContactMerge::rowCaption(row)), content);
        caption->setFont(kCaptionFont.toFont());
        grid->addWidget(caption, r, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // Ids are member indexes, so a group's checkedId is the member whose value is kept.
        auto *group = new QButtonGroup(this);
        m_rows.append(group);
        for (int m = 0; m < m_members.size(); ++m) {
            const QString value = ContactMerge::rowText(m_members[m].contact, row);
            auto *option = new QRadioButton(shown(value), content);
            option->setObjectName(QStringLiteral("Option_%1_%2").arg(r).arg(m));
            option->setFont(row == Row::Name ? kCaptionFont.toFont() : kTextFont.toFont());
            // The tooltip holds the whole value, which the option's text may have cut; an empty
            // value gets none.
            option->setToolTip(value.isEmpty() ? QString() : value);
            option->setAccessibleName(
                tr("%1 from %2: %3")
                    .arg(ContactMerge::rowCaption(row), m_members[m].fileName, shown(value)));
            option->setChecked(preset[std::size_t(r)] == m);
            group->addButton(option, m);
            grid->addWidget(option, r, m + 1);
        }
    }
    // Stretching the row below the last and the column after the last member packs the grid to the
    // top left.
    grid->setRowStretch(ContactMerge::kRowCount, 1);
    grid->setColumnStretch(int(m_members.size()) + 1, 1);
    Area_Fields->setWidget(content);
    const int count = int(m_members.size());
    // Two members read "both"; more use the plural form with the count, so three read "all 3".
    Label_Kept->setText(
        count == 2 ? tr("The contact of the name chosen is kept, with its photo. Every further "
                        "phone, e-mail, address, web address and group of both is kept, the notes "
                        "are joined, and the others go to the trash.")
                   : tr("The contact of the name chosen is kept, with its photo. Every further "
                        "phone, e-mail, address, web address and group of all %n is kept, the "
                        "notes are joined, and the others go to the trash.",
                        nullptr, count));
    // Focus starts on the checked option of the first row; with none checked there, no option
    // takes focus.
    if (QAbstractButton *first = m_rows.first()->checkedButton())
        first->setFocus();
}

ContactMerge::Choices MergeWindow::choices() const
{
    // Rows past m_rows stay 0 because the array is value-initialised.
    ContactMerge::Choices c{};
    for (int r = 0; r < m_rows.size(); ++r)
        c[std::size_t(r)] = std::max(0, m_rows[r]->checkedId());
    return c;
}

void MergeWindow::choose(Row row, int member)
{
    if (QRadioButton *o = option(row, member))
        o->setChecked(true);
}

QRadioButton *MergeWindow::option(Row row, int member) const
{
    const int r = int(row);
    // A row past the built ones gives null. A member no group holds makes button() return null
    // too, so choose() then does nothing.
    return r < m_rows.size() ? qobject_cast<QRadioButton *>(m_rows[r]->button(member)) : nullptr;
}

void MergeWindow::Merge()
{
    if (m_members.size() < 2)
        return;
    const ContactMerge::Choices chosen = choices();
    const ContactMerge::Outcome out = ContactMerge::apply(m_trash, m_members, chosen);
    // Changed means the files differ from what was read. The rows are rebuilt from a fresh read,
    // which also resets every choice to its preset, and the window closes if fewer than two
    // contacts can still be read.
    if (out.result.status == StoreResult::Status::Changed) {
        MsgBox::inform(
            tr("%1 Nothing was merged; the window now shows the contacts "
               "as they are.")
                .arg(out.result.reason),
            //: The blanks around the text are the Windows program's; a translation needs none.
            MsgBox::Icon::Information, tr(" Merge"), this);
        if (readMembers())
            buildRows();
        else
            close();
        return;
    }
    // Any other failure keeps the window and its choices as they are.
    if (!out.result.ok()) {
        MsgBox::inform(
            tr("The contacts could not be merged: %1").arg(out.result.reason),
            //: The blanks around the text are the Windows program's; a translation needs none.
            MsgBox::Icon::Information, tr(" Merge"), this);
        return;
    }
    // Every member except the one kept, even those the trash did not take. With members a, b and c
    // and b kept, this gives a and c.
    QStringList away;
    for (const ContactMerge::Member &m : m_members)
        if (m.fileName != out.fileName)
            away.append(m.fileName);
    // The merge still counts as done; the user is only told which files were not moved.
    if (!out.notTrashed.isEmpty())
        MsgBox::inform(
            tr("Merged into %1, but these stayed where they were:\n%2")
                .arg(out.fileName, out.notTrashed.join(u'\n')),
            //: The blanks around the text are the Windows program's; a translation needs none.
            MsgBox::Icon::Information, tr(" Merge"), this);
    // merged goes out before mergeDone, and both go out before the window closes.
    emit merged(out.fileName, away);
    emit mergeDone(out);
    close();
}
