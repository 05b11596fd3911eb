/*
 * Measures every visible caption in a window and checks translated windows against English.
 * `captions()` walks the window's children and picks a measuring helper by control class. Each
 * helper reports through `tooBig()`, which gives an empty string when the text fits. `faults()`
 * adds checks that controls stay inside their holders, and compares captions by position with the
 * English list. The `CaptionsFit` test makes each window in English first and then in the row's
 * language. `use()` must run before a window is made, since the translators in place at
 * construction decide its text.
 */
#include "CaptionFit.h"

#include "app/Translations.h"
#include "controls/XPButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QWidget>

namespace CaptionFit {

namespace {

QString shown(QString text)
{
    // "&&" is parked as \x01 so that removing the single mnemonic marks spares it: "Save && &Quit"
    // becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString whereOf(const QWidget *control, const QWidget *window)
{
    // The position is relative to the window, so a reported control can be found in the saved
    // screenshot.
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return QStringLiteral("%1 %2 at %3,%4 (%5x%6)")
        .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(control->width())
        .arg(control->height());
}

QString tooBig(QSize need, QSize room)
{
    // Both sides must fit. Callers that care only about width pass 0 as both heights, which always
    // passes.
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return QStringLiteral("needs %1x%2 in %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// The owner-drawn button wraps its caption at blanks and centres it in the whole face.
QString xpButtonFit(const XPButton *button)
{
    const QFontMetrics metrics(button->font());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // The 1 << 20 height leaves wrapping unlimited downwards, so the rectangle's height is what
    // the wrapped caption needs at the button's width.
    const QRect need =
        metrics.boundingRect(QRect(0, 0, button->width(), 1 << 20), flags, button->caption());
    // A word longer than the face is not wrapped but runs over both edges.
    int widest = 0;
    for (const QString &word : shown(button->caption()).split(QLatin1Char(' ')))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // For example, a widest word of 130 pixels on a 100-wide button gives a width of 130, which is
    // reported as clipped even when the wrapped height fits.
    return tooBig(QSize(std::max(widest, need.width()), need.height()), button->size());
}

QString labelFit(const QLabel *label)
{
    const QRect room = label->contentsRect();
    // A wrapping label can always narrow its text to its width, so only the height
    // `heightForWidth()` needs at the label's width can overflow.
    if (label->wordWrap())
        return tooBig(QSize(room.width(), label->heightForWidth(label->width())), label->size());
    const QSize need = label->sizeHint();
    return tooBig(need, label->size());
}

// A check box or radio button draws its text after the indicator, on one line.
QString indicatorFit(const QAbstractButton *button)
{
    // The width comes from the size hint, which covers the indicator as well as the text. The
    // height is a single line of the font, so a hint taller than one line is not held against the
    // control.
    return tooBig(QSize(button->sizeHint().width(), button->fontMetrics().height()),
                  button->size());
}

QString comboFit(const QComboBox *combo, int index)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The edit field's rectangle excludes the arrow and the frame, so an entry is judged against
    // the space its text actually gets.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(index));
    return tooBig(QSize(need, 0), QSize(field.width(), 0));
}

} // namespace

QStringList languages()
{
    return QStringList{QStringLiteral("en")} + Translations::shipped();
}

void use(const QString &language)
{
    // Only translators parented to the application object are found here. Each is removed and
    // deleted, so successive languages never stack.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale(language));
    if (language == QStringLiteral("en"))
        return;
    // A fresh environment carries only LANG, built from the code: "de" gives "de_DE.UTF-8".
    QProcessEnvironment env;
    env.insert(QStringLiteral("LANG"),
               QStringLiteral("%1_%2.UTF-8").arg(language, language.toUpper()));
    Translations::install(env, {QStringLiteral(DALVOR_QM_FOLDER)});
}

QList<Caption> captions(const QWidget *window)
{
    QList<Caption> out;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (const QWidget *control : all) {
        // Hidden controls and controls of zero width show nothing and are not listed.
        if (!control->isVisibleTo(window) || control->width() <= 0)
            continue;
        const QString where = whereOf(control, window);
        // The owner-drawn button is tested first, so it is measured by its wrapping rule rather
        // than by any other branch.
        if (const auto *button = qobject_cast<const XPButton *>(control)) {
            out.append({where, shown(button->caption()), xpButtonFit(button)});
        } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (!label->text().isEmpty() && label->pixmap().isNull())
                out.append({where, shown(label->text()), labelFit(label)});
        } else if (qobject_cast<const QCheckBox *>(control) ||
                   qobject_cast<const QRadioButton *>(control) ||
                   qobject_cast<const QPushButton *>(control)) {
            // All three classes derive from `QAbstractButton`, and one of the casts above
            // succeeded.
            const auto *button = static_cast<const QAbstractButton *>(control);
            if (!button->text().isEmpty())
                out.append({where, shown(button->text()), indicatorFit(button)});
        } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
            if (!group->title().isEmpty()) {
                // The title's width plus 16 pixels is compared with the box's width alone.
                const int need = group->fontMetrics().horizontalAdvance(shown(group->title()));
                out.append({where, shown(group->title()),
                            tooBig(QSize(need + 16, 0), QSize(group->width(), 0))});
            }
        } else if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
            for (int i = 0; i < combo->count(); ++i)
                out.append({where + QStringLiteral(" entry %1").arg(i), combo->itemText(i),
                            comboFit(combo, i)});
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(control)) {
            // Tab titles are listed only for the comparison with English; their clipped field
            // stays empty.
            for (int i = 0; i < tabs->count(); ++i)
                out.append(
                    {where + QStringLiteral(" tab %1").arg(i), shown(tabs->tabText(i)), QString()});
        }
    }
    return out;
}

