// The XML document class through which every document of the application is built, read, saved and checked.
#pragma once

#include "xml/schemasource.h"
#include "xml/xmlvalidationerror.h"
#include "xml/xmlvalue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace tarvo {

/// One document with a current node and the indentation level of its builder.
///
/// Paths are XPath 1.0, evaluated relative to the current node, or to the document when there is none, with the
/// selection namespaces; while a default selection prefix is set, it is put before every plain step of the paths given
/// to selectNode, nodeExists, getNodeText, setNodeText, getNodeXml and readNext. Reading a path without a match gives
/// false or empty values; a malformed path, a file that cannot be read and text that does not parse raise an Error.
///
/// Text written never follows the regional settings (see xmlText). A value that holds a character that XML cannot
/// carry is refused with an Error, so that no stored document becomes unreadable.
class QsXml {
public:
    QsXml();
    virtual ~QsXml();
    QsXml(const QsXml&) = delete;
    QsXml& operator=(const QsXml&) = delete;

    // Loading and saving. Loading replaces the document, leaves no current node and ends every readNext walk; it
    // keeps the selection namespaces and the builder's level. After a failed load the document is empty.

    bool loadXml(const QString& source);
    bool loadFile(const QString& file);
    bool load(const QString& file) { return loadFile(file); }
    void loadNew();
    /// The markup of the document element alone.
    QString getXml();
    /// Writes the document in the encoding of its XML declaration; with an encoding, first puts that declaration in
    /// place. Without a declaration the file is UTF-8. The file is replaced whole or not at all.
    void save(const QString& file, const QString& encoding = {});
    /// Makes the document's first child the declaration "version='1.0'", with the encoding when one is given.
    void addXmlPi(const QString& encoding = {});

    // Building. A line break (a carriage return) and one blank per level go into the document as text before each
    // element, so that the document is an indented tree. Written out, each carriage return is a character reference,
    // so that the text reads back, and canonicalises, exactly as it was built. A name may carry a prefix ("etd:NIP");
    // an empty namespace is the default namespace of the builder.

    void createDocument(const QString& name, const QString& nameSpace = {});
    void addElement(const QString& name, const QString& nameSpace = {});
    void addTextElement(const QString& name, const XmlValue& value, const QString& nameSpace = {});
    void addText(const XmlValue& value);
    /// A name "xmlns:p" declares the prefix p.
    void addAttribute(const QString& name, const XmlValue& value);
    void closeElement(bool inLine = false);
    /// Appends the root of an XML text to the current element; empty text adds nothing, text that does not parse
    /// raises.
    void addXmlElement(const QString& xml);
    void setDefaultNamespace(const QString& uri);
    QString defaultNamespace() const;
    /// The indentation level: 1 inside the root.
    int poziom() const;

    // Navigation and reading.

    bool selectNode(const QString& path);
    bool selectRoot();
    bool nodeExists(const QString& path) const;
    /// The text of the first match converted by the type code (see xmlValue); without a match the empty text so
    /// converted.
    XmlValue getNodeText(const QString& path, const QString& type = {}) const;
    /// The same, but without a match the default, exactly as given.
    XmlValue getNodeText(const QString& path, const QString& type, const XmlValue& defaultValue) const;
    bool setNodeText(const QString& path, const XmlValue& value);
    /// An entry of a flat document: the text of the document element's first child element of that name, empty
    /// without one. The name is a plain element name, never a path, and a name of another form raises.
    QString getTag(const QString& name) const;
    /// Replaces the text of that entry, adding it as the document element's last child when there is none; a
    /// document without an element raises.
    void setTag(const QString& name, const QString& value);
    /// Takes the first element that the path finds out of the document, with all below it; what pointed there
    /// points to its parent. False when the path finds no element, or only the root, which stays.
    bool removeNode(const QString& path);
    /// An attribute of the current element; an absent one reads as empty text.
    XmlValue getAttribute(const QString& name, const QString& type = {}) const;
    QString getNodeXml(const QString& path) const;
    /// Steps a walk over the descendants and following siblings that match the path, from the node found last; at
    /// the end the walk's starting node is current again and the result is false. A walk with another path
    /// suspends the running one until it ends.
    bool readNext(const QString& path);
    /// Makes the next node in document order current (text nodes included); false at the end of the document.
    bool selectNextElement();
    /// The output of an XSLT 1.0 stylesheet, given as text, applied to a copy of the current node (of the document
    /// when there is none). The stylesheet reads and writes nothing outside: no import, include, document() of a
    /// file or address, or written document.
    QString transform(const QString& xslt) const;

