// The registry and the schema table held in memory, for callers that have no data store at hand.
#pragma once

#include "declaration/recogniser/tables.h"

#include <QByteArray>

namespace tarvo::declaration {

class MemoryFormTypeRegistry : public FormTypeRegistry {
public:
    /// Pads the type and version to the registry's 10 characters.
    void add(const QString& typ, const QString& wer, const QString& form, const QString& grupa = {}, bool mf = true);
    std::vector<store::FormType> formTypes() const override { return rows_; }

private:
    std::vector<store::FormType> rows_;
};

class MemorySchemaTable : public SchemaTable {
public:
    /// A form's root schema; the location is kept in lower case, as the table keeps it.
    void addRoot(const QString& typ, const QString& wer, const QString& kod, const QString& wers, const QString& url,
        const QByteArray& text);
    /// A schema that others include or import.
    void addIncluded(const QString& url, const QByteArray& text);
    std::vector<store::SchemaEntry> schemas() const override { return rows_; }
    std::optional<QByteArray> schemaText(const QString& address) const override;

private:
    std::vector<store::SchemaEntry> rows_;
    SchemaSet texts_;
};

} // namespace tarvo::declaration
