// The supplied form-type registry and schema table, as the recogniser reads them.
#pragma once

#include "declaration/recogniser/tables.h"
#include "store/supplied_tables.h"

namespace tarvo::app {

class SuppliedFormTypes : public declaration::FormTypeRegistry {
public:
    explicit SuppliedFormTypes(const store::SuppliedTables& tables)
        : tables_(tables)
    {
    }
    std::vector<store::FormType> formTypes() const override { return tables_.formTypes(); }

private:
    const store::SuppliedTables& tables_;
};

/// The root schemas of every registered form; the texts, root or included, by their location.
class SuppliedSchemas : public declaration::SchemaTable {
public:
    explicit SuppliedSchemas(const store::SuppliedTables& tables)
        : tables_(tables)
    {
    }
    std::vector<store::SchemaEntry> schemas() const override;
    std::optional<QByteArray> schemaText(const QString& address) const override;

private:
    const store::SuppliedTables& tables_;
};

} // namespace tarvo::app
