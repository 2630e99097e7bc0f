// The store in a folder of table files, shared by every process that opens it.
#pragma once

#include "dbf/table.h"
#include "store/rules.h"
#include "store/store.h"

#include <optional>

namespace tarvo::store::folder {

/// Every change is made under the table's write lock after the stored row was read again and found as the caller
/// read it.
class FolderStore final : public Store {
public:
    /// Opens the tables of the folder; raises "DBOpenDbf(): …" when there are none or they cannot be opened.
    explicit FolderStore(const QString& folder);

    Kind kind() const override { return Kind::folder; }
    const QString& folder() const { return folder_; }

    std::vector<CompanyListRow> companies(const CompanyQuery& query) const override;
    QStringList companyGroups() const override;
    Company company(int firid) const override;
    int addCompany(const Company& company) override;
    void saveCompany(const Company& asRead, const Company& edited) override;
    void deleteCompany(const Company& asRead) override;

    std::vector<DeclarationListRow> declarations(const DeclarationQuery& query) const override;
    Declaration declaration(int frmid) const override;
    std::pair<std::optional<QString>, std::optional<QString>> periodRange() const override;
    int addDeclaration(const Declaration& declaration) override;
    void saveDeclaration(const Declaration& asRead, const Declaration& edited) override;
    void saveProperties(const Declaration& asRead, const Declaration& edited) override;
    void deleteDeclaration(const Declaration& asRead) override;
    void handOver(const Declaration& asRead) override;
    void withdraw(const Declaration& asRead) override;
    void recordSending(const Declaration& asRead, const SendingRecord& record) override;

private:
    /// The number of the live row with the key; nothing when there is none.
    std::optional<quint32> rowOf(dbf::Table& table, const QString& keyColumn, int key) const;
    std::optional<Company> findCompany(int firid) const;
    std::optional<Declaration> findDeclaration(int frmid, quint32* number = nullptr) const;
    bool companyNameTaken(const QString& firma, int exceptFirid) const;
    dbf::Changes changesOf(rules::Operation operation, const Company& company) const;
    dbf::Changes changesOf(rules::Operation operation, const Declaration& declaration) const;
    /// Under the lock: the row's number when it is still `asRead`; raises the operation's error otherwise.
    quint32 unchangedRow(rules::Operation operation, const Declaration& asRead, Declaration* stored = nullptr) const;
    void replace(rules::Operation operation, const Declaration& asRead, const Declaration& edited);

    QString folder_;
    // Reading moves no row, but the table rereads its header and fills its caches.
    mutable dbf::Table companies_;
    mutable dbf::Table declarations_;
};

/// Creates the two tables in a folder, which is made when missing and must hold no ordinary file; raises
/// "DataCreate(): …". A failure leaves no table file behind.
void createFolderStore(const QString& folder);

} // namespace tarvo::store::folder
