// Reading a stored own document of a CIT-8 return: its variants, the kinds by the beginning of `TYP`, missing parts,
// sheets in any order, and a copy that takes only the identification.
#include "support/testing.h"

#include "core/clock.h"
#include "forms/cit8_fixture.h"
#include "forms/ownxml/ownxml_fixture.h"

namespace tarvo::forms {
namespace {

using namespace declaration;
using test::formWith;
using test::reopened;
using test::sheet;

// Stands outside the tests so that one date holds for all of them, also for the fresh return that
// a copy is compared with.
const FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(9, 0)));

// Reads one body under six forms of the WARIANT attribute. The main record must come out the same
// each time; only the ORD-ZU sheet depends on the variant.
TEST(Cit8OwnXmlReading, TheVariantDecidesWhetherSheetsAreRead)
{
    // The body closes FORM but does not open it: the loop puts the opening tag with its attribute
    // in front.
    const QString body = "<INFO><US ID=\"1471\">Urząd</US><CEL>2</CEL></INFO><DANE><KRAJ ID=\"DE\">Niemcy</KRAJ>"
                         "</DANE><POLA><P27>5.00</P27></POLA><ZALACZNIKI><ZALACZNIK TYP=\"ORD-ZU\" WERSJA=\"2\">"
                         "<POLA><P13>Bo tak.</P13></POLA></ZALACZNIK></ZALACZNIKI></FORM>";
    // A variant of 1 or more lets the sheets be read, also an unfamiliar 7. A missing one, 0 and a
    // text that is no number let none be read.
    const std::pair<const char*, int> variants[] = {{" WARIANT=\"1\"", 1}, {" WARIANT=\"2\"", 1}, {" WARIANT=\"7\"", 1},
        {"", 0}, {" WARIANT=\"0\"", 0}, {" WARIANT=\"x\"", 0}};
    for (const auto& [attribute, sheets] : variants) {
        SCOPED_TRACE(attribute);
        const Declaration declaration =
            reopened(QStringLiteral("<FORM TYP=\"CIT-8\" WERSJA=\"21\"") + attribute + ">" + body);
        EXPECT_EQ(declaration.value("c_form.info_uskid"), "1471");
        EXPECT_EQ(declaration.value("c_form.info_us"), "Urząd");
        EXPECT_EQ(declaration.value("c_form.dane_krajid"), "DE");
        EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
        EXPECT_EQ(declaration.value("c_form.p27"), 5);
        EXPECT_EQ(declaration.sheetCount("ORD-ZU"), sheets);
    }
}

// Several keys begin with another key: CIT-ST/A with CIT-ST, and SSE-R4 and SSE-R/A with SSE-R.
// The longer key has to win, or these sheets would be counted under the shorter one.
TEST(Cit8OwnXmlReading, AKindIsFoundByTheBeginningOfItsTyp)
{
    const Declaration declaration = reopened(formWith({},
        "<ZALACZNIK TYP=\"CIT-ST/A\"/><ZALACZNIK TYP=\"SSE-R4\"/><ZALACZNIK TYP=\"SSE-R/A\"/>"
        "<ZALACZNIK TYP=\"SSE-R\" WERSJA=\"3\"/><ZALACZNIK TYP=\"CIT-ST\"/><ZALACZNIK TYP=\"CIT-STX\"/>"
        "<ZALACZNIK TYP=\"SSE/A\"/><ZALACZNIK TYP=\"CIT-D\"/><ZALACZNIK TYP=\"SPR/MT\"/>"
        "<ZALACZNIK TYP=\"CIT-8/O\"/><ZALACZNIK TYP=\"PIT-36\"/><ZALACZNIK TYP=\"\"/>"));
    // CIT-ST has two because CIT-STX begins with it and with no longer key.
    const std::pair<const char*, int> counts[] = {{"CIT-ST/A", 1}, {"SSE-R4", 1}, {"SSE-R/A", 1}, {"SSE-R", 1},
        {"CIT-ST", 2}, {"SSE/A", 1}, {"CIT-D", 1}, {"SPR/MT", 1}, {"CIT-8/O", 1}, {"ORD-ZU", 0}};
    for (const auto& [kind, count] : counts)
        EXPECT_EQ(declaration.sheetCount(kind), count) << kind;
    // Twelve elements less PIT-36 and the empty TYP leave ten.
    EXPECT_EQ(declaration.sheets().size(), 10u) << "a TYP that begins with no key is passed over";
}

