/*
 * Reads and stores the sync password in the desktop's secret store through QtKeychain, under a key
 * made of the user and the address book. It also chooses between that store and a password
 * command. The blocking calls run one keychain job at a time in a local event loop bounded by a
 * timeout, through runJob. readSyncPasswordLater does the same read without blocking, racing the
 * job's finished signal against a timer. storedLookup turns either answer into the PasswordLookup
 * the sync uses.
 */
#include "sync/SyncPassword.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs the job to its end in a local event loop, or until the timeout; done sees the job when it
// ended in time. Gives the job's error message, empty when it succeeded. A job that times out is
// left to end on its own (it deletes itself then) and reaches nothing of ours.
QString runJob(QKeychain::Job *job, std::chrono::milliseconds timeout,
               const std::function<void(QKeychain::Job &)> &done = {})
{
    // Never the clear-text file QtKeychain could fall back to.
    job->setInsecureFallback(false);
    // Auto-delete is off while waiting, so the job can still be read after finished; it is deleted
    // by hand afterwards.
    job->setAutoDelete(false);
    QEventLoop loop;
    bool ended = false;
    // ended tells a finished job apart from a loop quit by the timer.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    // The timer is tied to the loop, so it goes with the loop when runJob returns.
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job->start();
    // A job that finished within start needs no loop; exec would then only wait for the timeout.
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!ended) {
        // The loop lives on the stack and is about to go, so the job is cut off from it and left
        // to delete itself when it ends.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        return QCoreApplication::translate("SyncPassword",
                                           "the secret store gave no answer within %1 seconds")
            .arg(timeout.count() / 1000);
    }
    // The error is read before done and the delete.
    const QString error = job->error() == QKeychain::NoError ? QString() : job->errorString();
    const bool failed = job->error() != QKeychain::NoError;
    if (done)
        done(*job);
    delete job;
    // A failed job without a message still gives a nonempty text, so an empty result keeps meaning
    // success.
    return failed && error.isEmpty() ? QCoreApplication::translate("SyncPassword", "unknown error")
                                     : error;
}

// What the secret store's answer means for the sync: the password, or why there is none.
PasswordLookup storedLookup(const SyncSettings &settings, bool notFound, const QString &error,
                            const QString &password)
{
    // A missing entry is checked first, and its message names the key instead of the store's error
    // text.
    if (notFound)
        return {.found = false,
                .password = {},
                .error = QCoreApplication::translate(
                             "SyncPassword", "No password is stored for %1 in the desktop's secret "
                                             "store. Enter it in the sync setup.")
                             .arg(SyncPassword::key(settings))};
    if (!error.isEmpty())
        return {.found = false,
                .password = {},
                .error = QCoreApplication::translate(
                             "SyncPassword", "The password could not be read from the desktop's "
                                             "secret store: %1. Without a secret store, set a "
                                             "password command in the sync setup.")
                             .arg(error)};
    return {.found = true, .password = password, .error = {}};
}

} // namespace

QString SyncPassword::key(const SyncSettings &settings)
{
    // With no address book, the URL takes its place. For example, user "u" with address book
    // "books/u" gives "u@books/u".
    const QString book = settings.addressBook.isEmpty() ? settings.url : settings.addressBook;
    return settings.user + u'@' + book;
}

PasswordLookup SyncPassword::readStored(const SyncSettings &settings,
                                        std::chrono::milliseconds timeout)
{
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key(settings));
    QString password;
    bool notFound = false;
    const QString error = runJob(job, timeout, [&](QKeychain::Job &ended) {
        notFound = ended.error() == QKeychain::EntryNotFound;
        // The text is taken even on failure; storedLookup uses it only when there is no error.
        password = static_cast<QKeychain::ReadPasswordJob &>(ended).textData();
    });
    return storedLookup(settings, notFound, error, password);
}

bool SyncPassword::store(const SyncSettings &settings, const QString &password, QString *error,
                         std::chrono::milliseconds timeout)
{
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key(settings));
    job->setTextData(password);
    const QString message = runJob(job, timeout);
    if (message.isEmpty())
        return true;
    // error may be null; the caller then learns only that storing failed.
    if (error)
        *error = QCoreApplication::translate(
                     "SyncPassword", "The password could not be stored in the desktop's secret "
                                     "store: %1. Without a secret store, set a password command "
                                     "instead; the password is never kept in a file.")
                     .arg(message);
    return false;
}

PasswordLookup readSyncPassword(const SyncSettings &settings)
{
    // A set command wins over the store, as in SyncAccount::password, but there is no typed
    // password here.
    if (!settings.passwordCommand.trimmed().isEmpty())
        return PasswordCommand::run(settings.passwordCommand);
    return SyncPassword::readStored(settings);
}

bool storeSyncPassword(const SyncSettings &settings, const QString &password, QString *error)
{
    return SyncPassword::store(settings, password, error);
}

void readSyncPasswordLater(const SyncSettings &settings, QObject *context,
                           const std::function<void(const PasswordLookup &)> &done)
{
    // PasswordCommand::start answers through done from the event loop.
    if (!settings.passwordCommand.trimmed().isEmpty())
        return PasswordCommand::start(settings.passwordCommand, context, done);
    auto *job = new QKeychain::ReadPasswordJob(SyncPassword::kService);
    job->setKey(SyncPassword::key(settings));
    // Never the clear-text file QtKeychain could fall back to.
    job->setInsecureFallback(false);
    // The job deletes itself after finished, and the timer, as its child, goes with it.
    job->setAutoDelete(true);
    auto ended = std::make_shared<bool>(false);
    auto *timer = new QTimer(job);
    timer->setSingleShot(true);
    // Both handlers are tied to context, so neither runs once context is gone. std::exchange sets
    // ended and gives its old value, so only the first of the timer and finished answers.
    QObject::connect(timer, &QTimer::timeout, context, [ended, done, settings] {
        if (std::exchange(*ended, true))
            return;
        // A timeout answers as a store error. The job is left to finish and delete itself, and its
        // late finished is ignored.
        done(storedLookup(settings, false,
                          QCoreApplication::translate(
                              "SyncPassword", "the secret store gave no answer within %1 seconds")
                              .arg(SyncPassword::kStoreTimeout.count() / 1000),
                          {}));
    });
    QObject::connect(
        job, &QKeychain::Job::finished, context, [ended, done, settings](QKeychain::Job *finished) {
            if (std::exchange(*ended, true))
                return;
            // The answer is mapped as in runJob, so both read paths give the same messages.
            const bool notFound = finished->error() == QKeychain::EntryNotFound;
            QString error =
                finished->error() == QKeychain::NoError ? QString() : finished->errorString();
            if (finished->error() != QKeychain::NoError && error.isEmpty())
                error = QCoreApplication::translate("SyncPassword", "unknown error");
            done(storedLookup(settings, notFound, error,
                              static_cast<QKeychain::ReadPasswordJob *>(finished)->textData()));
        });
    // This read always uses kStoreTimeout; unlike readStored, it takes no timeout of its own.
    timer->start(SyncPassword::kStoreTimeout);
    job->start();
}
