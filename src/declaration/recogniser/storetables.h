// The supplied form-type registry and schema table of the store, as the recogniser reads them.
#pragma once

#include "declaration/recogniser/tables.h"
#include "store/supplied_tables.h"

#include <optional>

namespace tarvo::declaration {

class SuppliedFormTypes : public FormTypeRegistry {
public:
    explicit SuppliedFormTypes(const store::SuppliedTables& tables)
        : tables_(tables)
    {
    }
    void open() override;
    std::vector<store::FormType> formTypes() const override { return rows_; }

private:
    const store::SuppliedTables& tables_;
    std::vector<store::FormType> rows_;
};

/// The main schemas of every registered form, and every schema's text by its location.
class SuppliedSchemas : public SchemaTable {
public:
    explicit SuppliedSchemas(const store::SuppliedTables& tables)
        : tables_(tables)
    {
    }
    void open() override;
    std::vector<store::SchemaEntry> schemas() const override { return rows_; }
    std::optional<QByteArray> schemaText(const QString& address) const override;

private:
    const store::SuppliedTables& tables_;
    std::vector<store::SchemaEntry> rows_;
};

} // namespace tarvo::declaration
