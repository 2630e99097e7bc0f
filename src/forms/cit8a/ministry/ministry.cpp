// The four generations of the group's return's Ministry document: the period chooses the writer, the root's
// namespace the reader, and a document of any other namespace is refused.
#include "forms/cit8a/ministry/ministry.h"

#include "forms/attachments/ministry/attachments.h"
#include "forms/cit8a/ministry/deklaracja.h"

namespace tarvo::forms::cit8a {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

Generation inTemplate(const QString& name, const QString& path, const QString& citst)
{
    return {.name = name,
        .nameSpace = templates(QStringLiteral("wzor/") + path),
        .rootElement = "Deklaracja",
        .prefixes = {{"etd", types()}},
        .reader = readDeklaracja(Schema::Template, citst)};
}

} // namespace

MinistryXml ministryXml()
{
    // A return for a tax year begun before November 2009 or ended before the end of September 2011 goes without
    // namespace; an empty date counts as earlier than any.
    const Expr older = f("info_okresod") < QDate(2009, 11, 1) || f("info_okresdo") < QDate(2011, 9, 30);
    Generation current = inTemplate("wzór 1447", "2014/01/02/1447/", citstNamespace2014());
    current.schemaLocation = templates("wzor/2014/01/02/1447/schemat.xsd");
    current.writer = deklaracja(Schema::Template);
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-8A(8)_v1-0.xsd"),
            .writtenWhen = older,
            .writer = deklaracja(Schema::Plain),
            .reader = readDeklaracja(Schema::Plain, {})})
        .generation(inTemplate("wzór 765", "2012/01/24/765/", citstNamespace2012()))
        .generation(inTemplate("wzór 1080", "2013/01/17/1080/", citstNamespace2013()))
        .generation(std::move(current));
}

} // namespace tarvo::forms::cit8a
