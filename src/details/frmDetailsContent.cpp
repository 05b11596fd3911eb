// The Details window's controls: built once, and the rows of a contact's entries, groups and other
// properties made for each contact shown.
#include "details/frmDetails.h"

#include "details/DetailsWidgets.h"

#include "controls/XPButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Kind = Details::Entry::Kind;
// The sections are laid out in this order. Each kind's row layout is stored in the four-slot
// m_sections at the index of its enum value, so every value here must be below four.
constexpr Kind kKinds[] = {Kind::Phone, Kind::Email, Kind::Address, Kind::Web};
const QColor kNavy(0, 0, 128);

// Makes the bold caption that addSection puts over each section.
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The object name lets a control be found by name, and the accessible name is what assistive tools
// announce, because the form's caption is a separate label.
QLineEdit *textBox(const char *name, const QString &reader, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(reader);
    return edit;
}

// Gives the caption of each kind's add button, or an empty string for a kind not listed.
QString addCaption(Kind kind)
{
    switch (kind) {
    case Kind::Phone:
        return QCoreApplication::translate("frmDetails", "Add phone");
    case Kind::Email:
        return QCoreApplication::translate("frmDetails", "Add e-mail");
    case Kind::Address:
        return QCoreApplication::translate("frmDetails", "Add address");
    case Kind::Web:
        return QCoreApplication::translate("frmDetails", "Add web address");
    }
    return {};
}

} // namespace

// Builds the page once. The photo and its buttons go on the left, with the single fields in a form
// beside them, followed by one section per entry kind with its add button, the groups with their
// choice, and the read-only others. The rows themselves are filled by showContact for each
// contact. Scroll_Details must already exist, since the page is set into it at the end.
void frmDetails::buildContent()
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("Details_Content"));
    m_content->setAutoFillBackground(true);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    palette.setColor(QPalette::WindowText, kNavy);
    m_content->setPalette(palette);
    auto *page = new QVBoxLayout(m_content);

    // The grid holds the photo at the top left and its buttons below it, with the form in column 1
    // spanning both rows.
    auto *top = new QGridLayout;
    page->addLayout(top);
    Photo = new PhotoBox(m_content);
    top->addWidget(Photo, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    auto *photoButtons = new QHBoxLayout;
    XPButton_Load_Photo =
        smallButton(tr("Load..."), QStringLiteral("XPButton_Load_Photo"), m_content);
    XPButton_Load_Photo->setAccessibleName(QCoreApplication::translate("frmDetails", "Load photo"));
    XPButton_Remove_Photo =
        smallButton(tr("Remove"), QStringLiteral("XPButton_Remove_Photo"), m_content);
    XPButton_Remove_Photo->setAccessibleName(
        QCoreApplication::translate("frmDetails", "Remove photo"));
    photoButtons->addWidget(XPButton_Load_Photo);
    photoButtons->addWidget(XPButton_Remove_Photo);
    top->addLayout(photoButtons, 1, 0);

    auto *form = new QFormLayout;
    Text_Nickname =
        textBox("Text_Nickname", QCoreApplication::translate("frmDetails", "Nickname"), m_content);
    Text_Title =
        textBox("Text_Title", QCoreApplication::translate("frmDetails", "Job title"), m_content);
    Text_Department = textBox("Text_Department",
                              QCoreApplication::translate("frmDetails", "Department"), m_content);
    Text_Role = textBox("Text_Role", QCoreApplication::translate("frmDetails", "Role"), m_content);
    Birthday = new DateBox(QStringLiteral("Birthday"), tr("Birthday"), m_content);
    Anniversary = new DateBox(QStringLiteral("Anniversary"), tr("Anniversary"), m_content);
    form->addRow(QCoreApplication::translate("frmDetails", "Nickname"), Text_Nickname);
    form->addRow(QCoreApplication::translate("frmDetails", "Job title"), Text_Title);
    form->addRow(QCoreApplication::translate("frmDetails", "Department"), Text_Department);
    form->addRow(QCoreApplication::translate("frmDetails", "Role"), Text_Role);
    form->addRow(QCoreApplication::translate("frmDetails", "Birthday"), Birthday);
    form->addRow(QCoreApplication::translate("frmDetails", "Anniversary"), Anniversary);
    top->addLayout(form, 0, 1, 2, 1);
    // Only the form's column stretches, so the photo keeps its size as the window widens.
    top->setColumnStretch(1, 1);

    for (const Kind kind : kKinds) {
        QVBoxLayout *rows = addSection(kindCaption(kind, true), page);
        m_sections[static_cast<int>(kind)] = rows;
        const QString name = QStringLiteral("XPButton_Add_") + kindName(kind);
        XPButton *add = smallButton(addCaption(kind), name, m_content);
        page->addWidget(add, 0, Qt::AlignLeft);
        // The kind is captured by value, so each add button adds rows of its own kind.
        connect(add, &XPButton::Click, this, [this, kind] { addEntry(kind); });
    }

    m_groupRows = addSection(QCoreApplication::translate("frmDetails", "Groups"), page);
    auto *groupChoice = new QHBoxLayout;
    Combo_Group = new QComboBox(m_content);
    Combo_Group->setObjectName(QStringLiteral("Combo_Group"));
    Combo_Group->setAccessibleName(QCoreApplication::translate("frmDetails", "Group to add"));
    Combo_Group->setEditable(true); // a new group is typed
    // Typing a name and pressing Enter does not add it to the list. Only Add group takes the typed
    // text, through addGroup.
    Combo_Group->setInsertPolicy(QComboBox::NoInsert);
    Combo_Group->setMinimumWidth(200);
    XPButton_Add_Group =
        smallButton(tr("Add group"), QStringLiteral("XPButton_Add_Group"), m_content);
    groupChoice->addWidget(Combo_Group);
    groupChoice->addWidget(XPButton_Add_Group);
    groupChoice->addStretch();
    page->addLayout(groupChoice);
    connect(XPButton_Add_Group, &XPButton::Click, this, &frmDetails::addGroup);

    m_otherRows =
        addSection(QCoreApplication::translate("frmDetails", "Other details (read-only)"), page);
    // Keeps the sections at the top when they are shorter than the scroll area.
    page->addStretch();
    Scroll_Details->setWidget(m_content);
    // Lets the page follow the scroll area's width, so long rows wrap instead of scrolling
    // sideways.
    Scroll_Details->setWidgetResizable(true);
}

