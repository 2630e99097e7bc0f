/*
 * Checks the main part of the CIT-8 (21) Ministry document: which of two generations is written,
 * what each one contains, and how it is read back. The period of the return chooses the writer,
 * while the root element with its namespace chooses the reader, so a document can be imported into
 * a return that would itself be written differently. Most tests write a return, sometimes alter
 * the text, import it and compare a common list of fields. The last ones cover documents that are
 * refused and a read limited to identification.
 */
#include "support/testing.h"

#include "declaration/ministry.h"
#include "forms/ministry/ministry_fixture.h"
#include "xml/qsxml.h"

namespace tarvo::forms::test {
namespace {

using namespace declaration;

// The exact start of a template document. It is compared as plain text, so the order of the
// attributes and the spaces between them matter.
constexpr auto template1446 =
    "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2014/01/02/1446/\" "
    "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\">";

// Fields that must survive a round trip in both generations. dane_nip is missing because it
// returns without its hyphens and needs a check of its own. Boxes that a profitable return does
// not write, such as p36, p93 and p96, are included: their absence has to be read as the value
// they had.
const QStringList mainFields{"c_form.info_okresod", "c_form.info_okresdo", "c_form.info_uskid", "c_form.info_us",
    "c_form.info_cel", "c_form.dane_nazwa", "c_form.dane_regon", "c_form.dane_krajid", "c_form.dane_kraj",
    "c_form.dane_wojewodztwo", "c_form.dane_powiat", "c_form.dane_gmina", "c_form.dane_ulica", "c_form.dane_nrdomu",
    "c_form.dane_nrlokalu", "c_form.dane_miejscowosc", "c_form.dane_kod", "c_form.dane_poczta",
    "c_form.dane_zwolnienie", "c_form.dane_dokumentacja", "c_form.p27", "c_form.p30", "c_form.p31", "c_form.p34",
    "c_form.p35", "c_form.p36", "c_form.p44", "c_form.p51", "c_form.p53", "c_form.p54", "c_form.p56", "c_form.p57",
    "c_form.p58", "c_form.p60", "c_form.p82", "c_form.p92", "c_form.p93", "c_form.p95", "c_form.p96", "c_form.p99"};

// Adds values to a copy of the return. The 12.5 in p99 tells the generations apart: the template
// writes 12.5 and the plain one 12.50.
Declaration filledReturn(Declaration declaration)
{
    declaration.enter("c_form.info_cel", 2);
    declaration.enter("c_form.dane_nrlokalu", "4a");
    declaration.enter("c_form.p57", "2012");
    declaration.enter("c_form.p99", 12.5_dec);
    return declaration;
}

// Both ends of the period have to qualify: a start on 1 November 2009 or later and an end on 30
// September 2011 or later. One day earlier at either end gives the plain document, and so does a
// missing date. The year 2010 fails by its end alone.
TEST(Cit8Deklaracja, ThePeriodChoosesTheWriter)
{
    struct Case {
        QDate from, to;
        bool inTemplate;
    };
    for (const Case& c : std::vector<Case>{{{2011, 1, 1}, {2011, 12, 31}, true}, {{2010, 1, 1}, {2010, 12, 31}, false},
             {{2009, 11, 1}, {2011, 9, 30}, true}, {{2009, 10, 31}, {2011, 9, 30}, false},
             {{2009, 11, 1}, {2011, 9, 29}, false}, {{}, {2013, 12, 31}, false}, {{2013, 1, 1}, {}, false}}) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " " + c.to.toString(Qt::ISODate).toStdString());
        const QString text = written(returnFor(c.from, c.to));
        EXPECT_EQ(text.startsWith(template1446), c.inTemplate) << text.left(200).toStdString();
        EXPECT_EQ(text.startsWith("<Deklaracja>"), !c.inTemplate);
    }
}

