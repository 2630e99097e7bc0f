/*
 * Pins the registered definitions of two sibling returns, CIT-8A in version 8 and CIT-8B in
 * version 7, to literal values. Each test looks the forms up in the registry and compares what
 * they declare: the row for the store, the attachments, and the fields of the main record. No
 * declaration is filled and no rule runs, so the tests share nothing but the registry and may run
 * in any order. A deliberate change to either form's definition has to be made in these literals
 * too.
 */
#include "support/testing.h"

#include "forms/registry.h"

namespace tarvo::forms {
namespace {

using namespace declaration;

// Gives a reference to the registered form itself, not a copy; the type and version must name a
// form that the registry holds.
const Form& form(const char* type, int version)
{
    return *registry().find(type, version).form;
}

TEST(GroupReturns, RegistryRows)
{
    // Type, version and report are what tell the two rows apart; the remaining expectations hold
    // the same literals for both forms.
    for (const auto& [type, version, report] :
        {std::tuple("CIT-8A", 8, "cit8a_08"), std::tuple("CIT-8B", 7, "cit8b_07")}) {
        SCOPED_TRACE(type);
        const store::FormType row = Registry::row(form(type, version));
        EXPECT_EQ(row.typ, type);
        // The version is padded to two digits, so 8 is expected as "08".
        EXPECT_EQ(row.wer, QStringLiteral("%1").arg(version, 2, 10, QChar(u'0')));
        EXPECT_EQ(row.opis,
            "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) przez podatkową grupę kapitałową - "
            "podatnika podatku dochodowego od osób prawnych");
        EXPECT_EQ(row.podstawa, "Dz.U. z 2011 r., nr 265, poz. 1575");
        EXPECT_EQ(row.okresod, QDate(2007, 1, 1));
        EXPECT_FALSE(row.okresdo.isValid());
        EXPECT_TRUE(row.zal);
        EXPECT_TRUE(row.mf);
        EXPECT_EQ(row.form, report);
        EXPECT_EQ(form(type, version).info().name, QStringLiteral("Zeznanie ") + type);
        EXPECT_EQ(form(type, version).info().documentName, "Zeznanie");
        EXPECT_EQ(form(type, version).info().print.duplex, 2);
        EXPECT_TRUE(form(type, version).info().print.rotatesBands);
    }
}

TEST(GroupReturns, TheFiveKindsInTheirOrder)
{
    // What one attachment is expected to declare; fields is the full size of its layout, and many
    // tells whether a declaration can carry several of its sheets.
    struct Kind {
        const char* key;
        const char* name;
        const char* cursor;
        const char* page;
        const char* report;
        bool many;
        int fields;
    };
    // Rows are matched to the attachments by index, so their order is part of the check. ORD-ZU
    // alone is limited to a single sheet.
    const Kind kinds[] = {{"CIT-D", "Informacja CIT-D", "c_citd", "pagCitd", "citd_03_gk", true, 130},
        {"CIT-ST", "Informacja CIT-ST", "c_citst", "pagCitst", "citst_07", true, 168},
        {"CIT-ST/A", "Informacja CIT-STA", "c_citsta", "pagCitsta", "citsta_05", true, 85},
        {"SPR/MT", "Sprawozdanie SPR/MT", "c_sprmt", "pagSprmt", "sprmt_01", true, 40},
        {"ORD-ZU", "Uzasadnienie ORD-ZU", "c_ordzu", "pagOrdzu", "ordzu_02_1", false, 22}};
    for (const auto& [type, version] : {std::pair("CIT-8A", 8), std::pair("CIT-8B", 7)}) {
        const auto& attachments = form(type, version).attachments();
        // This has to stop the test on a mismatch, because the loop below runs over the
        // attachments and would index past the end of kinds if a form had more of them.
        ASSERT_EQ(attachments.size(), std::size(kinds));
        for (size_t i = 0; i < attachments.size(); ++i) {
            const Kind& kind = kinds[i];
            SCOPED_TRACE(std::string(type) + " " + kind.key);
            EXPECT_EQ(attachments[i].key(), kind.key);
            EXPECT_EQ(attachments[i].name(), kind.name);
            EXPECT_EQ(attachments[i].kind().layout().cursor(), kind.cursor);
            EXPECT_EQ(attachments[i].page().name, kind.page);
            EXPECT_EQ(attachments[i].report(), kind.report);
            EXPECT_EQ(attachments[i].kind().many(), kind.many);
            EXPECT_EQ(attachments[i].kind().layout().size(), kind.fields);
        }
    }
}

TEST(GroupReturns, TheMainRecords)
{
    const Layout& cit8a = form("CIT-8A", 8).main();
    const Layout& cit8b = form("CIT-8B", 7).main();
    EXPECT_EQ(cit8a.size(), 107);
    EXPECT_EQ(cit8b.size(), 118);
    // Both hold the same header, group and representing company before their boxes.
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(cit8a.field(i).name(), cit8b.field(i).name()) << i;
    // Index 39 is the first field after the shared block, and from here the numbering parts: the
    // same position is p23 in one form and p22 in the other.
    EXPECT_EQ(cit8a.field(39).name(), "p23");
    EXPECT_EQ(cit8b.field(39).name(), "p22");
    // From p22 at index 39 to p100 at index 117 there are 79 fields, as many as the numbers from
    // 22 to 100.
    EXPECT_EQ(cit8b.field(cit8b.size() - 1).name(), "p100");
    // Boxes are found by name, so a box that only moves within its layout still passes; a changed
    // width does not.
    for (const auto& [layout, box, width] :
        {std::tuple(&cit8a, "p33", 240), std::tuple(&cit8a, "p48", 240), std::tuple(&cit8b, "p28", 4),
            std::tuple(&cit8b, "p36", 4), std::tuple(&cit8b, "p43", 240), std::tuple(&cit8b, "p58", 240)})
        EXPECT_EQ(layout->field(layout->require(box)).type().width(), width) << box;
}

} // namespace
} // namespace tarvo::forms
