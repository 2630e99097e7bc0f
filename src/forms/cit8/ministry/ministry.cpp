// The four generations of the return's Ministry document: the period chooses the writer, the root's namespace the
// reader, and a document of any other namespace is refused.
#include "forms/cit8/ministry/ministry.h"

#include "forms/attachments/ministry/attachments.h"
#include "forms/cit8/ministry/deklaracja.h"

namespace tarvo::forms::cit8 {

using namespace declaration;
using namespace forms::ministry;
using declaration::ministry::Generation;
using declaration::ministry::MinistryXml;

namespace {

/// A generation that is only read: templates 764 and 1079, the schema versions before the 3-2E that is written.
Generation readOnly(const QString& name, const QString& root, const QString& citst, const QString& schemaVersion)
{
    return {.name = name,
        .nameSpace = templateNamespace(root),
        .rootElement = "Deklaracja",
        .prefixes = {{"etd", types()}},
        .reader = readDeklaracja(Schema::Template, citst),
        .systemCode = "CIT-8 (21)",
        .schemaVersion = schemaVersion};
}

} // namespace

MinistryXml ministryXml()
{
    // A return for a tax year begun before November 2009 or ended before the end of September 2011 goes without
    // namespace; an empty date counts as earlier than any.
    const Expr older = f("info_okresod") < QDate(2009, 11, 1) || f("info_okresdo") < QDate(2011, 9, 30);
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .schemaLocation = eFilingPortal("documents/766655/1198615/CIT-8(21)_v2-1.xsd"),
            .writtenWhen = older,
            .writer = deklaracja(Schema::Plain),
            .reader = readDeklaracja(Schema::Plain, {})})
        .generation(readOnly("wzór 764", "2012/01/24/764/", citstNamespace2012(), "3-0E"))
        .generation(readOnly("wzór 1079", "2013/01/17/1079/", citstNamespace2013(), "3-1E"))
        .generation({.name = "wzór 1446",
            .nameSpace = templateNamespace("2014/01/02/1446/"),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .schemaLocation = templates("wzor/2014/01/02/1446/schemat.xsd"),
            .writer = deklaracja(Schema::Template),
            .reader = readDeklaracja(Schema::Template, citstNamespace2014())});
}

} // namespace tarvo::forms::cit8
