// The schemas derived from the registered forms: each compiles, and what the writers write passes them.
#include "support/testing.h"

#include "declaration/ministry.h"
#include "declaration/recogniser/memorytables.h"
#include "declaration/recogniser/qsformfactory.h"
#include "declaration/schema/commontypes.h"
#include "declaration/schema/derivation.h"
#include "declaration/schema/suppliedtables.h"
#include "forms/ministry/ministry_fixture.h"
#include "forms/registry.h"
#include "support/folders.h"
#include "xml/qsxml.h"
#include "xml/qsxmlvalidator.h"

#include <QFile>
#include <QXmlStreamReader>

#include <map>

namespace tarvo::forms::test {
namespace {

using namespace declaration;
using namespace declaration::schema;

const SchemaSet& derivedSchemas()
{
    // Built on the first call and then shared by the tests that hand their text straight to the
    // validator.
    static const SchemaSet set = [] {
        SchemaSet schemas;
        for (const RegisteredForm& registered : registry().forms())
            for (const SchemaDocument& document : formSchemas(*registered.form))
                schemas.add(document.address, document.text);
        for (const SchemaDocument& document : commonSchemas())
            schemas.add(document.address, document.text);
        return schemas;
    }();
    return set;
}

TEST(RegisteredSchemas, EveryGenerationsSchemaCompiles)
{
    for (const RegisteredForm& registered : registry().forms())
        for (const SchemaDocument& document : formSchemas(*registered.form)) {
            // A document without a root is a part that others include, so no return can be
            // validated against it by itself.
            if (!document.root)
                continue;
            QsXmlValidator validator(derivedSchemas());
            // The foreign root is deliberate. The schema has to answer that the document is
            // invalid rather than throw, which shows that it can be used without needing a valid
            // return for every generation.
            EXPECT_NO_THROW(EXPECT_FALSE(validator.validate(document.address, "<NieDeklaracja/>")))
                << document.address.toStdString();
        }
}

/// A blank sheet of the kind, but for its dates: a date that the document always carries must be one.
void withDates(Declaration& declaration, const QString& kind)
{
    const QString dokid = declaration.addSheet(kind);
    // The fields come from the layout of the attachment's kind, so date fields added to a form
    // later are filled without a change here.
    const Layout& layout = declaration.form().attachment(kind)->kind().layout();
    for (const Field& field : layout.fields())
        if (field.type().kind() == FieldType::Kind::Date)
            storeInSheet(declaration, dokid, layout.cursor() + u'.' + field.name(), QDate(2013, 6, 30));
}

TEST(RegisteredSchemas, AReturnWithEveryAttachmentPassesInEachWrittenGeneration)
{
    // Listed by hand: a new kind of attachment is covered by this test once its key is added.
    const char* kinds[] = {
        "CIT-8/O", "CIT-D", "SSE-R", "SSE-R4", "SSE/A", "SSE-R/A", "CIT-ST", "CIT-ST/A", "SPR/MT", "ORD-ZU"};
    // Taken by value because the second pass adds sheets to it.
    for (Declaration declaration : {plainReturn(), templateReturn()}) {
        // The order matters. The bare return is written first, since the sheets added in the
        // second pass stay in the same declaration.
        for (const bool sheets : {false, true}) {
            if (sheets)
                for (const char* kind : kinds)
                    withDates(declaration, kind);
            // The generation is asked for anew in each pass, after the sheets are in, so that the
            // schema's address belongs to the declaration as it is then written.
            const auto* generation = declaration.form().ministryXml()->writerFor(declaration);
            ASSERT_NE(generation, nullptr);
            QsXmlValidator validator(derivedSchemas());
            const QString text = written(declaration);
            EXPECT_TRUE(validator.validate(rootAddress(declaration.form(), *generation), text))
                << generation->name.toStdString() << (sheets ? " with sheets\n" : "\n")
                << validator.getSummary().toStdString();
        }
    }
}

TEST(RegisteredSchemas, ABrokenReturnFails)
{
    const Declaration declaration = templateReturn();
    const QString text = written(declaration);
    const QString address = rootAddress(declaration.form(), *declaration.form().ministryXml()->writerFor(declaration));
    struct Case {
        const char* what;
        QString from;
        QString to;
        const char* node;
    };
    // Each case replaces one piece of a good return and names the element the first error must
    // point to. With P_30 cut out, that is P_31, the element met where P_30 was due.
    const Case cases[] = {{"a NIP that is none", "5260001246", "0260001246", "NIP"},
        {"a box that is always there missing", elementText(text, "P_30"), "", "P_31"},
        {"a tax office of three digits", "<KodUrzedu>1471<", "<KodUrzedu>147<", "KodUrzedu"}};
    for (const Case& each : cases) {
        // A piece that does not occur would leave the return unbroken. Emptiness is tested apart,
        // because any text contains the empty string.
        ASSERT_TRUE(!each.from.isEmpty() && text.contains(each.from)) << each.what;
        QsXmlValidator validator(derivedSchemas());
        EXPECT_FALSE(validator.validate(address, QString(text).replace(each.from, each.to))) << each.what;
        ASSERT_FALSE(validator.xmlErrors().isEmpty()) << each.what;
        // Only the first error is compared, as one broken element may bring further errors after
        // it.
        EXPECT_EQ(validator.xmlErrors().front().nodename, each.node) << validator.getSummary().toStdString();
    }
}

/// The form-type registry and the schema table as the build supplies them.
struct SuppliedRows {
    MemoryFormTypeRegistry frt;
    MemorySchemaTable sch;