QStringList faults(const QString &name, const QString &language, QWidget *window,
                   const QList<Caption> &english)
{
    const QString folder = qEnvironmentVariable("DALVOR_CAPTION_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        // The scale in the file name is the device pixel ratio, so for example a run under
        // QT_SCALE_FACTOR=2 keeps its own pictures.
        window->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                .arg(folder, name, language)
                                .arg(qGuiApp->devicePixelRatio()));
    }
    QStringList out;
    // A control moved or widened for a longer caption must stay inside what holds it.
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QWidget *holder = control->parentWidget();
        // Geometry is in the holder's coordinates, hence the comparison with the holder's own
        // rect. Only buttons and labels are checked.
        if (holder && control->isVisibleTo(window) && holder->isVisibleTo(window) &&
            !holder->rect().contains(control->geometry()) &&
            (qobject_cast<const XPButton *>(control) ||
             qobject_cast<const QAbstractButton *>(control) ||
             qobject_cast<const QLabel *>(control)))
            out.append(QStringLiteral("outside its holder: %1").arg(whereOf(control, window)));
    }
    const QList<Caption> mine = captions(window);
    for (const Caption &c : mine)
        if (!c.clipped.isEmpty())
            out.append(QStringLiteral("clipped: \"%1\", %2: %3").arg(c.text, c.where, c.clipped));
    // English has nothing to be compared with, so only the placement and clipping checks apply.
    if (language == QStringLiteral("en"))
        return out;
    // Captions are paired by index, so differing counts would misalign every pair. That check ends
    // here.
    if (mine.size() != english.size()) {
        out.append(QStringLiteral("%1 captions shown, %2 in English")
                       .arg(mine.size())
                       .arg(english.size()));
        return out;
    }
    bool anyTranslated = false;
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (mine[i].text.trimmed().isEmpty() && !english[i].text.trimmed().isEmpty())
            out.append(
                QStringLiteral("empty: %1 (English \"%2\")").arg(mine[i].where, english[i].text));
        // A single caption differing from English is enough to count the window as translated.
        anyTranslated = anyTranslated || mine[i].text != english[i].text;
    }
    if (!anyTranslated)
        out.append(QStringLiteral("every caption is still English"));
    return out;
}

namespace {

class CaptionsFit : public QObject {
    Q_OBJECT
public:
    explicit CaptionsFit(const QList<Window> &windows) : m_windows(windows) {}

private slots:
    void fits_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("language");
        // One row for each window in each language, named "<window> <language>". The window is
        // passed by its index in the list.
        for (qsizetype w = 0; w < m_windows.size(); ++w)
            for (const QString &language : languages())
                QTest::addRow("%s %s", qPrintable(m_windows[w].name), qPrintable(language))
                    << int(w) << language;
    }

    void fits()
    {
        QFETCH(int, window);
        QFETCH(QString, language);
        const Window &made = m_windows.at(window);
        // Each row makes its English copy itself and destroys it before switching, so rows do not
        // depend on one another.
        use(QStringLiteral("en"));
        std::unique_ptr<QWidget> english = made.make();
        english->show();
        QVERIFY(QTest::qWaitForWindowExposed(english.get()));
        const QList<Caption> englishCaptions = captions(english.get());
        english.reset();
        // With no captions the later comparisons would prove nothing.
        QVERIFY(!englishCaptions.isEmpty());

        use(language);
        std::unique_ptr<QWidget> shownWindow = made.make();
        shownWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(shownWindow.get()));
        const QStringList wrong = faults(made.name, language, shownWindow.get(), englishCaptions);
        // English is restored before the verdict because a failing `QVERIFY2` returns from the
        // slot.
        use(QStringLiteral("en"));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

private:
    QList<Window> m_windows;
};

} // namespace

int run(int argc, char **argv, const QList<Window> &windows)
{
    CaptionsFit test(windows);
    // `qExec` runs the rows from `fits_data()` and returns the count of failures as the exit code.
    return QTest::qExec(&test, argc, argv);
}

} // namespace CaptionFit

#include "CaptionFit.moc"
