// Replacing the files of a store all at once, so that neither a failure nor a crash leaves a mixture of old and new.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace tarvo::store::folder {

/// The new files are prepared in the staging folder of the store's folder (stagingFolder()); committing moves the
/// old files aside and the new ones in. A plan written before the first move tells recoverSwap() how to finish the
/// replacement that a crash interrupted; a failure undoes it.
struct SwapPlan {
    /// Names of files in the staging folder that take the place of those in the store's folder.
    QStringList newFiles;
    /// Names of files of the store's folder that go without a successor.
    QStringList removedFiles;
    /// Where the replaced files are kept, relative to the store's folder; empty: they are discarded.
    QString asideFolder;
};

/// The staging folder of one replacement, locked for as long as this lives so that no other process takes it for
/// the leftover of a crash. Going without a commit removes it.
class Staging {
public:
    /// Recovers or removes any earlier staging first; raises when another process is replacing the files.
    explicit Staging(const QString& folder);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    /// The folder in which the new files are prepared.
    const QString& path() const { return path_; }
    /// Replaces the files; raises after undoing every move when a step fails.
    void commit(const SwapPlan& plan);

private:
    QString folder_;
    QString path_;
    struct Lock;
    std::unique_ptr<Lock> lock_;
};

/// Finishes a replacement that a crash interrupted after its plan was written, or removes a staging folder whose
/// plan was never written; leaves alone a staging folder that another process is working in.
void recoverSwap(const QString& folder);

QString stagingFolder(const QString& folder);

} // namespace tarvo::store::folder
