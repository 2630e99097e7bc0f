// The schemas derived from a definition: what its writers write passes, a document broken in any way does not.
#include "support/testing.h"

#include "declaration/ministry.h"
#include "declaration/schema/commontypes.h"
#include "declaration/schema/derivation.h"
#include "toy_form.h"
#include "xml/qsxml.h"
#include "xml/qsxmlvalidator.h"

#include <QRegularExpression>

namespace tarvo::declaration::schema {
namespace {

using test::toyDeclaration;
using test::toyForm;

// Puts the schemas derived from the form and the common ones into one set, each under its own
// address, so a check can start from either kind.
SchemaSet schemasOf(const Form& form)
{
    SchemaSet set;
    for (const SchemaDocument& document : formSchemas(form))
        set.add(document.address, document.text);
    for (const SchemaDocument& document : commonSchemas())
        set.add(document.address, document.text);
    return set;
}

// What one validation gave, kept apart from the validator, which is local to check().
struct Checked {
    bool valid = false;
    QList<XmlValidationError> errors;
    QString summary;
};

Checked check(const SchemaSet& schemas, const QString& address, const QString& text)
{
    QsXmlValidator validator(schemas);
    // The validation has to run before the errors and the summary are read, hence the separate
    // variable.
    const bool valid = validator.validate(address, text);
    return {valid, validator.xmlErrors(), validator.getSummary()};
}

// A toy declaration with enough filled in for its writers. The end of the period decides which
// generation is used. From the amounts follow p3 = 1000.5 and p5 = 1000.5 - 850.5 = 150. The two
// ITEM sheets are filled differently, one with an amount and one with a country, so the schema has
// to accept either left out.
Declaration filled(const QDate& periodEnd)
{
    Declaration declaration = toyDeclaration();
    declaration.enter("c_form.info_okresdo", periodEnd);
    declaration.enter("c_form.info_uskid", "1471");
    declaration.enter("c_form.dane_nip", "526-000-12-46");
    declaration.enter("c_form.p1", 1000.5_dec);
    declaration.enter("c_form.p4", 850.5_dec);
    declaration.enter("c_form.p6", 19.5_dec);
    declaration.enter("c_form.p9", 3);
    const QString first = declaration.addSheet("ITEM");
    declaration.enter(first, declaration.field("c_items.kwota"), 7);
    const QString second = declaration.addSheet("ITEM");
    declaration.enter(second, declaration.field("c_items.kraj2_id"), "DE");
    return declaration;
}

/// The document that the period calls for, and the address of its schema.
std::pair<QString, QString> written(const Declaration& declaration)
{
    QsXml xml;
    // Matches whitespace and escaped carriage returns between two tags. Removing them puts
    // neighbouring elements side by side, so that ABrokenDocumentFails can search for pairs such
    // as P_1 followed by P_3. A value made up of whitespace alone would be removed too.
    static const QRegularExpression between(">(\\s|&#13;)+<");
    const QString text = ministry::write(declaration, xml).replace(between, "><");
    // The address comes from the same generation that the declaration's content selects for
    // writing. The form must have a ministry document with a writer for the period, since both
    // pointers are followed unchecked.
    return {text, rootAddress(declaration.form(), *declaration.form().ministryXml()->writerFor(declaration))};
}

// One period end for each of the toy form's two generations.
const QDate older(2010, 12, 31);
const QDate newer(2012, 12, 31);

TEST(DerivedSchema, WhatEachGenerationWritesPasses)
{
    const SchemaSet schemas = schemasOf(toyForm());
    for (const QDate& period : {older, newer}) {
        Declaration declaration = filled(period);
        // The same declaration is written twice, first without an EXTRA sheet and then with one,
        // so the schema must treat that attachment as optional.
        for (const bool extra : {false, true}) {
            if (extra)
                declaration.addSheet("EXTRA");
            const auto [text, address] = written(declaration);
            const Checked checked = check(schemas, address, text);
            EXPECT_TRUE(checked.valid) << checked.summary.toStdString() << text.toStdString();
        }
    }
}

TEST(DerivedSchema, TheMainSchemaIsFoundAsTheRecogniserLooksForIt)
{
    const std::vector<SchemaDocument> documents = formSchemas(toyForm());
    // Points into the vector above, which therefore must not change while the pointers are in use.
    std::vector<const SchemaDocument*> roots;
    for (const SchemaDocument& document : documents)
        if (document.root)
            roots.push_back(&document);
    // An assertion, because the lines below take both elements by index.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->kod, "TOY (1)");
    // The older generation has no schema version and is found by an empty one, like a declaration
    // without that attribute.
    EXPECT_EQ(roots[0]->wers, "");
    EXPECT_EQ(roots[1]->wers, "1-0E");
    for (const SchemaDocument* root : roots) {
        EXPECT_EQ(root->typ, "TOY");
        EXPECT_EQ(root->wer, "01");
    }
    // The newer generation's subject is in a namespace of its own, which gets a schema of its own.
    EXPECT_EQ(documents.size(), 4u);
}

TEST(DerivedSchema, ABrokenDocumentFails)
{
    const SchemaSet schemas = schemasOf(toyForm());
    // One valid document serves all cases; each changes a copy of it in one place.
    const auto [text, address] = written(filled(older));
    struct Case {
        const char* what;
        QString from;
        QString to;
        const char* path;
    };
    // The path is that of the first error. A missing element is reported at the one found in its
    // place, so without P_3 the error is at P_11. Of two swapped elements it is the one that comes
    // too late, here P_1. A missing attribute is reported at its element, while a wrong attribute
    // value is reported under the attribute's bare name.
    const Case cases[] = {
        {"a required element missing", "<P_3>1000.50</P_3>", "", "/Deklaracja/PozycjeSzczegolowe/P_11"},
        {"elements out of order", "<P_1>1000.50</P_1><P_3>1000.50</P_3>", "<P_3>1000.50</P_3><P_1>1000.50</P_1>",
            "/Deklaracja/PozycjeSzczegolowe/P_1"},
        {"an element the form does not write", "<P_3>1000.50</P_3>", "<P_3>1000.50</P_3><P_99>1</P_99>",
            "/Deklaracja/PozycjeSzczegolowe/P_99"},
        {"an element twice", "<P_3>1000.50</P_3>", "<P_3>1000.50</P_3><P_3>1000.50</P_3>",
            "/Deklaracja/PozycjeSzczegolowe/P_3"},
        {"another system code", "TOY (1)", "TOY (2)", "kodSystemowy"},
        {"an attribute missing", " poz=\"P_7\"", "", "/Deklaracja/Naglowek/CelZlozenia"},
        {"an amount with three places", "<P_1>1000.50</P_1>", "<P_1>1000.501</P_1>",
            "/Deklaracja/PozycjeSzczegolowe/P_1"},
        {"a date that is none", "<OkresDo>2010-12-31</OkresDo>", "<OkresDo>2010-13-31</OkresDo>",
            "/Deklaracja/Naglowek/OkresDo"},
        {"a bad tax office", "<KodUrzedu>1471</KodUrzedu>", "<KodUrzedu>147</KodUrzedu>",
            "/Deklaracja/Naglowek/KodUrzedu"},
    };
    for (const Case& each : cases) {
        // Without this a fragment that the writer no longer produces would leave the document
        // unchanged, and the case would fail for a misleading reason.
        ASSERT_TRUE(text.contains(each.from)) << each.what << "\n" << text.toStdString();
        const Checked checked = check(schemas, address, QString(text).replace(each.from, each.to));
        EXPECT_FALSE(checked.valid) << each.what;
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(checked.errors.isEmpty()) << each.what;
        EXPECT_EQ(checked.errors.front().nodepath, each.path) << each.what << "\n" << checked.summary.toStdString();
    }
}

TEST(DerivedSchema, ABadNipFailsByItsPattern)
{
    const SchemaSet schemas = schemasOf(toyForm());
    // The first number has ten digits and still fails, so the pattern asks for more than length.
    // The others have nine digits, eleven digits, and a letter in the last place.
    for (const QDate& period : {older, newer})
        for (const char* nip : {"1002345678", "526000124", "52600012467", "526000124A"}) {
            Declaration declaration = filled(period);
            declaration.enter("c_form.dane_nip", nip);
            const auto [text, address] = written(declaration);
            const Checked checked = check(schemas, address, text);
            EXPECT_FALSE(checked.valid) << nip;
            // A bad value must give a single error, and front() below needs one to be there.
            ASSERT_EQ(checked.errors.size(), 1) << nip << checked.summary.toStdString();
            EXPECT_EQ(checked.errors.front().nodepath, "/Deklaracja/Podmiot1/NIP");
            EXPECT_EQ(QsXmlValidator::getErrDesc(checked.errors.front()), "Wartośc niezgodna z wzorcem.");
        }
}

TEST(DerivedSchema, ElementsWrittenInTurnUnderConditionsAreTakenInAnyOrder)
{
    // A, B and A again, each under a condition: no sequence of XSD can say which A a lone A is, so the schema takes
    // them in any order rather than fail to compile.
    using namespace ministry;
    Layout layout("c_form");
    layout.amounts(1, 3);
    Form form({.type = "MIX", .version = 1, .group = "TEST", .name = "MIX"}, layout);
    // Element A occurs twice with B between, and each of the three can be absent. C is a constant
    // and has no condition.
    form.ministryXml(MinistryXml().generation({.name = "0",
        .rootElement = "R",
        .writer = element("R",
            {element("A", p(1)).when(isSet(p(1))), element("B", p(2)).when(isSet(p(2))),
                element("A", p(3)).when(isSet(p(3))), element("C", "1")})}));
    const SchemaSet schemas = schemasOf(form);
    // The form has a single generation, so its address can be taken directly; no declaration is
    // written here, and the documents are typed out below.
    const QString address = rootAddress(form, form.ministryXml()->generations().front());
    // All three amounts, a lone A that could be either one, and a lone B.
    for (const char* document : {"<R><A>1.00</A><B>2.00</B><A>3.00</A><C>1</C></R>", "<R><A>1.00</A><C>1</C></R>",
             "<R><B>2.00</B><C>1</C></R>"})
        EXPECT_TRUE(check(schemas, address, document).valid) << document;
    // Free order does not loosen the rest: an unknown element D, an amount with three places and a
    // C other than the constant still fail.
    for (const char* document : {"<R><A>1.00</A><D/></R>", "<R><A>1.005</A></R>", "<R><C>2</C></R>"})
        EXPECT_FALSE(check(schemas, address, document).valid) << document;
}

TEST(DerivedSchema, TwoUsesOfAnElementTakeWhatEitherWrites)
{
    // A subject written one way or another: what both write stays required and in order.
    using namespace ministry;
    Layout layout("c_form");
    layout.amounts(1, 3);
    Form form({.type = "TWO", .version = 1, .group = "TEST", .name = "TWO"}, layout);
    // The two conditions exclude each other, so one S is written, holding A and then either B or
    // C.
    form.ministryXml(MinistryXml().generation({.name = "0",
        .rootElement = "R",
        .writer = element("R",
            {element("S", {element("A", p(1)), element("B", p(2))}).when(p(3) > 0),
                element("S", {element("A", p(1)), element("C", p(2))}).when(!(p(3) > 0))})}));
    const SchemaSet schemas = schemasOf(form);
    const QString address = rootAddress(form, form.ministryXml()->generations().front());
    for (const char* document : {"<R><S><A>1.00</A><B>2.00</B></S></R>", "<R><S><A>1.00</A><C>2.00</C></S></R>"})
        EXPECT_TRUE(check(schemas, address, document).valid) << document;
    // A is in both uses and therefore may neither be left out nor come after the element that
    // differs.
    for (const char* document : {"<R><S><B>2.00</B></S></R>", "<R><S><C>2.00</C><A>1.00</A></S></R>"})
        EXPECT_FALSE(check(schemas, address, document).valid) << document;
}

TEST(CommonSchemas, AuthorisingDataStandAloneOrInTheSignatureNamespace)
{
    // The common schemas are enough here; no form's schemas are added.
    SchemaSet schemas;
    for (const SchemaDocument& document : commonSchemas())
        schemas.add(document.address, document.text);
    // The children carry no prefix, so the same text serves both documents: they take the default
    // namespace of the element around them, or none.
    const QString children = "<NIP>5260001246</NIP><ImiePierwsze>Jan</ImiePierwsze><Nazwisko>Kowalski</Nazwisko>"
                             "<DataUrodzenia>1970-01-31</DataUrodzenia><Kwota>12345.67</Kwota>";
    const QString plain = "<DaneAutoryzujace>" + children + "</DaneAutoryzujace>";
    const QString inNamespace =
        "<DaneAutoryzujace xmlns=\"" + signatureNamespace() + "\">" + children + "</DaneAutoryzujace>";
    EXPECT_TRUE(check(schemas, plainAuthorisingAddress(), plain).valid);
    EXPECT_TRUE(check(schemas, authorisingAddress(), inNamespace).valid);
    // The element without a namespace is not the one this schema declares, although the name and
    // the children are the same.
    EXPECT_FALSE(check(schemas, authorisingAddress(), plain).valid);
    // A PESEL may stand in place of the NIP. It needs eleven digits, so the ten in the next
    // document fail.
    const QString withPesel = QString(inNamespace).replace("<NIP>5260001246</NIP>", "<PESEL>70013112345</PESEL>");
    EXPECT_TRUE(check(schemas, authorisingAddress(), withPesel).valid);
    const QString badPesel = QString(inNamespace).replace("<NIP>5260001246</NIP>", "<PESEL>7001311234</PESEL>");
    EXPECT_FALSE(check(schemas, authorisingAddress(), badPesel).valid);
    // The amount is required, while the person's data alone are not enough.
    const QString noAmount = QString(inNamespace).replace("<Kwota>12345.67</Kwota>", "");
    EXPECT_FALSE(check(schemas, authorisingAddress(), noAmount).valid);

    // The VAP data have a root element and children of their own and are checked at a separate
    // address, though in the same namespace.
    const QString vap = "<DaneAutoryzujaceVAP xmlns=\"" + signatureNamespace()
        + "\"><NumerIdentyfikacyjny>AB1</NumerIdentyfikacyjny><PodstawaObliczeniaPodatku>100.00"
          "</PodstawaObliczeniaPodatku><KwotaPodatku>19.00</KwotaPodatku></DaneAutoryzujaceVAP>";
    EXPECT_TRUE(check(schemas, vapAuthorisingAddress(), vap).valid);
}

} // namespace
} // namespace tarvo::declaration::schema
