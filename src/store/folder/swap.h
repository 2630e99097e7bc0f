// Replacing the files of a store all at once, so that neither a failure nor a crash leaves a mixture of old and new.
#pragma once

#include <QString>
#include <QStringList>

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

/// The folder in which the new files are prepared. Any earlier staging is recovered or removed first.
QString prepareStaging(const QString& folder);
/// Replaces the files; raises after undoing every move when a step fails.
void commitSwap(const QString& folder, const SwapPlan& plan);
/// Finishes a replacement that a crash interrupted after its plan was written, or removes a staging folder whose
/// plan was never written.
void recoverSwap(const QString& folder);
/// Removes the staging folder of a replacement given up before its commit.
void abandonStaging(const QString& folder);

QString stagingFolder(const QString& folder);

} // namespace tarvo::store::folder
