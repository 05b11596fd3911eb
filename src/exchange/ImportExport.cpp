#include "exchange/ImportExport.h"
#include "duplicates/ContactMerge.h"

#include "birthdays/BirthdayCalendar.h"
#include "controls/CaptionRoom.h"
#include "controls/ImageControl.h"
#include "controls/KeyboardAccess.h"
#include "controls/MsgBox.h"
#include "controls/ShapeControl.h"
#include "controls/SystemColors.h"
#include "controls/ToolFrame.h"
#include "controls/Twips.h"
#include "controls/XPButton.h"
#include "exchange/ContactExport.h"
#include "notify/DesktopNotice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QRadioButton>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kHoverBlue(0, 0, 192);
constexpr FontDef kLargeFont{"MS Sans Serif", 9.75, true};

// The export's file types, as the file dialog lists them; a chosen one is told apart by its text.
//: A file type in the export's file dialog; keep the patterns in brackets as they are.
const char *const kVCard4Filter = QT_TRANSLATE_NOOP("ImportExport", "vCard 4.0 (*.vcf *.vcard)");
const char *const kVCard3Filter =
    //: A file type in the export's file dialog; keep the patterns in brackets as they are.
    QT_TRANSLATE_NOOP("ImportExport", "vCard 3.0, for older phones (*.vcf *.vcard)");
//: A file type in the export's file dialog; keep the patterns in brackets as they are.
const char *const kCsvFilter = QT_TRANSLATE_NOOP("ImportExport", "CSV (*.csv)");
const char *const kGoogleCsvFilter =
    //: A file type in the export's file dialog; keep the patterns in brackets as they are.
    QT_TRANSLATE_NOOP("ImportExport", "CSV for Google Contacts (*.csv)");
//: A file type in the export's file dialog; keep the patterns in brackets as they are.
const char *const kOutlookCsvFilter = QT_TRANSLATE_NOOP("ImportExport", "CSV for Outlook (*.csv)");
const char *const kCalendarFilter =
    //: A file type in the export's file dialog; keep the patterns in brackets as they are.
    QT_TRANSLATE_NOOP("ImportExport", "Birthdays, for a calendar: iCalendar (*.ics)");

QString shownFilter(const char *filter)
{
    return ImportExport::tr(filter);
}

QString title()
{
    //: The title of its message boxes, after the blank every title starts with.
    return ImportExport::tr(" Import - Export");
}

// Runs the work with a progress bar that shows only when it takes over a second; its Cancel asks
// the work to stop.
template <class Work> auto withProgress(QWidget *parent, const QString &label, Work work)
{
    QProgressDialog progress(label, ImportExport::tr("Cancel"), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    auto result = work([&progress](qsizetype done, qsizetype total) {
        progress.setMaximum(int(total));
        progress.setValue(int(done));
        return !progress.wasCanceled();
    });
    progress.reset();
    return result;
}

} // namespace

ImportExport::ImportExport(const ContactStore &store, std::function<QString()> selectedEntry,
                           const QPixmap &logo, QWidget *parent)
    : BorderlessWindow({.name = "ImportExport",
                        .caption = tr("Dalvor Import Export"),
                        .width = 7470,
                        .height = 4680,
                        .inTaskBar = true},
                       parent),
      m_store(store), m_selectedEntry(std::move(selectedEntry))
{
    buildControls(logo);
    connect(XPButton_Import, &XPButton::Click, this, &ImportExport::importChosen);
    connect(XPButton_Export_All, &XPButton::Click, this, [this] { exportContacts(false); });
    connect(XPButton_Export_Selected, &XPButton::Click, this, [this] { exportContacts(true); });
    connect(XPButton_Exit, &XPButton::Click, this, &QWidget::close);
    onEscape(this, [this] { XPButton_Exit->press(); });
}

