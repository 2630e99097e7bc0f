// The read-only tables supplied with the program: the form-type registry, the schemas and the dictionaries.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvo::store {

/// A row of `frt`: one form type and version with the window that edits it.
struct FormType {
    QString typ;
    QString wer;
    QString grupa;
    QString opis;
    QDate okresod;
    QDate okresdo;
    QString podstawa;
    bool zal = false;
    QString zalInfo; ///< the attachments' names, separated by ";"
    bool mf = false;
    bool arch = false;
    QString form; ///< the window module

    friend bool operator==(const FormType&, const FormType&) = default;
};

/// A row of `sch`: one Ministry schema with its text. A schema that is no form's own is no root and names no form.
struct SchemaEntry {
    QString url; ///< lower case, the key
    QString schema;
    bool root = false;
    QString typ;
    QString wer;
    QString kod;
    QString wers;
};

struct Country {
    QString kod;
    QString nazwa;
    QString kodUe; ///< empty outside the EU
};

struct TaxOffice {
    QString kod;
    QString nazwa;
    QString miasto;
    QString naczelnik;
};

struct Municipality {
    QString kod;
    QString nazwa;
};

/// Each read opens its table anew and closes it: the tables never change while the program runs, and several
/// windows read them at once. A table that cannot be read raises "DataOpen(): …".
class SuppliedTables {
public:
    explicit SuppliedTables(QString folder);
    /// The folder "dane" beside the program.
    static QString programFolder();

    std::vector<FormType> formTypes() const;
    /// The row of the type and version, both compared without their padding; without a version, the type's highest.
    /// Raises "Formularz nie jest zarejestrowany." with the type and version when there is none.
    FormType formType(const QString& typ, const QString& wer = {}) const;

    /// The schema of that location, compared in lower case.
    std::optional<SchemaEntry> schema(const QString& url) const;
    /// The main schemas of a form type and version, without their texts.
    std::vector<SchemaEntry> rootSchemas(const QString& typ, const QString& wer) const;
    /// Every main schema, without its text, in the table's order.
    std::vector<SchemaEntry> rootSchemas() const;

    std::vector<Country> countries() const;
    std::vector<TaxOffice> taxOffices() const;
    std::vector<Municipality> municipalities() const;
    /// Every live row of a dictionary in stored order, with the texts of the columns named, trimmed; a logical
    /// column reads "T" or "F", a column that the table lacks reads empty.
    std::vector<QStringList> dictionary(const QString& name, const QStringList& columns) const;

private:
    QString folder_;
};

/// Writes frt.dbf, and sch.dbf with its memo file, into the folder, replacing those that are there. A text too long
/// for its column is refused, never cut; a table that fails part-way is removed again, so that no registry lacks
/// some of its forms.
void writeFormTypes(const QString& folder, const std::vector<FormType>& rows);
void writeSchemas(const QString& folder, const std::vector<SchemaEntry>& rows);

} // namespace tarvo::store
