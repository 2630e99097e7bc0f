// Checking a loaded declaration against its schema, with its authorising data against the signature schema.
#include "declaration/recogniser/validation.h"

#include "declaration/recogniser/namespaces.h"
#include "declaration/recogniser/qsformfactory.h"
#include "xml/qsxml.h"
#include "xml/qsxmlvalidator.h"

#include <optional>

namespace tarvo::declaration {
namespace {

/// The kinds of authorising data, in the order looked for: a later one found wins.
struct AuthorisingKind {
    const char* path;
    QString schema;
};

std::vector<AuthorisingKind> authorisingKinds()
{
    return {{"/*/DaneAutoryzujace", ns::sig2008v1()}, {"/*/p:DaneAutoryzujace", ns::sig2008v2()},
        {"/*/p:DaneAutoryzujaceVAP", ns::sigVap()}};
}

struct AuthorisingData {
    QString xml;
    QString schema;
};

/// The declaration as it was loaded, read by plain paths: an unprefixed name is an element without a namespace.
void loadPlain(QsXml& document, const QString& xml)
{
    document.setPreserveWhitespace(true);
    document.loadXml(xml);
    document.addSelectionNamespace("p", ns::podpis());
}

/// The last kind of authorising data that the document holds; with removing, every kind found is taken out.
std::optional<AuthorisingData> authorisingData(QsXml& document, bool removing)
{
    std::optional<AuthorisingData> found;
    for (const AuthorisingKind& kind : authorisingKinds()) {
        const QString xml = document.getNodeXml(kind.path);
        if (xml.isEmpty())
            continue;
        found = AuthorisingData{xml, kind.schema};
        if (removing)
            document.removeNode(kind.path);
    }
    return found;
}

} // namespace

AuthorisingMark authorisingMark(const QsXml& document)
{
    if (document.nodeExists("/*/DaneAutoryzujace") || document.nodeExists("/*/da:DaneAutoryzujace"))
        return {true, "A"};
    if (document.nodeExists("/*/da:DaneAutoryzujaceVAP"))
        return {true, "V"};
    return {};
}

bool validateDeclaration(
    const SchemaSource& schemas, const QString& xml, const QString& schema, int& errCnt, QString& errDesc)
{
    QsXml document;
    QString declaration = xml;
    std::optional<AuthorisingData> authorising;
    if (!xml.isEmpty()) {
        loadPlain(document, xml);
        authorising = authorisingData(document, true);
        if (authorising)
            declaration = document.getXml();
    }

    QsXmlValidator validator(schemas);
    validator.validate(schema, declaration);
    errCnt = int(validator.xmlErrors().size());
    errDesc = validator.getSummary();
    if (authorising) {
        validator.validate(authorising->schema, authorising->xml);
        errCnt += int(validator.xmlErrors().size());
        errDesc += validator.getSummary();
    }
    return errCnt == 0;
}

bool validateAuthorisingData(
    const SchemaSource& schemas, const QString& xml, bool hasdaneautoryzujace, int& errCnt, QString& errDesc)
{
    if (!hasdaneautoryzujace)
        return false;
    QsXml document;
    loadPlain(document, xml);
    const std::optional<AuthorisingData> authorising = authorisingData(document, false);
    // Authorising data in the declaration's own namespace are part of the declaration.
    if (!authorising)
        return false;

    QsXmlValidator validator(schemas);
    validator.validate(authorising->schema, authorising->xml);
    errCnt = int(validator.xmlErrors().size());
    errDesc = validator.getSummary();
    return errCnt == 0;
}

bool QsFormFactory::validateXml(int& errCnt, QString& errDesc) const
{
    return validateDeclaration(sch_, result_.xml, result_.schema, errCnt, errDesc);
}

bool QsFormFactory::validateDaneAutoryzujace(int& errCnt, QString& errDesc) const
{
    return validateAuthorisingData(sch_, result_.xml, result_.hasdaneautoryzujace, errCnt, errDesc);
}

} // namespace tarvo::declaration
