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

// The writer and the reader are called here, while the generations are put together: the writer
// once for each of the two schemas, the reader once for each of the four generations. What differs
// between returns comes in through the arguments.
MinistryXml groupReturnMinistryXml(const GroupReturnTemplates& group, const std::function<Node(Schema)>& writer,
    const std::function<std::vector<Read>(Schema, const QString& citst)>& reader)
{
    const auto inTemplate = [&](const QString& name, const QString& path, const QString& citst) {
        return Generation{.name = name,
            .nameSpace = templates(QStringLiteral("wzor/") + path),
            .rootElement = "Deklaracja",
            .prefixes = {{"etd", types()}},
            .reader = reader(Schema::Template, citst)};
    };
    // Without a writer the generation can be read but is not written. The fourth part of the path
    // gives its name: "2012/01/24/765/" becomes "wzór 765".
    const auto readOnly = [&](const QString& path, const QString& citst, const QString& schemaVersion) {
        Generation generation = inTemplate(QStringLiteral("wzór ") + path.section('/', 3, 3), path, citst);
        generation.systemCode = group.systemCode;
        generation.schemaVersion = schemaVersion;
        return generation;
    };
    // An empty date counts as earlier than any.
    const Expr older = f("info_okresod") < QDate(2009, 11, 1) || f("info_okresdo") < QDate(2011, 9, 30);
    Generation current =
        inTemplate(QStringLiteral("wzór ") + group.of2014.section('/', 3, 3), group.of2014, citstNamespace2014());
    // The path must end with a slash, since the file name is joined straight to it:
    // "wzor/2014/01/02/1447/schemat.xsd".
    current.schemaLocation = templates(QStringLiteral("wzor/%1schemat.xsd").arg(group.of2014));
    current.writer = writer(Schema::Template);
    // The current generation carries no condition and takes the periods that are not older. The
    // calendar year 2010 ends before 30 September 2011 and goes out plain; the year 2011 passes
    // both dates and goes out in the template. A period ending on that very day is no longer
    // older.
    return MinistryXml()
        .generation({.name = "bez przestrzeni nazw",
            .rootElement = "Deklaracja",
            .schemaLocation = eFilingPortal(group.plainSchema),
            .writtenWhen = older,
            .writer = writer(Schema::Plain),
            .reader = reader(Schema::Plain, {})})
        .generation(readOnly(group.of2012, citstNamespace2012(), QStringLiteral("2-0E")))
        .generation(readOnly(group.of2013, citstNamespace2013(), QStringLiteral("2-1E")))
        .generation(std::move(current));
}

MinistryXml ministryXml()
{
    // The 2014 path is also written out in deklaracja(), which puts it on the root.
    return groupReturnMinistryXml({.systemCode = "CIT-8A (8)",
                                      .plainSchema = "documents/766655/1198615/CIT-8A(8)_v1-0.xsd",
                                      .of2012 = "2012/01/24/765/",
                                      .of2013 = "2013/01/17/1080/",
                                      .of2014 = "2014/01/02/1447/"},
        deklaracja, readDeklaracja);
}

} // namespace tarvo::forms::cit8a
