// Checks a declaration against the schema of its template, collecting every error for the user.
#pragma once

#include "xml/schemasource.h"
#include "xml/xmlvalidationerror.h"

#include <QList>
#include <QString>

namespace tarvo {

/// Lives for one check or a few. Each check builds the schema set anew from the source: the schema at the address and,
/// depth first, every schema that it includes or imports, each once; nothing is fetched from anywhere else.
/// Errors of the document are collected, never raised; a schema that is missing or does not parse raises.
class QsXmlValidator {
public:
    explicit QsXmlValidator(const SchemaSource& schemas);

    /// True when the text has no error against the schema set at the address.
    bool validate(const QString& schemaUrl, const QString& xmlData);
    /// The same as validate; the path is not used.
    bool validateNode(const QString& schemaUrl, const QString& xmlData, const QString& nodePath);

    /// The errors of the last check, in the order found.
    const QList<XmlValidationError>& xmlErrors() const { return errors_; }
    /// The lower-case addresses of the schemas that the last check loaded, each followed by a carriage return.
    const QString& schemaList() const { return schemaList_; }
    QString getSummary() const { return xmlErrorSummary(errors_); }
    static QString getErrDesc(const XmlValidationError& error) { return xmlErrorDescription(error); }

private:
    const SchemaSource& schemas_;
    QList<XmlValidationError> errors_;
    QString schemaList_;
};

} // namespace tarvo