// The figures hang together: 150000.00 less 100000.50 is 49999.50 in P_35, rounded to 50000 in
// P_51; 19 percent of that is 9500 in P_54 and P_56; less the 1500 of P_82 it leaves 8000 in P_92.
// The second list holds the boxes of the opposite outcome, such as P_36 and P_93, and amounts
// ending in a bare decimal point.
TEST(Cit8Deklaracja, TheTemplateGenerationWritesItsElementsInOrder)
{
    const QString text = written(filledReturn(templateReturn()));
    expectInOrder(text,
        {template1446, "<Naglowek>",
            "<KodFormularza kodSystemowy=\"CIT-8 (21)\" kodPodatku=\"CIT\" rodzajZobowiazania=\"Z\" "
            "wersjaSchemy=\"3-2E\">CIT-8</KodFormularza>",
            "<WariantFormularza>21</WariantFormularza>", "<CelZlozenia poz=\"P_7\">2</CelZlozenia>",
            "<OkresOd poz=\"P_4\">2013-01-01</OkresOd>", "<OkresDo poz=\"P_5\">2013-12-31</OkresDo>",
            "<KodUrzedu>1471</KodUrzedu>", "<Podmiot1 rola=\"Podatnik\">", "<etd:OsobaNiefizyczna>",
            "<etd:NIP>5260001246</etd:NIP>", "<etd:REGON>012345678</etd:REGON>",
            "<etd:AdresSiedziby rodzajAdresu=\"RAD\">", "<etd:AdresPol>", "<etd:KodKraju>PL</etd:KodKraju>",
            "<etd:Wojewodztwo>MAZOWIECKIE</etd:Wojewodztwo>", "<etd:NrLokalu>4a</etd:NrLokalu>",
            "<etd:Poczta>Warszawa</etd:Poczta>", "<PozycjeSzczegolowe>", "<P_20>3</P_20>", "<P_21>2</P_21>",
            "<P_27>150000.00</P_27>", "<P_30>150000.00</P_30>", "<P_31>100000.50</P_31>", "<P_35>49999.50</P_35>",
            "<P_39>0.00</P_39>", "<P_50>0.00</P_50>", "<P_51>50000</P_51>", "<P_53>19</P_53>", "<P_54>9500.00</P_54>",
            "<P_56>9500</P_56>", "<P_57>2012</P_57>", "<P_58>0</P_58>", "<P_60>1500</P_60>", "<P_82>1500</P_82>",
            "<P_92>8000</P_92>", "<P_95>9500</P_95>", "<P_99>12.5</P_99>", "<Pouczenie1>Niniejsze zeznanie",
            "poz.59-81 i poz.83-90.</Pouczenie1>",
            "<Pouczenie2>W przypadku niewpłacenia w obowiązujących terminach kwot z poz.95,",
            "<Oswiadczenie>Oświadczam, że są mi znane"},
        {"<P_22>", "<P_25>", "<P_28>", "<P_36>", "<P_59>", "<P_83>", "<P_91>", "<P_93>", "<P_96>", "<P_100>",
            "<Zalaczniki", "<Pouczenie>", "AdresZagr", "150000.<", "9500.<"});
}

// The same return with other number formats: P_51, P_56, P_58 and P_95, whole numbers in the
// template, have two decimals here, while the rate in P_53 stays 19. There is one Pouczenie
// element instead of two.
TEST(Cit8Deklaracja, TheGenerationWithoutNamespaceWritesAmountsAndOneInstruction)
{
    const QString text = written(filledReturn(plainReturn()));
    expectInOrder(text,
        {"<Deklaracja>",
            "<KodFormularza kodSystemowy=\"CIT-8 (21)\" kodPodatku=\"CIT\" "
            "rodzajZobowiazania=\"Z\">CIT-8</KodFormularza>",
            "<OsobaNiefizyczna>", "<NIP>5260001246</NIP>", "<AdresSiedziby rodzajAdresu=\"RAD\">", "<AdresPol>",
            "<P_51>50000.00</P_51>", "<P_53>19</P_53>", "<P_56>9500.00</P_56>", "<P_58>0.00</P_58>",
            "<P_60>1500.00</P_60>", "<P_95>9500.00</P_95>", "<P_99>12.50</P_99>", "<Pouczenie>Niniejsze zeznanie",
            "kwot z poz. 95, 98, 99 i 100", "<Oswiadczenie>"},
        {"xmlns", "etd:", "wersjaSchemy", "<Pouczenie1>", "<Zalaczniki"});
}

// With the three boxes at zero neither side is larger, and the tie goes to the loss and
// overpayment side: P_36, P_93 and P_96 are written with zeros, and P_35, P_92 and P_95 are not
// written at all.
TEST(Cit8Deklaracja, ALossAndAnOverpaymentWriteTheirBoxesAlsoWhenZero)
{
    Declaration declaration = templateReturn();
    declaration.enter("c_form.p27", 0);
    declaration.enter("c_form.p31", 0);
    declaration.enter("c_form.p60", 0);
    expectInOrder(written(declaration), {"<P_36>0.00</P_36>", "<P_93>0</P_93>", "<P_96>0</P_96>"},
        {"<P_35>", "<P_92>", "<P_95>", "<P_82>"});
}

TEST(Cit8Deklaracja, AForeignSeatIsWrittenAndReadAsAForeignAddress)
{
    // The loop variable is a copy, since the elements of the braced list are const and the country
    // has to be changed.
    for (Declaration declaration : {templateReturn(), plainReturn()}) {
        // Only the country changes; the voivodeship typed for the Polish address is still in the
        // return. The foreign address has no element for it, so it comes back empty, while
        // postcode, town and street are kept.
        declaration.enter("c_form.dane_krajid", "DE");
        const QString text = written(declaration);
        const QString prefix = text.contains("etd:") ? "etd:" : "";
        expectInOrder(text,
            {"<" + prefix + "AdresZagr>", "<" + prefix + "KodKraju>DE</", "<" + prefix + "KodPocztowy>00-001</",
                "<" + prefix + "Miejscowosc>Warszawa</", "<" + prefix + "Ulica>Prosta</"},
            {"AdresPol", "Wojewodztwo", "Poczta"});
        const Declaration read = imported(text);
        EXPECT_EQ(read.value("c_form.dane_krajid"), Value("DE"));
        // The document carries just the code DE, so the name has to be looked up during the
        // import.
        EXPECT_EQ(read.value("c_form.dane_kraj").text().trimmed(), "Niemcy");
        EXPECT_EQ(read.value("c_form.dane_wojewodztwo").text().trimmed(), "");
    }
}

