/*
 * Builds the controls the details window edits a contact with. A photo box paints a cached image
 * fitted to its size and reports drops and clicks. A day, month and optional year picker maps to
 * and from CardDate. An entry row edits one labelled phone, e-mail, address or web entry. Free
 * helpers give each kind's caption and object name, show known labels in the user's language, and
 * make small XPButtons. The widgets only emit changed or removeClicked, and their owner reads
 * date() or entry() back when it needs the values.
 */
#include "details/DetailsWidgets.h"

#include "controls/XPButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Gives the local path only when exactly one URL is carried and it is a local file; in every other
// case it gives an empty string, which both drag handlers treat as refusal. Whether the file is an
// image is left to whoever loads the path.
QString localImageOf(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 ||
        !mime->urls().first().isLocalFile())
        return {};
    return mime->urls().first().toLocalFile();
}

// The reader text is both the accessible name and the placeholder, so an empty field still shows
// what belongs in it.
QLineEdit *lineEdit(const QString &name, const QString &reader, const QString &text,
                    QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setAccessibleName(reader);
    edit->setPlaceholderText(reader);
    return edit;
}

} // namespace

// The plural form heads a section ("Further phones"); the singular names a single row's controls
// for screen readers.
QString kindCaption(Details::Entry::Kind kind, bool plural)
{
    using Kind = Details::Entry::Kind;
    switch (kind) {
    case Kind::Phone:
        return plural ? QCoreApplication::translate("frmDetails", "Further phones")
                      : QCoreApplication::translate("frmDetails", "Phone");
    case Kind::Email:
        return plural ? QCoreApplication::translate("frmDetails", "Further e-mails")
                      : QCoreApplication::translate("frmDetails", "Email");
    case Kind::Address:
        return plural ? QCoreApplication::translate("frmDetails", "Further addresses")
                      : QCoreApplication::translate("frmDetails", "Address");
    case Kind::Web:
        return plural ? QCoreApplication::translate("frmDetails", "Further web addresses")
                      : QCoreApplication::translate("frmDetails", "Web");
    }
    // Reached only for a value outside the four listed kinds.
    return {};
}

// Untranslated, so object names such as "Phone_0_Value" stay the same in every language.
QString kindName(Details::Entry::Kind kind)
{
    using Kind = Details::Entry::Kind;
    switch (kind) {
    case Kind::Phone:
        return QStringLiteral("Phone");
    case Kind::Email:
        return QStringLiteral("Email");
    case Kind::Address:
        return QStringLiteral("Address");
    case Kind::Web:
        return QStringLiteral("Web");
    }
    return {};
}

QString labelText(const QString &stored)
{
    // The labels a vCard names itself; any other is the user's own and shown as typed.
    static const char *const known[][2] = {
        //: A phone's, e-mail's or address's label as shown; the card keeps the English word.
        {"home", QT_TRANSLATE_NOOP("frmDetails", "home")},
        //: A phone's, e-mail's or address's label as shown; the card keeps the English word.
        {"work", QT_TRANSLATE_NOOP("frmDetails", "work")},
        //: A mobile phone's label as shown; the card keeps the English word.
        {"cell", QT_TRANSLATE_NOOP("frmDetails", "cell")},
        //: A fax number's label as shown; the card keeps the English word.
        {"fax", QT_TRANSLATE_NOOP("frmDetails", "fax")},
        //: A phone's, e-mail's or address's label as shown; the card keeps the English word.
        {"other", QT_TRANSLATE_NOOP("frmDetails", "other")},
    };
    // The match is exact and case-sensitive against the stored English word, so "Home" with a
    // capital is not known and is shown as typed.
    for (const auto &k : known)
        if (stored == QLatin1String(k[0]))
            return QCoreApplication::translate("frmDetails", k[1]);
    return stored;
}

// The width is the caption's advance plus 24 pixels, but never under 60: a caption 50 pixels wide
// gives 74, one 20 pixels wide gives 60. The height is always 24.
XPButton *smallButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new XPButton(parent);
    button->setObjectName(name);
    XPButton::Stored stored;
    stored.Caption = caption;
    stored.ForeColor = QColor(0, 0, 128);
    // The caption and the dark blue go in through the stored properties, and the second argument
    // carries the parent's font, the same blue and the name.
    button->ReadProperties(stored, {parent->font(), QColor(0, 0, 128), name});
    const int width = button->fontMetrics().horizontalAdvance(caption) + 24;
    button->setFixedSize(std::max(width, 60), 24);
    return button;
}

