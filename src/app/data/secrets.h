// Where the password of the SQL Server login is kept between runs: the system's keyring, never the options.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace tarvo::app {

/// A keyring of named secrets of the current user. Where the system has none, nothing is kept and every read
/// finds nothing, so that the password is asked for again.
class Secrets {
public:
    virtual ~Secrets() = default;
    virtual std::optional<QString> read(const QString& name) = 0;
    /// False when the secret could not be kept.
    virtual bool write(const QString& name, const QString& secret) = 0;
    virtual void remove(const QString& name) = 0;
};

/// The system's keyring, under the application's service name.
std::unique_ptr<Secrets> systemKeyring();

/// Secrets held only for as long as the object lives, for a run that must keep nothing.
class MemorySecrets : public Secrets {
public:
    std::optional<QString> read(const QString& name) override;
    bool write(const QString& name, const QString& secret) override;
    void remove(const QString& name) override;

private:
    std::map<QString, QString> kept_;
};

} // namespace tarvo::app