    SuppliedRows()
    {
        for (const store::FormType& row : formTypeRows(registry()))
            frt.add(row.typ, row.wer, row.form, row.grupa, row.mf);
        for (const SchemaDocument& document : suppliedSchemas(registry())) {
            // A root schema is filed with its type, version, system code and schema version, by
            // which a document can find it. An included one has just its address.
            if (document.root)
                sch.addRoot(document.typ, document.wer, document.kod, document.wers, document.address, document.text);
            else
                sch.addIncluded(document.address, document.text);
        }
    }
};

TEST(RegisteredSchemas, ADocumentOfAGenerationOnlyReadFindsItsSchemaByItsVersion)
{
    SuppliedRows rows;
    // A return as written now is turned into one of an earlier template. Namespace and schema
    // version are changed together, so that both name the same generation.
    const QString text = written(templateReturn())
                             .replace("wzor/2014/01/02/1446/", "wzor/2013/01/17/1079/")
                             .replace("wersjaSchemy=\"3-2E\"", "wersjaSchemy=\"3-1E\"");
    QsFormFactory factory(rows.frt, rows.sch);
    factory.loadXml(text);
    // Starting at -1 shows that the zero expected below was set by the validation.
    int errors = -1;
    QString summary;
    EXPECT_TRUE(factory.validateXml(errors, summary)) << summary.toStdString();
    EXPECT_EQ(errors, 0);
}

TEST(RegisteredSchemas, ACitstOfAnOlderTemplateIsRecognisedAndChecked)
{
    SuppliedRows rows;
    const RegisteredForm& citst = registry().find("CIT-ST", 7);
    Declaration declaration(*citst.form, *citst.rules);
    declaration.enter("c_form.info_okresod", QDate(2015, 1, 1));
    declaration.enter("c_form.info_okresdo", QDate(2015, 12, 31));
    const QString current = written(declaration);
    // Without these marks the replacements below would change nothing, and the loop would check
    // the current template twice.
    ASSERT_TRUE(current.contains("wzor/2015/02/06/2041/") && current.contains("wersjaSchemy=\"2-0E\""));
    for (const auto& [path, version] : {std::pair("2012/03/01/783/", "1-0E"), std::pair("2013/01/17/1082/", "1-1E")}) {
        const QString text = QString(current)
                                 .replace("wzor/2015/02/06/2041/", "wzor/" + QLatin1String(path))
                                 .replace("wersjaSchemy=\"2-0E\"", QStringLiteral("wersjaSchemy=\"%1\"").arg(version));
        QsFormFactory factory(rows.frt, rows.sch);
        factory.loadXml(text);
        EXPECT_EQ(factory.recognised().typ, "CIT-ST") << path;
        // The type alone would be the same for every template; the path within the schema's
        // address shows that the older one was chosen.
        EXPECT_TRUE(factory.recognised().schema.contains(QLatin1String(path)))
            << factory.recognised().schema.toStdString();
        int errors = -1;
        QString summary;
        EXPECT_TRUE(factory.validateXml(errors, summary)) << path << summary.toStdString();
        // The form reads it in the generation of its namespace.
        Declaration read(*citst.form, *citst.rules);
        QsXml xml;
        ASSERT_TRUE(xml.loadXml(text));
        ministry::read(read, xml, false);
        // A date that comes through shows that the older namespace was understood and the fields
        // were filled, beyond the document being recognised.
        EXPECT_EQ(read.value("c_form.info_okresdo"), Value(QDate(2015, 12, 31))) << path;
    }
}

TEST(RegisteredSchemas, EveryTemplateOfTheReturnsHasARowUnderItsSchemaVersion)
{
    // The recogniser finds a document's schema by its system code and schema version, also for templates only read;
    // a document without namespace, where one is written, names no version.
    const std::map<QString, QStringList> expected{{"CIT-8 (21)", {"", "3-0E", "3-1E", "3-2E"}},
        {"CIT-8A (8)", {"", "2-0E", "2-1E", "2-2E"}}, {"CIT-8B (7)", {"", "2-0E", "2-1E", "2-2E"}},
        {"CIT10Z (1)", {"2-0E", "2-1E"}}, {"CIT-ST (7)", {"", "1-0E", "1-1E", "2-0E"}}};
    std::map<QString, QStringList> found;
    for (const SchemaDocument& document : suppliedSchemas(registry()))
        if (document.root && expected.contains(document.kod))
            found[document.kod].append(document.wers);
    // Sorting makes the comparison independent of the order of the rows. Duplicates are kept, so a
    // version supplied twice fails the test, as does a code without rows.
    for (auto& [code, versions] : found)
        versions.sort();
    EXPECT_EQ(found, expected);
}

TEST(RegisteredSchemas, TheRecogniserFindsAndChecksAReturnThroughTheSuppliedRows)
{
    SuppliedRows rows;
    MemoryFormTypeRegistry& frt = rows.frt;
    MemorySchemaTable& sch = rows.sch;
    const QString authorising = "<da:DaneAutoryzujace xmlns:da=\"" + signatureNamespace()
        + "\"><da:NIP>5260001246</da:NIP><da:ImiePierwsze>Jan</da:ImiePierwsze><da:Nazwisko>Nowak</da:Nazwisko>"
          "<da:DataUrodzenia>1970-01-31</da:DataUrodzenia><da:Kwota>100.00</da:Kwota></da:DaneAutoryzujace>";
    for (const Declaration& declaration : {plainReturn(), templateReturn()})
        for (const bool authorised : {false, true}) {
            QString text = written(declaration);
            if (authorised)
                text.insert(text.lastIndexOf("</Deklaracja>"), authorising);
            QsFormFactory factory(frt, sch);
            factory.loadXml(text);
            int errors = -1;
            QString summary;
            EXPECT_TRUE(factory.validateXml(errors, summary)) << summary.toStdString();
            EXPECT_EQ(errors, 0);
            // A wrong amount in the authorising data is found in their own schema.
            if (authorised) {
                // A factory of its own reads the changed text. The third decimal in 100.001 is the
                // single fault, hence the one error expected below.
                QsFormFactory wrong(frt, sch);
                wrong.loadXml(QString(text).replace("<da:Kwota>100.00<", "<da:Kwota>100.001<"));
                EXPECT_FALSE(wrong.validateXml(errors, summary));
                EXPECT_EQ(errors, 1) << summary.toStdString();
            }
        }
}

/// An element that a writer puts in the namespace of the Ministry's common structures, with its children there.
struct Structure {
    QString name;
    QStringList children;
};

// Walks a writer's tree and records the elements in the common namespace, children before their
// parent. The namespace is passed by value, so one set on a node holds for its descendants and not
// for its siblings. The list of siblings is that of the nearest enclosing element, or null if that
// element is not a common one.
void collectStructures(
    const ministry::Node& node, QString nameSpace, std::vector<Structure>& found, QStringList* siblings)
{
    if (!node.nameSpace().isEmpty())
        nameSpace = node.nameSpace();
    const bool common = nameSpace.endsWith(u"/eD/DefinicjeTypy/");
    // A node that is no element leaves no tag of its own, so its children count as children of the
    // element around it and go into the same list.
    if (node.kind() != ministry::Node::Kind::Element) {
        for (const ministry::Node& child : node.children())
            collectStructures(child, nameSpace, found, siblings);
        return;
    }
    // The prefix is dropped, since the published schema names its elements without one: "x:NIP"
    // becomes "NIP".
    Structure structure{node.name().section(u':', -1), {}};
    for (const ministry::Node& child : node.children())
        collectStructures(child, nameSpace, found, common ? &structure.children : nullptr);
    if (common) {
        // Added after the descent, yet in document order, because the descent fills the lists of
        // deeper elements and not this one.
        if (siblings)
            siblings->append(structure.name);
        found.push_back(std::move(structure));
    }
}

/// The elements of each complex type of a published schema, in document order, those of nested types included.
std::vector<QStringList> publishedTypes(const QString& file)
{
    QFile schema(file);
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader reader(&schema);
    std::vector<QStringList> types;
    int depth = 0;
    int typeDepth = -1;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // The depth falls at every end tag, and the type is over when it is back at the depth
        // outside it. A type directly under the root opens at depth 2 with typeDepth 1; an element
        // within it closes to 2, the type itself to 1.
        if (token == QXmlStreamReader::EndElement && --depth == typeDepth)
            typeDepth = -1;
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        // A type is begun only while none is open. Unnamed types nested in it start no list, so
        // their elements fall into the list of the outer one.
        if (reader.name() == u"complexType" && reader.attributes().hasAttribute("name") && typeDepth < 0) {
            typeDepth = depth - 1;
            types.emplace_back();
        } else if (reader.name() == u"element" && typeDepth >= 0) {
            types.back().append(reader.attributes().value("name").toString());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return types;
}

// Whether the names of part occur in whole in the same order, gaps allowed. In NIP, ImiePierwsze,
// Nazwisko the pair NIP, Nazwisko is found, but Nazwisko, NIP is not.
bool isSubsequence(const QStringList& part, const QStringList& whole)
{
    qsizetype at = 0;
    for (const QString& name : part) {
        at = whole.indexOf(name, at);
        if (at < 0)
            return false;
        // Searching on behind the match keeps the order and makes a repeated name need a second
        // occurrence.
        ++at;
    }
    return true;
}

TEST(RegisteredSchemas, SubjectsAndAddressesAreNamedAsInThePublishedStructures)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    std::vector<Structure> structures;
    for (const RegisteredForm& registered : registry().forms())
        if (registered.form->ministryXml())
            for (const ministry::Generation& generation : registered.form->ministryXml()->generations())
                if (generation.writer)
                    collectStructures(*generation.writer, {}, structures, nullptr);
    if (structures.empty())
        GTEST_SKIP() << "no form writes the common structures";
    const std::vector<QStringList> types =
        publishedTypes(tarvo::test::referenceFile("schemas/2016-01-25/StrukturyDanych_v4-0E.xsd"));
    // An empty list would otherwise show up as one failure for each structure, hiding that no type
    // was read.
    ASSERT_FALSE(types.empty());
    // An element's name and its children are looked up separately. The children must all fit a
    // single type in its order, but may leave some of its elements out.
    for (const Structure& structure : structures) {
        EXPECT_TRUE(std::ranges::any_of(types, [&](const QStringList& type) { return type.contains(structure.name); }))
            << structure.name.toStdString();
        if (!structure.children.isEmpty()) {
            EXPECT_TRUE(std::ranges::any_of(
                types, [&](const QStringList& type) { return isSubsequence(structure.children, type); }))
                << structure.name.toStdString() << ": " << structure.children.join(u' ').toStdString();
        }
    }
}

} // namespace
} // namespace tarvo::forms::test
