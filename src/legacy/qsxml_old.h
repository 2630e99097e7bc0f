// The older XML document class: the live one without its schema machinery, with a schema cache filled from files
// and a check that gives the first error found. Nothing creates it.
#pragma once

#include "xml/qsxml.h"

#include <QMap>
#include <QString>

namespace tarvo::legacy {

class QsXmlOld : private QsXml {
public:
    /// The outcome of a check: no code when the document is valid, else the first error found.
    struct ValidationResult {
        /// Eight upper-case hexadecimal digits, as the live class's error records; empty for a valid document.
        QString errorCode;
        QString reason;
        /// The path of the node in error as the validator gives it; may be empty.
        QString xpath;

        bool valid() const { return errorCode.isEmpty(); }
    };

    using QsXml::addAttribute;
    using QsXml::addElement;
    using QsXml::addSelectionNamespace;
    using QsXml::addText;
    using QsXml::addTextElement;
    using QsXml::addXmlElement;
    using QsXml::addXmlPi;
    using QsXml::clearSelectionNamespaces;
    using QsXml::closeElement;
    using QsXml::createDocument;
    using QsXml::getAttribute;
    using QsXml::getNodeXml;
    using QsXml::getXml;
    using QsXml::load;
    using QsXml::loadFile;
    using QsXml::loadNew;
    using QsXml::loadXml;
    using QsXml::nodeExists;
    using QsXml::nodeName;
    using QsXml::nodeText;
    using QsXml::readNext;
    using QsXml::save;
    using QsXml::selectNextElement;
    using QsXml::selectNode;
    using QsXml::selectRoot;
    using QsXml::setNodeText;
    using QsXml::transform;
    using QsXml::validate1;
    using QsXml::validationErrorCount;
    using QsXml::validationErrorSummary;

    /// The text of the first match converted by the type code; without a match the empty text so converted.
    XmlValue getNodeText(const QString& path, const QString& type = {}) const { return QsXml::getNodeText(path, type); }

    /// Loads the schema file at the location, with what it includes or imports from beside it, checks it and keeps it
    /// under its target namespace (empty without one), replacing one kept there before. A schema that cannot be
    /// read or does not hold together raises "Nie można załadować schematu " and the location; none is fetched
    /// from the network.
    void addSchema(const QString& location);
    /// Empties the schema cache.
    void clearSchema();
    /// Checks the document against every schema kept; raises when none is.
    ValidationResult validate();

private:
    /// The file address of each schema kept, by target namespace.
    QMap<QString, QString> schemas_;
};

} // namespace tarvo::legacy