// A kind of one sheet holds the first it reads; a further one is passed over, and nothing else of the document is
// lost by it.
TEST(Cit8OwnXmlReading, ASecondSheetOfAKindOfOneIsPassedOver)
{
    const struct {
        const char* kind;
        const char* box;
    } kinds[] = {{"ORD-ZU", "P13"}, {"CIT-8/O", "P8"}, {"SSE-R", "P13"}, {"SSE-R4", "P15"}};
    // Each kind gets two sheets with 1 and 2 in the same box, so the value read tells which of
    // them was kept. The CIT-D sheet after them shows that the reading goes on past the one left
    // out.
    for (const auto& [kind, box] : kinds) {
        SCOPED_TRACE(kind);
        const auto element = [&](const char* value) {
            return QStringLiteral("<ZALACZNIK TYP=\"%1\"><POLA><%2>%3</%2></POLA></ZALACZNIK>").arg(kind, box, value);
        };
        const Declaration declaration = reopened(formWith(
            {}, element("1") + element("2") + "<ZALACZNIK TYP=\"CIT-D\"><POLA><P23>7.00</P23></POLA></ZALACZNIK>"));
        ASSERT_EQ(declaration.sheetCount(kind), 1);
        // The field is named like its element in lower case, P13 as p13. The value is compared
        // through its text because the box holds text in ORD-ZU and an amount in SSE-R.
        EXPECT_EQ(sheet(declaration, kind)[QString(box).toLower()].toString().toDouble(), 1) << "the first is kept";
        ASSERT_EQ(declaration.sheetCount("CIT-D"), 1);
        EXPECT_EQ(sheet(declaration, "CIT-D")["p23"], 7);
    }
}

// A sheet read from a document must not keep the values that a new sheet proposes, nor those of
// the sheet read before it. Each element here leaves out parts whose fields would show either.
TEST(Cit8OwnXmlReading, AMissingPartReadsAsEmptyNeverAsTheDefaultOrThePreviousSheet)
{
    const Declaration declaration = reopened(formWith("<DANE><NIP>1</NIP></DANE>",
        "<ZALACZNIK TYP=\"CIT-D\"><DARCZYNCY><DARCZYNCA><NAZWA>Pierwszy</NAZWA><KRAJ ID=\"DE\">Niemcy</KRAJ>"
        "</DARCZYNCA></DARCZYNCY></ZALACZNIK>"
        "<ZALACZNIK TYP=\"CIT-D\"><INFO><RODZAJ>3</RODZAJ></INFO></ZALACZNIK>"
        "<ZALACZNIK TYP=\"CIT-ST/A\"><ZAKLADY><ZAKLAD><NAZWA>Zakład</NAZWA></ZAKLAD></ZAKLADY></ZALACZNIK>"
        "<ZALACZNIK TYP=\"SSE-R\"><SPOLKI><SPOLKA><NIP>12</NIP><UDZIAL>40.5</UDZIAL></SPOLKA></SPOLKI>"
        "</ZALACZNIK><ZALACZNIK TYP=\"SPR/MT\"><PODMIOT><KRAJ ID=\"DE\">Niemcy</KRAJ></PODMIOT></ZALACZNIK>"));
    // The main record: no INFO at all, a DANE without most of its elements.
    EXPECT_EQ(declaration.value("c_form.info_okresod"), QDate());
    EXPECT_EQ(declaration.value("c_form.info_data"), QDate());
    // A new return has purpose 1, country PL and exemption 3, so the empty values here show that
    // the defaults were cleared.
    EXPECT_EQ(declaration.value("c_form.info_cel"), 0);
    EXPECT_EQ(declaration.value("c_form.dane_krajid"), "");
    EXPECT_EQ(declaration.value("c_form.dane_kraj"), "");
    EXPECT_EQ(declaration.value("c_form.dane_zwolnienie"), 0);

    // The two sheets complement each other: the first has a donor but no INFO, the second INFO but
    // no donor. A value carried over would show as "Pierwszy" or "DE" in the second.
    const Row& first = sheet(declaration, "CIT-D", 0);
    const Row& second = sheet(declaration, "CIT-D", 1);
    EXPECT_EQ(first["dar1_nazwa"], "Pierwszy");
    EXPECT_EQ(first["dar1_krajid"], "DE");
    EXPECT_EQ(first["info_rodzaj"], 0) << "its default is 1";
    EXPECT_EQ(second["info_rodzaj"], 3);
    EXPECT_EQ(second["dar1_nazwa"], "");
    EXPECT_EQ(second["dar1_krajid"], "");

    const Row& establishments = sheet(declaration, "CIT-ST/A");
    EXPECT_EQ(establishments["zak1_nazwa"], "Zakład");
    // Slot 1 is in the document without its KRAJ, and slots 2 and 5 are not there at all; both
    // cases read as empty.
    for (const char* field : {"zak1_krajid", "zak1_kraj", "zak2_krajid", "zak5_kraj"})
        EXPECT_EQ(establishments[field], "") << field << ": a new sheet proposes Polska";

    const Row& settlement = sheet(declaration, "SSE-R");
    EXPECT_EQ(settlement["sp1_nip"], "12");
    EXPECT_EQ(settlement["sp1_udzial"], 40.5_dec);
    EXPECT_EQ(settlement["sp2_nip"], "");
    // The share of 40.5 belongs to slot 1 and must not run on into the slot that is missing.
    EXPECT_EQ(settlement["sp2_udzial"], 0);
    EXPECT_EQ(settlement["p6a"], 0) << "its default is 2";
    EXPECT_EQ(settlement["p12"], 0) << "its default is 2";

    // The KRAJ stands directly in PODMIOT. The address has a KRAJ of its own inside ADRES, which
    // this document lacks.
    const Row& report = sheet(declaration, "SPR/MT");
    EXPECT_EQ(report["podm_krajid"], "DE");
    EXPECT_EQ(report["podm_kraj"], "Niemcy");
    EXPECT_EQ(report["adre_krajid"], "") << "the address's country is its own";
    EXPECT_EQ(report["poro_rodzaj"], 0) << "its default is 1";
}

