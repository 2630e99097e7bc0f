// CIT-6R version 2 read back from its Ministry document without namespace and from its own document.
#include "support/testing.h"

#include "cit8_fixture.h"

#include "declaration/declaration.h"
#include "declaration/storedxml.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::valueOf;

Declaration newCit6r()
{
    // The declaration is given the address of the dictionaries and is returned by value, so they
    // are static: a plain local would be gone while the caller still looks up names through that
    // address.
    static const test::Dictionaries dictionaries;
    const RegisteredForm& cit6r = registry().find("CIT-6R", 2);
    return Declaration(*cit6r.form, *cit6r.rules, &dictionaries);
}

// A flat address keeps the country it names, and only one that names none is Polish; the computed boxes are read
// as they stand.
TEST(Cit6rDocuments, TheOlderMinistryDocumentGivesTheSubjectsTheirCountriesAndTheBoxesAsWritten)
{
    // The first Podmiot fills the dane_ boxes and the second the pod_ boxes. Only the second
    // address has a KodKraju, so the first has to come back as PL without one and the second as
    // DE.
    const QString ministry =
        "<Deklaracja><Naglowek><KodFormularza kodSystemowy=\"CIT-6R (2)\">CIT-6R</KodFormularza>"
        "<CelZlozenia poz=\"P_7\">1</CelZlozenia><OkresOd poz=\"P_4\">2010-01-01</OkresOd>"
        "<OkresDo poz=\"P_5\">2010-12-31</OkresDo><KodUrzedu>1471</KodUrzedu></Naglowek>"
        "<Podmiot1 rola=\"Płatnik\"><OsobaNiefizyczna><NIP>5260001246</NIP><PelnaNazwa>Płatnik</PelnaNazwa>"
        "</OsobaNiefizyczna><AdresSiedziby rodzajAdresu=\"RAD\"><Miejscowosc>Kraków</Miejscowosc></AdresSiedziby>"
        "</Podmiot1><Podmiot2 rola=\"Podatnik\"><OsobaNiefizyczna><NIP>1112223344</NIP>"
        "<PelnaNazwa>Podatnik</PelnaNazwa></OsobaNiefizyczna><AdresSiedziby rodzajAdresu=\"RAD\">"
        "<KodKraju>DE</KodKraju><Miejscowosc>Berlin</Miejscowosc></AdresSiedziby></Podmiot2>"
        "<PozycjeSzczegolowe><P_32>100</P_32><P_37>500</P_37><P_47>10.5</P_47><P_137>12</P_137>"
        "</PozycjeSzczegolowe></Deklaracja>";
    Declaration declaration = newCit6r();
    loadStoredXml(declaration, ministry, {}, false);
    // Names are looked up from codes: office 1471 and country DE have rows in the fixture's
    // dictionaries. The document has no P_59, so p59 is expected at 0.
    for (const auto& [field, expected] : std::initializer_list<std::pair<const char*, Value>>{
             {"info_us", "Pierwszy Urząd Skarbowy Warszawa-Śródmieście"}, {"dane_krajid", "PL"},
             {"dane_kraj", "Polska"}, {"dane_miejscowosc", "Kraków"}, {"pod_krajid", "DE"}, {"pod_kraj", "Niemcy"},
             {"pod_nazwa", "Podatnik"}, {"p32", 100}, {"p37", 500}, {"p47", 10.5_dec}, {"p59", 0}, {"p137", 12},
             {"info_okresdo", QDate(2010, 12, 31)}})
        EXPECT_EQ(valueOf(declaration, QStringLiteral("c_form.") + field), expected) << field;

    Declaration front = newCit6r();
    // With the last argument true the subject is read but the detailed boxes are not: pod_nip is
    // filled, while the P_32 of 100 that the first load took leaves p32 at 0.
    loadStoredXml(front, ministry, {}, true);
    EXPECT_EQ(valueOf(front, "c_form.pod_nip"), "1112223344");
    EXPECT_EQ(valueOf(front, "c_form.p32"), 0);
}

} // namespace
} // namespace tarvo::forms
