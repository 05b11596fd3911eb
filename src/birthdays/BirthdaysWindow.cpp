#include "birthdays/BirthdaysWindow.h"

#include "birthdays/BirthdayCache.h"
#include "birthdays/BirthdayReader.h"
#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/SystemColors.h"
#include "controls/ToolFrame.h"
#include "controls/XPButton.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTreeWidget>

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kHoverBlue(0, 0, 192);
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};
constexpr FontDef kListFont{"MS Sans Serif", 9.75, false};

enum Column { DateColumn, NameColumn, AgeColumn, WhenColumn };

// The list's day: "Thu 17 Dec", in the user's language.
QString dayText(QDate day)
{
    //: The list's date format (Qt's date format letters): a short weekday, the day and a short
    //: month name, as the language writes them, e.g. "ddd, d. MMM" for German.
    return QLocale().toString(day, QCoreApplication::translate("BirthdaysWindow", "ddd d MMM"));
}

// The day written out, for screen readers: "Thursday 17 December".
QString longDay(QDate day)
{
    //: A screen reader's date format (Qt's date format letters): the weekday, the day and the
    //: month written out, as the language writes them, e.g. "dddd, d. MMMM" for German.
    return QLocale().toString(day, QCoreApplication::translate("BirthdaysWindow", "dddd d MMMM"));
}

} // namespace

BirthdaysWindow::BirthdaysWindow(const QString &dataFolder, const QPixmap &logo, QWidget *parent)
    : BorderlessWindow({.name = "BirthdaysWindow",
                        .caption = tr("Dalvor Upcoming Birthdays"),
                        .width = 7470,
                        .height = 5895,
                        .inTaskBar = true},
                       parent),
      m_dataFolder(dataFolder)
{
    takeToolFrame(this, addToolFrame(logo, tr("Upcoming birthdays"), 4815));
    Label_Days = addLabel({.name = "Label_Days",
                           .place = {600, 1320, 6255, 255},
                           .text = tr("Reading the contacts..."),
                           .font = kLargeFont,
                           .color = kNavy});

    List_Birthdays = addWidget<QTreeWidget>("List_Birthdays", {600, 1680, 6255, 3360});
    List_Birthdays->setFont(kListFont.toFont());
    List_Birthdays->setColumnCount(4);
    List_Birthdays->setHeaderLabels({tr("Date"), tr("Name"), tr("Age"), tr("When")});
    List_Birthdays->setRootIsDecorated(false);
    List_Birthdays->setUniformRowHeights(true);
    List_Birthdays->setAllColumnsShowFocus(true);
    List_Birthdays->setSelectionMode(QAbstractItemView::SingleSelection);
    List_Birthdays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List_Birthdays->header()->setSectionsMovable(false);
    List_Birthdays->header()->setStretchLastSection(false);
    // Sized by showList from the texts it puts in: sizing to contents would measure every row
    // again at each change, which a long list makes slow.
    List_Birthdays->header()->setSectionResizeMode(QHeaderView::Fixed);
    List_Birthdays->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    List_Birthdays->setAccessibleName(tr("Upcoming birthdays"));
    // Enter and a double-click, whatever the style makes of a click: a style that activates on
    // one click would otherwise leave the window at every click in the list.
    List_Birthdays->installEventFilter(this);
    connect(List_Birthdays, &QTreeWidget::itemDoubleClicked, this, &BirthdaysWindow::viewSelected);

    const auto button = [this](const char *name, const TwipsRect &place, const QString &caption,
                               const QColor &fore, const QColor &hover) {
        return addXPButton({.name = name,
                            .place = place,
                            .caption = caption,
                            .foreColor = fore,
                            .foreHover = hover,
                            .font = kLargeFont});
    };
    XPButton_View = button("XPButton_View", {600, 5160, 1215, 375}, tr("&View"),
                           sysColor(SysColor::WindowFrame), kHoverBlue);
    XPButton_Close = button("XPButton_Close", {5640, 5160, 1215, 375}, tr("Close"),
                            QColor(0, 128, 0), QColor(255, 0, 0));
    CaptionRoom::makeRoom({XPButton_View}, XPButton_Close->x());
    XPButton_View->setEnabled(false);
    connect(XPButton_View, &XPButton::Click, this, &BirthdaysWindow::viewSelected);
    connect(XPButton_Close, &XPButton::Click, this, &QWidget::close);
    connect(List_Birthdays, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { XPButton_View->setEnabled(current != nullptr); });
    onEscape(this, [this] { XPButton_Close->press(); });

    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        const auto [list, unreadable] = m_reading.result();
        showList(list, unreadable);
    });
    List_Birthdays->setFocus();
}