void ImportExport::buildControls(const QPixmap &logo)
{
    takeToolFrame(this, addToolFrame(logo, tr("Import - Export"), 3615));
    Label_Duplicates = addLabel({.name = "Label_Duplicates",
                                 .place = {600, 1320, 6255, 255},
                                 .text = tr("When a contact of the same name is there:"),
                                 .font = kLargeFont,
                                 .color = kNavy});
    Option_Skip = addPanelOption("Option_Skip", {720, 1800, 1095, 255}, tr("Skip"));
    Option_Replace = addPanelOption("Option_Replace", {1920, 1800, 1335, 255}, tr("Replace"));
    Option_Keep_Both = addPanelOption("Option_Keep_Both", {3360, 1800, 1575, 255}, tr("Keep both"));
    // The stored contact keeps its values; the card fills the empty ones and adds the rest.
    Option_Merge = addPanelOption("Option_Merge", {5040, 1800, 1215, 255}, tr("Merge"));
    Option_Skip->setChecked(true);
    // The files opened with the program, waiting for Import.
    Label_Chosen = addLabel({.name = "Label_Chosen",
                             .place = {600, 3480, 4920, 255},
                             .text = QString(),
                             .font = kLargeFont,
                             .color = kNavy});
    Label_Chosen->setTextFormat(Qt::PlainText);

    const auto button = [this](const char *name, const TwipsRect &place, const QString &caption,
                               const QColor &fore = sysColor(SysColor::WindowFrame),
                               const QColor &hover = kHoverBlue) {
        return addXPButton({.name = name,
                            .place = place,
                            .caption = caption,
                            .foreColor = fore,
                            .foreHover = hover,
                            .font = kLargeFont});
    };
    XPButton_Import = button("XPButton_Import", {600, 2400, 2055, 375}, tr("Import"));
    XPButton_Export_All = button("XPButton_Export_All", {2760, 2400, 2055, 375}, tr("Export All"));
    XPButton_Export_Selected =
        button("XPButton_Export_Selected", {2760, 3000, 2055, 375}, tr("Export Selected"));
    XPButton_Exit = button("XPButton_Exit", {5640, 3840, 1215, 375}, tr("Exit"), QColor(255, 0, 0),
                           QColor(0, 192, 0));

    // Longer words than the English ones: the choices take a second row, the buttons under them
    // make way, and the export buttons widen into the room to their right.
    const int right = twipsToPx(6855);
    const int lower = CaptionRoom::flowOptions(
        {Option_Skip, Option_Replace, Option_Keep_Both, Option_Merge}, right, twipsToPx(330));
    for (XPButton *below : {XPButton_Import, XPButton_Export_All, XPButton_Export_Selected})
        below->move(below->x(), below->y() + lower);
    CaptionRoom::widen(XPButton_Import, XPButton_Export_All->x() - twipsToPx(105));
    CaptionRoom::widen(XPButton_Export_All, right);
    CaptionRoom::widen(XPButton_Export_Selected, right);
}

DuplicateChoice ImportExport::duplicateChoice() const
{
    if (Option_Replace->isChecked())
        return DuplicateChoice::Replace;
    if (Option_Keep_Both->isChecked())
        return DuplicateChoice::KeepBoth;
    if (Option_Merge->isChecked())
        return DuplicateChoice::Merge;
    return DuplicateChoice::Skip;
}

void ImportExport::chooseFiles(const QStringList &files)
{
    m_chosen = files;
    QStringList names;
    for (const QString &file : files)
        names.append(QFileInfo(file).fileName());
    // Many files, or long names, end in "..." in the label; the tooltip names them all.
    const QString text =
        files.isEmpty() ? QString() : tr("To import: %1").arg(names.join(QStringLiteral(", ")));
    Label_Chosen->setText(
        Label_Chosen->fontMetrics().elidedText(text, Qt::ElideRight, Label_Chosen->width()));
    Label_Chosen->setToolTip(files.join(u'\n'));
    show();
    raise();
    activateWindow();
    XPButton_Import->setFocus();
}