// Tells apart what is recomputed from the sheets read and what is kept as stored: the counts in
// the return follow the sheets, those in a settlement do not.
TEST(Cit8OwnXmlReading, SheetsInAnyOrderKeepTheirOwnDatesAndTheirStoredCounts)
{
    const auto establishments = [](const char* date) {
        return QStringLiteral("<ZALACZNIK TYP=\"CIT-ST\"><INFO><DATA>%1</DATA></INFO><POLA><P22>4</P22></POLA>"
                              "</ZALACZNIK>")
            .arg(date);
    };
    // The stored counts, 5 for CITD and 9 for CITST, disagree with the one and two sheets that
    // follow, so a count merely copied would be noticed.
    const Declaration declaration = reopened(formWith("<INFO><DATA>2015-03-31</DATA><CITD>5</CITD><CEL>1</CEL>"
                                                      "<CITST>9</CITST></INFO>",
        "<ZALACZNIK TYP=\"ORD-ZU\"><POLA><P13>Korekta.</P13></POLA></ZALACZNIK>" + establishments("2015-01-10")
            + "<ZALACZNIK TYP=\"SSE/A\"/><ZALACZNIK TYP=\"SSE-R\"><INFO><SSEA>2</SSEA><SSERA>0</SSERA></INFO>"
              "</ZALACZNIK><ZALACZNIK TYP=\"CIT-D\"/><ZALACZNIK TYP=\"SSE-R4\"><INFO><SSEA>3</SSEA><SSERA>1</SSERA>"
              "</INFO></ZALACZNIK><ZALACZNIK TYP=\"SSE/A\"/>"
            + establishments("20150220")));
    ASSERT_EQ(declaration.sheetCount("CIT-ST"), 2);
    // Each CIT-ST sheet stores its own date. It takes neither the date of the other sheet nor the
    // return's 2015-03-31, and the second is read from the form without hyphens.
    EXPECT_EQ(sheet(declaration, "CIT-ST", 0)["info_data"], QDate(2015, 1, 10)) << "not copied over by the second";
    EXPECT_EQ(sheet(declaration, "CIT-ST", 1)["info_data"], QDate(2015, 2, 20));
    EXPECT_EQ(sheet(declaration, "CIT-ST", 0)["info_zalno"], 1);
    EXPECT_EQ(sheet(declaration, "CIT-ST", 1)["info_zalno"], 2);
    EXPECT_EQ(sheet(declaration, "CIT-ST", 0)["info_zalcount"], 2);
    EXPECT_EQ(sheet(declaration, "CIT-ST", 0)["p22"], 4);
    EXPECT_EQ(declaration.value("c_form.info_citst"), 2) << "the counts of the return follow the sheets read";
    EXPECT_EQ(declaration.value("c_form.info_citd"), 1);
    // The CIT-D element here is empty, so its date can only come from the return.
    EXPECT_EQ(sheet(declaration, "CIT-D")["info_data"], QDate(2015, 3, 31)) << "a CIT-D sheet shows the return's date";
    // A settlement keeps the counts it was stored with, also when lists are read after it.
    EXPECT_EQ(sheet(declaration, "SSE-R")["info_ssea"], 2);
    // Two SSE/A sheets are read, one of them after this settlement, and the stored 3 still stands.
    EXPECT_EQ(sheet(declaration, "SSE-R4")["info_ssea"], 3);
    EXPECT_EQ(sheet(declaration, "SSE-R4")["info_ssera"], 1);
    EXPECT_EQ(sheet(declaration, "SSE/A", 1)["info_zalcount"], 2);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1) << "the purpose as stored, whatever the sheets";
    EXPECT_EQ(sheet(declaration, "ORD-ZU")["p13"], "Korekta.");
}