BirthdaysWindow::~BirthdaysWindow()
{
    // The read works on copies only; waiting keeps it from outliving the program.
    m_reading.waitForFinished();
}

void BirthdaysWindow::reload()
{
    if (m_reading.isRunning())
        return;
    if (m_source) {
        if (const std::optional<QList<ContactBirthday>> known = m_source()) {
            showList(BirthdayList::upcoming(*known, QDate::currentDate(), m_days));
            return;
        }
    }
    Label_Days->setText(tr("Reading the contacts..."));
    const int days = m_days;
    m_reading.setFuture(QtConcurrent::run(
        BirthdayReader::pool(), [folder = m_dataFolder, cache = BirthdayCache::defaultPath(), days,
                                 today = QDate::currentDate()] {
            const BirthdayReader::Result read = BirthdayReader::read(folder, cache);
            return qMakePair(BirthdayList::upcoming(read.birthdays, today, days),
                             int(read.unreadable.size()) + read.undecodable);
        }));
}

void BirthdaysWindow::showList(const QList<UpcomingBirthday> &list, int unreadable)
{
    m_list = list;
    List_Birthdays->clear();
    QList<QTreeWidgetItem *> items;
    for (const UpcomingBirthday &b : list) {
        auto *item =
            new QTreeWidgetItem({dayText(b.next), b.fileName,
                                 b.age > 0 ? QLocale().toString(b.age) : QString(), b.daysText()});
        item->setTextAlignment(AgeColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(NameColumn, Qt::UserRole, b.fileName);
        // What a screen reader says of the row: the whole of it, the day written out.
        item->setData(
            NameColumn, Qt::AccessibleTextRole,
            b.age > 0
                ? tr("%1, %2, %3, %4").arg(b.fileName, longDay(b.next), b.ageText(), b.daysText())
                : tr("%1, %2, %3").arg(b.fileName, longDay(b.next), b.daysText()));
        if (b.daysAway <= 1) {
            QFont bold = List_Birthdays->font();
            bold.setBold(true);
            for (int column = 0; column < 4; ++column)
                item->setFont(column, bold);
        }
        items.append(item);
    }
    List_Birthdays->addTopLevelItems(items);
    fitColumns(items);
    const QString heading = list.isEmpty()
                                ? tr("No birthdays in the next %n days.", nullptr, m_days)
                                : tr("Birthdays in the next %n days:", nullptr, m_days);
    //: The list's heading, then how many contacts could not be read; the two blanks are kept.
    Label_Days->setText(
        unreadable > 0
            ? tr("%1  (%n contact(s) could not be read)", nullptr, unreadable).arg(heading)
            : heading);
    // A heading too long for one line (a count of unreadable contacts, a longer language)
    // takes a second line above, where the panel has room; the list stays where it is.
    const QRect one(600 / 15, 1320 / 15, 6255 / 15, 255 / 15);
    const int need = std::max(one.height(), Label_Days->heightForWidth(one.width()));
    Label_Days->setGeometry(one.x(), one.bottom() + 1 - need, one.width(), need);
    if (!items.isEmpty())
        List_Birthdays->setCurrentItem(items.first());
    XPButton_View->setEnabled(!items.isEmpty());
    emit listed();
}

void BirthdaysWindow::fitColumns(const QList<QTreeWidgetItem *> &items)
{
    QFont bold = List_Birthdays->font();
    bold.setBold(true);
    const QFontMetrics plainMetrics(List_Birthdays->font());
    const QFontMetrics boldMetrics(bold);
    // What a cell adds around its text: the style's margins on both sides, and a little air.
    const int margins = 2 * (List_Birthdays->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                  nullptr, List_Birthdays) +
                             1) +
                        8;
    QHeaderView *header = List_Birthdays->header();
    for (const int column : {DateColumn, AgeColumn, WhenColumn}) {
        int width = header->sectionSizeHint(column);
        for (const QTreeWidgetItem *item : items) {
            const QFontMetrics &metrics = item->font(column).bold() ? boldMetrics : plainMetrics;
            width = std::max(width, metrics.horizontalAdvance(item->text(column)) + margins);
        }
        header->resizeSection(column, width);
    }
}

bool BirthdaysWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List_Birthdays && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            viewSelected();
            return true;
        }
    }
    return BorderlessWindow::eventFilter(watched, event);
}

void BirthdaysWindow::viewSelected()
{
    const QTreeWidgetItem *item = List_Birthdays->currentItem();
    if (item)
        emit contactChosen(item->data(NameColumn, Qt::UserRole).toString());
}
