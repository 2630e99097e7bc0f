/*
 * Keeps named secrets either in the system's keyring or in a map in memory, behind one interface.
 * The keyring calls are asynchronous jobs, which a local event loop turns into calls that return a
 * result. Each operation builds its own job on the stack, so no state is shared between calls.
 */
#include "app/data/secrets.h"

#include "core/options.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace tarvo::app {
namespace {

/// Runs one keyring job to its end; the jobs report only through their signal.
bool runJob(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.start();
    // User input waits until the loop ends, so no click or key is handled halfway through a read
    // or write.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

class SystemKeyring : public Secrets {
public:
    std::optional<QString> read(const QString& name) override
    {
        QKeychain::ReadPasswordJob job(service());
        job.setKey(name);
        // A missing entry and a keyring failure look the same to the caller.
        if (!runJob(job))
            return std::nullopt;
        return job.textData();
    }

    bool write(const QString& name, const QString& secret) override
    {
        QKeychain::WritePasswordJob job(service());
        job.setKey(name);
        job.setTextData(secret);
        return runJob(job);
    }

    void remove(const QString& name) override
    {
        QKeychain::DeletePasswordJob job(service());
        job.setKey(name);
        runJob(job);
    }

private:
    static QString service() { return QString::fromLatin1(optionsOrganization) + u'/' + optionsApplication(); }
};

} // namespace

std::unique_ptr<Secrets> systemKeyring()
{
    return std::make_unique<SystemKeyring>();
}

std::optional<QString> MemorySecrets::read(const QString& name)
{
    const auto found = kept_.find(name);
    if (found == kept_.end())
        return std::nullopt;
    return found->second;
}

bool MemorySecrets::write(const QString& name, const QString& secret)
{
    // An existing secret of the same name is replaced.
    kept_[name] = secret;
    return true;
}

void MemorySecrets::remove(const QString& name)
{
    kept_.erase(name);
}

} // namespace tarvo::app
