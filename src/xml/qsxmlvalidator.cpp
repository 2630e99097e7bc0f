#include "xml/qsxmlvalidator.h"

#include "core/error.h"
#include "xml/schemacheck.h"

namespace tarvo {
namespace {

const xml::SchemaMessages messages = {
    .notFound = "xmlValidator:getSchema - nie znaleziono schemy: ",
    .doesNotParse = "xmlValidator: Wystąpił błąd podczas ładowania schemy: ",
    .loading = "xmlValidator:LoadSchema: Wystąpił błąd podczas pobierania schemy.",
};

} // namespace

QsXmlValidator::QsXmlValidator(const SchemaSource& schemas)
    : schemas_(schemas)
{
}

bool QsXmlValidator::validate(const QString& schemaUrl, const QString& xmlData)
{
    if (schemaUrl.isEmpty())
        throw Error("Brak schemy");
    errors_.clear();
    schemaList_.clear();
    const xml::SchemaSetCheck schemas(schemas_, schemaUrl, messages);
    schemaList_ = schemas.schemaList();

    XmlValidationError failure;
    const xml::Document document = xml::parseForCheck(xmlData, failure);
    if (!document) {
        // A text that does not parse never passes: what the parser found is its error.
        errors_.append(failure);
        return false;
    }
    try {
        errors_ = schemas.check(document.get());
    } catch (const Error& error) {
        throw Error("xmlValidator: Wystąpił błąd podczas weryfikacji dokumentu.\r" + error.message());
    }
    return errors_.isEmpty();
}

bool QsXmlValidator::validateNode(const QString& schemaUrl, const QString& xmlData, const QString&)
{
    return validate(schemaUrl, xmlData);
}

} // namespace tarvo
