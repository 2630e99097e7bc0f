/*
 * Checks how the attachment sheets of a CIT-8 return are written into the Ministry document and
 * read back from it. One helper fills a sheet of every kind; the tests write that return either in
 * the template generation, which has namespaces, or in the plain one, and then inspect the text or
 * import it and compare fields. SSE-R4 and SPR/MT are written in full only by the template
 * generation and SSE-R only by the plain one, with placeholder elements for the forms that do not
 * apply, and the field lists are split the same way. Other tests change the written text before
 * importing it.
 */
#include "support/testing.h"

#include "forms/ministry/ministry_fixture.h"

namespace tarvo::forms::test {
namespace {

using namespace declaration;

/// A return with a sheet of every kind, a few boxes of each typed.
Declaration withEveryKind(Declaration declaration)
{
    // The return is taken by value, so the sheets are added to a copy and the caller's object
    // stays as it was.
    sheetWith(declaration, "CIT-8/O",
        {{"c_cit8o.p8", 100}, {"c_cit8o.p19", 5}, {"c_cit8o.p21", "2010"}, {"c_cit8o.p22", 40},
            {"c_cit8o.p56", "DEC/1"}, {"c_cit8o.p58", QDate(2012, 5, 4)}, {"c_cit8o.p68", 1500},
            {"c_cit8o.p71", 1234.5_dec}});
    // Only the country code DE is typed for the donor. Its name, dar1_kraj, is looked up, and the
    // round trip expects "Niemcy" there.
    sheetWith(declaration, "CIT-D",
        {{"c_citd.info_rodzaj", 3}, {"c_citd.p23", 1500}, {"c_citd.dar1_kwota", 1500},
            {"c_citd.dar1_nazwa", "Darczyńca S.A."}, {"c_citd.dar1_krajid", "DE"}, {"c_citd.dar1_kod", "10115"},
            {"c_citd.p61", 1}, {"c_citd.obd2_kwotap", 300}, {"c_citd.obd2_kwotao", 200}, {"c_citd.obd2_numer", "CZ123"},
            {"c_citd.obd2_kodkraju", "CZ"}, {"c_citd.obd2_krajid", "CZ"}});
    // The second establishment is filled and the first left empty. The document does not keep that
    // gap: after the import the same data stands in the zak1_ fields, which is why no zak fields
    // of this sheet are in the list compared one to one.
    sheetWith(declaration, "CIT-ST",
        {{"c_citst.p22", 7}, {"c_citst.zak2_nazwa", "Oddział"}, {"c_citst.zak2_nip", "526-000-12-46"},
            {"c_citst.zak2_gminaid", "1465011"}, {"c_citst.zak2_ilosc", 4}});
    sheetWith(declaration, "CIT-ST/A",
        {{"c_citsta.zak1_nazwa", "Oddział"}, {"c_citsta.zak1_nip", "526-000-12-46"},
            {"c_citsta.zak1_data", QDate(2011, 2, 3)}, {"c_citsta.zak1_miejscowosc", "Kraków"}});
    sheetWith(declaration, "SSE-R4",
        {{"c_sser.p9", "03"}, {"c_sser.p11", QDate(2009, 1, 2)}, {"c_sser.p45", 12.5_dec}, {"c_sser.p46", 10},
            {"c_sser.p56", 1500}, {"c_sser.sp1_strefa", "03"}, {"c_sser.sp1_nip", "1-2"}});
    // Here, too, the second entry is filled without the first, but the position is kept: the plain
    // generation writes an empty P_83 and then the name in P_85, and sp2_nazwa is compared under
    // its own name.
    sheetWith(declaration, "SSE-R",
        {{"c_sser2.p7", 3}, {"c_sser2.p39", 20.5_dec}, {"c_sser2.p56", 1500}, {"c_sser2.sp2_nazwa", "Spółka"}});
    sheetWith(declaration, "SSE/A", {{"c_ssea.sp1_udzial", 12.5_dec}, {"c_ssea.sp3_strefa", 3}});
    sheetWith(declaration, "SSE-R/A",
        {{"c_ssera.pop4_data", QDate(2010, 6, 7)}, {"c_ssera.kos1_rodzaj", 2}, {"c_ssera.kos1_miesiac", "3"}});
    // The reason is 3000 characters long and is among the compared fields, so a writer or reader
    // that shortened long texts would be caught.
    sheetWith(declaration, "SPR/MT",
        {{"c_sprmt.decy_numer", "D-1"}, {"c_sprmt.podm_nip", "1-2"}, {"c_sprmt.adre_krajid", "EL"},
            {"c_sprmt.decy_przyczyna", QString(3000, u'x')}});
    // The spaces around the text are not written: the element holds just "Błąd w poz. 27", and
    // that is also what is read back.
    sheetWith(declaration, "ORD-ZU", {{"c_ordzu.p13", "  Błąd w poz. 27  "}});
    return declaration;
}

// Fields that have to return unchanged in both generations, including some that are not typed,
// such as names derived from codes. Fields that come back in another form, such as the numbers
// losing their hyphens and the trimmed ORD-ZU text, are left out and checked one by one in the
// round trip.
const QStringList sheetFields{"c_cit8o.p8", "c_cit8o.p19", "c_cit8o.p21", "c_cit8o.p22", "c_cit8o.p49", "c_cit8o.p56",
    "c_cit8o.p58", "c_cit8o.p68", "c_cit8o.p71", "c_citd.info_zalno", "c_citd.info_rodzaj", "c_citd.p23",
    "c_citd.dar1_kwota", "c_citd.dar1_nazwa", "c_citd.dar1_krajid", "c_citd.dar1_kraj", "c_citd.dar1_kod", "c_citd.p61",
    "c_citd.obd2_kwotap", "c_citd.obd2_kwotao", "c_citd.obd2_numer", "c_citd.obd2_kodkraju", "c_citd.obd2_kraj",
    "c_citst.p22", "c_citst.info_data", "c_citsta.zak1_nazwa", "c_citsta.zak1_data", "c_citsta.zak1_miejscowosc",
    "c_citsta.zak1_krajid", "c_ssea.sp1_udzial", "c_ssea.sp3_strefa", "c_ssera.pop4_data", "c_ssera.kos1_rodzaj",
    "c_ssera.kos1_miesiac"};

// Fields of SSE-R4 and SPR/MT, to be compared only after a template round trip, since the plain
// generation writes placeholders for both kinds.
const QStringList version4Fields{"c_sser.p9", "c_sser.p11", "c_sser.p45", "c_sser.p46", "c_sser.p56",
    "c_sser.sp1_strefa", "c_sser.info_ssea", "c_sser.info_ssera", "c_sser.dane_nazwa", "c_sprmt.decy_numer",
    "c_sprmt.podm_nip", "c_sprmt.adre_krajid", "c_sprmt.adre_kraj", "c_sprmt.decy_przyczyna", "c_sprmt.info_data",
    "c_sprmt.dane_regon"};

// Fields of the SSE-R sheet, to be compared only after a plain round trip.
const QStringList version2Fields{
    "c_sser2.p7", "c_sser2.p39", "c_sser2.p56", "c_sser2.sp2_nazwa", "c_sser2.info_ssea", "c_sser2.dane_rodzaj"};

// The order is that of the document, not of filling: CIT-ST is filled before SSE-R4 but written
// after it. SSE/A and SSE-R/A stand in a Zalaczniki element of their own inside SSE-R, and
// CIT-ST/A stands inside CIT-ST. The SSE-R sheet is filled as well, yet only its placeholder may
// appear, and the second list holds what must not occur at all.
TEST(Cit8Attachments, TheTemplateGenerationWritesEachKindInItsPlaceAndNamespace)
{
    const QString text = written(withEveryKind(templateReturn()));
    const QString registry = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/";
    expectInOrder(text,
        {"<Zalaczniki>", "<Zalacznik_CIT-8_O xmlns=\"" + registry + "2012/01/19/eD/CIT8O/\">",
            "<KodFormularza kodSystemowy=\"CIT8/O (8)\" wersjaSchemy=\"3-0E\">CIT-8/O</KodFormularza>",
            "<Zalacznik_CIT-D xmlns=\"" + registry + "2012/01/19/eD/CITD/\">",
            "<KodFormularza kodSystemowy=\"CIT-D (3)\" wersjaSchemy=\"3-0E\">CIT-D</KodFormularza>",
            "<Zalacznik_SSE-R xmlns=\"" + registry + "2012/01/12/eD/SSER/\" xmlns:etd=",
            "<KodFormularza kodSystemowy=\"SSE-R (4)\" wersjaSchemy=\"1-0E\">SSE-R</KodFormularza>",
            "<WariantFormularza>4</WariantFormularza>", "<Zalaczniki>",
            "<Zalacznik_SSE_A xmlns=\"" + registry + "2012/01/12/eD/SSEA/\">",
            "<KodFormularza kodSystemowy=\"SSE/A (1)\" wersjaSchemy=\"2-0E\">SSE/A</KodFormularza>",
            "<Zalacznik_SSE-R_A xmlns=\"" + registry + "2012/01/12/eD/SSERA/\">",
            "<KodFormularza kodSystemowy=\"SSER/A (2)\" wersjaSchemy=\"2-0E\">SSE-R/A</KodFormularza>",
            "</Zalacznik_SSE-R>", "<Zalacznik_CIT-ST xmlns=\"" + registry + "2013/12/18/eD/CITSTZ/\">",
            "<KodFormularza kodSystemowy=\"CT-STR (7)\" wersjaSchemy=\"1-2E\">CIT-ST</KodFormularza>",
            "<Zalacznik_CIT-ST_A xmlns=\"" + registry + "2012/01/19/eD/CITSTA/\">",
            "<KodFormularza kodSystemowy=\"CTSTAR (5)\" wersjaSchemy=\"1-0E\">CIT-ST/A</KodFormularza>",
            "</Zalacznik_CIT-ST>", "<Zalacznik_SPR_MT xmlns=\"" + registry + "2012/01/19/eD/SPRMT/\" xmlns:etd=",
            "<KodFormularza kodSystemowy=\"SPR/MT (1)\" wersjaSchemy=\"1-0E\">SPR/MT</KodFormularza>",
            "<Zalacznik_ORD-ZU xmlns=\"" + registry + "2011/10/07/eD/ORDZU/\">",
            "<KodFormularza kodSystemowy=\"ORD-ZU (2)\" wersjaSchemy=\"2-0E\">ORD-ZU</KodFormularza>",
            "<P_13>Błąd w poz. 27</P_13>",
            "<Zalacznik_SSE-R_2 xmlns=\"\">Nie obowiązuje w tym okresie.</Zalacznik_SSE-R_2>", "</Zalaczniki>"},
        {"SSE-R (3)", "Zalacznik_SSE-R_4"});
}

// The form written here has WariantFormularza 2 but the system code SSE-R (3), so the two numbers
// must not be taken for one another. Amounts get two decimals, 1234.5 becoming 1234.50, whereas
// P_39 stays 20.5. An empty text box such as P_83 is still written, as an empty element.
TEST(Cit8Attachments, TheGenerationWithoutNamespaceCarriesVersion2AndPlaceholders)
{
    const QString text = written(withEveryKind(plainReturn()));
    expectInOrder(text,
        {"<Zalaczniki>", "<Zalacznik_CIT-8_O>", "<KodFormularza kodSystemowy=\"CIT8/O (8)\">CIT-8/O</KodFormularza>",
            "<P_68>1500.00</P_68>", "<P_71>1234.50</P_71>", "<Zalacznik_CIT-D>", "<Zalacznik_SSE-R>",
            "<KodFormularza kodSystemowy=\"SSE-R (3)\">SSE-R</KodFormularza>",
            "<WariantFormularza>2</WariantFormularza>", "<OsobaNiefizyczna>", "<P_6a>2</P_6a>", "<P_7>3</P_7>",
            "<P_39>20.5</P_39>", "<P_56>1500.00</P_56>", "<P_83></P_83>", "<P_85>Spółka</P_85>", "<P_86>0</P_86>",
            "<P_88>1</P_88>", "<Zalacznik_SSE_A>", "<Zalacznik_SSE-R_A>", "<Zalacznik_CIT-ST>", "<Zalacznik_CIT-ST_A>",
            "<Zalacznik_ORD-ZU>", "<Zalacznik_SSE-R_4>Nie obowiązuje w tym okresie.</Zalacznik_SSE-R_4>",
            "<Zalacznik_SPR_MT>Nie obowiązuje w tym okresie.</Zalacznik_SPR_MT>", "</Zalaczniki>"},
        {"xmlns", "wersjaSchemy", "SSE-R (4)", "Zalacznik_SSE-R_2", "etd:"});
}

TEST(Cit8Attachments, EachGenerationReadsBackTheSheetsItWrote)
{
    const Declaration template1446 = withEveryKind(templateReturn());
    const Declaration fromTemplate = imported(written(template1446));
    expectSame(template1446, fromTemplate, sheetFields + version4Fields);
    // The source had an SSE-R sheet too, but the template document holds only its placeholder, and
    // a placeholder must not turn into a sheet on import.
    EXPECT_TRUE(fromTemplate.sheetsOf("SSE-R").isEmpty());

    const Declaration plain = withEveryKind(plainReturn());
    const Declaration fromPlain = imported(written(plain));
    expectSame(plain, fromPlain, sheetFields + version2Fields);
    EXPECT_TRUE(fromPlain.sheetsOf("SSE-R4").isEmpty());
    EXPECT_TRUE(fromPlain.sheetsOf("SPR/MT").isEmpty());

    for (const Declaration* read : {&fromTemplate, &fromPlain}) {
        // Read back without their hyphens, and with the names of their codes looked up.
        EXPECT_EQ(nth(*read, "c_citst.zak1_nip", 1).text().trimmed(), "5260001246");
        EXPECT_EQ(nth(*read, "c_citst.zak1_gminaid", 1).text(), "1465011");
        EXPECT_EQ(nth(*read, "c_citsta.zak1_nip", 1).text().trimmed(), "5260001246");
        EXPECT_EQ(nth(*read, "c_citd.dar1_kraj", 1).text().trimmed(), "Niemcy");
        EXPECT_EQ(nth(*read, "c_citd.info_zezn", 1), Value(2));
        EXPECT_EQ(read->value("c_form.info_citd"), Value(1));
        EXPECT_EQ(nth(*read, "c_ordzu.p13", 1).text(), "Błąd w poz. 27");
    }
    EXPECT_EQ(nth(fromTemplate, "c_sprmt.adre_kraj", 1).text().trimmed(), "Grecja");
}

// Each older root address goes with its own CIT-ST namespace, so the two are replaced together;
// the other attachments keep the namespaces they were written with.
TEST(Cit8Attachments, ReadersOfTheOlderTemplatesFindTheirOwnCitStNamespace)
{
    const Declaration declaration = withEveryKind(templateReturn());
    const QString text = written(declaration);
    for (const auto& [root, citst] : {std::pair("2012/01/24/764/", "2012/01/19/eD/CITSTZ/"),
             std::pair("2013/01/17/1079/", "2013/01/11/eD/CITSTZ/")}) {
        SCOPED_TRACE(root);
        // The replacements are made on a copy, because replace changes the string in place and the
        // next pair needs the original addresses to search for.
        const QString older = QString(text)
                                  .replace("wzor/2014/01/02/1446/", QLatin1String("wzor/") + root)
                                  .replace("2013/12/18/eD/CITSTZ/", QLatin1String(citst));
        const Declaration read = imported(older);
        expectSame(declaration, read, sheetFields + version4Fields);
        // The compared lists hold only p22 and info_data of CIT-ST, so the establishment is
        // checked separately. It was typed in zak2_ and is read into zak1_.
        EXPECT_EQ(nth(read, "c_citst.zak1_nazwa", 1).text().trimmed(), "Oddział");
    }
}

TEST(Cit8Attachments, SheetsAreReadWhateverTheirOrderInZalaczniki)
{
    const Declaration declaration = withEveryKind(templateReturn());
    QString text = written(declaration);
    // The CIT-D element moved behind the ORD-ZU element.
    const qsizetype from = text.indexOf("<Zalacznik_CIT-D ");
    // The cut has to include the closing tag, so its length is added to the position found. The
    // insertion point below is searched for after the removal, because taking out the element
    // shifts the text behind it.
    const qsizetype to = text.indexOf("</Zalacznik_CIT-D>") + QString("</Zalacznik_CIT-D>").size();
    const QString citd = text.mid(from, to - from);
    text.remove(from, to - from);
    text.insert(text.indexOf("</Zalacznik_ORD-ZU>") + QString("</Zalacznik_ORD-ZU>").size(), citd);
    expectSame(declaration, imported(text), sheetFields);
}

// A CIT-ST/A sheet without CIT-ST leaves no trace in the document. An SSE/A sheet without its
// SSE-R parent still opens the Zalaczniki element, which then has to be empty.
TEST(Cit8Attachments, ListsWithoutTheirParentOpenZalacznikiButWriteNothing)
{
    Declaration declaration = templateReturn();
    sheetWith(declaration, "CIT-ST/A", {{"c_citsta.zak1_nazwa", "Oddział"}});
    expectInOrder(written(declaration), {}, {"Zalaczniki", "Zalacznik_CIT-ST_A"});
    sheetWith(declaration, "SSE/A", {{"c_ssea.sp1_nazwa", "Spółka"}});
    const QString text = written(declaration);
    expectInOrder(text, {"<Zalaczniki>", "</Zalaczniki>"}, {"Zalacznik_SSE_A", "Zalacznik_CIT-ST_A"});
    // Takes the text between the two tags. Line breaks may remain there, including a carriage
    // return written as the reference &#13;, so these are stripped before the comparison with an
    // empty text.
    EXPECT_EQ(text.section("<Zalaczniki>", 1).section("</Zalaczniki>", 0, 0).trimmed().remove("&#13;"), "");
}

TEST(Cit8Attachments, OnlyTheFirstSheetOfAOneSheetKindIsKept)
{
    Declaration declaration = withEveryKind(templateReturn());
    // The return already has one sheet of each of these kinds, so the first further addSheet has
    // to fail.
    for (const char* kind : {"CIT-8/O", "SSE-R", "SSE-R4", "ORD-ZU"})
        EXPECT_ERROR(declaration.addSheet(kind), "Deklaracja może mieć tylko jeden załącznik");
    // A document holding a second element of such a kind gives one sheet, from the first.
    QString text = written(declaration);
    // 19 is the length of the closing tag "</Zalacznik_ORD-ZU>", so the piece runs from the
    // opening tag to the end of the element. The same 19 places the copy directly behind the
    // original.
    const QString ordzu = text.mid(text.indexOf("<Zalacznik_ORD-ZU "),
        text.indexOf("</Zalacznik_ORD-ZU>") + 19 - text.indexOf("<Zalacznik_ORD-ZU "));
    text.insert(text.indexOf("</Zalacznik_ORD-ZU>") + 19, QString(ordzu).replace("Błąd w poz. 27", "Drugi"));
    const Declaration read = imported(text);
    ASSERT_EQ(read.sheetsOf("ORD-ZU").size(), 1);
    // The inserted copy says "Drugi", so the text tells which of the two elements was kept.
    EXPECT_EQ(nth(read, "c_ordzu.p13", 1).text(), "Błąd w poz. 27");
}

} // namespace
} // namespace tarvo::forms::test
