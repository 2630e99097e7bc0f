// The older company XML: its fixed layout written from the properties and read back into them.
#include "support/testing.h"

#include "legacy/xml_firma.h"

namespace tarvo::legacy {
namespace {

TEST(XmlFirma, AnEmptiedCompanyWritesAPersonWithEveryElementEmpty)
{
    XmlFirma firma;
    // Filled in beforehand so that loadNew has something to clear.
    firma.daneNip = "123";
    firma.daneRodzaj = 1;
    firma.loadNew();
    QsXml written;
    written.loadXml(firma.getXml());
    // Kind 2 is a person. It is the one value loadNew sets rather than empties, replacing the 1
    // above.
    EXPECT_EQ(written.getNodeText("/FIRMA/DANE/RODZAJ").text(), "2");
    EXPECT_EQ(written.getNodeText("/FIRMA/DANE/NIP").text(), "");
    EXPECT_EQ(written.getNodeText("/FIRMA/@ID").text(), "");
    int elements = 0;
    ASSERT_TRUE(written.selectNode("/FIRMA/DANE"));
    // Steps through the children of DANE one by one. The count shows that empty elements are
    // written out too, not skipped.
    while (written.readNext("*"))
        ++elements;
    EXPECT_EQ(elements, 15);
}

TEST(XmlFirma, ACompanyReadsBackAsItWasWritten)
{
    XmlFirma firma;
    firma.daneFirma = "ALFA";
    firma.daneNip = "5260250274";
    firma.daneRodzaj = 1;
    // The ampersand has to be escaped in the XML and come back as a single character.
    firma.daneNazwa = "Alfa & Syn sp. z o.o.";
    firma.daneMiejscowosc = "Łódź";
    firma.infoUs = "Urząd Skarbowy Łódź-Bałuty";
    const QString text = firma.getXml();
    // The layout has a fixed element order, checked on the text itself, because reading by path
    // would not notice a change of order.
    EXPECT_LT(text.indexOf("<REGON"), text.indexOf("<RODZAJ"));
    EXPECT_LT(text.indexOf("<RODZAJ"), text.indexOf("<NAZWA"));
    XmlFirma read;
    // Read into a fresh object, so every value must come from the text.
    read.loadXml(text);
    EXPECT_EQ(read.daneFirma, "ALFA");
    EXPECT_EQ(read.daneNip, "5260250274");
    EXPECT_EQ(read.daneRodzaj, 1);
    EXPECT_EQ(read.daneNazwa, "Alfa & Syn sp. z o.o.");
    EXPECT_EQ(read.daneMiejscowosc, "Łódź");
    EXPECT_EQ(read.infoUs, "Urząd Skarbowy Łódź-Bałuty");
}

} // namespace
} // namespace tarvo::legacy
