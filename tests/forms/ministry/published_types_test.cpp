/*
 * Validates pieces of written CIT-8 documents against the published common types. PublishedTypes
 * adds a small schema that imports those types and names one element for each piece. The helpers
 * valueOf() and contentOf() cut values and subjects out of a written return, parts() puts them
 * together in the order that schema asks for, and the tests hand the result to the validator.
 * Without the reference files the tests are skipped.
 */
#include "support/testing.h"

#include "forms/ministry/ministry_fixture.h"
#include "support/published_schemas.h"
#include "xml/qsxmlvalidator.h"

#include <QRegularExpression>

namespace tarvo::forms::test {
namespace {

using namespace declaration;

// Serves both as the namespace of the types and as the front part of their schema's location, so
// the closing slash is needed.
constexpr auto types2011 = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/";
constexpr auto types2016 = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/";
constexpr auto wrapper = "http://schemas.example/test/Cit8Parts.xsd";

/// The published common types under a schema of our own that names the parts of the return they cover: the
/// subjects and addresses of 2016 (those of 2011 could not be had, and their names are the same), the codes,
/// amounts and dates of 2011.
class PublishedTypes : public tarvo::test::OwnBeforePublished {
public:
    // Both arguments are filled in together: %1 becomes the 2011 address and %2 the 2016 one, each
    // as a namespace and as the start of a file's location. The elements form a sequence, so
    // parts() must write them in the same order. Podatnik and Podmiot are optional because a test
    // supplies one or the other.
    PublishedTypes()
    {
        add(wrapper,
            QString(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:etd="%1"
    xmlns:s="%2" targetNamespace="urn:test" elementFormDefault="qualified">
  <xs:import namespace="%1" schemaLocation="%1ElementarneTypyDanych_v3-0E.xsd"/>
  <xs:import namespace="%2" schemaLocation="%2StrukturyDanych_v4-0E.xsd"/>
  <xs:element name="Czesci">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="Podatnik" type="s:TOsobaNiefizyczna" minOccurs="0"/>
        <xs:element name="Podmiot" type="s:TPodmiotDowolnyBezAdresu" minOccurs="0"/>
        <xs:element name="KodUrzedu" type="etd:TKodUS"/>
        <xs:element name="CelZlozenia" type="etd:TCelZlozenia"/>
        <xs:element name="Data" type="etd:TData" maxOccurs="unbounded"/>
        <xs:element name="Kwota" type="etd:TKwota2Nieujemna" maxOccurs="unbounded"/>
        <xs:element name="KwotaC" type="etd:TKwotaCNieujemna" maxOccurs="unbounded"/>
        <xs:element name="Procent" type="etd:TProcentowy"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>)")
                .arg(types2011, types2016)
                .toUtf8());
    }
};

/// The text of the first element of the name.
QString valueOf(const QString& text, const QString& element)
{
    // Matches an element with or without attributes, provided it holds text and no child elements.
    // An element that is missing gives an empty string, which then goes to the validator as an
    // empty value.
    return QRegularExpression("<" + element + "(?: [^>]*)?>([^<]*)</" + element + ">").match(text).captured(1);
}

/// What an element holds, its own tags left out.
QString contentOf(const QString& text, const QString& element)
{
    // The first ">" ends the opening tag, whatever attributes it has, and the rest is kept up to
    // the closing tag. For example, <A b="1"><C>2</C></A> gives <C>2</C>.
    return elementText(text, element).section(u'>', 1).section("</" + element + ">", 0, 0);
}

/// The parts of a template document that the published types cover, as our schema takes them.
QString parts(const QString& text, const QString& subjectElement, const QString& subjectText)
{
    // The subject's text is copied with its etd: prefixes but without their declaration, so the
    // prefix is declared again here. It stands for the 2016 types, while in the schema above etd
    // means those of 2011.
    QString out = QString("<Czesci xmlns='urn:test' xmlns:etd='%1'>").arg(types2016);
    if (!subjectElement.isEmpty())
        out += "<" + subjectElement + ">" + subjectText + "</" + subjectElement + ">";
    out += "<KodUrzedu>" + valueOf(text, "KodUrzedu") + "</KodUrzedu>";
    out += "<CelZlozenia>" + valueOf(text, "CelZlozenia") + "</CelZlozenia>";
    for (const char* date : {"OkresOd", "OkresDo"})
        out += "<Data>" + valueOf(text, date) + "</Data>";
    // Boxes are taken by their first occurrence in the document, which matters when an annex has a
    // box of the same number.
    for (const char* amount : {"P_27", "P_30", "P_31", "P_35", "P_39", "P_54"})
        out += "<Kwota>" + valueOf(text, amount) + "</Kwota>";
    for (const char* whole : {"P_51", "P_56", "P_60", "P_82", "P_92", "P_95"})
        out += "<KwotaC>" + valueOf(text, whole) + "</KwotaC>";
    out += "<Procent>" + valueOf(text, "P_53") + "</Procent>";
    return out + "</Czesci>";
}

TEST(Cit8PublishedTypes, TheTaxpayerTheSeatAndTheValuesAreValid)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    const PublishedTypes schemas;
    // The address is tried with a Polish and a foreign country code, each in a new return.
    for (const char* country : {"PL", "DE"}) {
        SCOPED_TRACE(country);
        Declaration declaration = templateReturn();
        declaration.enter("c_form.dane_krajid", country);
        declaration.enter("c_form.info_cel", 2);
        const QString text = written(declaration);
        QsXmlValidator validator(schemas);
        EXPECT_TRUE(validator.validate(wrapper, parts(text, "Podatnik", contentOf(text, "Podmiot1"))))
            << validator.getSummary().toStdString() << "\n"
            << parts(text, "Podatnik", contentOf(text, "Podmiot1")).toStdString();
    }
    // The check can fail: a seat without its place is refused.
    Declaration declaration = templateReturn();
    // Emptying one field of an otherwise unchanged return ties the refusal to the missing place,
    // and shows that the validator does look inside the subject.
    declaration.enter("c_form.dane_miejscowosc", "");
    const QString text = written(declaration);
    QsXmlValidator validator(schemas);
    EXPECT_FALSE(validator.validate(wrapper, parts(text, "Podatnik", contentOf(text, "Podmiot1"))));
}

TEST(Cit8PublishedTypes, TheSettlementsSubjectIsValidForEitherKindOfPerson)
{
    SKIP_WITHOUT_REFERENCE_FILES();
    const PublishedTypes schemas;
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        Declaration declaration = templateReturn();
        // The name and date of birth are typed for both kinds, so the kind alone decides which
        // form of subject is written.
        sheetWith(declaration, "SSE-R4",
            {{"c_sser.dane_rodzaj", kind}, {"c_sser.dane_imie", "Jan"}, {"c_sser.dane_nazwisko", "Nowak"},
                {"c_sser.dane_dataur", QDate(1970, 1, 2)}});
        const QString text = written(declaration);
        // The search is narrowed to the annex first, because the first Podmiot1 of the whole
        // document is the taxpayer's. The subject then goes under Podmiot, whose type takes either
        // kind of person and no address.
        const QString subject = contentOf(elementText(text, "Zalacznik_SSE-R"), "Podmiot1");
        QsXmlValidator validator(schemas);
        EXPECT_TRUE(validator.validate(wrapper, parts(text, "Podmiot", subject)))
            << validator.getSummary().toStdString() << "\n"
            << subject.toStdString();
    }
}

} // namespace
} // namespace tarvo::forms::test
