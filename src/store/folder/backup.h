// Backing a folder store up into a zip of its six table files, and restoring it from one.
#pragma once

#include <QDateTime>
#include <QString>

namespace tarvo::store::folder {

/// Writes a zip of the six files as they stand at one moment: writers wait while they are copied. The zip takes the
/// file's name only when whole, so an older backup of that name stays until then. Raises "dbBackup(): …".
void backupFolder(const QString& folder, const QString& zipFile);

/// Replaces the store of the folder by the backup. The zip is unpacked and its tables read through before any file of
/// the store moves; the replaced files are kept in the subfolder "TarvoRestore_" + the time stamp. A failure at any
/// point leaves the store as it was. Raises "dbRestore(): …".
void restoreFolder(const QString& folder, const QString& zipFile, const QDateTime& time);

/// Twelve digits of the local time to the minute, as backup file names and safety folders carry them.
QString timeStamp(const QDateTime& time);

} // namespace tarvo::store::folder
