// The declarations archive: chosen declarations with their companies and everything stored with them (documents,
// attachments, the sending record and the official receipt) in one zip file, and their way back into a store.
#pragma once

#include "store/records.h"
#include "store/store.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvo::app {

/// What an archive holds. A declaration's `firid` names a company of the same archive by that company's `firid`,
/// which is the key it had in the store it was taken from.
struct ArchiveContents {
    std::vector<store::Company> companies;
    std::vector<store::Declaration> declarations;

    /// The archive's company of the key; none when the archive holds no such company.
    const store::Company* company(std::optional<int> firid) const;
};

/// The declarations of the keys with the companies they name, as the store holds them. Raises.
ArchiveContents archiveOf(const store::Store& store, const QList<int>& frmids);

/// Writes the archive, replacing any file of that name only once it is complete. Raises.
void writeArchive(const QString& zipPath, const ArchiveContents& contents);
/// Raises "ReadArchive(): " with the reason when the file is no archive of declarations or cannot be read.
ArchiveContents readArchive(const QString& zipPath);

/// Adds a row of an archive to a store without doubling or overwriting any row it already holds.
///
/// A company is already present when a company of the store has its short name, which is unique within a store:
/// that company is used as it is, whatever else the archive says of it. A declaration is already present when a
/// declaration of the store has its form type and version, its company (as just matched), its period, its
/// description, its creation time to the second and its Ministry document; then nothing is added.
class ArchiveImport {
public:
    ArchiveImport(store::Store& store, const ArchiveContents& contents);

    /// True when the declaration was added, false when it was already present. Raises.
    bool importDeclaration(const store::Declaration& declaration);

    int companiesAdded() const { return companiesAdded_; }

private:
    /// The store's key of the archive's company, which is added on first use when the store has none of its name.
    std::optional<int> storeCompany(std::optional<int> archived);

    store::Store& store_;
    const ArchiveContents& contents_;
    std::map<int, int> companies_;
    int companiesAdded_ = 0;
};

} // namespace tarvo::app
