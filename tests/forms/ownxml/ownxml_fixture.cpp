/*
 * Builds, reopens and inspects the own documents that the CIT-8 tests work on. Text from
 * formWith() or from the writer goes through reopened() into a fresh return, whose rows sheet()
 * then picks out. nodeText() and hasNode() look at the text itself and parse it anew on each call,
 * so no state is shared between them.
 */
#include "support/testing.h"

#include "forms/cit8_fixture.h"
#include "forms/ownxml/ownxml_fixture.h"

#include "declaration/storedxml.h"

namespace tarvo::forms::test {

using namespace declaration;

Declaration reopened(const QString& own, bool identificationOnly)
{
    Declaration declaration = newCit8();
    loadStoredXml(declaration, {}, own, identificationOnly);
    return declaration;
}

QString nodeText(const QString& document, const QString& path)
{
    QsXml xml;
    xml.loadXml(document);
    // A missing node marks the test as failed but does not stop it.
    EXPECT_TRUE(xml.nodeExists(path)) << path.toStdString();
    return xml.getNodeText(path).text();
}

bool hasNode(const QString& document, const QString& path)
{
    QsXml xml;
    xml.loadXml(document);
    return xml.nodeExists(path);
}

QString formWith(const QString& sections, const QString& sheets)
{
    return "<FORM TYP=\"CIT-8\" WERSJA=\"21\" WARIANT=\"1\">" + sections
        + (sheets.isEmpty() ? QString() : "<ZALACZNIKI>" + sheets + "</ZALACZNIKI>") + "</FORM>";
}

const Row& sheet(const Declaration& declaration, const QString& kind, int n)
{
    const Document& document = declaration.document();
    // The kind must be an attachment of the form with a cursor in the document, as neither is
    // checked before it is dereferenced.
    const int cursor = *document.cursorNamed(declaration.form().attachment(kind)->kind().layout().cursor());
    return document.rows(cursor).at(size_t(n));
}

} // namespace tarvo::forms::test