// Fixed at 128 by 128 and never focused by keyboard, so dropping a file and clicking are the ways
// to give it a photo.
PhotoBox::PhotoBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Photo"));
    setAccessibleName(tr("Photo"));
    setAcceptDrops(true);
    setFixedSize(128, 128);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    //: The blanks around the text are the Windows program's; a translation needs none.
    setToolTip(tr(" Drop a JPEG or PNG image here, or click to load one "));
}

void PhotoBox::setPhoto(const QByteArray &bytes)
{
    // The bytes go to the cache, and update() schedules a repaint rather than painting at once.
    m_cache.setBytes(bytes);
    update();
}

QPixmap PhotoBox::shownPixmap()
{
    // paintEvent uses this same call, so a caller gets the pixmap at the widget's current size and
    // pixel ratio.
    return m_cache.fitted(size(), devicePixelRatioF());
}

void PhotoBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_cache.isNull()) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("No photo"));
    } else {
        // deviceIndependentSize divides the pixel size by the pixel ratio. At ratio 2, a 256 by
        // 192 pixmap is 128 by 96 logical pixels and is drawn at x 0, y (128 - 96) / 2 = 16.
        const QPixmap pixmap = shownPixmap();
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                           pixmap);
    }
    painter.setPen(QColor(0, 0, 128));
    // Shrinking by one pixel keeps the right and bottom edges of the 1-pixel border inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PhotoBox::dragEnterEvent(QDragEnterEvent *event)
{
    // An event left unaccepted refuses the drag, so dropEvent is not reached for several files or
    // for remote URLs.
    if (!localImageOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void PhotoBox::dropEvent(QDropEvent *event)
{
    const QString path = localImageOf(event->mimeData());
    if (path.isEmpty())
        return;
    // The action is accepted before the signal is emitted, so the drag source sees the drop taken
    // whatever the window then does with the path.
    event->acceptProposedAction();
    emit fileDropped(path);
}

void PhotoBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the box, so pressing and then dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Index 0 of each combo box is blank and means "not set". Indices 1 to 31 and 1 to 12 equal the
// day and month numbers, so date() and setDate() use currentIndex as the value directly.
DateBox::DateBox(const QString &name, const QString &shown, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    day = new QComboBox(this);
    day->setObjectName(name + QStringLiteral("_Day"));
    //: A date box's day, for screen readers: "Birthday day".
    day->setAccessibleName(tr("%1 day").arg(shown));
    day->addItem(QString());
    for (int d = 1; d <= 31; ++d)
        day->addItem(QString::number(d));
    month = new QComboBox(this);
    month->setObjectName(name + QStringLiteral("_Month"));
    month->setAccessibleName(tr("%1 month").arg(shown));
    month->addItem(QString());
    for (int m = 1; m <= 12; ++m)
        month->addItem(QLocale().standaloneMonthName(m));
    year = new QSpinBox(this);
    year->setObjectName(name + QStringLiteral("_Year"));
    year->setAccessibleName(tr("%1 year, optional").arg(shown));
    // Year 0 is the minimum, so the spin box shows the special text "no year" instead of 0.
    year->setRange(0, 9999);
    // The lowest value stands for a date without a year.
    year->setSpecialValueText(tr("no year"));
    year->setMinimumWidth(80);
    row->addWidget(day);
    row->addWidget(month);
    row->addWidget(year);
    row->addStretch();
    // Each of the three connections also fires on programmatic changes, so setDate can emit
    // changed up to three times.
    connect(day, &QComboBox::currentIndexChanged, this, &DateBox::changed);
    connect(month, &QComboBox::currentIndexChanged, this, &DateBox::changed);
    connect(year, &QSpinBox::valueChanged, this, &DateBox::changed);
}

CardDate DateBox::date() const
{
    // A blank day or month gives a default CardDate, whatever the year holds. Day 5, March and "no
    // year" give {0, 3, 5}.
    if (day->currentIndex() <= 0 || month->currentIndex() <= 0)
        return {};
    return {year->value(), month->currentIndex(), day->currentIndex()};
}

void DateBox::setDate(const CardDate &date)
{
    // An invalid date blanks both boxes and sets the year to 0, so all three show "not set".
    day->setCurrentIndex(date.isValid() ? date.day : 0);
    month->setCurrentIndex(date.isValid() ? date.month : 0);
    year->setValue(date.isValid() ? date.year : 0);
}

// m_entry keeps the entry the row was built from, so entry() returns the fields this row does not
// edit unchanged.
EntryRow::EntryRow(const Details::Entry &entry, int index, QWidget *parent)
    : QWidget(parent), m_entry(entry)
{
    using Kind = Details::Entry::Kind;
    const QString kind = kindCaption(entry.kind, false);
    // Index 2 of the e-mails gives "Email_2", and the children become Email_2_Label, Email_2_Value
    // and Email_2_Remove.
    const QString name = kindName(entry.kind) + u'_' + QString::number(index);
    setObjectName(name);
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto *first = new QHBoxLayout;
    rows->addLayout(first);

    label = new QComboBox(this);
    label->setObjectName(name + QStringLiteral("_Label"));
    //: A phone's, e-mail's, address's or web address's label box, for screen readers.
    label->setAccessibleName(tr("%1 label").arg(kind));
    label->setEditable(true); // a label of the user's own is typed
    // Known labels are shown in the user's language and kept as the card names them.
    for (const QString &stored : Details::labelsFor(entry.kind))
        label->addItem(labelText(stored), stored);
    // findData looks up the stored word. A label of the user's own, such as "gym", has no item and
    // goes into the edit text instead.
    const int known = label->findData(entry.label);
    if (known >= 0)
        label->setCurrentIndex(known);
    else
        label->setCurrentText(entry.label);
    // A fixed width takes effect at once, so the second row's spacing, computed below, can use
    // label->width() before any layout has run.
    label->setFixedWidth(96);
    first->addWidget(label);
    const bool address = entry.kind == Kind::Address;
    // For an address the first line's field is the street, and the town and the rest go on a
    // second line.
    value =
        lineEdit(name + QStringLiteral("_Value"), address ? tr("Street") : kind, entry.value, this);
    first->addWidget(value, 1);
    remove = smallButton(tr("Remove"), name + QStringLiteral("_Remove"), this);
    //: For screen readers: "Remove phone", "Remove e-mail"...
    remove->setAccessibleName(tr("Remove %1").arg(kind.toLower()));
    first->addWidget(remove);
    QList<QLineEdit *> edits{value};
    if (address) {
        auto *second = new QHBoxLayout;
        // The leading space equals the label's width plus the row's spacing. The trailing space
        // does the same for the Remove button. Together they line the address fields up under the
        // value field.
        second->addSpacing(label->width() + first->spacing());
        town = lineEdit(name + QStringLiteral("_Town"), tr("Town"), entry.town, this);
        region = lineEdit(name + QStringLiteral("_Region"), tr("County"), entry.region, this);
        postCode =
            lineEdit(name + QStringLiteral("_PostCode"), tr("Post code"), entry.postCode, this);
        country = lineEdit(name + QStringLiteral("_Country"), tr("Country"), entry.country, this);
        for (QLineEdit *e : {town, region, postCode, country}) {
            second->addWidget(e);
            edits.append(e);
        }
        second->addSpacing(remove->width() + first->spacing());
        rows->addLayout(second);
    }
    // textEdited fires only on the user's typing, so the texts set at construction do not count as
    // changes. The label's signal is connected only after its initial text is set, for the same
    // reason.
    for (QLineEdit *e : edits)
        connect(e, &QLineEdit::textEdited, this, &EntryRow::changed);
    connect(label, &QComboBox::currentTextChanged, this, &EntryRow::changed);
    connect(remove, &XPButton::Click, this, &EntryRow::removeClicked);
}

// Returns a copy of m_entry with the edited fields written over it.
Details::Entry EntryRow::entry() const
{
    Details::Entry e = m_entry;
    const QString typed = label->currentText().trimmed();
    // A known label shown translated is kept under its stored name.
    const int known = label->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // The label is mapped in three ways. An empty label becomes "other". Text matching a shown
    // item exactly gives back that item's stored word, so choosing translated "home" returns
    // "home". Anything else is kept as the trimmed text the user typed.
    e.label = typed.isEmpty() ? QStringLiteral("other")
              : known >= 0    ? label->itemData(known).toString()
                              : typed;
    e.value = value->text();
    // town is created only for address rows, so other kinds keep m_entry's address parts.
    if (town) {
        e.town = town->text();
        e.region = region->text();
        e.postCode = postCode->text();
        e.country = country->text();
    }
    return e;
}

void EntryRow::focusValue()
{
    value->setFocus();
}