// Adds spacing, a bold heading and an empty row layout to the page, and returns that layout. Rows
// added to it later appear under the heading and above anything the caller put on the page
// afterwards, such as the section's add button.
QVBoxLayout *frmDetails::addSection(const QString &text, QVBoxLayout *into)
{
    into->addSpacing(6);
    into->addWidget(heading(text, m_content));
    auto *rows = new QVBoxLayout;
    rows->setSpacing(4);
    into->addLayout(rows);
    return rows;
}

// The index counts the rows of the same kind already shown. For example, with two phones and one
// e-mail, a new phone row gets 2. The row goes into its kind's section and onto m_rows, whose
// order editedView keeps.
EntryRow *frmDetails::addEntryRow(const Details::Entry &entry)
{
    const int index = int(std::count_if(m_rows.begin(), m_rows.end(), [&](const EntryRow *r) {
        return r->entry().kind == entry.kind;
    }));
    auto *row = new EntryRow(entry, index, m_content);
    m_sections[static_cast<int>(entry.kind)]->addWidget(row);
    m_rows.append(row);
    connect(row, &EntryRow::removeClicked, this, [this, row] { removeEntryRow(row); });
    return row;
}

// A new row starts with the label "cell" for a phone and "home" for any other kind. It takes the
// focus and is scrolled into view, so the user can type at once.
void frmDetails::addEntry(Kind kind)
{
    Details::Entry entry;
    entry.kind = kind;
    entry.label = kind == Kind::Phone ? QStringLiteral("cell") : QStringLiteral("home");
    EntryRow *row = addEntryRow(entry);
    row->focusValue();
    Scroll_Details->ensureWidgetVisible(row);
}

// The row leaves m_rows first, so editedView no longer counts it. The focus moves on before the
// row is hidden. Deletion is deferred because this runs from the row's own removeClicked signal.
void frmDetails::removeEntryRow(EntryRow *row)
{
    m_rows.removeOne(row);
    // The focus goes on to the next control, never lost with the row.
    focusNextChild();
    row->hide();
    row->deleteLater();
}

