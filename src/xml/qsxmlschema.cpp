// Schema validation of QsXml's own document.
#include "xml/qsxmlstate.h"

#include "core/error.h"
#include "core/files.h"

#include <QFileInfo>
#include <QUrl>

namespace tarvo {
namespace {

const xml::SchemaMessages messages = {
    .notFound = "xmlValidator:getSchema - nie znaleziono schemy: ",
    .doesNotParse = "xmlParser:addSchema: Wystąpił błąd podczas ładowania schemy: ",
    .loading = "xmlParser:LoadSchema: Wystąpił błąd podczas ładowania schemy.",
};

} // namespace

void QsXml::loadSchema(const SchemaSource& schemas, const QString& schemaUrl)
{
    if (schemaUrl.isEmpty())
        throw Error("Brak schemy");
    d_->schema = std::make_unique<xml::SchemaSetCheck>(schemas, schemaUrl, messages);
}

void QsXml::clearSchema()
{
    d_->schema.reset();
}

bool QsXml::validate()
{
    if (!d_->schema)
        throw Error("Validate(): Brak schemy");
    try {
        d_->errors = d_->schema->check(d_->doc());
    } catch (const Error& error) {
        throw Error("Validate(): " + error.message());
    }
    return d_->errors.isEmpty();
}

bool QsXml::validateNode()
{
    if (!d_->schema)
        throw Error("ValidateNode(): Brak schemy");
    xmlNodePtr element = d_->currentElement("ValidateNode");
    try {
        d_->errors = d_->schema->check(d_->doc(), element);
    } catch (const Error& error) {
        throw Error("ValidateNode(): " + error.message());
    }
    return d_->errors.isEmpty();
}

const QList<XmlValidationError>& QsXml::xmlErrors() const
{
    return d_->errors;
}

QString QsXml::schemaList() const
{
    return d_->schema ? d_->schema->schemaList() : QString();
}

bool QsXml::validate1(const QString& schemaFile, const QString& xmlData)
{
    if (schemaFile.isEmpty())
        throw Error("Brak schemy");
    // Only the file named: what it includes or imports is not looked for anywhere.
    const QString address = QUrl::fromLocalFile(QFileInfo(schemaFile).absoluteFilePath()).toString();
    SchemaSet schemas;
    schemas.add(address, readFile(schemaFile));
    const xml::SchemaSetCheck schema(schemas, address, messages);

    QList<XmlValidationError> errors;
    XmlValidationError failure;
    const xml::Document document = xml::parseForCheck(xmlData, failure);
    if (document)
        errors = schema.check(document.get());
    else
        errors.append(failure);
    d_->validationErrorCount = int(errors.size());
    d_->validationErrorSummary.clear();
    for (const XmlValidationError& error : errors)
        d_->validationErrorSummary += "Kod: " + error.code + "\rElement: " + error.xpath + "\r" + error.reason + "\r\r";
    return errors.isEmpty();
}

int QsXml::validationErrorCount() const
{
    return d_->validationErrorCount;
}

QString QsXml::validationErrorSummary() const
{
    return d_->validationErrorSummary;
}

} // namespace tarvo