// A copy is compared with two others: with a full reading for the fields it takes, and with a
// fresh return for those it leaves alone.
TEST(Cit8OwnXmlReading, ACopyTakesTheIdentificationOnly)
{
    const QString stored =
        formWith("<INFO><OKRESOD>2012-01-01</OKRESOD><US ID=\"1471\">Urząd</US><CEL>2</CEL>"
                 "<CITD>1</CITD><NAZWISKO>Jan Nowak</NAZWISKO><DATA>2013-03-01</DATA>"
                 "<TELEFON>22 555</TELEFON></INFO><DANE><NIP>526-00-00-000</NIP><NAZWA>Spółka</NAZWA>"
                 "<KRAJ ID=\"PL\">Polska</KRAJ><KOD>00-950</KOD><ZWOLNIENIE>1</ZWOLNIENIE></DANE>"
                 "<POLA><P27>100.00</P27></POLA>",
            "<ZALACZNIK TYP=\"CIT-D\"/><ZALACZNIK TYP=\"ORD-ZU\"/>");
    const Declaration copy = reopened(stored, true);
    const Declaration fresh = test::newCit8();
    // Comparing with a full reading keeps the test free of how a value is split or cut on the way
    // in; both must merely do the same.
    for (const char* field : {"info_uskid", "info_us", "info_nazwisko", "info_telefon", "dane_nip", "dane_nazwa",
             "dane_kod", "dane_zwolnienie"})
        EXPECT_EQ(
            copy.value(QStringLiteral("c_form.") + field), reopened(stored).value(QStringLiteral("c_form.") + field))
            << field;
    // Checked against a literal as well, since the comparison above would also hold if both
    // readings gave nothing.
    EXPECT_EQ(copy.value("c_form.dane_nip"), "526-00-00-000");
    // The stored text has other values for most of these, such as purpose 2 against the default 1
    // and a period from 2012 against 2014.
    for (const char* field : {"info_okresod", "info_okresdo", "info_cel", "info_citd", "info_data", "p27"})
        EXPECT_EQ(copy.value(QStringLiteral("c_form.") + field), fresh.value(QStringLiteral("c_form.") + field))
            << field << " keeps its default";
    EXPECT_TRUE(copy.sheets().empty());
}

// Stored values come in more than one form: dates with and without hyphens, and a whole number
// with a bare point, as the writer leaves it.
TEST(Cit8OwnXmlReading, TheFormsOfValuesRead)
{
    const Declaration declaration = reopened(formWith("<INFO><OKRESDO>20141231</OKRESDO></INFO>"
                                                      "<DANE><NIP>1234567890123456</NIP></DANE>"
                                                      "<POLA><P53>19.</P53><P54>12.3456</P54><P57>2009</P57></POLA>",
        "<ZALACZNIK TYP=\"SSE-R/A\"><KOSZTY><KOSZT><MIESIAC>123</MIESIAC><RODZAJ>3</RODZAJ></KOSZT></KOSZTY>"
        "</ZALACZNIK><ZALACZNIK TYP=\"CIT-8/O\"><POLA><P58></P58><P59>2014-06-30</P59></POLA></ZALACZNIK>"));
    EXPECT_EQ(declaration.value("c_form.info_okresdo"), QDate(2014, 12, 31));
    // The sixteen digits stored are cut to the thirteen that the field holds, without an error.
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "1234567890123") << "cut to its field";
    EXPECT_EQ(declaration.value("c_form.p53"), 19);
    // All four decimals are kept; the value is not rounded to two.
    EXPECT_EQ(declaration.value("c_form.p54"), 12.3456_dec);
    EXPECT_EQ(declaration.value("c_form.p57"), "2009");
    // Cut in the same way, "123" to the two characters of the field.
    EXPECT_EQ(sheet(declaration, "SSE-R/A")["kos1_miesiac"], "12");
    EXPECT_EQ(sheet(declaration, "SSE-R/A")["kos1_rodzaj"], 3);
    // An empty element is a date not given, not a wrong one.
    EXPECT_EQ(sheet(declaration, "CIT-8/O")["p58"], QDate());
    EXPECT_EQ(sheet(declaration, "CIT-8/O")["p59"], QDate(2014, 6, 30));
}

// February has no day 30. Unlike a sheet of an unknown kind, which is passed over, such a date
// ends the whole reading with an error. The message shows the date without its hyphens.
TEST(Cit8OwnXmlReading, ADateThatIsNoDayStopsTheReading)
{
    EXPECT_ERROR(
        reopened(formWith({}, "<ZALACZNIK TYP=\"SPR/MT\"><DECYZJA><DATA>2014-02-30</DATA></DECYZJA></ZALACZNIK>")),
        "nieprawidłowa data: 20140230");
}

} // namespace
} // namespace tarvo::forms
