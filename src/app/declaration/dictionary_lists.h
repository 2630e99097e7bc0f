// The dictionary tables of the declaration windows: one list model per pick-list kind, shared by every window, and
// the code-to-name lookups of the rules.
#pragma once

#include "declaration/dictionaries.h"
#include "store/supplied_tables.h"

#include <QStandardItemModel>

#include <map>
#include <memory>

namespace tarvo::app {

/// How typed text picks a row of a pick list.
enum class Matching {
    /// The first row whose compared column begins with the text.
    Beginning,
    /// The first row whose compared column does not sort before the text.
    Order,
    /// A list of fixed rows, chosen from and never typed into.
    None,
};

/// The rows of a pick-list kind: column 0 shown, column 1 compared with typed text, column 2 the code stored.
struct PickListKind {
    QStandardItemModel* model;
    Matching matching;
};

/// Reads each table once, when a list or a lookup first needs it; the tables do not change while the program runs.
class DictionaryLists : public declaration::Dictionaries {
public:
    explicit DictionaryLists(store::SuppliedTables tables);
    ~DictionaryLists() override;

    /// "usk" tax offices by name and town, "usknacz" heads of offices, "kra" countries, "krawyd" countries but Poland,
    /// "gmi" municipalities; and the lists that the pages may place besides: "dziarolne" branches of special
    /// agricultural production, "krajebezue" countries outside the EU, "krajeue" member states by their EU code,
    /// "krajeuepl" the same with Poland, "pkd" classes and "pkdpl" subclasses of activity, "waluta" currencies,
    /// "walutaue" those of member states, "languages" languages, "kodytowarow" and "podkodytowarow" codes and subcodes
    /// of goods and services, "statki" the three kinds of ship operator, "rodzvat" the two kinds of VAT rate. Raises
    /// "Nieznany słownik: " for another name.
    PickListKind list(const QString& name);

    QString find(const QString& dictionary, const QString& code, const QString& column) const override;
    /// The code of the first row whose column equals the text exactly: "kra" by "nazwa", "usk" by "nazwa" or
    /// "naczelnik"; empty when none does.
    QString codeOf(const QString& dictionary, const QString& column, const QString& text) const;

    /// The schema table and the form-type registry, for the recogniser.
    const store::SuppliedTables& tables() const { return tables_; }

private:
    void loadRows() const;
    /// The lists that no page of the supplied forms places, from their table of definitions.
    PickListKind otherList(const QString& name);

    store::SuppliedTables tables_;
    std::map<QString, std::unique_ptr<QStandardItemModel>> models_;
    mutable bool loaded_ = false;
    mutable std::vector<store::Country> countries_;
    mutable std::vector<store::TaxOffice> offices_;
    mutable std::vector<store::Municipality> municipalities_;
};

} // namespace tarvo::app
