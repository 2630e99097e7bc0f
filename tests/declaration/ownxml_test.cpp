/*
 * Checks the program's own XML format, both through whole declarations and through a bare mapping
 * between a row and XML. The first test writes a filled declaration and reads the text back; the
 * next ones read literal documents to fix what happens to missing elements, unknown sheet kinds
 * and an older variant. The mapping tests build a small layout, write one row, reload the text and
 * read it into a fresh row, so that values left in the first row cannot hide a reading error.
 */
#include "support/testing.h"

#include "core/clock.h"
#include "declaration/ownxml.h"
#include "toy_form.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

using test::toyDeclaration;

/// The document read into a new toy declaration.
Declaration read(const QString& text, bool identificationOnly = false)
{
    Declaration declaration = toyDeclaration();
    QsXml xml;
    xml.loadXml(text);
    readOwnXml(declaration, xml, identificationOnly);
    return declaration;
}

TEST(OwnXml, WritesEveryElementAndReadsItBack)
{
    // Must stand before toyDeclaration, whose default dates come from the clock: in March 2015 the
    // period starts on 2014-01-01, as checked below.
    const FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(9, 0)));
    Declaration declaration = toyDeclaration();
    declaration.enter("c_form.info_uskid", "1471");
    declaration.enter("c_form.p1", 1000.5_dec);
    declaration.enter("c_form.p6", 19);
    const QString item = declaration.addSheet("ITEM");
    declaration.enter(item, declaration.field("c_items.kraj2_id"), "DE");
    declaration.enter(item, declaration.field("c_items.kraj2_nazwa"), "Niemcy");
    // Nothing here enters the purpose, yet CEL is written as 2: adding the justification turns the
    // form into a correction.
    declaration.addSheet("ORD");

    const QString text = writeOwnXml(declaration);
    EXPECT_TRUE(text.startsWith("<FORM TYP=\"TOY\" WERSJA=\"1\" WARIANT=\"1\">")) << text.toStdString();
    // Empty fields are written too, as NAZWISKO and the 0.00 in P2 show. P6 keeps a bare point
    // after a whole number, and the reader has to accept that form.
    for (const char* part : {"<US ID=\"1471\">US Warszawa-Mokotów</US>", "<NAZWISKO></NAZWISKO>", "<OKRESOD>2014-01-01",
             "<CEL>2</CEL>", "<P1>1000.50</P1>", "<P2>0.00</P2>", "<P6>19.</P6>",
             "<ZALACZNIK TYP=\"ITEM\" WERSJA=\"3\">", "<NAZWA ID=\"PL\"></NAZWA>", "<NAZWA ID=\"DE\">Niemcy</NAZWA>"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    const Declaration back = read(text);
    for (const char* key : {"c_form.info_us", "c_form.info_uskid", "c_form.info_okresod", "c_form.info_data",
             "c_form.info_cel", "c_form.p1", "c_form.p3", "c_form.p6"})
        EXPECT_EQ(back.value(key), declaration.value(key)) << key;
    // Guards the index into sheets below, where the ITEM sheet comes before the ORD one.
    ASSERT_EQ(back.sheetCount("ITEM"), 1);
    const QString backItem = back.sheets()[0].dokid;
    EXPECT_EQ(back.value(backItem, back.field("c_items.kraj2_id")), "DE");
    EXPECT_EQ(back.value(backItem, back.field("c_items.kraj2_nazwa")), "Niemcy");
    EXPECT_EQ(back.value(backItem, back.field("c_items.info_zalno")), 1);
    EXPECT_EQ(back.sheetCount("ORD"), 1);
}

TEST(OwnXml, AMissingElementReadsAsEmptyNotAsTheDefault)
{
    // The INFO group is present but holds CEL alone. Fields without an element are emptied, so
    // dates become null and amounts zero instead of keeping what toyDeclaration set.
    const Declaration declaration =
        read("<FORM TYP=\"TOY\" WERSJA=\"1\" WARIANT=\"1\"><INFO><CEL>2</CEL></INFO></FORM>");
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2);
    EXPECT_EQ(declaration.value("c_form.info_okresod"), QDate()) << "its default is a date from the clock";
    EXPECT_EQ(declaration.value("c_form.info_data"), QDate());
    EXPECT_EQ(declaration.value("c_form.p1"), 0);
    EXPECT_EQ(declaration.sheetCount("ITEM"), 0);
}

