#include "addressbook/ContactForm.h"

#include "addressbook/WebAddress.h"
#include "controls/LimitedLineEdit.h"
#include "controls/ShownText.h"
#include "controls/SystemColors.h"
#include "storage/ContactFileName.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The ground of a box that cannot be changed: one showing its field cut.
const QColor kLightYellow(255, 255, 192);
// The boxes after Name and Surname, whose ground nothing else sets.
constexpr std::size_t kFirstBoxAfterNames = 2;

void setBoxGround(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

// As the windows' own labels are made: top-aligned, wrapping, in the window's text colour.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const FontDef &font,
                  const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font.toFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

QRect unitedPixels(const ContactForm::Layout &layout)
{
    QRect all = layout.httpLabel.toPixels();
    for (const ContactForm::FieldPlace &place : layout.fields) {
        all |= place.box.toPixels();
        if (place.label)
            all |= place.label->toPixels();
    }
    return all;
}

} // namespace

ContactForm::ContactForm(const Layout &layout, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContactForm"));
    // Only the rectangle the controls take: clicks beside them reach the window's own controls.
    const QRect area = unitedPixels(layout);
    setGeometry(area);
    m_origin = area.topLeft();

    // Labels first: the boxes lie above them, as the web site box above the "http://" label.
    std::array<QLabel *, kMainFieldCount> labels{};
    for (const FieldPlace &place : layout.fields) {
        const ContactFieldInfo &info = fieldInfo(place.field);
        // A field has a label of its own when the table names one; the window says where.
        Q_ASSERT(bool(info.labelName) == place.label.has_value());
        if (!info.labelName || !place.label)
            continue;
        QLabel *label = makeLabel(this, QString::fromLatin1(info.labelName),
                                  QCoreApplication::translate("ContactFields", info.caption),
                                  layout.labelFont, layout.textColor);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeChild(label, *place.label);
        labels[static_cast<std::size_t>(place.field)] = label;
    }
    m_httpLabel = makeLabel(this, QStringLiteral("Label_http"), QStringLiteral("http://"),
                            layout.httpFont, layout.textColor);
    QPalette palette = m_httpLabel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_httpLabel->setPalette(palette);
    m_httpLabel->setAutoFillBackground(true);
    m_httpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_httpLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeChild(m_httpLabel, layout.httpLabel);
    m_httpLabel->hide();

    QWidget *previous = nullptr;
    for (const FieldPlace &place : layout.fields) {
        const ContactFieldInfo &info = fieldInfo(place.field);
        // The width limits typing only: a longer stored value shows, and is saved back, whole.
        auto *box = new LimitedLineEdit(this);
        box->setObjectName(QString::fromLatin1(info.boxName));
        box->setTypingLimit(info.maxLength);
        // Qt's own limit (32,767) would cut a longer stored value the program sets; up to the
        // field limit a value is shown whole, beyond it cut (see fill).
        box->setMaxLength(int(kMaxShownFieldChars));
        placeChild(box, place.box);
        m_boxes[static_cast<std::size_t>(place.field)] = box;
        if (previous)
            setTabOrder(previous, box);
        previous = box;

        // A screen reader names each box by the label over it, or by its own name where the
        // caption alone does not tell it apart (the second address line shares the first's label).
        box->setAccessibleName(QCoreApplication::translate(
            "ContactFields", info.accessibleName ? info.accessibleName : info.caption));
        if (QLabel *label = labels[static_cast<std::size_t>(place.field)])
            label->setBuddy(box);
    }
    m_webSiteBeside = std::find_if(layout.fields.begin(), layout.fields.end(), [](const auto &p) {
                          return p.field == ContactField::WebSite;
                      })->box;
    m_webSiteAlone = {layout.httpLabel.left, m_webSiteBeside.top,
                      m_webSiteBeside.left + m_webSiteBeside.width - layout.httpLabel.left,
                      m_webSiteBeside.height};

    connect(box(ContactField::Name), &QLineEdit::textChanged, this, &ContactForm::nameChanged);
    // An address typed or pasted with its own scheme needs no "http://" label before it.
    connect(box(ContactField::WebSite), &QLineEdit::textChanged, this, [this] {
        if (m_editable && !m_filling)
            placeWebSiteBox();
    });
}

