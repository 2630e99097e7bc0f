// The structure version of a folder store, and bringing an older one to the current structure.
#pragma once

#include <QString>

namespace tarvo::store::folder {

/// 1 to 8, read from the structure of the declarations table and the tax-office table of the folder; a folder store
/// records no version of its own.
int folderVersion(const QString& folder);

/// Brings the store to version 8. The new declarations table is written beside the old one and takes its place only
/// when complete, so that a failure at any point leaves the store as it was, and a crash leaves it old or new. The
/// store's own country and tax-office tables go: the program supplies them. Every other user must have closed the
/// store's tables.
void upgradeFolder(const QString& folder);

} // namespace tarvo::store::folder