    bool hasCurrentNode() const;
    /// The qualified name of the current node.
    QString nodeName() const;
    /// The text of the current node when its only child is text, else empty.
    QString nodeText() const;
    /// Sets the value of the current text or attribute node; an element has none, and raises.
    void assignNodeText(const XmlValue& value);
    QString nodeXml() const;
    QString nodeNamespace() const;

    bool preserveWhitespace() const;
    void setPreserveWhitespace(bool preserve);

    // Selection namespaces.

    void addSelectionNamespace(const QString& prefix, const QString& uri);
    /// Binds a newly drawn prefix to the URI and makes it the default selection prefix.
    void addDefaultSelectionNamespace(const QString& uri);
    void clearSelectionNamespaces();
    QString defaultSelectionNamespacePrefix() const;
    /// The bindings as "xmlns:p='uri'" items parted by blanks, in the order added.
    QString selectionNamespaces() const;
    /// Replaces the bindings by those of such a text; raises for a text of another form.
    void setSelectionNamespaces(const QString& bindings);
    /// The path with the prefix before each of its plain steps.
    static QString addNsPrefix(const QString& path, const QString& prefix);
    /// Ten letters from "a" to "y".
    static QString genRandomPrefix();

    // Conversions, as the builder writes values and the readers convert them.

    static QString toString(const XmlValue& value) { return xmlText(value); }
    static XmlValue convert(const QString& text, const QString& type) { return xmlValue(text, type); }

    // Canonical XML, for signatures.

    enum class Canonical { Inclusive, InclusiveWithComments, Exclusive, ExclusiveWithComments };
    /// The canonical form (C14N 1.0 or its exclusive variant) of the first match of the path, or of the whole
    /// document when the path is empty. The exclusive form renders the namespaces of the given prefixes as the
    /// inclusive one does. Raises when the path has no match.
    QByteArray canonicalXml(Canonical form, const QString& path = {}, const QStringList& inclusivePrefixes = {}) const;

    // Schema validation of the document itself; the validator class checks texts.

    /// Builds the schema set of the address from the source, as the validator does, and keeps it for validate().
    void loadSchema(const SchemaSource& schemas, const QString& schemaUrl);
    void clearSchema();
    /// Checks the document against the loaded schema set and collects its errors; true when there is none.
    bool validate();
    /// The same for the subtree of the current element.
    bool validateNode();
    const QList<XmlValidationError>& xmlErrors() const;
    /// The lower-case addresses of the loaded schemas, each followed by a carriage return.
    QString schemaList() const;
    QString getXmlErrSummary() const { return xmlErrorSummary(xmlErrors()); }
    static QString getXmlErrDesc(const XmlValidationError& error) { return xmlErrorDescription(error); }
    /// Checks a text against the schema in one file, which includes nothing; fills the count and the summary below.
    bool validate1(const QString& schemaFile, const QString& xmlData);
    int validationErrorCount() const;
    QString validationErrorSummary() const;

protected:
    /// Hooks for a subclass that keeps its data in members: after loading, before writing, after emptying.
    virtual void getData() {}
    virtual void setData() {}
    virtual void clearData() {}

private:
    struct State;
    std::unique_ptr<State> d_;
};

} // namespace tarvo
