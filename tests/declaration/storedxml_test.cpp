/*
 * Checks how a declaration is loaded from and saved to its two stored texts, the program's own
 * document and the Ministry's, and how it is filled from company data or another declaration.
 * Loading uses the own text when it is a full document, and turns to the Ministry text when the
 * own one is empty or carries just the extra data. Loading leaves computed boxes alone, whereas
 * filling from another declaration counts as a change. Saving yields a period key and both
 * documents, with the period deciding which Ministry generation is written.
 */
#include "support/testing.h"

#include "declaration/ownxml.h"
#include "declaration/storedxml.h"
#include "toy_form.h"
#include "xml/qsxml.h"

namespace tarvo::declaration {
namespace {

using test::toyDeclaration;

// Without a namespace this belongs to the older generation, whose reader takes P_1 into p1; the
// newer reader has no entry for P_1.
const QString ministryText = "<Deklaracja><PozycjeSzczegolowe><P_1>7</P_1></PozycjeSzczegolowe></Deklaracja>";

TEST(StoredXml, TheOwnDocumentIsTheMasterCopy)
{
    Declaration declaration = toyDeclaration();
    // A value the own text does not mention, so the load has to reset it: p1 goes from 3 to 0.
    declaration.main().set("p1", 3);
    // The Ministry text is broken on purpose and would fail if it were parsed. The own text gives
    // p2 alone; computing would make p3 = 0 + 5, yet it stays 0.
    loadStoredXml(declaration, "<Deklaracja><to nie jest XML",
        "<FORM TYP=\"TOY\" WERSJA=\"1\" WARIANT=\"1\">"
        "<POLA><P2>5</P2></POLA></FORM>",
        false);
    EXPECT_EQ(declaration.value("c_form.p1"), 0) << "back to its default, and the Ministry text is not read";
    EXPECT_EQ(declaration.value("c_form.p2"), 5);
    EXPECT_EQ(declaration.value("c_form.p3"), 0) << "nothing is computed";

    // With no own text the Ministry document is read, and p2 from the previous load is reset from
    // 5 to 0.
    loadStoredXml(declaration, ministryText, "", false);
    EXPECT_EQ(declaration.value("c_form.p1"), 7);
    EXPECT_EQ(declaration.value("c_form.p2"), 0);

    loadStoredXml(declaration, "", "", false);
    EXPECT_EQ(declaration.value("c_form.p1"), 0);
    EXPECT_EQ(declaration.value("c_form.info_cel"), 1) << "a new declaration has the defaults";
}

TEST(StoredXml, AnOwnTextOfAnotherFormIsRefused)
{
    Declaration declaration = toyDeclaration();
    declaration.main().set("p1", 3);
    // A refused own text does not fall back to the Ministry one: p1 would then be 7. It keeps 3,
    // so the refusal also comes before the fields are reset.
    EXPECT_ERROR(loadStoredXml(declaration, ministryText, "<?xml version=\"1.0\"?><FORM TYP=\"TOY\"/>", false),
        "dataLoadXml(): Nieprawidłowa postać dokumentu XML:<?xml version=\"1.0\"?><FO");
    EXPECT_EQ(declaration.value("c_form.p1"), 3) << "nothing was read";
}

TEST(StoredXml, ExtraDataComesBeforeTheMinistryDocument)
{
    Declaration declaration = toyDeclaration();
    declaration.main().set("info_nazwisko", "Jan Nowak");
    // Nazwisko is missing from the extra data, so the old name must go instead of surviving the
    // load. The toy form has no info_telefon field, and the Telefon element must not make the load
    // fail.
    loadStoredXml(declaration, ministryText,
        "<FormEx><Info><Data>2015-02-01</Data><Telefon>22 111</Telefon></Info></FormEx>", false);
    EXPECT_EQ(declaration.value("c_form.info_data"), QDate(2015, 2, 1));
    EXPECT_EQ(declaration.value("c_form.info_nazwisko"), "") << "blanked first, and kept where the element is missing";
    EXPECT_EQ(declaration.value("c_form.p1"), 7);
}

TEST(StoredXml, ExtraDataIsWrittenFromTheFourFields)
{
    // The toy form lacks two of the four fields, so this test lays out its own. Fields without a
    // value still give an empty element.
    Layout layout("c_form");
    layout.date("info_data").text("info_nazwisko", 40).text("info_imie", 20).text("info_telefon", 20);
    const Form form({.type = "EX", .version = 1}, layout);
    const RuleSet rules(form);
    Declaration declaration(form, rules);
    declaration.enter("c_form.info_nazwisko", "Kowalski");
    // Carriage returns and blanks are removed so that the comparison does not depend on how the
    // writer indents.
    EXPECT_EQ(writeFormEx(declaration).remove("&#13;").remove(u' '),
        "<FormEx><Info><Data></Data><Nazwisko>Kowalski</Nazwisko><Imie></Imie><Telefon></Telefon></Info></FormEx>");
}

TEST(StoredXml, ASaveStoresThePeriodAndBothDocuments)
{
    Declaration declaration = toyDeclaration();
    // June 2013 gives the key 201306 and is past the older generation's limit of 1 January 2011,
    // so the document has the newer namespace.
    declaration.enter("c_form.info_okresdo", QDate(2013, 6, 30));
    StoredTexts texts = textsToStore(declaration);
    EXPECT_EQ(texts.period, "201306");
    EXPECT_TRUE(texts.own.startsWith("<FORM ")) << texts.own.toStdString();
    EXPECT_TRUE(texts.ministry.startsWith("<Deklaracja xmlns=\"urn:tarvo:test:toy:1\""))
        << texts.ministry.toStdString();

    // An empty date gives a key of six blanks, not an empty text.
    declaration.enter("c_form.info_okresdo", QDate());
    texts = textsToStore(declaration);
    EXPECT_EQ(texts.period, "      ");
    EXPECT_TRUE(texts.ministry.startsWith("<Deklaracja>")) << "an empty period is written in the older generation";
}

TEST(StoredXml, AFormMayTakeTheOwnerFromBesideTheCompanyData)
{
    Layout layout("c_form");
    layout.text("dane_nip", 13).text("dane_pesel", 11);
    Form form({.type = "OWN", .version = 1}, layout);
    // The path moves the starting point up to FIRMA, so that DANE and OSOBA can both be reached.
    // The toy form's mapping has no path and names NIP directly, which is then looked up inside
    // DANE.
    form.companyMapping(
        XmlMapping({group("DANE", {value("NIP", "dane_nip")}), group("OSOBA", {value("PESEL", "dane_pesel")})}),
        "/FIRMA");
    const RuleSet rules(form);
    Declaration declaration(form, rules);
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA><DANE><NIP>111</NIP></DANE><OSOBA><PESEL>80010112345</PESEL></OSOBA></FIRMA>"});
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "111");
    EXPECT_EQ(declaration.value("c_form.dane_pesel"), "80010112345");
}

TEST(StoredXml, FillingFromTheCompanyIsNoChange)
{
    Declaration declaration = toyDeclaration();
    // The office name comes from the dictionary under code 1471, not from the outdated text in the
    // element. The missing NAZWA leaves its field empty.
    fillFromCompany(declaration,
        RegisterCompany{.info = "<FIRMA ID=\"PRZ\"><DANE><NIP>111</NIP><US ID=\"1471\">stara nazwa</US></DANE>"
                                "<TARVO/></FIRMA>"});
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "111");
    EXPECT_EQ(declaration.value("c_form.dane_nazwa"), "");
    EXPECT_EQ(declaration.value("c_form.info_us"), "US Warszawa-Mokotów") << "the office's name follows its code";
    EXPECT_FALSE(declaration.changed());

    // An entry by the user marks the declaration as changed, and the next filling must not clear
    // that mark.
    declaration.enter("c_form.p1", 1);
    fillFromCompany(declaration, RegisterCompany{.info = "<FIRMA><INNE/></FIRMA>"});
    EXPECT_EQ(declaration.value("c_form.dane_nip"), "") << "without DANE the identification empties";
    EXPECT_TRUE(declaration.changed());
}

TEST(StoredXml, FillingFromAnotherDeclarationRecomputesAndCountsAsAChange)
{
    Declaration source = toyDeclaration();
    source.enter("c_form.p1", 5);
    source.addSheet("ITEM");
    const QString own = writeOwnXml(source);

    Declaration copy = toyDeclaration();
    // The source is carried over by its own text alone, sheets included: p1 = 5 and an empty p2
    // make p3 = 5.
    fillFromDeclaration(copy, {}, own, false);
    EXPECT_EQ(copy.value("c_form.p3"), 5);
    EXPECT_EQ(copy.sheetCount("ITEM"), 1);
    EXPECT_TRUE(copy.changed());
}

} // namespace
} // namespace tarvo::declaration