void ImportExport::importChosen()
{
    if (!m_chosen.isEmpty()) {
        const QStringList files = m_chosen;
        chooseFiles({});
        importFiles(files);
        return;
    }
    QFileDialog dialog(this, tr("Import Contacts"), QDir::homePath(),
                       //: Two file types, apart by ";;"; keep the patterns in brackets as they are.
                       tr("Contacts (*.vcf *.vcard *.csv);;All files (*)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    importFiles(dialog.selectedFiles());
}

ImportSummary ImportExport::importFiles(const QStringList &files)
{
    ImportSummary summary = withProgress(this, tr("Importing contacts..."),
                                         [this, &files](const ContactImport::Progress &progress) {
                                             ContactImport import(m_store, duplicateChoice());
                                             import.setMerger(&ContactMerge::cardIntoStored);
                                             return import.run(files, progress);
                                         });
    if (summary.imported + summary.updated > 0)
        emit contactsChanged();
    // A long import the user turned away from: the desktop says it is done.
    DesktopNotice::sendIfInBackground(tr("Import finished"), summary.counts());
    MsgBox::show({.text = summary.counts(),
                  .title = title(),
                  .icon = MsgBox::Icon::Information,
                  .details = summary.details()},
                 this);
    return summary;
}

void ImportExport::exportContacts(bool selectedOnly)
{
    QStringList entries;
    if (selectedOnly) {
        const QString entry = m_selectedEntry ? m_selectedEntry() : QString();
        if (entry.isEmpty()) {
            MsgBox::inform(tr("Please highlight a name in the list to export it! "),
                           MsgBox::Icon::Information, title(), this);
            return;
        }
        entries = {entry};
    }
    QFileDialog dialog(this, tr("Export Contacts"),
                       QDir::home().filePath(QStringLiteral("contacts.vcf")),
                       QStringList{shownFilter(kVCard4Filter), shownFilter(kVCard3Filter),
                                   shownFilter(kCsvFilter), shownFilter(kGoogleCsvFilter),
                                   shownFilter(kOutlookCsvFilter), shownFilter(kCalendarFilter)}
                           .join(u";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().first();
    // The birthdays as yearly events, from the file's extension or the chosen type.
    if (BirthdayCalendar::isCalendarFile(path) ||
        (dialog.selectedNameFilter() == shownFilter(kCalendarFilter) &&
         !ContactExport::formatFromFileName(path))) {
        if (!BirthdayCalendar::isCalendarFile(path))
            path += QStringLiteral(".ics");
        const BirthdayCalendar::Result result =
            BirthdayCalendar::write(m_store.dataFolder(), path, entries);
        MsgBox::inform(result.text(), MsgBox::Icon::Information, title(), this);
        return;
    }
    // The file name's extension decides; without one, the chosen type does.
    std::optional<ExportFormat> format = ContactExport::formatFromFileName(path);
    const QString filter = dialog.selectedNameFilter();
    if (!format) {
        format = filter.endsWith(u"(*.csv)") ? ExportFormat::Csv : ExportFormat::VCard4;
        path += format == ExportFormat::Csv ? QStringLiteral(".csv") : QStringLiteral(".vcf");
    }
    // The extension says which kind; the chosen type says which layout of it.
    if (format == ExportFormat::VCard4 && filter == shownFilter(kVCard3Filter))
        format = ExportFormat::VCard3;
    if (format == ExportFormat::Csv && filter == shownFilter(kGoogleCsvFilter))
        format = ExportFormat::GoogleCsv;
    if (format == ExportFormat::Csv && filter == shownFilter(kOutlookCsvFilter))
        format = ExportFormat::OutlookCsv;
    const ContactExport::Result result = withProgress(
        this, tr("Exporting contacts..."), [&](const ContactImport::Progress &progress) {
            return selectedOnly ? ContactExport::write(m_store, entries, path, *format, progress)
                                : ContactExport::writeAll(m_store, path, *format, progress);
        });
    MsgBox::inform(result.text(), MsgBox::Icon::Information, title(), this);
}