TEST(OwnXml, SheetsAreReadInAnyOrderAndUnknownKindsPassedOver)
{
    // The file mixes kinds on purpose. The ITEMX entry is taken as ITEM because the kind is
    // matched by its beginning, and NIC matches nothing and is skipped.
    const Declaration declaration = read("<FORM TYP=\"TOY\" WERSJA=\"1\" WARIANT=\"1\"><ZALACZNIKI>"
                                         "<ZALACZNIK TYP=\"ORD\"><POLA><P13>Bo tak.</P13></POLA></ZALACZNIK>"
                                         "<ZALACZNIK TYP=\"ITEMX\"><KWOTA>5</KWOTA></ZALACZNIK>"
                                         "<ZALACZNIK TYP=\"NIC\"/>"
                                         "<ZALACZNIK TYP=\"ITEM\"><KWOTA>7.5</KWOTA><KRAJE><KRAJ><NAZWA ID=\"DE\"/>"
                                         "</KRAJ></KRAJE></ZALACZNIK>"
                                         "<ZALACZNIK TYP=\"ORD\"><POLA><P13>Drugie.</P13></POLA></ZALACZNIK>"
                                         "</ZALACZNIKI></FORM>");
    ASSERT_EQ(declaration.sheetCount("ITEM"), 2) << "ITEMX begins with the key ITEM";
    EXPECT_EQ(declaration.sheetCount("ORD"), 1) << "a kind of one sheet keeps the first";
    // Sheets are listed by kind and not in file order: ORD comes first in the file but last here,
    // at index 2.
    const auto sheets = declaration.sheets();
    EXPECT_EQ(declaration.value(sheets[0].dokid, declaration.field("c_items.kwota")), 5);
    EXPECT_EQ(declaration.value(sheets[1].dokid, declaration.field("c_items.kraj1_id")), "DE");
    EXPECT_EQ(declaration.value(sheets[1].dokid, declaration.field("c_items.kraj2_id")), "")
        << "a missing slot reads as empty";
    EXPECT_EQ(declaration.value(sheets[2].dokid, declaration.field("c_ordzu.p13")), "Bo tak.");
    // CEL is missing, so the purpose reads as 0 even though an ORD sheet was read; adding that
    // sheet by hand would have made it 2.
    EXPECT_EQ(declaration.value("c_form.info_cel"), 0) << "the purpose is as read, with no rule run";
}

TEST(OwnXml, OnlyTheIdentificationWhenAsked)
{
    const QString text = "<FORM TYP=\"TOY\" WERSJA=\"1\" WARIANT=\"1\"><INFO><US ID=\"1471\">Mokotów</US>"
                         "<CEL>2</CEL></INFO><DANE><NIP>123</NIP></DANE><POLA><P1>5</P1></POLA><ZALACZNIKI>"
                         "<ZALACZNIK TYP=\"ORD\"/></ZALACZNIKI></FORM>";
    // The office, its name and the tax number are taken. The purpose keeps its default 1 although
    // the file says 2, and the amount and the sheet are left out.
    const Declaration declaration = read(text, true);
    EXPECT_EQ(declaration.value("c_form.info_uskid"), "1471");
    EXPECT_EQ(declaration.value("c_form.info_us"), "Mokotów");
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "123");
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.value("c_form.p1"), 0);
    EXPECT_EQ(declaration.sheetCount("ORD"), 0);
}

TEST(OwnXml, AnOlderVariantIsReadByItsOwnLayout)
{
    // The missing WARIANT attribute selects the older layout. Fields which that layout does not
    // know stay untouched, unlike known fields whose element is missing: the purpose keeps 1 and
    // does not become 0.
    const Declaration declaration = read("<FORM TYP=\"TOY\" WERSJA=\"1\"><DANE><NIP>9</NIP></DANE>"
                                         "<POLA><P1>4</P1><P5>3</P5></POLA><ZALACZNIKI><ZALACZNIK TYP=\"ORD\"/>"
                                         "</ZALACZNIKI></FORM>");
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "9");
    EXPECT_EQ(declaration.value("c_form.p1"), 4);
    EXPECT_EQ(declaration.value("c_form.p5"), 0) << "not in the older layout";
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1) << "nor is INFO";
    EXPECT_EQ(declaration.sheetCount("ORD"), 0);
}

