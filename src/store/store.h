// The one typed interface to a data store of companies and declarations, whatever holds it.
#pragma once

#include "store/query.h"
#include "store/records.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tarvo::store {

/// Every change of a stored row is conditional on the row still being as the caller read it: a row changed or
/// deleted in the meantime by another window or process makes the change fail with the operation's error, and nothing
/// is written. Every failure raises an Error.
class Store {
public:
    enum class Kind { folder, sql };

    virtual ~Store() = default;

    virtual Kind kind() const = 0;

    virtual std::vector<CompanyListRow> companies(const CompanyQuery& query) const = 0;
    /// The distinct groups of the companies, in order.
    virtual QStringList companyGroups() const = 0;
    /// Raises "DataRequery(): Błąd przy odczycie danych - rekord nie znaleziony." when there is no such company.
    virtual Company company(int firid) const = 0;
    /// Returns the new key. A short name that another company has is refused.
    virtual int addCompany(const Company& company) = 0;
    virtual void saveCompany(const Company& asRead, const Company& edited) = 0;
    /// A company that has declarations is refused.
    virtual void deleteCompany(const Company& asRead) = 0;

    virtual std::vector<DeclarationListRow> declarations(const DeclarationQuery& query) const = 0;
    /// Raises "DataRequery(): Błąd przy odczycie danych - rekord nie znaleziony." when there is no such declaration.
    virtual Declaration declaration(int frmid) const = 0;
    /// The lowest and the highest period key; both empty when no declaration has one.
    virtual std::pair<std::optional<QString>, std::optional<QString>> periodRange() const = 0;

    /// Inserts the declaration and returns its new key.
    virtual int addDeclaration(const Declaration& declaration) = 0;
    /// Only a declaration in send state 0 or 1 is saved.
    virtual void saveDeclaration(const Declaration& asRead, const Declaration& edited) = 0;
    /// Writes only the description, the period and the company of `edited`, in any send state: what the declaration
    /// says and what its sending learnt stay as stored.
    virtual void saveProperties(const Declaration& asRead, const Declaration& edited) = 0;
    /// Only a declaration in send state 0 or 1 is deleted.
    virtual void deleteDeclaration(const Declaration& asRead) = 0;
    /// From send state 1 to 2, valid and with an empty validation summary.
    virtual void handOver(const Declaration& asRead) = 0;
    /// Back to send state 1 with the sending columns cleared: from state 2 or 9, or from 4 or 5 when the declaration
    /// went to the test gateway.
    virtual void withdraw(const Declaration& asRead) = 0;
    /// Writes what sending or fetching a receipt learnt.
    virtual void recordSending(const Declaration& asRead, const SendingRecord& record) = 0;
};

} // namespace tarvo::store
