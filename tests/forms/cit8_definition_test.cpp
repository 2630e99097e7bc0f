/*
 * Pins the definition of CIT-8 version 21 as the registry gives it, apart from the arithmetic of
 * its rules. The first tests read the form alone: its registry row, its attachments in order and
 * the layout of its main record. The later ones build declarations through the fixture and check
 * what a new return or a new sheet proposes, how long texts are cut and how the period key is
 * made. The expected tables are written out by hand, so a field or an attachment that is moved,
 * renamed or resized has to be changed here too.
 */
#include "support/testing.h"

#include "cit8_fixture.h"
#include "core/clock.h"
#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

const Form& cit8()
{
    // Returns a reference to the form the registry holds, so the tests share one definition and
    // copy nothing.
    return *registry().find("CIT-8", 21).form;
}

TEST(Cit8Definition, RegistryRow)
{
    const store::FormType row = Registry::row(cit8());
    EXPECT_EQ(row.typ, "CIT-8");
    EXPECT_EQ(row.wer, "21");
    EXPECT_EQ(row.grupa, "CIT");
    EXPECT_EQ(row.opis,
        "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) przez podatnika podatku dochodowego od osób "
        "prawnych");
    EXPECT_EQ(row.podstawa, "Dz.U. z 2011 r., nr 265, poz. 1575");
    EXPECT_EQ(row.okresod, QDate(2007, 1, 1));
    EXPECT_EQ(row.okresdo, QDate(2014, 12, 31));
    EXPECT_TRUE(row.zal);
    EXPECT_TRUE(row.mf);
    EXPECT_FALSE(row.arch);
    EXPECT_EQ(row.form, "cit8_21");
    EXPECT_EQ(cit8().info().name, "Zeznanie CIT-8");
    EXPECT_EQ(cit8().info().report, "cit8_21");
    EXPECT_EQ(cit8().info().documentName, "Zeznanie");
}

TEST(Cit8Definition, TheTenKindsInTheirOrder)
{
    // One expected attachment. The fields count includes the dokid that opens each layout, so 71
    // stands for dokid and 70 others.
    struct Kind {
        const char* key;
        const char* name;
        const char* cursor;
        const char* page;
        const char* report;
        bool many;
        int fields;
    };
    // Compared by position, so the order of the rows is part of the expectation and not just their
    // content.
    const Kind kinds[] = {{"CIT-8/O", "Informacja CIT-8O", "c_cit8o", "pagCit8o", "cit8o_08", false, 71},
        {"CIT-D", "Informacja CIT-D", "c_citd", "pagCitd", "citd_03", true, 128},
        {"CIT-ST", "Informacja CIT-ST", "c_citst", "pagCitst", "citst_07", true, 168},
        {"CIT-ST/A", "Informacja CIT-STA", "c_citsta", "pagCitsta", "citsta_05", true, 85},
        {"SSE-R", "Rozliczenie SSE-R(2)", "c_sser2", "pagSser2", "sser_02", false, 94},
        {"SSE-R4", "Rozliczenie SSE-R(4)", "c_sser", "pagSser", "sser_04", false, 78},
        {"SSE/A", "Wykaz SSE/A", "c_ssea", "pagSsea", "ssea_01", true, 44},
        {"SSE-R/A", "Rozliczenie SSE-R/A", "c_ssera", "pagSsera", "ssera_02", true, 169},
        {"SPR/MT", "Sprawozdanie SPR/MT", "c_sprmt", "pagSprmt", "sprmt_01", true, 40},
        {"ORD-ZU", "Uzasadnienie ORD-ZU", "c_ordzu", "pagOrdzu", "ordzu_02_1", false, 22}};

    const auto& attachments = cit8().attachments();
    // An ASSERT and not an EXPECT: the loop runs over the attachments and indexes kinds with the
    // same number, so with an eleventh attachment it would read past the end of the table.
    ASSERT_EQ(attachments.size(), std::size(kinds));
    for (size_t i = 0; i < attachments.size(); ++i) {
        const Attachment& attachment = attachments[i];
        const Kind& kind = kinds[i];
        SCOPED_TRACE(kind.key);
        EXPECT_EQ(attachment.key(), kind.key);
        EXPECT_EQ(attachment.name(), kind.name);
        EXPECT_EQ(attachment.kind().layout().cursor(), kind.cursor);
        EXPECT_EQ(attachment.page().name, kind.page);
        EXPECT_EQ(attachment.report(), kind.report);
        EXPECT_EQ(attachment.kind().many(), kind.many);
        EXPECT_EQ(attachment.kind().layout().size(), kind.fields);
        EXPECT_EQ(attachment.kind().layout().field(0).name(), "dokid");
    }
}

// The names of count fields from position first on, so (0, 30) covers positions 0 to 29. The
// caller keeps first + count within the size of the layout.
QStringList names(const Layout& layout, int first, int count)
{
    QStringList names;
    for (int i = first; i < first + count; ++i)
        names << layout.field(i).name();
    return names;
}

