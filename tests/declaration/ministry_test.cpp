/*
 * Checks the ministry's XML in both directions on the toy declaration. When writing, the end of
 * the period picks the older or the newer form of the document; when reading, the namespace of the
 * root element does. The writing tests fill a declaration, write it and search the text for
 * fragments that must or must not occur. The reading tests load a literal document, import it and
 * compare fields and sheets, including how repeated elements are spread over sheets and what
 * survives a failed import.
 */
#include "support/testing.h"

#include "declaration/ministry.h"
#include "toy_form.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

using test::toyDeclaration;

QString written(const Declaration& declaration)
{
    QsXml xml;
    return ministry::write(declaration, xml);
}

// The period end is a parameter because it selects the writer. The tax number goes in with dashes,
// which the tests expect to be gone from the written text.
Declaration filled(const QDate& periodEnd)
{
    Declaration declaration = toyDeclaration();
    declaration.enter("c_form.info_okresdo", periodEnd);
    declaration.enter("c_form.dane_nip", "526-000-12-46");
    declaration.enter("c_form.p1", 1000.5_dec);
    declaration.enter("c_form.p4", 850.5_dec);
    declaration.enter("c_form.p6", 19.5_dec);
    declaration.enter("c_form.p9", 3);
    return declaration;
}

void expectParts(
    const QString& text, std::initializer_list<const char*> present, std::initializer_list<const char*> absent)
{
    // The literals are UTF-8 and some hold Polish letters, hence the explicit decoding before the
    // search.
    for (const char* part : present)
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    for (const char* part : absent)
        EXPECT_FALSE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST(MinistryXml, ThePeriodChoosesTheWriter)
{
    const QString older = written(filled(QDate(2010, 12, 31)));
    EXPECT_TRUE(older.startsWith("<Deklaracja>")) << older.toStdString();
    // P_3 and P_5 were not entered but computed: 150.00 is 1000.50 less the 850.50 in p4. P_6
    // shows its one decimal as it is, while the amounts are padded to two.
    expectParts(older,
        {"<KodFormularza kodSystemowy=\"TOY (1)\">TOY</KodFormularza>", "<CelZlozenia poz=\"P_7\">1</CelZlozenia>",
            "<NIP>5260001246</NIP>", "<P_1>1000.50</P_1>", "<P_3>1000.50</P_3>", "<P_11>0.00</P_11>", "<P_6>19.5</P_6>",
            "<P_5>150.00</P_5>", "<P_9>3.00</P_9>"},
        {"<P_2>", "<P_10>", "<P_8>", "wersjaSchemy", "Zalaczniki"});

    const QString newer = written(filled(QDate(2011, 12, 31)));
    // The same 150 is written here as a whole number; the two absent fragments catch a point left
    // behind with or without decimals. The tax number moves into the etd namespace.
    expectParts(newer,
        {"<Deklaracja xmlns=\"urn:tarvo:test:toy:1\" xmlns:etd=\"urn:tarvo:test:typy\">", "wersjaSchemy=\"1-0E\"",
            "<etd:NIP>5260001246</etd:NIP>", "<P_5>150</P_5>"},
        {"150.<", "<P_5>150.00"});
}

TEST(MinistryXml, ConditionsPickTheElements)
{
    Declaration declaration = filled(QDate(2010, 12, 31));
    declaration.enter("c_form.p10", 5);
    declaration.enter("c_form.p9", 0);
    // With p10 filled, P_10 is written and P_11 is not. A zero p9 disappears as long as p8 is
    // empty.
    expectParts(written(declaration), {"<P_10>5.00</P_10>"}, {"<P_11>", "<P_9>", "<P_8>"});
    // A filled p8 brings P_9 back even though its value is zero, so leaving it out depends on more
    // than its own value.
    declaration.enter("c_form.p8", 2);
    expectParts(written(declaration), {"<P_8>2.00</P_8>", "<P_9>0.00</P_9>"}, {});
}

TEST(MinistryXml, SheetsAreWrittenAnElementARowOrFlattened)
{
    Declaration declaration = filled(QDate(2010, 12, 31));
    const QString first = declaration.addSheet("ITEM");
    const QString second = declaration.addSheet("ITEM");
    // The amount sets the first sheet apart, and both its country slots keep their default PL. The
    // second sheet has its first slot blanked and the second set to DE, so three slots in total
    // hold a country.
    declaration.enter(first, declaration.field("c_items.kwota"), 7);
    declaration.enter(second, declaration.field("c_items.kraj1_id"), "");
    declaration.enter(second, declaration.field("c_items.kraj2_id"), "DE");
    declaration.addSheet("EXTRA");
    expectParts(written(declaration),
        {"<Kwota>7.00</Kwota>", "<KodKraju>PL</KodKraju>", "<Zalacznik_EXTRA>Nie obowiązuje w tym okresie."}, {});

    // Moving the period end switches the writer on the same data, and every filled slot now
    // becomes a Kraj element of its own.
    declaration.enter("c_form.info_okresdo", QDate(2012, 12, 31));
    const QString newer = written(declaration);
    expectParts(newer, {"<Zalacznik_ITEM xmlns=\"urn:tarvo:test:toy:zal\">", "<Kod>DE</Kod>"}, {});
    EXPECT_EQ(newer.count("<Kraj>"), 3) << "two slots of the first sheet, one of the second";
}

TEST(MinistryXml, AnElementInNoNamespaceStaysOutOfItsParents)
{
    Declaration declaration = filled(QDate(2012, 12, 31));
    declaration.addSheet("EXTRA");
    const QString text = written(declaration);
    // The empty xmlns cancels the default namespace declared on the root. Without it the element
    // would fall into the root's namespace.
    expectParts(text, {"<Zalacznik_EXTRA xmlns=\"\">", "<Uwagi>brak</Uwagi>"}, {});
    EXPECT_EQ(text.count("xmlns=\"\""), 1) << "its children inherit no namespace" << text.toStdString();
}

TEST(MinistryXml, AGroupsFormatReachesItsChildrenThatTakeNoneOfTheirOwn)
{
    Declaration declaration = filled(QDate(2012, 12, 31));
    declaration.enter("c_form.p8", 2);
    // P_8 keeps its two decimals in the newer document while P_9 comes out whole; in the older one
    // below both have decimals.
    expectParts(written(declaration), {"<P_8>2.00</P_8>", "<P_9>3</P_9>"}, {"<P_9>3."});
    declaration.enter("c_form.info_okresdo", QDate(2010, 12, 31));
    expectParts(written(declaration), {"<P_8>2.00</P_8>", "<P_9>3.00</P_9>"}, {});
}

TEST(MinistryXml, TheBoxesOfAnyCursorReadItsFields)
{
    const ministry::Node box = ministry::Boxes(Cursor("c_items")).always(3);
    EXPECT_EQ(box.name(), "P_3");
    // Stops the test here if there is no content field, since the next lines dereference it.
    ASSERT_TRUE(box.contentField());
    EXPECT_EQ(box.contentField()->cursor(), "c_items");
    EXPECT_EQ(box.contentField()->name(), "p3");
}

// Takes the declaration by value and returns it, so the import works on a copy and the caller's
// object is left alone.
Declaration imported(const QString& text, Declaration declaration = toyDeclaration())
{
    QsXml xml;
    xml.loadXml(text);
    ministry::import(declaration, xml);
    return declaration;
}

TEST(MinistryXml, TheRootNamespaceChoosesTheReader)
{
    // A root without a namespace selects the older reader. The file carries the office code alone;
    // the name comes from a lookup of 1471.
    const Declaration older =
        imported("<Deklaracja><Naglowek><CelZlozenia>2</CelZlozenia><KodUrzedu>1471</KodUrzedu>"
                 "</Naglowek><PozycjeSzczegolowe><P_5>150.</P_5></PozycjeSzczegolowe></Deklaracja>");
    EXPECT_EQ(older.value("c_form.info_cel"), 2);
    EXPECT_EQ(older.value("c_form.info_us"), "US Warszawa-Mokotów") << "looked up, not read";
    EXPECT_EQ(older.value("c_form.p5"), 150) << "a bare point is read";
    EXPECT_EQ(older.value("c_form.p1"), 0) << "a missing element reads as empty";
    EXPECT_EQ(older.value("c_form.info_okresod"), toyDeclaration().value("c_form.info_okresod"))
        << "a field the reader does not assign keeps its value";

    // The prefix here is t, where the writer uses etd: elements are matched by namespace address
    // and not by prefix.
    const Declaration newer = imported("<Deklaracja xmlns=\"urn:tarvo:test:toy:1\" xmlns:t=\"urn:tarvo:test:typy\">"
                                       "<Podmiot1><t:NIP>123</t:NIP></Podmiot1><PozycjeSzczegolowe><P_5>7</P_5>"
                                       "</PozycjeSzczegolowe></Deklaracja>");
    EXPECT_EQ(newer.value("c_form.dane_nip"), "123");
    EXPECT_EQ(newer.value("c_form.info_uskid"), "1471") << "set because Podmiot1 is there";
    EXPECT_EQ(newer.value("c_form.p5"), 7);
}

TEST(MinistryXml, AFileOfNoKnownGenerationChangesNothing)
{
    Declaration declaration = toyDeclaration();
    // A starting value and a sheet that differ from what the files hold, so that a partly applied
    // import would show.
    declaration.enter("c_form.p5", 9);
    declaration.addSheet("ITEM");
    for (const QString text : {"<Deklaracja xmlns=\"urn:tarvo:test:toy:1/nowszy\"><PozycjeSzczegolowe><P_5>1</P_5>"
                               "</PozycjeSzczegolowe></Deklaracja>",
             "<Zeznanie><PozycjeSzczegolowe><P_5>1</P_5></PozycjeSzczegolowe></Zeznanie>",
             "<Deklaracja><PozycjeSzczegolowe><P_5>1</P_5></PozycjeSzczegolowe><Zalaczniki><Zalacznik_ITEM>"
             "<Kwota>x</Kwota></Zalacznik_ITEM><Zalacznik_ITEM><KodKraju>DE</KodKraju></Zalacznik_ITEM></Zalaczniki>"
             "<Naglowek><CelZlozenia>2</CelZlozenia></Naglowek></Deklaracja>"}) {
        // The first two files have a wrong namespace or a wrong root name and must be refused. The
        // third is accepted although its amount, x, is no number.
        QsXml xml;
        xml.loadXml(text);
        if (text.contains("Zeznanie") || text.contains("nowszy"))
            EXPECT_ERROR(ministry::import(declaration, xml), "xmlToCurMf(): Dokument nie jest deklaracją TOY (1)");
        else
            EXPECT_NO_THROW(ministry::import(declaration, xml));
    }
    // The first two files hold the same 1, but both were refused; the value comes from the third.
    EXPECT_EQ(declaration.value("c_form.p5"), 1) << "only the last file was read";
    EXPECT_EQ(declaration.sheetCount("ITEM"), 2) << "the file's sheets replace those there were";
    EXPECT_EQ(declaration.value("c_form.info_items"), 2);
}

TEST(MinistryXml, AnImportIsAllOrNothing)
{
    Declaration declaration = toyDeclaration();
    declaration.addSheet("ITEM");
    declaration.enter("c_form.p1", 4);
    // Month 13 makes the date unreadable, and the message quotes it without its dashes.
    EXPECT_ERROR(imported("<Deklaracja><PozycjeSzczegolowe><P_1>5</P_1></PozycjeSzczegolowe><Naglowek>"
                          "<OkresDo>2014-13-01</OkresDo></Naglowek></Deklaracja>",
                     declaration),
        "nieprawidłowa data: 20141301");
    EXPECT_EQ(declaration.value("c_form.p1"), 4);
    EXPECT_EQ(declaration.sheetCount("ITEM"), 1);

    QsXml bad;
    bad.loadXml("<Deklaracja xmlns=\"urn:tarvo:test:toy:1\"><PozycjeSzczegolowe><P_5>5</P_5></PozycjeSzczegolowe>"
                "<Zalaczniki><Zalacznik_ITEM xmlns=\"urn:tarvo:test:toy:zal\"><Kraj><Kod>DEU</Kod></Kraj>"
                "</Zalacznik_ITEM></Zalaczniki></Deklaracja>");
    EXPECT_NO_THROW(ministry::import(declaration, bad)) << "a code longer than its field is cut";
    // The sheet from the file replaces the one added above, so the count stays at one.
    EXPECT_EQ(declaration.sheetCount("ITEM"), 1);
}

TEST(MinistryXml, SheetsAreFoundWhereverTheyStand)
{
    // Other elements stand before and between the two item sheets, and the header comes after
    // them, so reading cannot rely on position among siblings.
    const Declaration declaration =
        imported("<Deklaracja><Zalaczniki><Zalacznik_EXTRA/><Zalacznik_ITEM><Kwota>1</Kwota>"
                 "</Zalacznik_ITEM><Zalacznik_SSE/><Zalacznik_ITEM><KodKraju>DE</KodKraju>"
                 "</Zalacznik_ITEM></Zalaczniki><Naglowek><CelZlozenia>2</CelZlozenia>"
                 "</Naglowek></Deklaracja>");
    // Asserted rather than expected, because the lines below index the list.
    ASSERT_EQ(declaration.sheetCount("ITEM"), 2);
    const QStringList sheets = declaration.sheetsOf("ITEM");
    EXPECT_EQ(declaration.value(sheets[0], declaration.field("c_items.kwota")), 1);
    EXPECT_EQ(declaration.value(sheets[0], declaration.field("c_items.kraj1_id")), "") << "read as empty";
    EXPECT_EQ(declaration.value(sheets[1], declaration.field("c_items.kraj1_nazwa")), "Niemcy") << "looked up";
    EXPECT_EQ(declaration.value("c_form.info_cel"), 2) << "read from the element after the sheets";
    EXPECT_EQ(declaration.sheetCount("EXTRA"), 0) << "a placeholder is no sheet";
}

TEST(MinistryXml, FlattenedSlotsArePackedAgainOnReading)
{
    // A sheet has two country slots, so three Kraj elements need two sheets: PL and DE go to the
    // first, CZ to the second.
    const Declaration declaration = imported(
        "<Deklaracja xmlns=\"urn:tarvo:test:toy:1\"><Zalaczniki><Zalacznik_ITEM xmlns=\"urn:tarvo:test:toy:zal\">"
        "<Kraj><Kod>PL</Kod></Kraj><Kraj><Kod>DE</Kod><Nazwa>Niemcy</Nazwa></Kraj><Kraj><Kod>CZ</Kod></Kraj>"
        "</Zalacznik_ITEM></Zalaczniki></Deklaracja>");
    ASSERT_EQ(declaration.sheetCount("ITEM"), 2);
    const auto sheets = declaration.sheets();
    EXPECT_EQ(declaration.value(sheets[0].dokid, declaration.field("c_items.kraj2_nazwa")), "Niemcy");
    EXPECT_EQ(declaration.value(sheets[1].dokid, declaration.field("c_items.kraj1_id")), "CZ");
    EXPECT_EQ(declaration.value(sheets[1].dokid, declaration.field("c_items.kraj2_id")), "PL")
        << "a slot the file does not fill keeps its default";
    // The sheets made by unpacking one element are numbered in turn, like sheets added by hand.
    EXPECT_EQ(declaration.value(sheets[1].dokid, declaration.field("c_items.info_zalno")), 2);
}

TEST(MinistryXml, EachElementPacksItsOwnSheets)
{
    // One country makes one sheet and three make two, giving three in all. Packing the four
    // countries together would give two sheets and put DE beside PL.
    const Declaration declaration = imported(
        "<Deklaracja xmlns=\"urn:tarvo:test:toy:1\"><Zalaczniki><Zalacznik_ITEM xmlns=\"urn:tarvo:test:toy:zal\">"
        "<Kraj><Kod>PL</Kod></Kraj></Zalacznik_ITEM><Zalacznik_ITEM "
        "xmlns=\"urn:tarvo:test:toy:zal\"><Kraj><Kod>DE</Kod>"
        "</Kraj><Kraj><Kod>CZ</Kod></Kraj><Kraj><Kod>SK</Kod></Kraj></Zalacznik_ITEM></Zalaczniki></Deklaracja>");
    ASSERT_EQ(declaration.sheetCount("ITEM"), 3);
    const QStringList sheets = declaration.sheetsOf("ITEM");
    // Sheets count from 0 here, as list indexes, and slots from 1, as in the field names.
    const auto country = [&](int sheet, int slot) {
        return declaration.value(sheets[sheet], declaration.field(QStringLiteral("c_items.kraj%1_id").arg(slot)));
    };
    EXPECT_EQ(country(0, 1), "PL");
    EXPECT_EQ(country(0, 2), "PL") << "the first element's one country leaves its second slot as it was";
    EXPECT_EQ(country(1, 1), "DE");
    EXPECT_EQ(country(1, 2), "CZ");
    EXPECT_EQ(country(2, 1), "SK");
}

TEST(MinistryXml, PathsFindElementsByWhatTheyHoldInTheirNamespace)
{
    const QString sheet = "<Zalacznik_ITEM xmlns=\"urn:tarvo:test:toy:zal\">";
    // The third Zalacznik_ITEM declares no namespace, so it inherits the root's and does not match
    // the sheet's.
    const Declaration declaration = imported("<Deklaracja xmlns=\"urn:tarvo:test:toy:1\"><Zalaczniki>" + sheet
        + "<Kraj><Kod>DE</Kod></Kraj>" + "</Zalacznik_ITEM>" + sheet + "<Uwagi/></Zalacznik_ITEM>"
        + "<Zalacznik_ITEM><Uwagi/></Zalacznik_ITEM></Zalaczniki></Deklaracja>");
    ASSERT_EQ(declaration.sheetCount("ITEM"), 2) << "an element of another namespace is no sheet";
    const QStringList sheets = declaration.sheetsOf("ITEM");
    EXPECT_EQ(declaration.value(sheets[0], declaration.field("c_items.kraj1_id")), "DE");
    // The second sheet has no Kraj element, which is what brings in the fixed text brak.
    EXPECT_EQ(declaration.value(sheets[1], declaration.field("c_items.kraj1_nazwa")), "brak")
        << "read when the element is absent";
}

TEST(MinistryXml, OnlyTheIdentificationWhenAsked)
{
    Declaration declaration = toyDeclaration();
    QsXml xml;
    xml.loadXml("<Deklaracja><Naglowek><CelZlozenia>2</CelZlozenia><KodUrzedu>1471</KodUrzedu></Naglowek>"
                "<Podmiot1><NIP>77</NIP></Podmiot1><Zalaczniki><Zalacznik_ITEM/></Zalaczniki></Deklaracja>");
    // The final true limits reading to who files and where: the tax number and the office arrive,
    // while the purpose stays at its default 1 despite the 2 in the file, and the sheet is
    // ignored.
    ministry::read(declaration, xml, true);
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "77");
    EXPECT_EQ(declaration.value("c_form.info_us"), "US Warszawa-Mokotów");
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1);
    EXPECT_EQ(declaration.sheetCount("ITEM"), 0);
}

} // namespace
} // namespace tarvo::declaration
