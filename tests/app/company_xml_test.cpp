/*
 * Turns company data into XML with companyToXml and back with companyFromXml, and checks the
 * fields, the order of the elements, the cut lengths and the errors. Reading fills a record that
 * the caller passes in, so the state of that record before the call matters to each expectation.
 * One filled record serves both the round trip and the reading of a sparser document over data
 * already there.
 */
#include "support/testing.h"

#include "app/panels/company_xml.h"

namespace tarvo::app {
namespace {

// The values differ from one another, so two fields swapped on the way would break the comparison.
// The names hold an ampersand and angle brackets, which XML must escape.
CompanyData filled()
{
    CompanyData data;
    data.firma = "Żółć & O'Neil";
    data.nip = "526-000-12-46";
    data.regon = "012345678";
    data.rodzaj = 1;
    data.nazwa = "Żółć & O'Neil <spółka> \"jawna\"";
    data.krajId = "DE";
    data.kraj = "Niemcy";
    data.ulica = "Długa";
    data.nrDomu = "5";
    data.nrLokalu = "12a";
    data.miejscowosc = "Łódź";
    data.kod = "90-001";
    data.uskId = "1008";
    data.us = "Pierwszy Urząd Skarbowy Łódź - Bałuty";
    data.tarvoNazwisko = "Kowalska";
    data.tarvoTelefon = "+48 42 000 00 00";
    data.nazwisko = "Nowak";
    data.imie = "Jan";
    data.dataUr = QDate(1970, 2, 28);
    data.pesel = "70022800000";
    return data;
}

TEST(CompanyXml, EveryFieldComesBackAsWritten)
{
    const CompanyData data = filled();
    CompanyData read;
    // A fresh record starts with a country code; clearing it leaves nothing for the comparison to
    // borrow from a default.
    read.krajId.clear();
    companyFromXml(companyToXml(data), read);
    EXPECT_EQ(read, data);
}

TEST(CompanyXml, WritesEveryElementInOrderEvenWhenEmpty)
{
    CompanyData data;
    data.firma = "A";
    const QString xml = companyToXml(data);
    EXPECT_TRUE(xml.startsWith("<FIRMA ID=\"A\">")) << xml.toStdString();
    QStringList names;
    for (const char* name : {"<DANE>", "<NIP></NIP>", "<RODZAJ>2</RODZAJ>", "<NAZWA></NAZWA>", "<REGON></REGON>",
             "<KRAJ ID=\"PL\">Polska</KRAJ>", "<WOJEWODZTWO></WOJEWODZTWO>", "<POCZTA></POCZTA>", "<US ID=\"\"></US>",
             "<TARVO>", "<TELEFON></TELEFON>", "<OSOBA>", "<DATA_UR></DATA_UR>", "<MIEJSCE_UR></MIEJSCE_UR>"})
        names.append(QString::fromUtf8(name));
    // Each search begins where the last fragment was found, which enforces the order. A missing
    // fragment gives -1, which is below any position and fails.
    qsizetype at = 0;
    for (const QString& name : names) {
        const qsizetype found = xml.indexOf(name, at);
        EXPECT_GE(found, at) << name.toStdString() << " in " << xml.toStdString();
        // After a miss the last good position stays, so the remaining names are still checked from
        // there.
        at = std::max(at, found);
    }
}

TEST(CompanyXml, ADocumentFromADeclarationKeepsThePreparerAndLacksTheShortName)
{
    // The record starts full, so a field found empty below was reset by the read and not merely
    // skipped. The TARVO part, absent from this document, is left as it was.
    CompanyData data = filled();
    companyFromXml("<FIRMA><DANE><NIP>123</NIP><KRAJ ID=\"PL\"/></DANE><OSOBA><DATA_UR/></OSOBA></FIRMA>", data);
    EXPECT_EQ(data.firma, "");
    EXPECT_EQ(data.nip, "123");
    EXPECT_EQ(data.rodzaj, 0);
    EXPECT_EQ(data.kraj, "");
    EXPECT_EQ(data.krajId, "PL");
    EXPECT_EQ(data.tarvoNazwisko, "Kowalska");
    EXPECT_EQ(data.nazwisko, "");
    EXPECT_FALSE(data.dataUr.isValid());
}

TEST(CompanyXml, LongValuesAreCutAndBadInputRaises)
{
    CompanyData data;
    companyFromXml("<FIRMA ID=\"" + QString(40, u'x') + "\"><DANE><NIP>12345678901234567</NIP></DANE></FIRMA>", data);
    EXPECT_EQ(data.firma.size(), companywidth::firma);
    EXPECT_EQ(data.nip.size(), companywidth::nip);
    // The text has the form of a date, but February has no day 30, so it raises; the empty DATA_UR
    // in the test above is accepted.
    EXPECT_ERROR(
        companyFromXml("<FIRMA><OSOBA><DATA_UR>2023-02-30</DATA_UR></OSOBA></FIRMA>", data), "nieprawidłowa data");
    EXPECT_THROW(companyFromXml("<FIRMA>", data), Error);
}

} // namespace
} // namespace tarvo::app
