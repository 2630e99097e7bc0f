// A recogniser over a small registry and schema table, and the namespaces that test documents are written in.
#pragma once

#include "declaration/recogniser/memorytables.h"
#include "declaration/recogniser/namespaces.h"
#include "declaration/recogniser/qsformfactory.h"

#include <QString>

#include <memory>

namespace tarvo::declaration::test {

inline const QString cit8Namespace = "http://crd.gov.pl/wzor/2013/12/04/1447/";

/// A schema that takes any content of one root element in the namespace.
inline QByteArray anyContentSchema(const QString& nameSpace, const QString& root)
{
    return QString(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="%1"
        elementFormDefault="qualified"><xs:element name="%2"><xs:complexType><xs:sequence>
        <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence></xs:complexType>
        </xs:element></xs:schema>)")
        .arg(nameSpace, root)
        .toUtf8();
}

/// The registry and schema table that most tests need: CIT-8 of version 21 in both generations, and whatever a test
/// adds before it makes its recogniser.
struct Tables {
    MemoryFormTypeRegistry frt;
    MemorySchemaTable sch;

    Tables()
    {
        frt.add("CIT-8", "21", "frmcit8_21", "CIT");
        sch.addRoot("CIT-8", "21", "CIT-8 (21)", "", "http://e-deklaracje.mf.gov.pl/cit-8_21.xsd",
            anyContentSchema("", "Deklaracja"));
        sch.addRoot("CIT-8", "21", "CIT-8 (21)", "3-2E", cit8Namespace + "schemat.xsd",
            anyContentSchema(cit8Namespace, "Deklaracja"));
    }

    std::unique_ptr<QsFormFactory> recogniser() { return std::make_unique<QsFormFactory>(frt, sch); }
};

/// A declaration with the header of a system code and schema version (none when empty) and the given body, in the
/// namespace (none when empty), with the etd prefix bound.
inline QString declaration(const QString& nameSpace, const QString& typ, const QString& kod, const QString& variant,
    const QString& wersjaSchemy, const QString& header, const QString& body, const QString& root = "Deklaracja")
{
    const QString xmlns = nameSpace.isEmpty() ? QString() : QString(" xmlns=\"%1\"").arg(nameSpace);
    const QString schemaVersion =
        wersjaSchemy.isEmpty() ? QString() : QString(" wersjaSchemy=\"%1\"").arg(wersjaSchemy);
    const QString code = kod.isEmpty() ? QString() : QString(" kodSystemowy=\"%1\"").arg(kod);
    return QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<%1%2 xmlns:etd="%3">
  <Naglowek>
    <KodFormularza%4%5>%6</KodFormularza>
    <WariantFormularza>%7</WariantFormularza>
    %8
  </Naglowek>
  %9
</%1>)")
        .arg(root, xmlns, ns::etd(), code, schemaVersion, typ, variant, header, body);
}

} // namespace tarvo::declaration::test
