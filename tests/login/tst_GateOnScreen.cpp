// The gate's message boxes on a real X server with a real window manager (Xvfb and openbox,
// started here; skipped where either is missing): a box stands centred over the gate, never at
// the screen's corner where some window managers first report the program's first window.
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class tst_GateOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void boxCentredOverTheGate();

private:
    QProcessEnvironment displayEnvironment() const;

    QString m_display;
    QProcess m_server;
    QProcess m_windowManager;
};

QProcessEnvironment tst_GateOnScreen::displayEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return env;
}

void tst_GateOnScreen::initTestCase()
{
    for (const char *program : {"Xvfb", "openbox", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(program)));
    // The server picks a free display itself and names it on its output.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(m_server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine() || m_server.state() == QProcess::NotRunning,
                             20000);
    const QByteArray number = m_server.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), m_server.readAllStandardError().constData());
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    m_windowManager.setProcessEnvironment(displayEnvironment());
    m_windowManager.start(QStringLiteral("openbox"), {});
    QVERIFY(m_windowManager.waitForStarted());
    // The window manager is up once it has named the desktops.
    const auto managed = [this] {
        QProcess probe;
        probe.setProcessEnvironment(displayEnvironment());
        probe.start(QStringLiteral("xdotool"), {QStringLiteral("get_num_desktops")});
        if (!probe.waitForFinished(5000)) {
            probe.kill();
            probe.waitForFinished();
            return false;
        }
        return probe.exitCode() == 0;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        managed(),
        qPrintable(QStringLiteral("%1 %2: %3")
                       .arg(m_display)
                       .arg(m_windowManager.state())
                       .arg(QString::fromLocal8Bit(m_windowManager.readAllStandardError()))),
        20000);
}

void tst_GateOnScreen::cleanupTestCase()
{
    for (QProcess *process : {&m_windowManager, &m_server}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished();
        }
    }
}

void tst_GateOnScreen::boxCentredOverTheGate()
{
    // The corner report comes and goes with the timing of the window manager: a few starts.
    for (int start = 0; start < 4; ++start) {
        QProcess gate;
        QProcessEnvironment env = displayEnvironment();
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        gate.setProcessEnvironment(env);
        gate.start(QStringLiteral(DALVOR_GATE_BOX_TOOL), {});
        QVERIFY(gate.waitForFinished(60000));
        const QString out = QString::fromUtf8(gate.readAllStandardOutput()).trimmed();
        QCOMPARE(gate.exitCode(), 0);
        const QStringList f = out.split(u' ');
        QCOMPARE(f.size(), 8);
        // The gate stands centred on the screen; the box's centre is the gate's.
        const QPoint boxCentre(f[1].toInt() + f[3].toInt() / 2, f[2].toInt() + f[4].toInt() / 2);
        const QPoint screenCentre(f[6].toInt() / 2, f[7].toInt() / 2);
        QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 8,
                 qPrintable(QStringLiteral("start %1: %2").arg(start).arg(out)));
    }
}

QTEST_GUILESS_MAIN(tst_GateOnScreen)
#include "tst_GateOnScreen.moc"