void ContactForm::placeChild(QWidget *child, const TwipsRect &place)
{
    child->setGeometry(place.toPixels().translated(-m_origin));
}

void ContactForm::fill(const ContactRecord &record)
{
    const QScopedValueRollback filling(m_filling, true);
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        const QString &value = record.values[i];
        QLineEdit *box = m_boxes[i];
        if (ShownText::isCut(value, kMaxShownFieldChars)) {
            m_cutFields[i] = value;
            box->setText(ShownText::cut(value, kMaxShownFieldChars));
            box->setToolTip(tr(" This field holds %Ln characters, more than a box "
                               "shows: it is shown cut, cannot be edited here and "
                               "is kept whole. ",
                               nullptr, int(value.size())));
            box->setReadOnly(true);
        } else {
            m_cutFields[i].reset();
            box->setText(value);
            box->setToolTip(QString());
        }
        // On light yellow, as boxes that cannot be changed are.
        if (i >= kFirstBoxAfterNames)
            setBoxGround(box, m_cutFields[i] ? kLightYellow : sysColor(SysColor::Window));
    }
}

void ContactForm::clear()
{
    const QScopedValueRollback filling(m_filling, true);
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        if (m_cutFields[i] && i >= kFirstBoxAfterNames)
            setBoxGround(m_boxes[i], sysColor(SysColor::Window));
        m_boxes[i]->clear();
        m_boxes[i]->setToolTip(QString());
    }
    m_cutFields = {};
}

ContactRecord ContactForm::record() const
{
    ContactRecord record;
    for (std::size_t i = 0; i < kMainFieldCount; ++i)
        record.values[i] = m_cutFields[i] ? *m_cutFields[i] : m_boxes[i]->text();
    return record;
}

QString ContactForm::text(ContactField field) const
{
    return box(field)->text();
}

bool ContactForm::isEmpty() const
{
    return std::all_of(m_boxes.cbegin(), m_boxes.cend(),
                       [](const QLineEdit *box) { return box->text().isEmpty(); });
}

bool ContactForm::isShownCut(ContactField field) const
{
    return m_cutFields[static_cast<std::size_t>(field)].has_value();
}

bool ContactForm::anyShownCut() const
{
    return std::any_of(m_cutFields.cbegin(), m_cutFields.cend(),
                       [](const std::optional<QString> &value) { return value.has_value(); });
}

void ContactForm::trimNames()
{
    for (QLineEdit *name : {box(ContactField::Name), box(ContactField::Surname)}) {
        const QString trimmed = ContactFileName::trimBlanks(name->text());
        if (trimmed != name->text())
            name->setText(trimmed);
    }
}

void ContactForm::setEditable(bool editable)
{
    m_editable = editable;
    for (std::size_t i = 0; i < kMainFieldCount; ++i) {
        m_boxes[i]->setReadOnly(!editable || m_cutFields[i]);
        m_boxes[i]->setFrame(editable);
    }
    // Shown or edited, the name boxes stand on the plain ground unless they show a field cut.
    setNameBoxesGround(sysColor(SysColor::Window));
    if (editable)
        placeWebSiteBox();
    else
        setWebSiteBoxBeside(false);
}

void ContactForm::focusName()
{
    box(ContactField::Name)->setFocus();
}

void ContactForm::setNameBoxesGround(const QColor &colour)
{
    for (ContactField field : {ContactField::Name, ContactField::Surname})
        setBoxGround(box(field), isShownCut(field) ? kLightYellow : colour);
}

void ContactForm::setWebSiteBoxBeside(bool besideHttpLabel)
{
    placeChild(box(ContactField::WebSite), besideHttpLabel ? m_webSiteBeside : m_webSiteAlone);
    m_httpLabel->setVisible(besideHttpLabel);
}

void ContactForm::placeWebSiteBox()
{
    setWebSiteBoxBeside(WebAddress::schemeOf(box(ContactField::WebSite)->text()).isEmpty());
}
