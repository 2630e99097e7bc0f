// Checking a loaded declaration against its schema, with its authorising data against the signature schema.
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

bool QsFormFactory::validateXml(int& errCnt, QString& errDesc) const
{
    QsXml document;
    QString declaration = result_.xml;
    std::optional<AuthorisingData> authorising;
    if (!result_.xml.isEmpty()) {
        loadPlain(document, result_.xml);
        authorising = authorisingData(document, true);
        if (authorising)
            declaration = document.getXml();
    }

    QsXmlValidator validator(sch_);
    validator.validate(result_.schema, declaration);
    errCnt = int(validator.xmlErrors().size());
    errDesc = validator.getSummary();
    if (authorising) {
        validator.validate(authorising->schema, authorising->xml);
        errCnt += int(validator.xmlErrors().size());
        errDesc += validator.getSummary();
    }
    return errCnt == 0;
}

bool QsFormFactory::validateDaneAutoryzujace(int& errCnt, QString& errDesc) const
{
    if (!result_.hasdaneautoryzujace)
        return false;
    QsXml document;
    loadPlain(document, result_.xml);
    const std::optional<AuthorisingData> authorising = authorisingData(document, false);
    // Authorising data in the declaration's own namespace are part of the declaration.
    if (!authorising)
        return false;

    QsXmlValidator validator(sch_);
    validator.validate(authorising->schema, authorising->xml);
    errCnt = int(validator.xmlErrors().size());
    errDesc = validator.getSummary();
    return errCnt == 0;
}

} // namespace tarvo::declaration
