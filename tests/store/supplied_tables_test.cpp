// The read-only tables that come with the program, read by their typed rows.
#include "support/testing.h"

#include "dbf/table.h"
#include "store/supplied_tables.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tarvo;
using namespace tarvo::store;
using dbf::FieldType;

namespace {

// Gives each test its own folder with small frt.dbf and sch.dbf tables, so the results do not
// depend on the tables supplied with the program.
class SuppliedTablesTest : public testing::Test {
protected:
    SuppliedTablesTest()
    {
        const QDir dir(folder_.path());
        dbf::Table::create(dir.filePath("frt.dbf"),
            {{{"typ", FieldType::Character, 10}, {"wer", FieldType::Character, 10}, {"grupa", FieldType::Character, 30},
                 {"opis", FieldType::Varchar, 250}, {"zal", FieldType::Logical}, {"zal_info", FieldType::Varchar, 250},
                 {"mf", FieldType::Logical}, {"arch", FieldType::Logical}, {"form", FieldType::Character, 30}},
                {}});
        dbf::Table frt(dir.filePath("frt.dbf"));
        // Version 05 of CIT-8 comes after 21, so taking the last matching row would not find the
        // newest. IFT-2R shares the version 05, so a search by version alone would find the wrong
        // type.
        for (const auto& [typ, wer, arch] :
            {std::tuple{"CIT-8", "20", true}, {"CIT-8", "21", false}, {"CIT-8", "05", true}, {"IFT-2R", "05", false}})
            frt.append({{"typ", QString(typ)}, {"wer", QString(wer)}, {"grupa", QString("CIT")},
                {"opis", QString("Zeznanie")}, {"zal", true}, {"zal_info", QString("CIT-D;ORD-ZU")}, {"mf", true},
                {"arch", arch}, {"form", QString("cit8_") + wer}});

        dbf::Table::create(dir.filePath("sch.dbf"),
            {{{"url", FieldType::Character, 100}, {"schema", FieldType::Memo}, {"root", FieldType::Logical},
                 {"typ", FieldType::Character, 10}, {"wer", FieldType::Character, 10},
                 {"kod", FieldType::Character, 20}, {"wers", FieldType::Varchar, 10}},
                {}});
        dbf::Table sch(dir.filePath("sch.dbf"));
        // The spaces before the schema and the line break after it are deliberate: the test
        // expects the memo back unchanged.
        sch.append({{"url", QString("http://crd.gov.pl/wzor/2021/schemat.xsd")},
            {"schema", QString("  <xsd:schema/>\n")}, {"root", true}, {"typ", QString("CIT-8")}, {"wer", QString("21")},
            {"kod", QString("CIT-8 (21)")}, {"wers", QString("1-0E")}});
        // Not a root, and without a form type or version, so rootSchemas must pass it over.
        sch.append({{"url", QString("http://crd.gov.pl/wzor/struktury.xsd")}, {"schema", QString("<xsd:schema/>")},
            {"root", false}});
    }

    QTemporaryDir folder_;
};

TEST_F(SuppliedTablesTest, FindsAFormTypeByVersionOrItsNewest)
{
    const SuppliedTables tables(folder_.path());
    EXPECT_EQ(tables.formTypes().size(), 4u);
    // Without a version the newest row is wanted: 21, out of 20, 21 and 05.
    const FormType newest = tables.formType("CIT-8");
    EXPECT_EQ(newest.wer, "21");
    EXPECT_EQ(newest.form, "cit8_21");
    EXPECT_EQ(newest.zalInfo, "CIT-D;ORD-ZU");
    EXPECT_TRUE(newest.mf);
    EXPECT_FALSE(newest.arch);
    // A trailing space in the type does not matter, and asking for a version finds an archived
    // form as well.
    EXPECT_TRUE(tables.formType("CIT-8 ", "05").arch);
    // The message names the type and version asked for, although the type itself exists in other
    // versions.
    EXPECT_ERROR(tables.formType("CIT-8", "99"), "Formularz nie jest zarejestrowany.\rCIT-8 (99)");
    EXPECT_ERROR(tables.formType("PIT-11"), "Formularz nie jest zarejestrowany.");
}

TEST_F(SuppliedTablesTest, FindsSchemasByLocation)
{
    const SuppliedTables tables(folder_.path());
    // The location is stored in lower case, so the search has to ignore case.
    const auto found = tables.schema("HTTP://CRD.GOV.PL/WZOR/2021/SCHEMAT.XSD");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->schema, "  <xsd:schema/>\n");
    EXPECT_EQ(found->kod, "CIT-8 (21)");
    // An unknown location gives an empty result, whereas an unknown form type is an error.
    EXPECT_FALSE(tables.schema("http://example.invalid/none.xsd"));
    const auto roots = tables.rootSchemas("CIT-8", "21");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0].url, "http://crd.gov.pl/wzor/2021/schemat.xsd");
}

TEST_F(SuppliedTablesTest, AMissingTableIsAnOpeningError)
{
    // The other tests open the same folder without trouble, so the error comes from asking for the
    // countries, whose table is not there.
    EXPECT_ERROR(SuppliedTables(folder_.path()).countries(), "DataOpen(): Błąd podczas otwierania danych.");
}

TEST(SuppliedDictionaries, AreThoseThatTheBuildPutsBesideTheProgram)
{
    // Unlike the tests above, this reads the real tables beside the program, so it also checks
    // that the build copied them and that they are complete.
    const SuppliedTables tables(SuppliedTables::programFolder());
    EXPECT_EQ(tables.taxOffices().size(), 401u);
    EXPECT_EQ(tables.municipalities().size(), 2479u);
    const auto countries = tables.countries();
    const auto poland =
        std::find_if(countries.begin(), countries.end(), [](const Country& c) { return c.kod == "PL"; });
    // Has to stop the test if Poland is missing, because the next check reads through the
    // iterator.
    ASSERT_NE(poland, countries.end());
    EXPECT_EQ(poland->kodUe, "PL");
}

} // namespace
