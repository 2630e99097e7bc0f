/*
 * Keeps a set of schema files by target namespace and checks the document against all of them at
 * once. addSchema tries each file out on a separate QsXml and keeps only its address; validate
 * writes a small schema that refers to every kept address, loads it through FileSchemas and lets
 * the base class do the check. Since only addresses are kept, the files must still be readable
 * when validate runs.
 */
#include "legacy/qsxml_old.h"

#include "core/error.h"
#include "core/files.h"

#include <QFileInfo>
#include <QUrl>

namespace tarvo::legacy {
namespace {

/// The address of the composed schema that brings every kept schema together; no file has it.
const QString composedAddress = QStringLiteral("urn:tarvo:qsxml-old:schemas");

/// Schema files by their file addresses, and the composed schema by its own.
class FileSchemas : public SchemaSource {
public:
    explicit FileSchemas(QByteArray composed = {})
        : composed_(std::move(composed))
    {
    }

    std::optional<QByteArray> schemaText(const QString& address) const override
    {
        if (address == composedAddress && !composed_.isEmpty())
            return composed_;
        // An address that is not a local file, such as one with http, is answered with none and so
        // is not fetched.
        const QUrl url(address);
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
            return std::nullopt;
        try {
            return readFile(url.toLocalFile());
        } catch (const Error&) {
            return std::nullopt;
        }
    }

private:
    QByteArray composed_;
};

QString fileAddress(const QString& location)
{
    const QUrl url(location);
    if (url.isLocalFile())
        return url.toString();
    // A Windows path such as "C:\a.xsd" parses as a URL with the scheme "c", hence the test for an
    // absolute path. A relative path is resolved against the working directory, and other schemes
    // give the empty text that addSchema rejects.
    return url.scheme().isEmpty() || QFileInfo(location).isAbsolute()
        ? QUrl::fromLocalFile(QFileInfo(location).absoluteFilePath()).toString()
        : QString();
}

} // namespace

void QsXmlOld::addSchema(const QString& location)
{
    const QString address = fileAddress(location);
    QString targetNamespace;
    try {
        if (address.isEmpty())
            throw Error(QStringLiteral("Only schema files are read."));
        const FileSchemas files;
        // Checked as it is added: it must hold together with what it includes or imports.
        QsXml schema;
        schema.loadSchema(files, address);
        schema.loadXml(QString::fromUtf8(*files.schemaText(address)));
        schema.selectRoot();
        targetNamespace = schema.getAttribute(QStringLiteral("targetNamespace")).text();
    } catch (const Error&) {
        throw Error("Nie można załadować schematu " + location);
    }
    // Reached only when the checks succeed, so a failed call leaves the cache as it was.
    schemas_.insert(targetNamespace, address);
}

void QsXmlOld::clearSchema()
{
    schemas_.clear();
    QsXml::clearSchema();
}

QsXmlOld::ValidationResult QsXmlOld::validate()
{
    if (schemas_.isEmpty())
        throw Error("Validate(): Brak schemy");
    QString composed = QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">");
    // The composed schema has no target namespace, and XML Schema lets it include only schemas
    // that have none either; the others must be imported. Escaping keeps a "&" in an address from
    // breaking the XML, and the two-argument arg fills both places at once, so that a "%2" within
    // a namespace is not replaced.
    for (auto kept = schemas_.cbegin(); kept != schemas_.cend(); ++kept)
        composed += kept.key().isEmpty()
            ? QStringLiteral("<xs:include schemaLocation=\"%1\"/>").arg(kept.value().toHtmlEscaped())
            : QStringLiteral("<xs:import namespace=\"%1\" schemaLocation=\"%2\"/>")
                  .arg(kept.key().toHtmlEscaped(), kept.value().toHtmlEscaped());
    composed += QStringLiteral("</xs:schema>");
    loadSchema(FileSchemas(composed.toUtf8()), composedAddress);
    QsXml::validate();
    const QList<XmlValidationError>& errors = xmlErrors();
    if (errors.isEmpty())
        return {};
    return {errors.first().code, errors.first().reason, errors.first().xpath};
}

} // namespace tarvo::legacy
