// Our own text of the value types and of the authorising data.
#include "declaration/schema/commontypes.h"

#include "declaration/hosts.h"

namespace tarvo::declaration::schema {
namespace {

// The patterns are the public forms of the identifiers: a NIP has ten digits and never two zeros after its first,
// a REGON nine or fourteen, a PESEL eleven, a tax office four. The check digits are the windows' business: a
// pattern cannot compute them.
constexpr auto typesText = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- The value types of Tarvo's own form schemas. Each says only what is sure of every form that uses it. -->
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:tarvo:schematy:typy"
    elementFormDefault="qualified">
  <xs:simpleType name="NumerNip">
    <xs:restriction base="xs:string">
      <xs:pattern value="[1-9]((\d[1-9])|([1-9]\d))\d{7}"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="NumerRegon">
    <xs:restriction base="xs:string">
      <xs:pattern value="\d{9}|\d{14}"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="NumerPesel">
    <xs:restriction base="xs:string">
      <xs:pattern value="\d{11}"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="KodUrzedu">
    <xs:restriction base="xs:string">
      <xs:pattern value="\d{4}"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="KodKraju">
    <xs:restriction base="xs:string">
      <xs:pattern value="[A-Z]{2}"/>
    </xs:restriction>
  </xs:simpleType>
  <!-- A day of the calendar without a zone, as the documents write it. -->
  <xs:simpleType name="Data">
    <xs:restriction base="xs:date">
      <xs:pattern value="\d{4}-\d{2}-\d{2}"/>
    </xs:restriction>
  </xs:simpleType>
  <!-- Złote and grosze. -->
  <xs:simpleType name="Kwota">
    <xs:restriction base="xs:decimal">
      <xs:fractionDigits value="2"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="Calkowita">
    <xs:restriction base="xs:integer"/>
  </xs:simpleType>
  <xs:simpleType name="Liczba">
    <xs:restriction base="xs:decimal"/>
  </xs:simpleType>
  <xs:simpleType name="Tekst">
    <xs:restriction base="xs:string">
      <xs:minLength value="1"/>
    </xs:restriction>
  </xs:simpleType>
</xs:schema>
)";

/// The children of `DaneAutoryzujace`: who files, and the income of two years before by which the office knows them.
constexpr auto authorisingContent = R"(
    <xs:complexType>
      <xs:sequence>
        <xs:choice>
          <xs:element name="NIP" type="t:NumerNip"/>
          <xs:element name="PESEL" type="t:NumerPesel"/>
        </xs:choice>
        <xs:element name="ImiePierwsze" type="t:Tekst"/>
        <xs:element name="Nazwisko" type="t:Tekst"/>
        <xs:element name="DataUrodzenia" type="t:Data"/>
        <xs:element name="Kwota" type="t:Kwota"/>
      </xs:sequence>
    </xs:complexType>)";

// Wraps the content in a complete schema with one root element. The content refers to the value
// types through the prefix t, so that prefix must stay bound to the types namespace here. The
// arguments go in as they are, without XML escaping, and must already be fit for markup.
QByteArray authorisingText(const QString& nameSpace, const QString& element, const QString& content)
{
    // Without a namespace both attributes are left out, and the element and its children belong to
    // none. With one, the qualified form puts the children in it too, not just the root.
    const QString target = nameSpace.isEmpty()
        ? QString()
        : QStringLiteral(" targetNamespace=\"%1\" elementFormDefault=\"qualified\"").arg(nameSpace);
    // One arg call fills the four places in a single pass, so a percent sign and digit inside the
    // content would not be taken for a place. The bytes are UTF-8, as the XML declaration says.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Tarvo's own schema of the authorising data that are filed instead of a qualified signature. -->
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:t="urn:tarvo:schematy:typy"%1>
  <xs:import namespace="urn:tarvo:schematy:typy" schemaLocation="%2"/>
  <xs:element name="%3">%4
  </xs:element>
</xs:schema>
)")
        .arg(target, typesAddress(), element, content)
        .toUtf8();
}

QString eFilingService(const QString& path)
{
    return hosts::eFilingPortal(path);
}

} // namespace

// The same namespace is written out in the text of the types and in the authorising template; all
// of them must change together, or the references with prefix t no longer resolve.
QString typesNamespace()
{
    return QStringLiteral("urn:tarvo:schematy:typy");
}

// Serves both as the address of the types document and as the schemaLocation of the import, so
// that the import names a document in commonSchemas.
QString typesAddress()
{
    return QStringLiteral("urn:tarvo:schematy:typy.xsd");
}

QString signatureNamespace()
{
    return hosts::signatureNamespace();
}

// This schema and the next describe the same element with the same children; they differ in that
// this one has no target namespace.
QString plainAuthorisingAddress()
{
    return eFilingService("Repozytorium/Definicje/Podpis/SIG-2008_v1-1.xsd");
}

QString authorisingAddress()
{
    return eFilingService("documents/766655/1198691/SIG-2008_v2-0.xsd");
}

// Shares the signature namespace with the schema above, but declares another root element with
// other children.
QString vapAuthorisingAddress()
{
    return eFilingService("documents/766655/1198691/SIG-VAP_v1-0.xsd");
}

// Builds the documents anew on each call. The addresses come from the same functions that callers
// use, so a reference made through them matches its document here.
std::vector<SchemaDocument> commonSchemas()
{
    // All three elements are required, once each and in this order, as none sets its own
    // occurrence. The identifier must have at least one character, and the amounts take at most
    // two decimals: 10.5 passes and 10.125 does not.
    const QString vapContent = QStringLiteral(R"(
    <xs:complexType>
      <xs:sequence>
        <xs:element name="NumerIdentyfikacyjny" type="t:Tekst"/>
        <xs:element name="PodstawaObliczeniaPodatku" type="t:Kwota"/>
        <xs:element name="KwotaPodatku" type="t:Kwota"/>
      </xs:sequence>
    </xs:complexType>)");
    return {
        {.address = typesAddress(), .text = QByteArray(typesText)},
        {.address = plainAuthorisingAddress(),
            .text = authorisingText({}, "DaneAutoryzujace", QString::fromLatin1(authorisingContent))},
        {.address = authorisingAddress(),
            .text = authorisingText(signatureNamespace(), "DaneAutoryzujace", QString::fromLatin1(authorisingContent))},
        {.address = vapAuthorisingAddress(),
            .text = authorisingText(signatureNamespace(), "DaneAutoryzujaceVAP", vapContent)},
    };
}

} // namespace tarvo::declaration::schema