TEST(Cit8Definition, TheMainRecordFieldByField)
{
    const Layout& main = cit8().main();
    // The 30 named fields at positions 0 to 29 are followed by the boxes p27 to p100, which are
    // 74, and 30 + 74 = 104. The test stops here when the size differs, since the positions below
    // would then be out of step or out of range.
    ASSERT_EQ(main.size(), 104);
    EXPECT_EQ(names(main, 0, 30),
        QStringList({"dokid", "info_okresod", "info_okresdo", "info_uskid", "info_us", "info_cel", "info_citst",
            "info_sser", "info_cit8o", "info_citd", "info_spr2", "info_nazwisko", "info_data", "info_telefon",
            "dane_nip", "dane_nazwa", "dane_regon", "dane_krajid", "dane_kraj", "dane_wojewodztwo", "dane_powiat",
            "dane_gmina", "dane_ulica", "dane_nrdomu", "dane_nrlokalu", "dane_miejscowosc", "dane_kod", "dane_poczta",
            "dane_zwolnienie", "dane_dokumentacja"}));
    // The first and the last box pin the run between them: p27 is at 30, so p100 is at 30 + 73 =
    // 103.
    EXPECT_EQ(main.field(30).name(), "p27");
    EXPECT_EQ(main.field(103).name(), "p100");

    const std::tuple<const char*, FieldType> types[] = {{"info_us", FieldType::text(120)},
        {"info_nazwisko", FieldType::text(120)}, {"info_telefon", FieldType::text(40)},
        {"dane_nazwa", FieldType::text(240)}, {"dane_regon", FieldType::text(14)}, {"dane_nrdomu", FieldType::text(9)},
        {"dane_kod", FieldType::text(8)}, {"p52", FieldType::currency()}, {"p53", FieldType::number(6, 2)},
        {"p57", FieldType::text(4)}, {"p100", FieldType::currency()}};
    // The field is found by name and not by position, so these checks hold even when the order
    // above changes.
    for (const auto& [name, type] : types)
        EXPECT_EQ(main.field(main.require(name)).type(), type) << name;
}

TEST(Cit8Definition, ANewReturnProposesThePreviousYear)
{
    // The second date is the first day of a year: even then the year before is proposed, 2013 for
    // 1 January 2014.
    const std::tuple<QDate, int> cases[] = {{QDate(2015, 7, 15), 2014}, {QDate(2014, 1, 1), 2013}};
    for (const auto& [today, year] : cases) {
        // The clock has to be fixed before the return is made, or the proposed dates would follow
        // the real day and the test would fail in another year.
        const FixedClock clock(QDateTime(today, QTime(9, 0)));
        const Declaration declaration = test::newCit8();
        EXPECT_EQ(declaration.value("c_form.info_okresod"), QDate(year, 1, 1));
        EXPECT_EQ(declaration.value("c_form.info_okresdo"), QDate(year, 12, 31));
        EXPECT_EQ(declaration.value("c_form.info_data"), today);
    }
    // Made after the fixed clocks have gone out of scope, so the defaults below are ones that
    // don't depend on the day.
    const Declaration declaration = test::newCit8();
    const std::pair<const char*, Value> defaults[] = {{"c_form.info_cel", 1}, {"c_form.dane_krajid", "PL"},
        {"c_form.dane_kraj", "Polska"}, {"c_form.dane_zwolnienie", 3}, {"c_form.dane_dokumentacja", 2},
        {"c_form.p27", 0}, {"c_form.p57", ""}};
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(declaration.value(key), value) << key;
}

TEST(Cit8Definition, NewSheetsProposeTheirDefaults)
{
    Declaration declaration = test::newCit8();
    const QString establishments = declaration.addSheet("CIT-ST/A");
    // Each sheet has five numbered slots; numbered() puts the slot in place of the braces, so slot
    // 3 reads c_citsta.zak3_krajid.
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(test::sheetValue(declaration, establishments, numbered("c_citsta.zak{}_krajid", slot)), "PL");
        EXPECT_EQ(test::sheetValue(declaration, establishments, numbered("c_citsta.zak{}_kraj", slot)), "Polska");
    }
    const std::pair<const char*, Value> defaults[] = {{"c_sser2.p6a", 2}, {"c_sser2.p12", 2},
        {"c_sser2.dane_rodzaj", 1}, {"c_sser.p7", 2}, {"c_sser.p8", 1}, {"c_sser.p14", 2}, {"c_citd.info_zezn", 2},
        {"c_citd.info_rodzaj", 1}, {"c_citst.info_sposob", 2}, {"c_sprmt.poro_rodzaj", 1},
        {"c_ordzu.dane_podmiotid", 1}, {"c_ordzu.danem_rodzaj", 0}};
    // The sheets have to exist before the loop below, because valueOf reads the first sheet of a
    // kind and adds none.
    for (const char* kind : {"SSE-R", "SSE-R4", "CIT-D", "CIT-ST", "SPR/MT", "ORD-ZU"})
        declaration.addSheet(kind);
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(test::valueOf(declaration, key), value) << key;
}

TEST(Cit8Definition, TextsKeepTheirFirstCharacters)
{
    Declaration declaration = test::newCit8();
    // The field is text(240), so 300 characters are cut at the end to 240 and the entry is not
    // refused.
    declaration.enter("c_form.dane_nazwa", QString(300, u'x'));
    EXPECT_EQ(declaration.value("c_form.dane_nazwa"), QString(240, u'x'));
}

TEST(Cit8Definition, PeriodKeyIsTheYearAndMonthOfTheEnd)
{
    Declaration declaration = test::newCit8();
    // The layout spells this field info_okresdo, yet the key with a capital D reaches it: field
    // names are found whatever their case.
    declaration.enter("c_form.info_okresDo", QDate(2013, 6, 30));
    EXPECT_EQ(cit8().periodKey()(declaration.document().main()), "201306");
    // Without an end date the key is six spaces, as wide as 201306, so keys keep one length.
    declaration.enter("c_form.info_okresDo", QDate());
    EXPECT_EQ(cit8().periodKey()(declaration.document().main()), "      ");
}

} // namespace
} // namespace tarvo::forms
