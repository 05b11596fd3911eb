/*
 * Gives screen readers descriptions of XPButtons and of pressable ImageControls through one
 * factory that is registered with Qt once. describe chooses the description by class name and
 * returns null for anything else, which leaves that widget to Qt's own description. Both
 * descriptions build on PressableAccessible, which offers a Press action only while the control is
 * enabled and carries it out through the control's press(). When no accessible name is set, an
 * XPButton is named by its caption and a picture by its tooltip.
 */
#include "controls/AccessibleControls.h"

#include "controls/ImageControl.h"
#include "controls/XPButton.h"

#include <QAccessibleWidget>
#include <QKeySequence>

namespace {

// A control whose Press action does what a click does.
template <class Control> class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(Control *control, QAccessible::Role role) : QAccessibleWidget(control, role)
    {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The Press action is listed before Qt's own actions, and only for an enabled control.
        if (control()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction()) {
            // The enabled state is checked again here because a reader may ask for Press after the
            // control has been disabled. In that case nothing happens, and the request is not
            // passed on to the base class either.
            if (control()->isEnabled())
                control()->press();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

protected:
    Control *control() const { return static_cast<Control *>(object()); }
};

class XPButtonAccessible : public PressableAccessible<XPButton> {
public:
    explicit XPButtonAccessible(XPButton *button) : PressableAccessible(button, QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        QString own = QAccessibleWidget::text(t);
        // An accessible name set on the button wins; the caption is used only when none is set.
        if (t == QAccessible::Name && own.isEmpty())
            return captionWithoutAmpersands(control()->caption());
        if (t == QAccessible::Accelerator && own.isEmpty() && !control()->accessKey().isEmpty()) {
            // Takes the first character of the access key in upper case, so an access key of "d"
            // gives Alt+D. Qt's letter and digit key codes equal their character codes, which is
            // what makes this cast work.
            const auto key = static_cast<Qt::Key>(control()->accessKey().at(0).toUpper().unicode());
            return QKeySequence(QKeyCombination(Qt::AltModifier, key))
                .toString(QKeySequence::NativeText);
        }
        return own;
    }
};

class PictureButtonAccessible : public PressableAccessible<ImageControl> {
public:
    explicit PictureButtonAccessible(ImageControl *picture)
        : PressableAccessible(picture, QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        QString own = QAccessibleWidget::text(t);
        // Trimmed because strip tooltips carry padding spaces, such as " Move ".
        if (t == QAccessible::Name && own.isEmpty())
            return control()->toolTip().trimmed();
        return own;
    }
};

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (className == QLatin1String("XPButton"))
        return new XPButtonAccessible(static_cast<XPButton *>(object));
    if (className == QLatin1String("ImageControl")) {
        auto *picture = static_cast<ImageControl *>(object);
        // An ImageControl that is not pressable falls through to null and gets Qt's own
        // description.
        if (picture->pressable())
            return new PictureButtonAccessible(picture);
    }
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    // A function-local static is initialised only once, so repeated calls never register the
    // factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    Q_UNUSED(installed);
}

QString captionWithoutAmpersands(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        // Worked examples: "&Dial" reads as "Dial", "A && B" reads as "A & B", and "Save&" keeps
        // its final "&".
        if (c != QLatin1Char('&') || i + 1 == caption.size()) {
            shown += c; // a trailing "&" marks no key and is drawn as it stands
            continue;
        }
        // A doubled "&" keeps one and skips the second; a single "&" adds nothing.
        if (caption.at(i + 1) == QLatin1Char('&')) {
            shown += c;
            ++i;
        }
    }
    return shown;
}
