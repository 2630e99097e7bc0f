// Building a schema set from a source and checking a document against it, for the validator and for QsXml.
#pragma once

#include "xml/libxml.h"
#include "xml/schemasource.h"
#include "xml/xmlvalidationerror.h"

#include <libxml/xmlschemas.h>

#include <QList>
#include <map>

namespace tarvo::xml {

using Schema = std::unique_ptr<xmlSchema, Releaser<xmlSchemaFree>>;

/// The texts of the failures of one caller, which the messages the user reads differ by.
struct SchemaMessages {
    /// Followed by the address.
    QString notFound;
    QString doesNotParse;
    /// Followed by a carriage return and the failure.
    QString loading;
};

/// A schema set ready for checking documents.
class SchemaSetCheck {
public:
    /// Loads the schema at the address and, depth first, all that it includes or imports, each once; raises the
    /// loading message, a carriage return and the failure when a schema is missing, does not parse or the set does not
    /// hold together.
    SchemaSetCheck(const SchemaSource& source, const QString& address, const SchemaMessages& messages);

    /// The lower-case addresses loaded, each followed by a carriage return.
    const QString& schemaList() const { return schemaList_; }

    /// Checks the document, or the subtree of one element of it, and gives every error found. Raises when the check
    /// itself fails.
    QList<XmlValidationError> check(xmlDocPtr document, xmlNodePtr element = nullptr) const;

private:
    void collect(const SchemaSource& source, const QString& address, const SchemaMessages& messages);
    /// The built-in type that a named simple type of the set is derived from, such as "date"; the name itself
    /// when it is none of the set's.
    QString builtInBase(const QString& qualifiedType, const QString& contextNamespace) const;
    XmlValidationError record(const Report& report) const;

    /// Keyed by the lower-case address.
    std::map<QString, Document> documents_;
    std::map<QString, QByteArray> texts_;
    QString schemaList_;
    Schema schema_;
};

/// Parses a text to be checked with its white space; one that does not parse gives null and its error, with no node.
Document parseForCheck(const QString& text, XmlValidationError& failure);

/// The path of local names from the root down to the node, each after "/"; an attribute's name alone.
QString nodePath(xmlNodePtr node);

} // namespace tarvo::xml
