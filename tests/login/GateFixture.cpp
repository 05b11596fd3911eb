/*
 * Builds the surroundings each login test runs in. The constructor installs an application-wide
 * filter that notes the objectName of every BorderlessWindow as it is shown, and registers a
 * callback that counts program ends. startGate builds frmLogin2 with a callback that counts
 * main-window openings and shows a window named as the main window, then runs Form_Load as
 * start-up does. loginWindow writes the settings first, so Form_Load reads them.
 */
#include "GateFixture.h"

#include "controls/BorderlessWindow.h"
#include "controls/WindowLifetime.h"
#include "login/frmLogin2.h"
#include "storage/PasswordHash.h"
#include "storage/clsIniFile.h"

#include <QLineEdit>
#include <QTest>

GateFixture::GateFixture()
{
    qApp->installEventFilter(this);
    endProgramWhenNoWindowOpen([this] { ++ended; });
}

GateFixture::~GateFixture()
{
    closeAllWindows();
    // Destroys windows still queued for deferred deletion while the filter and counters still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(this);
}

bool GateFixture::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && qobject_cast<BorderlessWindow *>(watched))
        shown.append(watched->objectName());
    return false;
}

frmLogin2 *GateFixture::startGate()
{
    auto *gate = new frmLogin2([this] {
        ++mainOpened;
        (new BorderlessWindow({.name = "Address_Contact_Manager", .width = 3000}))->show();
    });
    gate->Form_Load();
    return gate;
}

frmLogin2 *GateFixture::loginWindow(const QStringList &settings)
{
    folder.writeSettings(dataSource(settings));
    frmLogin2 *gate = startGate();
    // Form_Load may close the gate unseen and show another window instead.
    if (!gate->isVisible())
        return nullptr;
    QApplication::setActiveWindow(gate);
    return gate;
}

QString GateFixture::stored(const char *key) const
{
    clsIniFile ini;
    ini.setFile(folder.settingsFile());
    return ini.GetValue(QStringLiteral("DataSource"), QString::fromLatin1(key));
}

void GateFixture::typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

QString GateFixture::hashed(const QString &password)
{
    return *PasswordHash::hash(password, 1000);
}

QByteArray GateFixture::dataSource(const QStringList &lines)
{
    return crlfLines(QStringList{QStringLiteral("[DataSource]")} + lines);
}
