// What one QsXml holds, shared by the files that implement it.
#pragma once

#include "xml/libxml.h"
#include "xml/qsxml.h"
#include "xml/schemacheck.h"

#include <optional>
#include <vector>

namespace tarvo {

struct QsXml::State {
    /// A walk of readNext over the matches of one path.
    struct Walk {
        QString path;
        xmlNodePtr start = nullptr;
        xmlNodePtr previous = nullptr;
    };

    xml::Document document;
    /// Null for none; the document node itself after the root was closed.
    xmlNodePtr current = nullptr;
    int level = 0;
    QString defaultNamespace;
    bool preserveWhitespace = false;
    std::vector<xml::Binding> bindings;
    QString defaultPrefix;
    std::optional<Walk> walk;
    std::vector<Walk> suspended;
    std::unique_ptr<xml::SchemaSetCheck> schema;
    QList<XmlValidationError> errors;
    int validationErrorCount = 0;
    QString validationErrorSummary;

    State();

    xmlDocPtr doc() const { return document.get(); }
    xmlNodePtr documentNode() const { return reinterpret_cast<xmlNodePtr>(document.get()); }
    /// Puts another document in place: no current node, no walk.
    void replace(xml::Document next);
    /// The current element; raises when the current node is none or not an element.
    xmlNodePtr currentElement(const char* operation) const;
    /// The path as evaluated: with the default selection prefix when one is set.
    QString prefixed(const QString& path) const;
    /// The matches of the path relative to the node (the current one when null), in document order.
    std::vector<xmlNodePtr> select(const QString& path, const char* operation, xmlNodePtr from = nullptr) const;
    xmlNodePtr first(const QString& path, const char* operation) const;
    /// Called before the children of the node are freed: what pointed below it points to it.
    void forgetBelow(xmlNodePtr node);
};

namespace xml {

/// Raises when the text holds a character that XML 1.0 cannot carry, naming where it was to go.
void checkCharacters(const QString& text, const char* operation, const QString& where);

/// The text of a node: all its text, in document order; the value of an attribute.
QString textOf(xmlNodePtr node);

/// Replaces the content of the node by plain text (markup in it stays text).
void setText(xmlNodePtr node, const QString& value);

} // namespace xml
} // namespace tarvo
