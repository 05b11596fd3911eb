/*
 * Runs a real radicale process for tests. start writes an empty config and a plain-text users file
 * into a temporary folder, makes a self-signed certificate when TLS is asked for, launches the
 * program on a local port, and waits for its log to say it listens. request sends one CardDAV call
 * through CardDavClient and waits for the answer in a nested event loop; makeAddressBook and cards
 * build on it. kill stops the process, and the destructor calls it.
 */
#include "RadicaleServer.h"

#include "sync/DavXml.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>

namespace {

bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

int freePort()
{
    QTcpServer probe;
    // The probe closes when it goes out of scope, leaving the port free for radicale to bind. The
    // result is 0 when listening failed.
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

RadicaleServer::RadicaleServer() = default;

RadicaleServer::~RadicaleServer()
{
    kill();
}

QUrl RadicaleServer::root() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(m_tls ? "https" : "http").arg(m_port));
}

bool RadicaleServer::start(const Options &options)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("radicale"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("radicale is not installed (scripts/setup installs it)");
        return false;
    }
    const QString dir = m_dir.path();
    m_tls = options.tls;
    // The port is chosen only once and kept, so a later start of the same object serves at the
    // same root URL.
    if (m_port == 0)
        m_port = freePort();
    QStringList args{QStringLiteral("--config"),
                     dir + QStringLiteral("/config"),
                     QStringLiteral("--server-hosts"),
                     QStringLiteral("127.0.0.1:%1").arg(m_port),
                     QStringLiteral("--storage-filesystem-folder"),
                     dir + QStringLiteral("/store"),
                     QStringLiteral("--auth-type"),
                     QStringLiteral("htpasswd"),
                     QStringLiteral("--auth-htpasswd-filename"),
                     dir + QStringLiteral("/users"),
                     QStringLiteral("--auth-htpasswd-encryption"),
                     QStringLiteral("plain"),
                     QStringLiteral("--rights-type"),
                     QStringLiteral("owner_only"),
                     QStringLiteral("--logging-level"),
                     QStringLiteral("info")};
    // The config file is empty, so every setting comes from the arguments. The users file holds a
    // single user:password line, read as plain text as the encryption argument says.
    if (!writeText(dir + QStringLiteral("/config"), {}) ||
        !writeText(dir + QStringLiteral("/users"), (user() + u':' + password() + u'\n').toUtf8()))
        return false;
    if (options.maxContentLength > 0)
        args << QStringLiteral("--server-max-content-length")
             << QString::number(options.maxContentLength);
    if (m_tls) {
        const QString cert = dir + QStringLiteral("/cert.pem");
        const QString key = dir + QStringLiteral("/key.pem");
        // A certificate already in the folder is reused on a later start.
        if (!QFile::exists(cert)) {
            QProcess openssl;
            openssl.setStandardOutputFile(QProcess::nullDevice());
            openssl.setStandardErrorFile(QProcess::nullDevice());
            openssl.start(
                QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                 key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
            const bool made = openssl.waitForFinished(60000) &&
                              openssl.exitStatus() == QProcess::NormalExit &&
                              openssl.exitCode() == 0;
            if (!made) {
                m_error = QStringLiteral("openssl could not make a certificate");
                return false;
            }
        }
        args << QStringLiteral("--server-ssl") << QStringLiteral("True")
             << QStringLiteral("--server-certificate") << cert << QStringLiteral("--server-key")
             << key;
    }
    // Merging the channels puts radicale's log on one stream, where the readiness line is looked
    // for.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, args);
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return false;
    }
    // Ready once it says where it listens; its log lines come as signals.
    QByteArray log;
    const QDeadlineTimer deadline(20000);
    // Stops on the readiness line, at the 20-second deadline, or when the process exits. Reads are
    // appended because the line may arrive in pieces.
    while (!log.contains("Listening on") && !deadline.hasExpired() &&
           m_process.state() == QProcess::Running) {
        if (m_process.waitForReadyRead(int(deadline.remainingTime())))
            log += m_process.readAll();
    }
    if (!log.contains("Listening on")) {
        m_error = QStringLiteral("radicale did not start: %1").arg(QString::fromUtf8(log));
        // Killed so a half-started server does not outlive the failed start.
        kill();
        return false;
    }
    // From here its log is only read so the pipe never fills.
    QObject::connect(&m_process, &QProcess::readyRead, &m_process, [this] { m_process.readAll(); });
    return true;
}

void RadicaleServer::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Disconnecting first keeps the log handler from running while the process is killed and
    // waited for.
    m_process.disconnect();
    m_process.kill();
    m_process.waitForFinished(10000);
}

DavReply RadicaleServer::request(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                                 const CardDavClient::Headers &headers)
{
    // A new client is made for each request, using the one user written to the users file.
    CardDavClient client(user(), password());
    DavReply reply;
    QEventLoop loop;
    // The callback copies the reply and quits the loop, so request returns only once the client
    // has called back.
    client.send(
        verb, url, body, headers,
        [&](const DavReply &r) {
            reply = r;
            loop.quit();
        },
        CardDavClient::kLargeAnswer);
    loop.exec();
    return reply;
}

QUrl RadicaleServer::makeAddressBook(const QString &name)
{
    // The user's own collection comes into being on the first request that reaches it.
    const QUrl home = root().resolved(QUrl(user() + u'/'));
    // Depth 0 asks only about the home itself, and the answer is not read.
    request("PROPFIND", home, DavXml::etagPropfind(), {{"Depth", "0"}});
    const QUrl book = home.resolved(QUrl(name + u'/'));
    const DavReply made = request("MKCOL", book, DavXml::makeAddressBook(name));
    // Any status other than 201 gives an empty URL.
    return made.status == 201 ? book : QUrl();
}

QMap<QString, QByteArray> RadicaleServer::cards(const QUrl &book)
{
    QMap<QString, QByteArray> out;
    const DavXml::Multistatus listing =
        DavXml::parse(request("PROPFIND", book, DavXml::etagPropfind(), {{"Depth", "1"}}).body);
    QStringList hrefs;
    for (const DavXml::Response &r : listing.responses)
        if (!r.href.endsWith(u'/'))
            hrefs.append(r.href);
    // An empty book sends no multiget.
    if (hrefs.isEmpty())
        return out;
    const DavXml::Multistatus got =
        DavXml::parse(request("REPORT", book, DavXml::multiget(hrefs), {{"Depth", "1"}}).body);
    for (const DavXml::Response &r : got.responses)
        out.insert(r.href, r.addressData);
    return out;
}