TEST(Cit8Deklaracja, EachGenerationReadsBackWhatItWrote)
{
    for (Declaration declaration : {filledReturn(templateReturn()), filledReturn(plainReturn())}) {
        const Declaration read = imported(written(declaration));
        expectSame(declaration, read, mainFields);
        // The NIP comes back without its hyphens.
        EXPECT_EQ(read.value("c_form.dane_nip").text().trimmed(), "5260001246");
    }
}

// The search texts must match what the writer prints, because replace leaves the text alone when
// it finds nothing. The three forms covered are a bare point at the end, a single decimal, and in
// P_51 a number without a point.
TEST(Cit8Deklaracja, AmountsAreReadInAnyOfTheirTextForms)
{
    const QString text = QString(written(templateReturn()))
                             .replace("<P_27>150000.00</P_27>", "<P_27>150000.</P_27>")
                             .replace("<P_31>100000.50</P_31>", "<P_31>100000.5</P_31>");
    const Declaration read = imported(text);
    EXPECT_EQ(read.value("c_form.p27"), Value(150000_dec));
    EXPECT_EQ(read.value("c_form.p31"), Value(100000.5_dec));
    EXPECT_EQ(read.value("c_form.p51"), Value(50000_dec));
}

/// The template 1446 document of the return under another root namespace.
QString renamed(const QString& text, const QString& root)
{
    // Works on a copy. The etd namespace has a different address, so only the root is renamed.
    return QString(text).replace("http://crd.gov.pl/wzor/2014/01/02/1446/", root);
}

TEST(Cit8Deklaracja, TheRootNamespaceChoosesTheReader)
{
    const Declaration declaration = filledReturn(templateReturn());
    const QString text = written(declaration);
    for (const char* root : {"http://crd.gov.pl/wzor/2012/01/24/764/", "http://crd.gov.pl/wzor/2013/01/17/1079/"}) {
        SCOPED_TRACE(root);
        expectSame(declaration, imported(renamed(text, root)), mainFields);
    }
}

TEST(Cit8Deklaracja, ADocumentOfAnotherNamespaceOrRootIsRefusedAndChangesNothing)
{
    const QString text = written(filledReturn(templateReturn()));
    // Three ways not to fit: a known address with one more character, which shows that a matching
    // beginning is not enough; an address that belongs to no reader; and a document without
    // namespace whose root has another name.
    for (const QString& other : {renamed(text, "http://crd.gov.pl/wzor/2014/01/02/1446/x"),
             renamed(text, "http://crd.gov.pl/wzor/2015/01/01/2000/"),
             QString(written(plainReturn())).replace("Deklaracja>", "Zeznanie>")}) {
        Declaration declaration = templateReturn();
        declaration.addSheet("ORD-ZU");
        const Declaration before = declaration;
        QsXml xml;
        // The text has to load as XML, so that the error below comes from the import and not from
        // parsing.
        ASSERT_TRUE(xml.loadXml(other));
        EXPECT_ERROR(ministry::import(declaration, xml), "xmlToCurMf(): Dokument nie jest deklaracją CIT-8 (21)");
        // The copy was taken after the ORD-ZU sheet was added and nothing may differ from it.
        // dane_nip can be compared directly here, because no value has passed through a document.
        expectSame(declaration, before, mainFields + QStringList{"c_form.dane_nip"});
        EXPECT_EQ(declaration.sheetsOf("ORD-ZU").size(), 1);
    }
}

TEST(Cit8Deklaracja, IdentificationOnlyReadsTheOfficeTheTaxpayerAndTheSeat)
{
    Declaration source = filledReturn(templateReturn());
    source.enter("c_form.dane_nazwa", "Inna Sp. z o.o.");
    source.addSheet("ORD-ZU");
    // The target would be written in the plain generation although the document is a template one;
    // that does not matter, since the reader follows the document.
    Declaration declaration = plainReturn();
    QsXml xml;
    ASSERT_TRUE(xml.loadXml(written(source)));
    // The last argument limits the read to identification. The name and the address arrive, but
    // the period, the purpose, p57 and p99 have to stay as in an untouched plain return, and the
    // source's ORD-ZU sheet must not be created.
    ministry::read(declaration, xml, true);
    EXPECT_EQ(declaration.value("c_form.dane_nazwa").text().trimmed(), "Inna Sp. z o.o.");
    EXPECT_EQ(declaration.value("c_form.dane_nrlokalu").text().trimmed(), "4a");
    expectSame(declaration, plainReturn(), {"c_form.info_okresod", "c_form.info_cel", "c_form.p57", "c_form.p99"});
    EXPECT_TRUE(declaration.sheetsOf("ORD-ZU").isEmpty());
}

} // namespace
} // namespace tarvo::forms::test
