// The addresses of the Ministry's published schemas and namespaces that the recogniser reads by.
#pragma once

namespace tarvo::declaration::ns {

// Namespaces of the state registry of document templates.
inline constexpr auto etd = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/";
inline constexpr auto adr = "http://crd.gov.pl/xml/schematy/adres/2009/11/09/";
inline constexpr auto oso = "http://crd.gov.pl/xml/schematy/osoba/2009/11/16/";
inline constexpr auto inst = "http://crd.gov.pl/xml/schematy/instytucja/2009/11/16/";
inline constexpr auto meta = "http://crd.gov.pl/xml/schematy/meta/2009/11/16/";
/// The template of the CEIDG-1 application, which has no header of its own to be recognised by.
inline constexpr auto ceidg1 = "http://crd.gov.pl/wzor/2011/08/04/640/";

// The Ministry's e-declaration service: authorising data and their schemas.
inline constexpr auto podpis = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/";
inline constexpr auto sig2008v1 = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/SIG-2008_v1-1.xsd";
inline constexpr auto sig2008v2 = "http://e-deklaracje.mf.gov.pl/documents/766655/1198691/SIG-2008_v2-0.xsd";
inline constexpr auto sigVap = "http://e-deklaracje.mf.gov.pl/documents/766655/1198691/SIG-VAP_v1-0.xsd";

} // namespace tarvo::declaration::ns