TEST(OwnXml, SlotsNumberedInsideTheirFieldNames)
{
    Layout layout("c_cars");
    layout.text("p41", 10).text("p42", 10).integer("p51a").integer("p52a");
    // The braces stand for the slot number and may lie inside a name: for slot 2, p4{} gives p42
    // and p5{}a gives p52a. The fields are listed slot by slot, not element by element.
    const XmlMapping mapping(
        {slotted("POJAZDY", "POJAZD", {1, 2}, {}, {value("P_4", "p4{}"), value("P_5A", "p5{}a")})});
    EXPECT_EQ(mapping.fields(), QStringList({"p41", "p51a", "p42", "p52a"}));
    Row row(layout, {});
    row.set("p42", "WX 12345");
    row.set("p52a", 3);
    QsXml xml;
    xml.createDocument("ZALACZNIK");
    mapping.write(xml, row);
    const QString text = xml.getXml();
    QsXml back;
    back.loadXml(text);
    EXPECT_EQ(back.getNodeText("/ZALACZNIK/POJAZDY/POJAZD[2]/P_4").text(), "WX 12345") << text.toStdString();
    // Slot 1 was never filled but is still written, here as 0. Reading goes by position, so
    // dropping it would move slot 2 into its place.
    EXPECT_EQ(back.getNodeText("/ZALACZNIK/POJAZDY/POJAZD[1]/P_5A").text(), "0");
    // From here on this row hides the helper function of the same name.
    Row read(layout, {});
    mapping.read(back, "/ZALACZNIK", read, false);
    EXPECT_EQ(read.at(layout.require("p42")), "WX 12345");
    EXPECT_EQ(read.at(layout.require("p52a")), 3);
    EXPECT_EQ(read.at(layout.require("p41")), "");
}

// Slots without a group of their own stand among the parent's other children and are read by position.
TEST(OwnXml, SlotsWithoutAGroupLieInTheirParent)
{
    Layout layout("c_banks");
    layout.text("refund", 10).text("bank2", 10).text("bank3", 10);
    // The slots are numbered 2 and 3, but in the XML they are the first and second BANK. ZWROT
    // stands beside them and does not count towards their position.
    const XmlMapping mapping({group("BANKI",
        {group("ZWROT", {value("NAZWA", "refund")}), slotted({}, "BANK", {2, 3}, {}, {value("NAZWA", "bank{}")})})});
    Row row(layout, {});
    row.set("refund", "Zwrot");
    row.set("bank3", "Trzeci");
    QsXml xml;
    xml.createDocument("FORM");
    mapping.write(xml, row);
    QsXml back;
    back.loadXml(xml.getXml());
    // BANK[2] is bank3. The empty bank2 has to be written as BANK[1], or Trzeci would come back as
    // bank2.
    EXPECT_EQ(back.getNodeText("/FORM/BANKI/BANK[2]/NAZWA").text(), "Trzeci") << xml.getXml().toStdString();
    EXPECT_EQ(back.getNodeText("/FORM/BANKI/ZWROT/NAZWA").text(), "Zwrot");
    Row read(layout, {});
    mapping.read(back, "/FORM", read, false);
    EXPECT_EQ(read.at(layout.require("bank3")), "Trzeci");
    EXPECT_EQ(read.at(layout.require("bank2")), "");
    EXPECT_EQ(read.at(layout.require("refund")), "Zwrot");
}

TEST(OwnXml, AValueThatIsNoDateStopsTheReading)
{
    // February 2014 has 28 days. A date that is present but impossible raises an error, while a
    // missing one reads as null.
    EXPECT_ERROR(read("<FORM TYP=\"TOY\" WARIANT=\"1\"><INFO><OKRESOD>2014-02-30</OKRESOD></INFO></FORM>"),
        "nieprawidłowa data: 20140230");
}

} // namespace
} // namespace tarvo::declaration
