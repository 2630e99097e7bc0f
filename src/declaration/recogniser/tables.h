// The two supplied tables that the recogniser reads: the form-type registry and the schema table.
#pragma once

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

/// One row of the form-type registry `frt` as the store holds it, with the columns that the recogniser reads; `typ`
/// and `wer` may be padded with blanks to 10 characters.
struct FrtRow {
    QString typ;
    QString wer;
    QString grupa;
    /// The window module of the form.
    QString form;
    /// The form can be filed electronically.
    bool mf = false;
};

/// The form-type registry, read only.
class FormTypeRegistry {
public:
    virtual ~FormTypeRegistry() = default;
    /// Makes the table ready when it is not yet; raises with the reason when it cannot be.
    virtual void open() {}
    /// The rows in table order.
    virtual std::vector<FrtRow> formTypes() const = 0;
};

/// One row of the schema table `sch`, without its schema text.
struct SchRow {
    /// The row is the root schema of a form, not one that others include or import.
    bool root = false;
    QString typ;
    QString wer;
    /// The Ministry's system code of the form.
    QString kod;
    /// The Ministry's schema version, empty for a schema without one.
    QString wers;
    /// The schema's location in lower case: the key of the row.
    QString url;
};

/// The schema table, read only; its schema texts are what validation reads, by location compared whole and without
/// regard to case.
class SchemaTable : public SchemaSource {
public:
    /// Makes the table ready when it is not yet; raises with the reason when it cannot be.
    virtual void open() {}
    /// The rows in table order.
    virtual std::vector<SchRow> schemas() const = 0;
};

} // namespace tarvo::declaration
