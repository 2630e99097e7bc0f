// The two supplied tables that the recogniser reads: the form-type registry and the schema table.
#pragma once

#include "store/supplied_tables.h"
#include "xml/schemasource.h"

#include <QString>

#include <vector>

namespace tarvo::declaration {

/// The tables pad their texts with blanks: texts compare without their trailing blanks.
inline QString unpadded(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

/// The form-type registry, read only.
class FormTypeRegistry {
public:
    virtual ~FormTypeRegistry() = default;
    /// Makes the table ready when it is not yet; raises with the reason when it cannot be.
    virtual void open() {}
    /// The rows in table order.
    virtual std::vector<store::FormType> formTypes() const = 0;
};

/// The schema table, read only; its schema texts are what validation reads, by location compared whole and without
/// regard to case.
class SchemaTable : public SchemaSource {
public:
    /// Makes the table ready when it is not yet; raises with the reason when it cannot be.
    virtual void open() {}
    /// The rows in table order, without their schema texts.
    virtual std::vector<store::SchemaEntry> schemas() const = 0;
};

} // namespace tarvo::declaration
