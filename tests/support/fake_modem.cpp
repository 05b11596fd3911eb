// Plays a Hayes modem on a pseudo-terminal, for trying the phone dialer without a modem:
//     fake_modem [--silent] [--settings <path of Settings.ini>] [--port <n>]
// It prints the device to use and every command it receives. With --settings it maps COM<n>
// (COM1 unless --port says otherwise) to that device in the section ModemPorts, which the dialer
// reads before it looks for the system's own ports. Stop it with Ctrl+C.
#include "support/FakeModem.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A Hayes modem on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption silent(QStringLiteral("silent"),
                                    QStringLiteral("Receive, but never answer."));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Map the port to the device in this file."),
                                      QStringLiteral("Settings.ini"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("The port number to map (default 1)."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    parser.addOptions({silent, settings, port});
    parser.process(app);

    QTextStream out(stdout);
    FakeModem modem(parser.isSet(silent) ? FakeModem::Mode::Silent : FakeModem::Mode::Answering);
    if (!modem.isValid()) {
        QTextStream(stderr) << "fake_modem: no pseudo-terminal could be opened\n";
        return 1;
    }
    const int portNumber = parser.value(port).toInt();
    if (parser.isSet(settings)) {
        if (portNumber < 1 ||
            !mapModemPort(parser.value(settings), portNumber, modem.devicePath())) {
            QTextStream(stderr) << "fake_modem: cannot write the mapping into "
                                << parser.value(settings) << "\n";
            return 1;
        }
        out << "COM" << portNumber << " is " << modem.devicePath() << " in "
            << parser.value(settings) << Qt::endl;
    } else {
        out << "Modem on " << modem.devicePath() << "; put COM" << portNumber << "="
            << modem.devicePath() << " under [ModemPorts] in Settings.ini" << Qt::endl;
    }
    QObject::connect(&modem, &FakeModem::commandReceived, &app,
                     [&out](const QString &command) { out << command << Qt::endl; });
    return QCoreApplication::exec();
}