// Deletes the shown group rows with their layout items, then makes one row per name in m_groups,
// each with a Remove button, and refills the choice.
void frmDetails::showGroups()
{
    while (QLayoutItem *item = m_groupRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_groups.size(); ++i) {
        auto *row = new QWidget(m_content);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *name = new QLabel(m_groups[i], row);
        name->setObjectName(QStringLiteral("Group_%1").arg(i));
        XPButton *remove = smallButton(tr("Remove"), QStringLiteral("Group_%1_Remove").arg(i), row);
        remove->setAccessibleName(tr("Remove group %1").arg(m_groups[i]));
        line->addWidget(name);
        line->addWidget(remove);
        line->addStretch();
        m_groupRows->addWidget(row);
        // The name is captured rather than the index, so Remove takes out that group by name. The
        // focus goes to Add group before the rows are rebuilt.
        const QString group = m_groups[i];
        connect(remove, &XPButton::Click, this, [this, group] {
            m_groups.removeAll(group);
            XPButton_Add_Group->setFocus();
            showGroups();
        });
    }
    // The choice offers the groups from the source plus the contact's groups as read, minus those
    // it now has, sorted without regard to case. For example, a source of {Work, family}, read
    // groups of {Club} and current groups of {Work} give Club, family. A removed group is offered
    // again even when no other contact has it.
    QStringList offered = m_groupSource ? m_groupSource() : QStringList();
    for (const QString &g : m_view.groups)
        if (!offered.contains(g))
            offered.append(g);
    offered.removeIf([this](const QString &g) { return m_groups.contains(g); });
    offered.sort(Qt::CaseInsensitive);
    Combo_Group->clear();
    Combo_Group->addItems(offered);
    // Clears the edit text, so a stale choice cannot be added by a second click.
    Combo_Group->setCurrentText(QString());
}

// The trimmed text is used. Blank text or a group already held does nothing. Otherwise the group
// is appended, and the rebuild also drops it from the choice.
void frmDetails::addGroup()
{
    const QString group = Combo_Group->currentText().trimmed();
    if (group.isEmpty() || m_groups.contains(group))
        return;
    m_groups.append(group);
    showGroups();
}

// Rebuilt for each contact, showing "None" when there are no others. Each other is shown as name,
// optional label in brackets, then value. For example, name IMPP with label work and value abc
// gives "IMPP (work): abc". Plain text keeps the value from being read as markup. Selection and
// Tab focus let the text be read and copied though not edited.
void frmDetails::showOthers()
{
    while (QLayoutItem *item = m_otherRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_view.others.isEmpty()) {
        m_otherRows->addWidget(
            new QLabel(QCoreApplication::translate("frmDetails", "None"), m_content));
        return;
    }
    for (int i = 0; i < m_view.others.size(); ++i) {
        const Details::Other &o = m_view.others[i];
        const QString name = o.name.isEmpty()
                                 ? QCoreApplication::translate("frmDetails", "(unreadable line)")
                                 : o.name;
        const QString label =
            o.label.isEmpty() ? name : name + QStringLiteral(" (") + o.label + u')';
        auto *text = new QLabel(label + QStringLiteral(": ") + o.value, m_content);
        text->setObjectName(QStringLiteral("Other_%1").arg(i));
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setFocusPolicy(Qt::TabFocus);
        text->setAccessibleName(label);
        m_otherRows->addWidget(text);
    }
}

// m_view is the baseline that editedView starts from. m_photo is a copy that loading and removing
// change. The old rows are deleted at once here, since no row signal is running. The rows are then
// rebuilt in the view's order, so the per-kind indices count from 0 again.
void frmDetails::showContact(const ContactRecord &record, const QStringList &lines)
{
    m_view = Details::read(record, lines);
    m_photo = m_view.photo;
    Photo->setPhoto(m_photo);
    Text_Nickname->setText(m_view.nickname);
    Text_Title->setText(m_view.title);
    Text_Department->setText(m_view.department);
    Text_Role->setText(m_view.role);
    Birthday->setDate(m_view.birthday);
    Anniversary->setDate(m_view.anniversary);
    for (EntryRow *row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    for (const Details::Entry &e : std::as_const(m_view.entries))
        addEntryRow(e);
    m_groups = m_view.groups;
    showGroups();
    showOthers();
}

// Starts from m_view, so parts without controls, such as the others, carry over unchanged. Each
// edited part is then replaced from the controls.
Details::View frmDetails::editedView() const
{
    Details::View v = m_view;
    v.photo = m_photo;
    v.nickname = Text_Nickname->text();
    v.title = Text_Title->text();
    v.department = Text_Department->text();
    v.role = Text_Role->text();
    v.birthday = Birthday->date();
    v.anniversary = Anniversary->date();
    v.entries.clear();
    for (const EntryRow *row : m_rows) {
        const Details::Entry e = row->entry();
        const bool blank = e.value.isEmpty() && e.town.isEmpty() && e.region.isEmpty() &&
                           e.postCode.isEmpty() && e.country.isEmpty();
        if (e.line >= 0 || !blank) // an added row left empty adds nothing
            v.entries.append(e);
    }
    v.groups = m_groups;
    return v;
}
