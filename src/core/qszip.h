// Zip archives of whole files, as the backup of a local-table store writes and reads them.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvo {

/// Builds an archive of files, each held under its bare file name.
class QsZip {
public:
    /// Raises when there is no such file, or when the archive already holds a file of that name.
    void addFile(const QString& path);
    /// Writes the archive of the added files under exactly this name, replacing any archive there. The archive is
    /// written beside it first and takes the name only when complete: a failure leaves the old one as it was.
    void saveZip(const QString& zipPath) const;

    /// Writes every file of the archive into the folder under its bare name, each whole or not at all. An archive
    /// that cannot be read, or that names a file outside its own folder, raises before anything is written.
    static void unzipFiles(const QString& zipPath, const QString& folder);
    /// Adds the files and saves the archive in one call.
    static void zipFiles(const QString& zipPath, const QStringList& files);

private:
    QStringList files_;
};

} // namespace tarvo
