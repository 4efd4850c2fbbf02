#include "Wembrel/platform/linux/QtKeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace quendle {

namespace {

// Runs a job to its end; its error code afterwards.
QKeychain::Error finish(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error();
}

} // namespace

std::optional<QString> QtKeychainSecretStore::read(const QString &service, const QString &account)
{
    QKeychain::ReadPasswordJob job(service);
    job.setAutoDelete(false);
    job.setKey(account);
    if (finish(job) != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

bool QtKeychainSecretStore::write(const QString &text, const QString &service, const QString &account)
{
    // The Secret Service replaces an item with the same attributes in place.
    QKeychain::WritePasswordJob job(service);
    job.setAutoDelete(false);
    job.setKey(account);
    job.setTextData(text);
    return finish(job) == QKeychain::NoError;
}

bool QtKeychainSecretStore::remove(const QString &service, const QString &account)
{
    QKeychain::DeletePasswordJob job(service);
    job.setAutoDelete(false);
    job.setKey(account);
    const QKeychain::Error error = finish(job);
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

} // namespace quendle
