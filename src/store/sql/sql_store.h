// The store in an SQL Server database, reached over ODBC.
#pragma once

#include "store/rules.h"
#include "store/sql/connection.h"
#include "store/store.h"

#include <memory>

namespace tarvo::store::sql {

class SqlStore final : public Store {
public:
    /// Connects with an ODBC connection string; raises "DBOpenSql(): …" when that fails.
    explicit SqlStore(const QString& connectionString);

    Kind kind() const override { return Kind::sql; }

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
    std::optional<Company> findCompany(int firid) const;
    std::optional<Declaration> findDeclaration(int frmid) const;
    bool companyNameTaken(const QString& firma, int exceptFirid) const;
    /// Replaces the stored row with `edited` when it is still `asRead`; raises the operation's error otherwise.
    void replaceDeclaration(rules::Operation operation, const Declaration& asRead, const Declaration& edited);

    std::unique_ptr<Connection> connection_;
};

} // namespace tarvo::store::sql
